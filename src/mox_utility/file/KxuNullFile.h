// A sink that accepts every write and yields nothing.
#ifndef KXU_NULL_FILE_H
#define KXU_NULL_FILE_H

#include "mox_utility/file/KxuFile.h"

namespace mox {

class KxuNullFile : public KxuFile {
public:
    KxuNullFile() = default;

    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    void OnFlush() override;
    int64_t OnGetLength() override;
};

} // namespace mox

#endif
