/*
 * Wraps the storage hooks of a derived container in the checks shared by its public calls. Adding
 * and removing go directly to their hook, while the three public open calls meet in one private
 * OpenFile and differ only in the mode they pass. The null index is refused both as an argument
 * and as the result of an add.
 */
#include "mox_utility/storage/KxuFileContainer.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/storage/SingleFileFileContainer.h"

namespace mox {

KxuFileContainer::~KxuFileContainer() = default;

bool KxuFileContainer::OnIsValidStructure()
{
    return true;
}

uint64_t KxuFileContainer::AddFile(KxuFile* pzFile)
{
    return KXU_GUARD("KxuFileContainer::AddFile", [&] {
        KXU_ASSERT(pzFile != NULL);
        const uint64_t iFile = OnAddFile(pzFile);
        KXU_ASSERT(iFile != NULL_FILE_INDEX);
        return iFile;
    });
}

// Has no guard of its own because the public open calls already run it inside theirs.
KxuFile* KxuFileContainer::OpenFile(uint64_t iFile, OpenMode eMode)
{
    KXU_ASSERT(iFile != NULL_FILE_INDEX);
    KxuFile* pzFile = OnOpenFile(iFile, eMode);
    // The hook answers null for a removed file; the check turns that into an error, so callers
    // need no null test.
    KXU_ASSERT(pzFile != NULL);
    return pzFile;
}

KxuFile* KxuFileContainer::OpenFileToRead(uint64_t iFile)
{
    return KXU_GUARD("KxuFileContainer::OpenFileToRead", [&] { return OpenFile(iFile, MODE_READ); });
}

KxuFile* KxuFileContainer::OpenFileToWrite(uint64_t iFile)
{
    return KXU_GUARD("KxuFileContainer::OpenFileToWrite", [&] { return OpenFile(iFile, MODE_WRITE); });
}

KxuFile* KxuFileContainer::OpenFileToReadWrite(uint64_t iFile)
{
    return KXU_GUARD("KxuFileContainer::OpenFileToReadWrite", [&] { return OpenFile(iFile, MODE_READ_WRITE); });
}

void KxuFileContainer::RemoveFile(uint64_t iFile)
{
    KXU_GUARD("KxuFileContainer::RemoveFile", [&] {
        KXU_ASSERT(iFile != NULL_FILE_INDEX);
        OnRemoveFile(iFile);
    });
}

mox_private_mox_utility_KxuFileContainer::SingleFileFileContainer* KxuFileContainer::CreateSingleFileContainer(
    KxuFile* pzFile)
{
    return mox_private_mox_utility_KxuFileContainer::SingleFileFileContainer::Create(pzFile);
}

} // namespace mox
