// The memory file a storing archive writes one sized block into before the
// block's size is known. An archive of a part writes tens of thousands of
// such blocks, each a few hundred bytes; it keeps the files it made and
// hands them out again (KxmArchiveBase::TakeBlockFile), so that a block
// costs no allocation once the archive has room for the deepest nesting.
// The bytes lie in chunks of a fixed size: a large block grows without
// moving what it holds, and gives back all but its first chunk when reset.
#ifndef KXM_ARCHIVE_BLOCK_FILE_H
#define KXM_ARCHIVE_BLOCK_FILE_H

#include "mox_utility/file/KxuFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace mox {

class KxmArchiveBlockFile : public KxuFile {
public:
    static constexpr uint64_t CHUNK_SIZE = 4096;

    KxmArchiveBlockFile() = default;

    // Empty again; the first chunk is kept for the next block.
    void Reset();
    // fn(bytes, count) for the first nCount bytes of the content (at most
    // all of it) in order, chunk by chunk.
    template <class F>
    void ForEachRun(uint64_t nCount, F fn) const
    {
        uint64_t nLeft = nCount < m_nLength ? nCount : m_nLength;
        for (size_t i = 0; nLeft > 0; ++i) {
            const uint64_t n = nLeft < CHUNK_SIZE ? nLeft : CHUNK_SIZE;
            fn(m_vChunks[i].get(), n);
            nLeft -= n;
        }
    }

    // A read past the end delivers what is there; writing beyond the end
    // (after a seek) fills the gap with zeros.
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    // Any origin other than 0..2, or a position before the start, returns
    // -1 and keeps the position.
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override { return static_cast<int64_t>(m_nPosition); }
    void OnFlush() override {}
    int64_t OnGetLength() override { return static_cast<int64_t>(m_nLength); }

private:
    // Chunks for at least nCapacity bytes; out of memory raises KxuMemoryException.
    void Reserve(uint64_t nCapacity);
    // n bytes into the content at nPosition, or out of it.
    void CopyIn(uint64_t nPosition, const uint8_t* pFrom, uint64_t n);
    void CopyOut(uint64_t nPosition, uint8_t* pTo, uint64_t n) const;

    std::vector<std::unique_ptr<uint8_t[]>> m_vChunks;
    uint64_t m_nLength = 0;
    uint64_t m_nPosition = 0;
};

} // namespace mox

#endif
