// A file over a standard I/O stream with 64-bit positions. The stream is owned
// while set.
#ifndef KXU_STDIO_FILE_H
#define KXU_STDIO_FILE_H

#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"

#include <cstdio>

namespace mox {

class KxuStdioFile : public KxuFile {
public:
    KxuStdioFile();
    // Takes over an open stream; acFileName may be null.
    KxuStdioFile(FILE* pFile, const char* acFileName);
    // Opens the file; failure raises KxuFileException with the generic cause.
    KxuStdioFile(const char* acFileName, const char* acMode);
    ~KxuStdioFile() override;

    // The name is in the current character-set mode. On failure returns false;
    // the file is closed and keeps the new name.
    bool Open(const char* acFileName, const char* acMode);
    // Raises when the stream could not be written out; it is closed anyway.
    // Writers close explicitly: the destructor only logs such a failure.
    void Close();
    // Takes over pFile after closing the current stream.
    void AttachFile(FILE* pFile, const char* acFileName);
    // Hands the stream back unclosed.
    FILE* DetachFile();
    bool IsOpen() const { return m_pFile != nullptr; }

    std::string OnGetFilePath() override;
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    // A short write raises.
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    // Raises when the buffered bytes cannot be written.
    void OnFlush() override;
    int64_t OnGetLength() override;

private:
    // What the stream did last: the standard library needs a positioning call
    // between a write and a read.
    enum : int32_t {
        ACCESS_NONE = 0,
        ACCESS_WRITE = 1,
        ACCESS_READ = 2
    };

    FILE* m_pFile;
    KxuString m_strFileName;
    int32_t m_nLastAccess;
};

} // namespace mox

#endif
