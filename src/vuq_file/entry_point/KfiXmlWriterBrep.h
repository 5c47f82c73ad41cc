// The writer of B-rep comp reps into neutral format 3 documents: the "Rep"
// element of type "brep" and the ".qox_brep" sub file that holds the B-rep.
//
// Below version 3.3 the sub file is record text (a header with the output
// version and the 16 model tolerances, then the body's record blocks) and
// the element carries the comp rep's properties, the "Elems" index of its
// B-rep elements, its attributes and aliases. From 3.3 the sub file is an
// object archive and the element carries the comp rep's properties only.
// An unloaded comp rep is copied without loading when its data are of the
// output version, else loaded for the write and unloaded again.
//
// WriteCompRep throws on failure after logging under its own name; what
// was written to the document stays, nothing is written after a failure.
#ifndef KFI_XML_WRITER_BREP_H
#define KFI_XML_WRITER_BREP_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "vuq_qox3/xml/KelQox3XmlWriterContext.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace vuq {

class KelQox3XmlWriter;

class KfiXmlWriterBrep : public KelXmlWriterCompRep {
public:
    // Names B-rep elements and legacy-element objects by "e" and their XML
    // id; every other element as the base context does.
    class Context : public KelQox3XmlWriterContext {
    public:
        std::string GetElementInitial(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const override;
    };

    // The process-wide writer of packages, made on first call.
    static KelElementPtr<KfiXmlWriterBrep> GetInstance();
    // The process-wide writer of temporary files: it leaves the comp rep's
    // own properties out of the archive and record forms.
    static KelElementPtr<KfiXmlWriterBrep> GetInstanceForTemporaryFile();

    explicit KfiXmlWriterBrep(bool bTemporaryFile = false);
    ~KfiXmlWriterBrep() override;

    // "pBrep->GetCompRepType() == KxmCompRep::BREP_TYPE".
    void WriteCompRep(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep) override;

    bool IsTemporaryFileWriter() const { return m_iTemporaryFile != 0; }
    const Context& GetContext() const { return m_zContext; }

    // The record-form sub file of the comp rep's body at the path, for the
    // output version: the header, then the body's header and data blocks
    // written with switches 43 and 67 off and the model's output version
    // set to the given one; all three are restored and the file closed on
    // every way out. A file that cannot be completed is removed.
    static void WriteQox3Brep(const mox::KxmCompRepPtr& pzRep, const std::string& strPath,
                              const KutVersionInfo& zVersion);
    // The six header lines of the record form into the file.
    static void WriteBrepHeader(std::FILE* pzFile, const KutVersionInfo& zVersion);

private:
    void DecideBrepPrePostProcess(const mox::KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion, bool* pbCopy,
                                  bool* pbReload);
    void CopyCompRepFromTempQox3Brep(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep);
    void WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep);
    void WriteCompRepImpl_Qox3_0(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep);

    Context m_zContext;
    int32_t m_iTemporaryFile;
};

} // namespace vuq

#endif
