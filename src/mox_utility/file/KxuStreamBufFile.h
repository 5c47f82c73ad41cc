// A file over a standard stream buffer, which it owns while attached.
#ifndef KXU_STREAM_BUF_FILE_H
#define KXU_STREAM_BUF_FILE_H

#include "mox_utility/file/KxuFile.h"

#include <iosfwd>

namespace mox {

class KxuStreamBufFile : public KxuFile {
public:
    KxuStreamBufFile();
    explicit KxuStreamBufFile(std::streambuf* pzBuf);
    ~KxuStreamBufFile() override;

    // Takes ownership; the position starts where the buffer stands.
    void AttachStreamBuf(std::streambuf* pzBuf);
    // Flushes and deletes the buffer (a file buffer is closed first). Raises
    // when buffered bytes could not be written; the buffer is deleted anyway.
    void Close();
    // Hands the buffer back unflushed; null when detached.
    std::streambuf* DetachStreamBuf();

    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    // Origins other than 0 and 2 seek from the current position.
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    // Raises when the buffer cannot write out what it holds.
    void OnFlush() override;
    // A stream buffer has no length: always raises.
    int64_t OnGetLength() override;

private:
    std::streambuf* m_pzBuf;
    int64_t m_iPosition;
};

} // namespace mox

#endif
