// The base comp-rep writer: writes a comp rep as its "Rep" element, and the
// wrapper and sub-file naming that the B-rep and polygon-rep writers share.
// Before version 3.3 the comp rep's properties, attributes and aliases are
// written inline; from 3.3 only its properties, its other contents going
// into a serialized sub file.
#ifndef KEL_XML_WRITER_COMP_REP_H
#define KEL_XML_WRITER_COMP_REP_H

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/KelElementBase.h"

#include <string>
#include <vector>

namespace vuq {

class KelQox3XmlWriter;

class KelXmlWriterCompRep : public KelElementBase {
public:
    typedef std::vector<KxuString> WrittenFileList;

    KelXmlWriterCompRep();
    ~KelXmlWriterCompRep() override;

    // The process-wide default writer, made once and kept; returned counted.
    static KelElementPtr<KelXmlWriterCompRep> GetInstance();

    // Empties the written-file list.
    virtual void Initialize();
    // One "Rep" element. In this form a comp rep of version 3.3 or later
    // whose scope has contents of its own (attributes, aliases, attached
    // files, child or extra elements) fails with "Not supported": its
    // serialized sub file is not written here.
    virtual void WriteCompRep(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep);

    // Full paths of the sub files written since Initialize, in order.
    WrittenFileList::const_iterator BeginWrittenFileList() const { return m_vWrittenFiles.begin(); }
    WrittenFileList::const_iterator EndWrittenFileList() const { return m_vWrittenFiles.end(); }

    // "<Rep id=.. type=.. file=..>" (type and file only when not empty), or
    // "<Rep>" in a comp-rep document of the common main document from 3.3.
    static void OpenRepTag(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep, const std::string& strType,
                           const std::string& strSubFileId);
    static void CloseRepTag(KelQox3XmlWriter* pzWriter);
    // Base name, "c", owner component id, "r", comp-rep id, extension.
    // "!pRep.IsNull()", "pcBaseName != 0", "pcFileExtension != 0"; "File
    // name is too long." and "Created file name is too long." at 260
    // characters or more.
    static std::string MakeSubFleNameForCompRep(const mox::KxmCompRepPtr& pRep, const char* pcBaseName,
                                                const char* pcFileExtension);

protected:
    void AddWrittenFile(const KxuString& strPath) { m_vWrittenFiles.push_back(strPath); }

private:
    WrittenFileList m_vWrittenFiles;
};

} // namespace vuq

#endif
