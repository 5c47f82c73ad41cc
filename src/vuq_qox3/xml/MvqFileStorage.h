// The sub files of a document read from an MVQ package: members served
// straight from the package, or unpacked into a private temporary directory
// under their member ids, which must be single plain names. A stored file
// of a member (MvqStoredFile) holds the storage, so the package stays open
// and its directory in place while anything still needs a member, also
// after the read has ended.
#ifndef MVQ_FILE_STORAGE_H
#define MVQ_FILE_STORAGE_H

#include "file-package/QvFilePackageExtractor.h"
#include "mox_model/archive/KxmStoredFile.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"

#include <cstdio>
#include <streambuf>
#include <string>

namespace vuq {

class MvqFileStorage : public mox::KelQox3XmlReader::FileStorage {
public:
    // The package path in the current character-set mode; nothing is opened yet.
    explicit MvqFileStorage(const std::string& strPackagePath);
    // Closes; a failure is logged, never thrown.
    ~MvqFileStorage() noexcept(false) override;

    // Opens the package (decoded with the temporary-file filter when
    // QRV_TEMP_QOX_KEY is set; "Failed to Start Unpacking") and the
    // temporary directory.
    void Initialize();

    // The member's bytes as the file at the destination (current mode).
    // "Failed to Unpack File".
    void GetFile(const std::string& strFileId, const std::string& strDstPath) override;
    // A new stored file of the member, counted, once the member was found
    // to unpack whole ("Failed to Unpack File").
    KxuRefCountPtr<mox::KxmAbstractStoredFile> GetAbstractStoredFile(const std::string& strFileId) override;
    // Unpacks the member and drops its bytes: "Failed to Unpack File" when
    // it cannot be unpacked whole.
    void CheckMember(const std::string& strFileId);
    // The member unpacked into the temporary directory and opened for
    // reading ("r"); null when the unpacked file cannot be opened.
    std::FILE* OpenFile(const std::string& strFileId) override;
    // A reading buffer over the member, owned by the caller.
    // "Failed to open streambuf".
    std::streambuf* OpenStreamBuf(const std::string& strFileId) override;

    // The member's place in the temporary directory; an id that is no
    // single plain name is refused ("not a plain file name").
    std::string MakeTempFilePath(const std::string& strFileId) const;
    // The main member unpacked; its path.
    std::string UnpackMainFile();
    // The attributes of the package.
    QvFilePackageExtractor& GetExtractor() { return m_zExtractor; }
    // The package path as given (current character-set mode).
    const std::string& GetPackagePath() const { return m_strPackagePath; }
    // Removes the temporary directory with what was unpacked, then closes
    // the package; the extractor's result.
    int Close();

private:
    std::string m_strPackagePath;
    // Declared before the extractor: the extractor uses it until it goes.
    KelTemporaryEncryptedQoxFilter m_zFilter;
    bool m_bFiltered = false;
    QvFilePackageExtractor m_zExtractor;
    KxuTemporaryDirectory m_zTempDir;
};

using MvqFileStoragePtr = KxuRefCountPtr<MvqFileStorage>;

// One member of an opened package.
class MvqStoredFile : public mox::KxmAbstractStoredFile {
public:
    MvqStoredFile(const MvqFileStoragePtr& pzStorage, const std::string& strFileId)
        : m_pzStorage(pzStorage), m_strFileId(strFileId)
    {
    }
    ~MvqStoredFile() noexcept(false) override;

    bool IsAvailable() const override;
    // The member's bytes at the destination's position, in blocks.
    void CopyTo(mox::KxuFile* pzDestinationFile) override;
    // "IsAvailable()" when there is no member to copy.
    void CopyTo(const std::string& strDestinationPath) override;

    const std::string& GetFileId() const { return m_strFileId; }
    // The package the member lies in (current character-set mode).
    const std::string& GetPackagePath() const { return m_pzStorage->GetPackagePath(); }

private:
    MvqFileStoragePtr m_pzStorage;
    std::string m_strFileId;
};

} // namespace vuq

#endif
