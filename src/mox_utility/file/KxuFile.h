// The byte-stream interface every kernel file implements. Users call the
// On* operations directly; implementations override what they support.
#ifndef KXU_FILE_H
#define KXU_FILE_H

#include <cstdint>
#include <string>

namespace mox {

class KxuFile {
public:
    // Seek origins, the values of nFrom.
    enum : int32_t {
        FROM_BEGIN = 0,
        FROM_CURRENT = 1,
        FROM_END = 2
    };

    KxuFile() = default;
    KxuFile(const KxuFile&) = delete;
    KxuFile& operator=(const KxuFile&) = delete;
    virtual ~KxuFile();

    // The file's path as bytes in the current character-set mode; empty by default.
    virtual std::string OnGetFilePath();
    // Returns the number of bytes read; a short count is not an error.
    virtual uint64_t OnRead(void* pBuf, uint64_t nCount) = 0;
    virtual void OnWrite(const void* pBuf, uint64_t nCount) = 0;
    // Returns the new position.
    virtual int64_t OnSeek(int64_t iOffset, int32_t nFrom) = 0;
    virtual int64_t OnGetPosition() = 0;
    virtual void OnFlush() = 0;
    virtual int64_t OnGetLength() = 0;
    // Lends nCount bytes of content starting at nPosition, or null when the
    // file cannot lend its storage. Valid until OnReleaseDirectBuffer.
    virtual void* OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount);
    virtual void OnReleaseDirectBuffer();

    // The length learnt by seeking to the end and back.
    int64_t GetLengthBySeek();
    // The SEEK_SET/SEEK_CUR/SEEK_END of a seek origin; throws
    // "unknown nFrom value." for any other value.
    static int ToWhence(int32_t nFrom);
};

} // namespace mox

#endif
