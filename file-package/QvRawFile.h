// Raw files under the package file class: plain open, close, read, write,
// seek and tell, with no position of their own beyond the system's. Paths
// are in the ANSI code page; the system gets their UTF-8 form.
#ifndef QV_RAW_FILE_H
#define QV_RAW_FILE_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace QvFilePackageUtil {

// Paths handed to the library are the file system's names as the user
// gave them (UTF-8 on Linux) and reach the system unchanged; null is empty.
std::string QvSystemPath(const char* acPath);
// A member id (kept in the ANSI code page, as the package stores it) as a
// file name of the system.
std::string QvMemberFileName(const std::string& strId);

class QvRawFileBase {
public:
    virtual ~QvRawFileBase();

    // Opens an existing file for reading; a directory is refused.
    virtual bool OpenRead(const char* acPath) = 0;
    // Creates the file, or truncates an existing one, for writing.
    virtual bool OpenWrite(const char* acPath) = 0;
    // False when the system reports a failure; the handle is gone either way.
    // Closing a file that is not open succeeds.
    virtual bool Close() = 0;
    virtual bool IsOpened() const = 0;
    // The count of bytes read: fewer than asked at the end or on an error.
    virtual uint64_t Read(void* pBuffer, uint64_t nCount) = 0;
    // The count of bytes written: fewer than asked on an error (a full disk).
    virtual uint64_t Write(const void* pBuffer, uint64_t nCount) = 0;
    virtual bool SeekFromStart(uint64_t nOffset) = 0;
    virtual bool SeekToEnd() = 0;
    virtual bool Tell(uint64_t* pnPosition) = 0;
};

// Over a file descriptor; the raw file the package file class uses.
class QvWin32RawFile : public QvRawFileBase {
public:
    QvWin32RawFile() = default;
    QvWin32RawFile(const QvWin32RawFile&) = delete;
    QvWin32RawFile& operator=(const QvWin32RawFile&) = delete;
    ~QvWin32RawFile() override;

    bool OpenRead(const char* acPath) override;
    bool OpenWrite(const char* acPath) override;
    bool Close() override;
    bool IsOpened() const override { return m_iFd >= 0; }
    uint64_t Read(void* pBuffer, uint64_t nCount) override;
    uint64_t Write(const void* pBuffer, uint64_t nCount) override;
    bool SeekFromStart(uint64_t nOffset) override;
    bool SeekToEnd() override;
    bool Tell(uint64_t* pnPosition) override;

private:
    int m_iFd = -1;
};

// Over a buffered standard stream (modes "rb" and "wb").
class QvCStdRawFile : public QvRawFileBase {
public:
    QvCStdRawFile() = default;
    QvCStdRawFile(const QvCStdRawFile&) = delete;
    QvCStdRawFile& operator=(const QvCStdRawFile&) = delete;
    ~QvCStdRawFile() override;

    bool OpenRead(const char* acPath) override;
    bool OpenWrite(const char* acPath) override;
    bool Close() override;
    bool IsOpened() const override { return m_pFile != nullptr; }
    uint64_t Read(void* pBuffer, uint64_t nCount) override;
    uint64_t Write(const void* pBuffer, uint64_t nCount) override;
    bool SeekFromStart(uint64_t nOffset) override;
    bool SeekToEnd() override;
    bool Tell(uint64_t* pnPosition) override;

private:
    std::FILE* m_pFile = nullptr;
};

} // namespace QvFilePackageUtil

#endif
