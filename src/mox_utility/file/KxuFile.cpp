/*
 * Supplies the defaults for files that have no path and cannot lend their storage, and two helpers
 * for files that work by seeking.
 */
#include "mox_utility/file/KxuFile.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdio>

namespace mox {

KxuFile::~KxuFile() = default;

std::string KxuFile::OnGetFilePath()
{
    return std::string();
}

void* KxuFile::OnGetDirectBuffer(bool, uint64_t, uint64_t)
{
    return nullptr;
}

void KxuFile::OnReleaseDirectBuffer() {}

int64_t KxuFile::GetLengthBySeek()
{
    return KXU_GUARD("KxuFile::GetLengthBySeek", [&] {
        // The position is taken first, because seeking to the end loses it; the assertion catches
        // a file that did not return to it.
        const int64_t iCur = OnSeek(0, FROM_CURRENT);
        const int64_t iLength = OnSeek(0, FROM_END);
        const int64_t iNewPos = OnSeek(iCur, FROM_BEGIN);
        KXU_ASSERT(iCur == iNewPos);
        return iLength;
    });
}

int KxuFile::ToWhence(int32_t nFrom)
{
    switch (nFrom) {
    case FROM_BEGIN:
        return SEEK_SET;
    case FROM_CURRENT:
        return SEEK_CUR;
    case FROM_END:
        return SEEK_END;
    default:
        KXU_THROW("unknown nFrom value.");
    }
}

} // namespace mox
