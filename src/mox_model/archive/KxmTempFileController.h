// A file storage that keeps its files in a temporary directory of its own,
// made on disk when a file is first opened and removed with the controller.
// Ids must be plain file names: no separators, no "." or "..". Files are
// never opened through a symbolic link.
#ifndef KXM_TEMP_FILE_CONTROLLER_H
#define KXM_TEMP_FILE_CONTROLLER_H

#include "mox_model/archive/KxmFileStorage.h"

#include <memory>
#include <string>

class KxuTemporaryDirectory;

namespace mox {

class KxmTempFileController : public KxmFileStorage {
public:
    KxmTempFileController();
    ~KxmTempFileController() override;

    // Empty while the directory is not yet on disk; does not create it.
    std::string GetDirectoryPath() const;
    // Creates the directory when needed and returns its path.
    std::string OpenDirectory();

    // False, without creating the directory, while it is not on disk.
    bool OnIsFileExist(const std::string& strFileId) override;
    KxmAbstractStoredFilePtr OnGetAbstractStoredFile(const std::string& strFileId) override;
    // The store's own file added again under its own id is left as it is.
    void OnAddAbstractStoredFile(const std::string& strFileId, KxmAbstractStoredFilePtr pzStoredFile) override;
    KxuFile* OnOpenFileToRead(const std::string& strFileId) override;
    KxuFile* OnOpenFileToWrite(const std::string& strFileId) override;
    KxuFile* OnOpenFileToReadWrite(const std::string& strFileId) override;
    // A missing file or directory is no error.
    void OnRemoveFile(const std::string& strFileId) override;

private:
    enum KxmStoreOpenMode { KXM_STORE_OPEN_READ, KXM_STORE_OPEN_WRITE, KXM_STORE_OPEN_READ_WRITE };

    std::string OpenFilePath(const std::string& strFileId);
    KxuFile* OpenStdioFile(const std::string& strFileId, KxmStoreOpenMode eMode);

    std::unique_ptr<KxuTemporaryDirectory> m_pzTemporaryDirectory;
};

// Whether an id may name a file inside a store directory: not empty, no
// "/", "\" or NUL, not "." or "..".
bool MogIsValidStoredFileName(const std::string& strFileId);

} // namespace mox

#endif
