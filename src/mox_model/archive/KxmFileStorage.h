// A store of files under text ids: open by id for reading, writing or both,
// add from a file or a stored file, test, remove, and get a handle on the
// stored content. Ids are byte strings in the current character-set mode.
#ifndef KXM_FILE_STORAGE_H
#define KXM_FILE_STORAGE_H

#include "mox_model/archive/KxmStoredFile.h"
#include "mox_utility/base/KxuRefCount.h"

#include <string>

namespace mox {

class KxuFile;
class KxmFileStorage;

using KxmFileStoragePtr = KxuRefCountPtr<KxmFileStorage>;

class KxmFileStorage : public KxuRefCountPointeeBase {
public:
    ~KxmFileStorage() override;

    bool IsFileExist(const std::string& strFileId) { return OnIsFileExist(strFileId); }

    virtual bool OnIsFileExist(const std::string& strFileId) = 0;
    // Writes the stored file's content under the id.
    virtual void OnAddAbstractStoredFile(const std::string& strFileId, KxmAbstractStoredFilePtr pzStoredFile);
    // Writes the source, from its current position, under the id.
    virtual void OnAddFile(const std::string& strFileId, KxuFile* pzSource);
    virtual KxmAbstractStoredFilePtr OnGetAbstractStoredFile(const std::string& strFileId) = 0;
    // The files returned are owned by the caller.
    virtual KxuFile* OnOpenFileToRead(const std::string& strFileId) = 0;
    virtual KxuFile* OnOpenFileToWrite(const std::string& strFileId) = 0;
    virtual KxuFile* OnOpenFileToReadWrite(const std::string& strFileId) = 0;
    virtual void OnRemoveFile(const std::string& strFileId) = 0;
};

} // namespace mox

#endif
