// The package file: byte-exact reads and writes with big-endian integers,
// optional complement of every byte, a maximum size, an optional raw file
// filter, and a position kept by the class. Every operation returns 0 or the
// result code of its failure and never throws.
#ifndef QV_FILE_H
#define QV_FILE_H

#include <cstdint>
#include <memory>

namespace QvFilePackageUtil {

class QvFileImpl;
class QvRawFileFilterBase;

class QvFile {
public:
    QvFile();
    QvFile(const QvFile&) = delete;
    QvFile& operator=(const QvFile&) = delete;
    // Closes the file; a failure is ignored (call Close to see it).
    ~QvFile();

    // A QvFile is opened once. Opening keeps the position, flag, maximum size
    // and filter. Paths are in the ANSI code page.
    int OpenReadMode(const char* acPath);
    int OpenWriteMode(const char* acPath);
    int Close();
    bool IsOpened() const;

    uint64_t GetCurrentPosition() const;
    // 0 when the file is not open or its size cannot be found.
    uint64_t GetFileSize();
    // All 64 bits set means the end of the file.
    int JumpTo(uint64_t nOffset);
    int JumpToEnd();

    int ReadBuf(void* pBuffer, uint64_t nCount);
    int WriteBuf(const void* pBuffer, uint64_t nCount);
    int ReadByte(uint8_t* pValue);
    int ReadWord(uint16_t* pValue);
    int ReadDWord(uint32_t* pValue);
    int ReadQWord(uint64_t* pValue);
    int WriteByte(uint8_t value);
    int WriteWord(uint16_t value);
    int WriteDWord(uint32_t value);
    int WriteQWord(uint64_t value);

    // From the next read or write on, every byte is complemented.
    void SetInvertedFlag(bool bInverted);
    // Writes may not reach beyond this offset.
    void SetMaxFileSize(uint64_t nMaxSize);
    void SetRawFileFilter(QvRawFileFilterBase* pFilter);

private:
    std::unique_ptr<QvFileImpl> m_pImpl;
};

} // namespace QvFilePackageUtil

#endif
