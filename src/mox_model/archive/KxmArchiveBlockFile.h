// The memory file a storing archive writes one sized block into before the
// block's size is known: its bytes in one run, so that the block is copied
// out in one write. An archive of a part writes tens of thousands of such
// blocks, each a few hundred bytes; it keeps the files it made and hands
// them out again (KxmArchive::TakeBlockFile), so that a block costs no
// allocation once the archive has room for the deepest nesting.
#ifndef KXM_ARCHIVE_BLOCK_FILE_H
#define KXM_ARCHIVE_BLOCK_FILE_H

#include "mox_utility/file/KxuFile.h"

#include <cstdint>
#include <memory>

namespace mox {

class KxmArchiveBlockFile : public KxuFile {
public:
    KxmArchiveBlockFile() = default;

    // Empty again, the room kept.
    void Reset()
    {
        m_nLength = 0;
        m_nPosition = 0;
    }
    const uint8_t* GetData() const { return m_pBytes.get(); }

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
    // At least nCapacity bytes of room; out of memory raises KxuMemoryException.
    void Reserve(uint64_t nCapacity);

    std::unique_ptr<uint8_t[]> m_pBytes;
    uint64_t m_nCapacity = 0;
    uint64_t m_nLength = 0;
    uint64_t m_nPosition = 0;
};

} // namespace mox

#endif
