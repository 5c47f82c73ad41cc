/*
 * Both ways of adding content open the id with the subclass's OnOpenFileToWrite, copy the bytes in
 * and flush; the unique_ptr then frees the file, also when the copy throws.
 */
#include "mox_model/archive/KxmFileStorage.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/file/MogFileUtil.h"

#include <memory>

namespace mox {

KxmFileStorage::~KxmFileStorage() = default;

void KxmFileStorage::OnAddFile(const std::string& strFileId, KxuFile* pzSource)
{
    KXU_GUARD("KxmFileStorage::OnAddFile", [&] {
        std::unique_ptr<KxuFile> pzFile(OnOpenFileToWrite(strFileId));
        KXU_ASSERT(pzFile != NULL);
        MogCopyFile(pzSource, pzFile.get());
        pzFile->OnFlush();
    });
}

void KxmFileStorage::OnAddAbstractStoredFile(const std::string& strFileId, KxmAbstractStoredFilePtr pzStoredFile)
{
    KXU_GUARD("KxmFileStorage::OnAddAbstractStoredFile", [&] {
        KXU_ASSERT(!pzStoredFile.IsNull());
        std::unique_ptr<KxuFile> pzFile(OnOpenFileToWrite(strFileId));
        KXU_ASSERT(pzFile != NULL);
        pzStoredFile->CopyTo(pzFile.get());
        pzFile->OnFlush();
        // Gives up this reference inside the guard, while the destination file is still open.
        pzStoredFile.Reset();
    });
}

} // namespace mox
