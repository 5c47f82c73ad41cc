#include "mox_utility/file/KxuFile.h"

#include "mox_utility/base/KxuGuard.h"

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
        const int64_t iCur = OnSeek(0, FROM_CURRENT);
        const int64_t iLength = OnSeek(0, FROM_END);
        const int64_t iNewPos = OnSeek(iCur, FROM_BEGIN);
        KXU_ASSERT(iCur == iNewPos);
        return iLength;
    });
}

} // namespace mox
