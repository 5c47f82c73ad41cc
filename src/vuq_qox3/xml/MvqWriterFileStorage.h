// The storage of the sub files of a document written into an MVQ package:
// every sub file becomes a member of the package as the XML writer produces
// it, and the main document goes in last as the package's main member. The
// package appears under its path only when Close succeeded; a write that
// fails before leaves nothing there.
#ifndef MVQ_WRITER_FILE_STORAGE_H
#define MVQ_WRITER_FILE_STORAGE_H

#include "file-package/QvFilePackageBuilder.h"
#include "file-package/QvReplacingOutput.h"
#include "mox_model/archive/KxmStoredFile.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"

#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>

namespace vuq {

class MvqWriterFileStorage : public KelQox3XmlWriter::FileStorage {
public:
    // The package path in the current character-set mode; nothing is opened yet.
    explicit MvqWriterFileStorage(const std::string& strPackagePath);
    // A package that was not closed is given up; never throws.
    ~MvqWriterFileStorage() override;

    // Opens the package of the version (1 or 2) with header flag 1, coded by
    // the temporary-file filter when QRV_TEMP_QOX_KEY is set.
    // "QvFilePackageBuilder::Open".
    void Initialize(const KutVersionInfo& zQoxVersion, int32_t iPackageVersion, bool bPlainMembers);
    // Members of sub files, compressed and coded unless the members are
    // plain; compressed members are compressed on worker threads of the
    // builder (the kernel's thread count, at most 4) while the writer goes
    // on, and a failure of one may show at a later member or at Close. "!strFileId.empty()", "!pzSrcFile.IsNull()",
    // "!strFilePathToBeAdded.empty()", "QvFilePackageBuilder::GetStreamBuf".
    void AddFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile) override;
    void AddFile(const std::string& strFileId, const std::string& strFilePathToBeAdded) override;
    // A new member written through the returned buffer, which the caller
    // deletes to end the member. "QvFilePackageBuilder::AddFile".
    std::streambuf* OpenStreamBuf(const std::string& strFileId) override;
    // The file as the main member, always compressed and coded.
    // "QvFilePackageBuilder::SetMainFileId".
    void PackMainFile(const std::string& strFileId, const std::string& strFilePath);
    // A package attribute (ANSI code page). 0 or the builder's code.
    int AddAttribute(const std::string& strKey, const std::string& strValue);
    // Writes the footer and puts the package under its path: 0, or the
    // builder's code (the package is then given up). Nothing when closed.
    int Close();

    const KutVersionInfo& GetQoxVersion() const { return m_zQoxVersion; }
    bool IsPlainMembers() const { return m_byPlainMembers != 0; }

private:
    void AddFileImpl(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile, bool bCompress,
                     bool bEncryption);

    std::string m_strPackagePath;
    // Declared before the builder: the builder uses it until it goes.
    KelTemporaryEncryptedQoxFilter m_zFilter;
    QvReplacingOutput m_zOutput;
    std::unique_ptr<QvFilePackageBuilder> m_pzBuilder;
    KutVersionInfo m_zQoxVersion;
    uint8_t m_byPlainMembers = 0;
    bool m_bClosed = false;
    // Above 1, compressed members are handed to the builder whole.
    uint32_t m_nCompressionThreads = 0;
};

} // namespace vuq

#endif
