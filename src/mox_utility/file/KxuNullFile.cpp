#include "mox_utility/file/KxuNullFile.h"

namespace mox {

uint64_t KxuNullFile::OnRead(void*, uint64_t)
{
    return 0;
}

void KxuNullFile::OnWrite(const void*, uint64_t) {}

int64_t KxuNullFile::OnSeek(int64_t, int32_t)
{
    return 0;
}

int64_t KxuNullFile::OnGetPosition()
{
    return 0;
}

void KxuNullFile::OnFlush() {}

int64_t KxuNullFile::OnGetLength()
{
    return 0;
}

} // namespace mox
