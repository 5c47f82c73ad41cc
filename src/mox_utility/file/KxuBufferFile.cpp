/*
 * Collects small reads or writes in one block so that the wrapped file sees fewer and larger
 * calls. The first read or write allocates the block and settles the direction. While reading, the
 * bytes from m_pCurrent to m_pEnd are fetched but not consumed; while writing, those from
 * m_pBuffer to m_pCurrent are accepted but not yet passed on. The inner position therefore runs
 * ahead or behind, and OnGetPosition corrects for it. A flush brings both positions together,
 * which is why seeking begins with one.
 */
#include "mox_utility/file/KxuBufferFile.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>

namespace mox {

KxuBufferFile::KxuBufferFile(KxuFile* pzInner, int32_t nBufferSize)
    : m_bLoading(false),
      m_nBufferSize(nBufferSize),
      m_pzInner(pzInner),
      m_pCurrent(nullptr),
      m_pEnd(nullptr),
      m_pBuffer(nullptr)
{
    KXU_ASSERT(pzInner != NULL);
    // The block arithmetic divides by the size.
    KXU_ASSERT(nBufferSize > 0);
}

// The inner file must still exist here, since the flush seeks in it or writes to it. After a
// failed write the held bytes are lost with the buffer.
KxuBufferFile::~KxuBufferFile()
{
    try {
        OnFlush();
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorClear("KxuBufferFile::~KxuBufferFile", 0, "KxuBufferFile::Flush", __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorClear("KxuBufferFile::~KxuBufferFile", 0, "KxuBufferFile::Flush", __FILE__, __LINE__);
    }
    delete[] m_pBuffer;
    m_pBuffer = m_pCurrent = m_pEnd = nullptr;
}

void KxuBufferFile::CreateBuffer(bool bLoading)
{
    m_pBuffer = new unsigned char[static_cast<size_t>(m_nBufferSize)];
    m_bLoading = bLoading;
    m_pEnd = m_pBuffer + m_nBufferSize;
    // Read mode starts empty, write mode with the whole buffer free.
    m_pCurrent = bLoading ? m_pEnd : m_pBuffer;
}

std::string KxuBufferFile::OnGetFilePath()
{
    return m_pzInner->OnGetFilePath();
}

uint64_t KxuBufferFile::OnRead(void* pBuf, uint64_t nCount)
{
    return KXU_GUARD("KxuBufferFile::OnRead", [&]() -> uint64_t {
        // The buffer is created before the count is looked at, so even a read of zero bytes fixes
        // the direction.
        if (m_pBuffer == nullptr)
            CreateBuffer(true);
        if (nCount == 0)
            return 0;
        const void* lpBuf = pBuf;
        KXU_ASSERT(lpBuf != NULL);
        KXU_ASSERT(IsLoading());

        unsigned char* pDst = static_cast<unsigned char*>(pBuf);
        const uint64_t nBuffered = std::min<uint64_t>(nCount, static_cast<uint64_t>(m_pEnd - m_pCurrent));
        std::memcpy(pDst, m_pCurrent, static_cast<size_t>(nBuffered));
        m_pCurrent += nBuffered;
        pDst += nBuffered;
        uint64_t nRest = nCount - nBuffered;
        if (nRest == 0)
            return nCount;

        // Whole buffer multiples go straight to the caller.
        const uint64_t nSize = static_cast<uint64_t>(m_nBufferSize);
        // With size 8, 13 bytes wanted and 5 buffered, nRest and nDirect are both 8. The refill
        // below then owes the caller nothing but still reads ahead once.
        const uint64_t nDirect = nRest - nRest % nSize;
        uint64_t nGot = 0;
        while (nGot < nDirect) {
            const uint64_t n = m_pzInner->OnRead(pDst + nGot, nDirect - nGot);
            if (n == 0)
                break;
            nGot += n;
        }
        pDst += nGot;
        nRest -= nGot;
        // A direct read that fell short met the end of the inner file, so no refill is tried. The
        // buffer was drained above and stays empty.
        if (nGot == nDirect) {
            uint64_t nIn = 0;
            uint64_t n = 0;
            // Stops as soon as the caller's rest is covered, without insisting on a full buffer.
            do {
                n = m_pzInner->OnRead(m_pBuffer + nIn, nSize - nIn);
                nIn += n;
            } while (n != 0 && nIn < nSize && nIn < nRest);
            m_pCurrent = m_pBuffer;
            m_pEnd = m_pBuffer + nIn;
            const uint64_t nCopy = std::min(nIn, nRest);
            std::memcpy(pDst, m_pCurrent, static_cast<size_t>(nCopy));
            m_pCurrent += nCopy;
            nRest -= nCopy;
        }
        return nCount - nRest;
    });
}

void KxuBufferFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    KXU_GUARD("KxuBufferFile::OnWrite", [&] {
        if (m_pBuffer == nullptr)
            CreateBuffer(false);
        if (nCount == 0)
            return;
        const void* lpBuf = pBuf;
        KXU_ASSERT(lpBuf != NULL);
        KXU_ASSERT(IsStoring());

        const unsigned char* pSrc = static_cast<const unsigned char*>(pBuf);
        const uint64_t nFit = std::min<uint64_t>(nCount, static_cast<uint64_t>(m_pEnd - m_pCurrent));
        std::memcpy(m_pCurrent, pSrc, static_cast<size_t>(nFit));
        m_pCurrent += nFit;
        if (nFit == nCount)
            return;

        // The held bytes must go out before the direct write, or the inner file would get them in
        // the wrong order. With size 8, 3 bytes held and 20 coming, 5 fill the buffer, 8 are
        // flushed, 8 go directly and 7 stay.
        OnFlush();
        const uint64_t nRest = nCount - nFit;
        const uint64_t nTail = nRest % static_cast<uint64_t>(m_nBufferSize);
        m_pzInner->OnWrite(pSrc + nFit, nRest - nTail);
        std::memcpy(m_pBuffer, pSrc + nFit + (nRest - nTail), static_cast<size_t>(nTail));
        m_pCurrent = m_pBuffer + nTail;
    });
}

void KxuBufferFile::OnFlush()
{
    KXU_GUARD("KxuBufferFile::OnFlush", [&] {
        if (m_pBuffer == nullptr)
            return;
        if (m_bLoading) {
            if (m_pCurrent != m_pEnd) {
                // Give back the bytes read ahead but not consumed.
                m_pzInner->OnSeek(-static_cast<int64_t>(m_pEnd - m_pCurrent), FROM_CURRENT);
                m_pCurrent = m_pEnd;
            }
        } else if (m_pCurrent != m_pBuffer) {
            const uint64_t n = static_cast<uint64_t>(m_pCurrent - m_pBuffer);
            m_pzInner->OnWrite(m_pBuffer, n);
            // Emptied only after the write has returned, so a throwing write leaves the bytes
            // held.
            m_pCurrent = m_pBuffer;
        }
    });
}

int64_t KxuBufferFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    // An offset with FROM_CURRENT counts from the inner position, which equals the caller's only
    // after the flush.
    OnFlush();
    return m_pzInner->OnSeek(iOffset, nFrom);
}

int64_t KxuBufferFile::OnGetPosition()
{
    const int64_t iInner = m_pzInner->OnGetPosition();
    if (m_pBuffer == nullptr)
        return iInner;
    if (m_bLoading)
        return iInner - static_cast<int64_t>(m_pEnd - m_pCurrent);
    return iInner + static_cast<int64_t>(m_pCurrent - m_pBuffer);
}

int64_t KxuBufferFile::OnGetLength()
{
    const int64_t iInner = m_pzInner->OnGetLength();
    if (m_pBuffer != nullptr && m_bLoading)
        return iInner;
    // Held bytes may reach past the inner end: 16 stored and 7 held give 23.
    return std::max(iInner, OnGetPosition());
}

void* KxuBufferFile::OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount)
{
    return m_pzInner->OnGetDirectBuffer(bForReading, nPosition, nCount);
}

void KxuBufferFile::OnReleaseDirectBuffer()
{
    m_pzInner->OnReleaseDirectBuffer();
}

} // namespace mox
