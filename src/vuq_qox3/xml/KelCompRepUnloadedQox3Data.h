// Unloaded data of a comp rep kept as neutral format 3: a small comp-rep
// document (".rep_xml") and its sub file in the model session's temporary
// directory, or a sub file that stands for a member of the package the comp
// rep was read from. The derived B-rep and polygon kinds choose the comp-rep
// writer and reader.
//
// Common-main mode (the common-main flag and version 3.3 or later): the
// first comp rep of a session saves its document as the shared
// "CommonMain.rep_xml", whose "Rep" element names no sub file. A later comp
// rep, which finds that document there, saves a document of its own with
// its sub file, so that its content is kept even where nothing re-points it
// at a package member.
#ifndef KEL_COMP_REP_UNLOADED_QOX3_DATA_H
#define KEL_COMP_REP_UNLOADED_QOX3_DATA_H

#include "mox_model/archive/KxmStoredFile.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"

#include <cstdint>
#include <string>

namespace mox {
class KelQox3XmlReader;
class KxuFile;
} // namespace mox

namespace vuq {

class KelQox3XmlWriter;

class KelCompRepUnloadedQox3Data : public KelCompRepUnloadedData {
public:
    KelCompRepUnloadedQox3Data() = default;
    // Deletes the temporary sub file (unless the files are kept); never throws.
    ~KelCompRepUnloadedQox3Data() override;

    // The stored sub file (a KxmAbstractStoredFile), counted.
    KxuRefCountPtr<KxuRefCountPointeeBase> GetSubFile() override;
    // "!m_pzSubFile.IsNull()" without a sub file.
    void CopySubFileTo(mox::KxuFile* pTarget) override;
    void CopySubFileTo(const std::string& strPath);
    // The stored file (a KxmAbstractStoredFile) becomes the sub file; the
    // temporary sub file is deleted.
    void UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase> pzSubFile) override;

    // Writes the comp rep's temporary files and keeps the sub file; the
    // version becomes major.minor.0.0. "zFileVersion.GetVersion() >= 3"
    // below version 3.
    void OnSave(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;
    // Reads the comp rep back, copying the sub file to its place first when
    // it is not there.
    void OnLoad(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;

    // Registers the comp-rep writer, or reader, of the derived kind.
    virtual void ConfigureXmlWriter(KelQox3XmlWriter& zWriter) = 0;
    virtual void ConfigureXmlReader(mox::KelQox3XmlReader& zReader) = 0;

    const mox::KxmAbstractStoredFilePtr& GetStoredSubFile() const { return m_pzSubFile; }
    // Where the sub file is expected when the comp rep is loaded (current mode).
    const std::string& GetSubFilePath() const { return m_strSubFilePath; }
    bool IsCommonMain() const { return m_byCommonMain != 0; }
    void SetCommonMain(bool bOn) { m_byCommonMain = bOn ? 1 : 0; }
    // Kept for the B-rep kind.
    uint8_t GetBrepFlag() const { return m_byBrepFlag; }
    void SetBrepFlag(uint8_t byFlag) { m_byBrepFlag = byFlag; }

private:
    mox::KxmAbstractStoredFilePtr m_pzSubFile;
    std::string m_strSubFilePath;
    uint8_t m_byCommonMain = 0;
    uint8_t m_byBrepFlag = 0;
};

} // namespace vuq

#endif
