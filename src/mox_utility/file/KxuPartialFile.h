// A window [begin, end) of another file shown as a file of its own, with
// positions relative to begin. It shares the inner file's position and seeks
// it only in OnSeek, so callers position the window before use.
#ifndef KXU_PARTIAL_FILE_H
#define KXU_PARTIAL_FILE_H

#include "mox_utility/file/KxuFile.h"

namespace mox {

class KxuPartialFile : public KxuFile {
public:
    enum : int32_t {
        MODE_READ = 1,
        MODE_WRITE = 2
    };
    // Writes may not pass the limit; all bits set means no limit.
    static constexpr uint64_t NO_LIMIT = ~uint64_t(0);

    // Read only, no limit.
    KxuPartialFile(KxuFile* pzInner, uint64_t nBegin, uint64_t nEnd);
    KxuPartialFile(int32_t nMode, KxuFile* pzInner, uint64_t nBegin, uint64_t nEnd, uint64_t nLimit);

    bool IsReadable() const { return (m_nMode & MODE_READ) != 0; }
    bool IsWritable() const { return (m_nMode & MODE_WRITE) != 0; }
    // begin <= nAbsolutePosition <= end.
    bool IsInRange(uint64_t nAbsolutePosition) const;

    // Reads nothing while the inner file stands outside the window.
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    // Refused (even of 0 bytes) while the inner file stands before the window
    // or the write would pass the limit.
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    void OnFlush() override;
    int64_t OnGetLength() override;
    void* OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount) override;
    void OnReleaseDirectBuffer() override;

private:
    KxuFile* m_pzInner;
    int32_t m_nMode;
    uint64_t m_nBegin;
    uint64_t m_nEnd;
    uint64_t m_nLimit;
};

} // namespace mox

#endif
