// A scratch file that can switch to memory-mapped access. While mapped,
// reads and writes copy through views of the mapping at a logical position
// kept in memory, and OnGetDirectBuffer lends pointers straight into the file.
#ifndef KXU_WIN_MAPPED_FILE_H
#define KXU_WIN_MAPPED_FILE_H

#include "mox_utility/storage/KxuWinFile.h"

namespace mox {

class KxuWinMappedFile : public KxuWinFile {
public:
    KxuWinMappedFile();
    KxuWinMappedFile(Handle hFile, const char* acFileName);
    explicit KxuWinMappedFile(const char* acFileName);
    // Releases the mapping, then the base closes the file.
    ~KxuWinMappedFile() override;

    // Replaces any mapping by one of nSize bytes (raised to the allocation
    // granularity; 0 means the file's size). A writable mapping grows the
    // file to its size. False leaves the file unmapped with plain access.
    bool PrepareFileMapping(uint64_t nSize, bool bReadOnly);
    // Unmaps both views, drops the mapping and moves the file pointer to the
    // logical position.
    void CloseFileMapping();

    bool HasFileMapping() const { return m_bMapping; }
    uint64_t GetMappingSize() const { return m_nMappingSize; }
    bool IsReadOnlyMapping() const { return m_bReadOnly; }
    // Fixed, so that layouts do not depend on the machine.
    static uint64_t GetAllocationGranularity();

    std::string OnGetFilePath() override;
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    // Mapped: ends the write view; otherwise flushes the handle.
    void OnFlush() override;
    int64_t OnGetLength() override;
    // Null without a mapping, past the mapping, for writing into a read-only
    // mapping, or while an earlier pointer is still lent.
    void* OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount) override;
    void OnReleaseDirectBuffer() override;

protected:
    void OnClose() override;

private:
    struct View {
        unsigned char* pBase = nullptr;
        uint64_t nFirst = 0;
        uint64_t nEnd = 0;
    };

    void* GetMappedPointer(uint64_t nPosition, uint64_t nCount, View& zView, bool bForReading);
    static void UnmapView(View& zView);

    bool m_bMapping;
    uint64_t m_nMappingSize;
    bool m_bReadOnly;
    View m_zReadView;
    View m_zWriteView;
    uint64_t m_nPosition;
    bool m_bLent;
};

} // namespace mox

#endif
