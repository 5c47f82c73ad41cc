// A file storage that keeps every file in memory. Files opened here are
// windows on the stored bytes: closing them leaves the content in the store.
#ifndef KXM_MEM_FILE_CONTROLLER_H
#define KXM_MEM_FILE_CONTROLLER_H

#include "mox_model/archive/KxmFileStorage.h"

#include <map>
#include <string>

namespace mox {

class KxmMemFileController : public KxmFileStorage {
public:
    KxmMemFileController();
    ~KxmMemFileController() override;

    bool OnIsFileExist(const std::string& strFileId) override;
    // An id already present keeps its old content.
    void OnAddAbstractStoredFile(const std::string& strFileId, KxmAbstractStoredFilePtr pzStoredFile) override;
    void OnAddFile(const std::string& strFileId, KxuFile* pzSource) override;
    // Null for an unknown id.
    KxmAbstractStoredFilePtr OnGetAbstractStoredFile(const std::string& strFileId) override;
    KxuFile* OnOpenFileToRead(const std::string& strFileId) override;
    // Replaces the content with an empty file.
    KxuFile* OnOpenFileToWrite(const std::string& strFileId) override;
    KxuFile* OnOpenFileToReadWrite(const std::string& strFileId) override;
    // An absent id is no error.
    void OnRemoveFile(const std::string& strFileId) override;

private:
    // Keyed by the id's bytes in the current mode.
    std::map<std::string, KxmMemoryStoredFilePtr> m_zMemFileMap;
};

} // namespace mox

#endif
