// The base comp-rep writer: writes a comp rep as its "Rep" element, and the
// wrapper and sub-file naming that the B-rep and polygon-rep writers share.
#ifndef KEL_XML_WRITER_COMP_REP_H
#define KEL_XML_WRITER_COMP_REP_H

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelElementBase.h"

#include <memory>
#include <string>
#include <vector>

namespace vuq {

class KelMoxCompRepSerializer;
class KelQox3XmlWriter;

class KelXmlWriterCompRep : public KelElementBase {
public:
    typedef std::vector<KxuString> WrittenFileList;

    KelXmlWriterCompRep();
    ~KelXmlWriterCompRep() override;

    // The process-wide default writer, made once and kept; returned counted.
    // It serves the writers of every thread and so keeps no written-file
    // list (nothing reads it: the XML writer lists the files of its own
    // writers).
    static KelElementPtr<KelXmlWriterCompRep> GetInstance();
    // A new writer that stores comp reps through the given serializer,
    // which it owns (none: the default serializer).
    static KelElementPtr<KelXmlWriterCompRep> CreateInstanceWithMoxSerializer(KelMoxCompRepSerializer* pzSerializer);

    // Empties the written-file list.
    virtual void Initialize();
    // One "Rep" element. Before version 3.3 the comp rep's properties,
    // attributes and aliases are written inline; from 3.3 its properties,
    // and a comp rep with contents of its own (attributes, aliases,
    // attached files, child or extra elements) is stored by serialization
    // in a ".qox_comprep" sub file that the element names.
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
    // The id of the comp rep's sub file with the extension in the document
    // being written, and its full path beside the document (either output
    // may be null). The base name is the document's name without its
    // extension, "Rep" in "CommonMain.rep_xml", and "temp" with the process
    // id and the session's identity when the name needs encoding.
    static void MakeSubFileName(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep,
                                const char* pcFileExtension, std::string* pstrFileId, std::string* pstrFilePath);
    // False only for an unloaded comp rep whose data hold a symbol table
    // that is no longer current for it: its sub file cannot be copied as it
    // is. "!pzCompRep.IsNull()".
    static bool HasRecentStatusSymbolTable(const mox::KxmCompRepPtr& pzCompRep);

protected:
    void AddWrittenFile(const KxuString& strPath)
    {
        if (m_bKeepsWrittenFiles)
            m_vWrittenFiles.push_back(strPath);
    }

private:
    void WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep,
                                        const KutVersionInfo& zVersion);
    void WriteCompRepImpl_Qox3_0(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep);
    static std::string MakeSubFleNameImpl(const mox::KxmCompRepPtr& pzRep, const char* pcBaseName,
                                          const char* pcFileExtension);

    WrittenFileList m_vWrittenFiles;
    bool m_bKeepsWrittenFiles = true;
    std::unique_ptr<KelMoxCompRepSerializer> m_pzSerializer;
};

} // namespace vuq

#endif
