/*
 * Reads and writes raw bytes and big-endian integers in a file, with optional bit inversion, a
 * filter and a size limit for writes. QvFile is a thin front: its methods call QvFileImpl, which
 * raises on failure, and hand the outcome back as a return code. Integers pass through the same
 * raw read and write as buffers, so inversion and filter apply to them too. The position advances
 * after a whole read, write or jump has succeeded; on failure the raw file is sought back to where
 * the operation began.
 */
#include "file-package/QvFile.h"

#include "file-package/QvFilePackageGuard.h"
#include "file-package/QvRawFile.h"
#include "file-package/QvRawFileFilterBase.h"

#include <cstring>

namespace QvFilePackageUtil {

QvRawFileFilterBase::~QvRawFileFilterBase() = default;

class QvFileImpl {
public:
    void OpenReadMode(const char* acPath);
    void OpenWriteMode(const char* acPath);
    void Close();
    bool IsOpened() const { return m_zFile.IsOpened(); }
    uint64_t GetCurrentPosition() const { return m_nPosition; }
    uint64_t GetFileSize();
    void JumpTo(uint64_t nOffset);
    void ReadRawData(void* pBuffer, uint64_t nCount);
    void WriteRawData(const void* pBuffer, uint64_t nCount);

    template <class T>
    void ReadSingleData(T* pValue);
    template <class T>
    void WriteSingleData(T value);

    bool m_bInverted = false;
    // 2^63 - 1, the largest signed 64-bit value; checked on writes, not on reads.
    uint64_t m_nMaxFileSize = 9223372036854775807ull;
    // Not owned: whoever sets a filter keeps it alive until it is replaced or the file is no
    // longer used.
    QvRawFileFilterBase* m_pFilter = nullptr;

private:
    enum : uint64_t { CHUNK = 4096 };
    QvWin32RawFile m_zFile;
    uint64_t m_nPosition = 0;
};

void QvFileImpl::OpenReadMode(const char* acPath)
{
    QvRethrowing("QvFileImpl::OpenReadMode", [&] {
        if (!m_zFile.OpenRead(acPath))
            QvRaise(QVFP_RC_OPEN, "QvFileImpl::OpenReadMode", "m_zFile.Open");
    });
}

void QvFileImpl::OpenWriteMode(const char* acPath)
{
    QvRethrowing("QvFileImpl::OpenWriteMode", [&] {
        if (!m_zFile.OpenWrite(acPath))
            QvRaise(QVFP_RC_OPEN, "QvFileImpl::OpenWriteMode", "m_zFile.Open");
    });
}

void QvFileImpl::Close()
{
    QvRethrowing("QvFileImpl::Close", [&] {
        if (!m_zFile.Close())
            QvRaise(QVFP_RC_CLOSE, "QvFileImpl::Close", "m_zFile.Close()");
    });
}

uint64_t QvFileImpl::GetFileSize()
{
    // 0 stands for a closed file and for a failed seek as well as for an empty file, so the result
    // alone cannot tell them apart.
    if (!m_zFile.IsOpened())
        return 0;
    const uint64_t nOld = m_nPosition;
    uint64_t nSize = 0;
    const bool bOk = m_zFile.SeekToEnd() && m_zFile.Tell(&nSize);
    // Measuring moved the raw file to its end; without this the next read or write would start
    // there.
    m_zFile.SeekFromStart(nOld);
    return bOk ? nSize : 0;
}

void QvFileImpl::JumpTo(uint64_t nOffset)
{
    QvRethrowing("QvFileImpl::JumpTo", [&] {
        // UINT64_MAX is not an offset here but the request for the end of the file. The new
        // position is therefore taken from Tell, not from nOffset.
        const bool bOk = nOffset == UINT64_MAX ? m_zFile.SeekToEnd() : m_zFile.SeekFromStart(nOffset);
        uint64_t nNew = 0;
        if (!bOk || !m_zFile.Tell(&nNew)) {
            m_zFile.SeekFromStart(m_nPosition);
            QvRaise(QVFP_RC_READ, "QvFileImpl::JumpTo", "fseek");
        }
        m_nPosition = nNew;
    });
}

void QvFileImpl::ReadRawData(void* pBuffer, uint64_t nCount)
{
    QvRethrowing("QvFileImpl::ReadRawData", [&] {
        const uint64_t p = m_nPosition;
        auto* pby = static_cast<unsigned char*>(pBuffer);
        // A short read fails as a whole, though the buffer may already be partly overwritten.
        if (m_zFile.Read(pby, nCount) != nCount) {
            m_zFile.SeekFromStart(p);
            QvRaise(QVFP_RC_READ, "QvFileImpl::ReadRawData", "m_zFile.Read");
        }
        // The filter sees the bytes as they are stored, so it runs before the inversion here and
        // after it in WriteRawData. It gets the whole read in one call.
        if (m_pFilter != nullptr && !m_pFilter->ReadCheck(p, nCount, pby)) {
            m_zFile.SeekFromStart(p);
            QvRaise(QVFP_RC_READ, "QvFileImpl::ReadRawData", "RawFileFilter");
        }
        if (m_bInverted) {
            for (uint64_t i = 0; i < nCount; ++i)
                pby[i] = static_cast<unsigned char>(~pby[i]);
        }
        m_nPosition = p + nCount;
    });
}

void QvFileImpl::WriteRawData(const void* pBuffer, uint64_t nCount)
{
    QvRethrowing("QvFileImpl::WriteRawData", [&] {
        const uint64_t p = m_nPosition;
        // Written as a subtraction because p + nCount could wrap; the first test keeps the
        // subtraction from going below zero. With limit 100 and position 90, 10 bytes pass and 11
        // are refused.
        if (p > m_nMaxFileSize || nCount > m_nMaxFileSize - p)
            QvRaise(QVFP_RC_TOO_LARGE, "QvFileImpl::WriteRawData", "File is too Large");
        const auto* pbySource = static_cast<const unsigned char*>(pBuffer);
        // Bytes that go out as they are need no copy, nor a system call per chunk.
        if (!m_bInverted && m_pFilter == nullptr) {
            if (m_zFile.Write(pbySource, nCount) != nCount) {
                m_zFile.SeekFromStart(p);
                QvRaise(QVFP_RC_WRITE, "QvFileImpl::WriteRawData", "fwrite");
            }
            m_nPosition = p + nCount;
            return;
        }
        // The caller's buffer is const, so inversion and filter work on a copy. Writing 5000 bytes
        // at position 100 calls the filter for 4096 bytes at 100, then for 904 at 4196.
        unsigned char abyChunk[CHUNK];
        for (uint64_t nDone = 0; nDone < nCount;) {
            const uint64_t n = nCount - nDone < CHUNK ? nCount - nDone : CHUNK;
            std::memcpy(abyChunk, pbySource + nDone, static_cast<size_t>(n));
            if (m_bInverted) {
                for (uint64_t i = 0; i < n; ++i)
                    abyChunk[i] = static_cast<unsigned char>(~abyChunk[i]);
            }
            if (m_pFilter != nullptr && !m_pFilter->WriteCheck(p + nDone, n, abyChunk)) {
                // Back to the start of the whole write, not of this chunk; chunks written before
                // it are not undone.
                m_zFile.SeekFromStart(p);
                QvRaise(QVFP_RC_WRITE, "QvFileImpl::WriteRawData", "RawFileFilter");
            }
            if (m_zFile.Write(abyChunk, n) != n) {
                m_zFile.SeekFromStart(p);
                QvRaise(QVFP_RC_WRITE, "QvFileImpl::WriteRawData", "fwrite");
            }
            nDone += n;
        }
        m_nPosition = p + nCount;
    });
}

// Most significant byte first: bytes 0x12, 0x34 give 0x12, then 0x1234. If the read raises,
// *pValue is left unchanged.
template <class T>
void QvFileImpl::ReadSingleData(T* pValue)
{
    unsigned char aby[sizeof(T)];
    ReadRawData(aby, sizeof(T));
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<T>((static_cast<uint64_t>(value) << 8) | aby[i]);
    *pValue = value;
}

template <class T>
void QvFileImpl::WriteSingleData(T value)
{
    unsigned char aby[sizeof(T)];
    // For two bytes the shifts are 8 and 0, so 0x1234 goes out as 0x12, 0x34, the order
    // ReadSingleData expects.
    for (size_t i = 0; i < sizeof(T); ++i)
        aby[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * (sizeof(T) - 1 - i)));
    WriteRawData(aby, sizeof(T));
}

// ---------------------------------------------------------------------------

namespace {

template <class F>
int st_Checked(const void* p, F&& body)
{
    if (p == nullptr)
        return QVFP_RC_INVALID_ARGUMENT;
    return QvReturnCode(std::forward<F>(body));
}

} // namespace

QvFile::QvFile() : m_pImpl(new QvFileImpl) {}

QvFile::~QvFile()
{
    // The return code is dropped here; a caller that needs to know whether closing worked calls
    // Close first.
    QvReturnCode([&] { m_pImpl->Close(); });
}

int QvFile::OpenReadMode(const char* acPath)
{
    return QvReturnCode([&] { m_pImpl->OpenReadMode(acPath); });
}

int QvFile::OpenWriteMode(const char* acPath)
{
    return QvReturnCode([&] { m_pImpl->OpenWriteMode(acPath); });
}

int QvFile::Close()
{
    return QvReturnCode([&] { m_pImpl->Close(); });
}

bool QvFile::IsOpened() const
{
    return m_pImpl->IsOpened();
}

uint64_t QvFile::GetCurrentPosition() const
{
    return m_pImpl->GetCurrentPosition();
}

uint64_t QvFile::GetFileSize()
{
    return m_pImpl->GetFileSize();
}

int QvFile::JumpTo(uint64_t nOffset)
{
    return QvReturnCode([&] { m_pImpl->JumpTo(nOffset); });
}

int QvFile::JumpToEnd()
{
    return JumpTo(UINT64_MAX);
}

int QvFile::ReadBuf(void* pBuffer, uint64_t nCount)
{
    // Tested before the pointer, so a null buffer with a zero count succeeds, even on a closed
    // file.
    if (nCount == 0)
        return QVFP_RC_OK;
    return st_Checked(pBuffer, [&] { m_pImpl->ReadRawData(pBuffer, nCount); });
}

int QvFile::WriteBuf(const void* pBuffer, uint64_t nCount)
{
    if (nCount == 0)
        return QVFP_RC_OK;
    return st_Checked(pBuffer, [&] { m_pImpl->WriteRawData(pBuffer, nCount); });
}

// The pointer's type picks the width read: 1, 2, 4 or 8 bytes in this and the next three methods.
int QvFile::ReadByte(uint8_t* pValue)
{
    return st_Checked(pValue, [&] { m_pImpl->ReadSingleData(pValue); });
}

int QvFile::ReadWord(uint16_t* pValue)
{
    return st_Checked(pValue, [&] { m_pImpl->ReadSingleData(pValue); });
}

int QvFile::ReadDWord(uint32_t* pValue)
{
    return st_Checked(pValue, [&] { m_pImpl->ReadSingleData(pValue); });
}

int QvFile::ReadQWord(uint64_t* pValue)
{
    return st_Checked(pValue, [&] { m_pImpl->ReadSingleData(pValue); });
}

int QvFile::WriteByte(uint8_t value)
{
    return QvReturnCode([&] { m_pImpl->WriteSingleData(value); });
}

int QvFile::WriteWord(uint16_t value)
{
    return QvReturnCode([&] { m_pImpl->WriteSingleData(value); });
}

int QvFile::WriteDWord(uint32_t value)
{
    return QvReturnCode([&] { m_pImpl->WriteSingleData(value); });
}

int QvFile::WriteQWord(uint64_t value)
{
    return QvReturnCode([&] { m_pImpl->WriteSingleData(value); });
}

// Takes effect from the next read or write and leaves stored bytes as they are, so a range must be
// read with the setting it was written with.
void QvFile::SetInvertedFlag(bool bInverted)
{
    m_pImpl->m_bInverted = bInverted;
}

// Bounds where later writes may end; a file already longer is not cut.
void QvFile::SetMaxFileSize(uint64_t nMaxSize)
{
    m_pImpl->m_nMaxFileSize = nMaxSize;
}

void QvFile::SetRawFileFilter(QvRawFileFilterBase* pFilter)
{
    m_pImpl->m_pFilter = pFilter;
}

} // namespace QvFilePackageUtil
