// A file kept in equal-sized memory blocks. Subclasses may change where the
// bytes live by overriding the five storage operations.
#ifndef KXU_MEM_FILE_H
#define KXU_MEM_FILE_H

#include "mox_utility/file/KxuFile.h"

#include <vector>

namespace mox {

class KxuMemFile : public KxuFile {
public:
    // pFirstBlock, when not null, is a caller-owned buffer of nBlockSize bytes
    // that serves as block 0; the file never allocates or frees it.
    KxuMemFile(uint64_t nBlockSize, void* pFirstBlock);
    // Frees the blocks through the base Free: a subclass that overrides Free
    // closes the file in its own destructor.
    ~KxuMemFile() override;

    // All counters 0 and the blocks gone; no further growth is possible.
    void Close();

    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    // Any origin other than 0..2 returns -1 and keeps the position.
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    void OnFlush() override;
    int64_t OnGetLength() override;

    uint64_t GetBlockSize() const { return m_nBlockSize; }
    uint64_t GetCapacity() const { return m_nCapacity; }

protected:
    virtual void* Alloc(uint64_t nSize);
    virtual void* Realloc(void* p, uint64_t nSize);
    virtual void* Memcpy(void* pDst, const void* pSrc, uint64_t nCount);
    virtual void Free(void* p);
    // Adds blocks until the capacity reaches nNewCapacity; out of memory
    // raises KxuMemoryException and leaves the file unchanged.
    virtual void GrowFile(uint64_t nNewCapacity);

private:
    unsigned char* Block(uint64_t iBlock) const;

    uint64_t m_nBlockSize;
    uint64_t m_nPosition;
    uint64_t m_nCapacity;
    uint64_t m_nLength;
    bool m_bFreeBlocks;
    std::vector<void*> m_vecBlocks;
    void* m_pFirstBlock;
};

} // namespace mox

#endif
