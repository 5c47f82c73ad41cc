/*
 * Keeps a block's content in fixed-size chunks, where a position divided by CHUNK_SIZE gives the
 * chunk and the remainder the offset in it. OnWrite first reserves chunks up to the end of the
 * write, then copies, and only then advances position and length. The length alone decides what is
 * content: chunks may hold stale or uninitialised bytes beyond it, which OnRead does not deliver.
 */
#include "mox_model/archive/KxmArchiveBlockFile.h"

#include "mox_utility/base/KxuException.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace mox {

namespace {

// More than a block of an archive can hold is a failed allocation at once.
constexpr uint64_t kMaxCapacity = uint64_t(1) << 40;

} // namespace

void KxmArchiveBlockFile::Reset()
{
    m_nLength = 0;
    m_nPosition = 0;
    if (m_vChunks.size() > 1)
        m_vChunks.resize(1);
}

// Only adds chunks, so existing content stays in place: 4097 bytes need two. If an allocation
// fails, the chunks already added remain, and length and position are unchanged.
void KxmArchiveBlockFile::Reserve(uint64_t nCapacity)
{
    if (nCapacity > kMaxCapacity)
        MogThrowMemoryException();
    while (m_vChunks.size() * CHUNK_SIZE < nCapacity) {
        std::unique_ptr<uint8_t[]> pChunk(new (std::nothrow) uint8_t[CHUNK_SIZE]);
        if (pChunk == nullptr)
            MogThrowMemoryException();
        m_vChunks.push_back(std::move(pChunk));
    }
}

// Splits the copy at chunk borders: 200 bytes at position 4000 become 96 in the first chunk and
// 104 in the second. The chunks must have been reserved before.
void KxmArchiveBlockFile::CopyIn(uint64_t nPosition, const uint8_t* pFrom, uint64_t n)
{
    while (n > 0) {
        const uint64_t nOffset = nPosition % CHUNK_SIZE;
        const uint64_t nPiece = std::min(n, CHUNK_SIZE - nOffset);
        std::memcpy(m_vChunks[static_cast<size_t>(nPosition / CHUNK_SIZE)].get() + nOffset, pFrom,
                    static_cast<size_t>(nPiece));
        pFrom += nPiece;
        nPosition += nPiece;
        n -= nPiece;
    }
}

void KxmArchiveBlockFile::CopyOut(uint64_t nPosition, uint8_t* pTo, uint64_t n) const
{
    while (n > 0) {
        const uint64_t nOffset = nPosition % CHUNK_SIZE;
        const uint64_t nPiece = std::min(n, CHUNK_SIZE - nOffset);
        std::memcpy(pTo, m_vChunks[static_cast<size_t>(nPosition / CHUNK_SIZE)].get() + nOffset,
                    static_cast<size_t>(nPiece));
        pTo += nPiece;
        nPosition += nPiece;
        n -= nPiece;
    }
}

uint64_t KxmArchiveBlockFile::OnRead(void* pBuf, uint64_t nCount)
{
    // A seek may leave the position beyond the length, where the subtraction below would wrap
    // around.
    if (nCount == 0 || m_nPosition >= m_nLength)
        return 0;
    const uint64_t n = std::min(nCount, m_nLength - m_nPosition);
    CopyOut(m_nPosition, static_cast<uint8_t*>(pBuf), n);
    m_nPosition += n;
    return n;
}

void KxmArchiveBlockFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    // An empty write after a seek beyond the end neither fills the gap nor changes the length.
    if (nCount == 0)
        return;
    if (nCount > std::numeric_limits<uint64_t>::max() - m_nPosition)
        MogThrowMemoryException();
    const uint64_t nEnd = m_nPosition + nCount;
    Reserve(nEnd);
    if (m_nPosition > m_nLength) {
        // The gap after a seek beyond the end reads as zeros.
        for (uint64_t nAt = m_nLength; nAt < m_nPosition;) {
            const uint64_t nOffset = nAt % CHUNK_SIZE;
            const uint64_t nPiece = std::min(m_nPosition - nAt, CHUNK_SIZE - nOffset);
            // Needed because neither new chunks nor the one kept by Reset are cleared. With length
            // 2 and position 5, bytes 2 to 4 are zeroed.
            std::memset(m_vChunks[static_cast<size_t>(nAt / CHUNK_SIZE)].get() + nOffset, 0,
                        static_cast<size_t>(nPiece));
            nAt += nPiece;
        }
    }
    CopyIn(m_nPosition, static_cast<const uint8_t*>(pBuf), nCount);
    m_nPosition = nEnd;
    // Overwriting in the middle must not shorten the content.
    m_nLength = std::max(m_nLength, nEnd);
}

int64_t KxmArchiveBlockFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    int64_t iBase = 0;
    switch (nFrom) {
    case FROM_BEGIN:
        break;
    case FROM_CURRENT:
        iBase = static_cast<int64_t>(m_nPosition);
        break;
    case FROM_END:
        iBase = static_cast<int64_t>(m_nLength);
        break;
    default:
        return -1;
    }
    // Both comparisons avoid computing a sum that could overflow. From base 4, an offset of -5 is
    // below -4 and is refused, while -4 leads to position 0. Positions beyond the end are
    // accepted; the length grows only with a later write.
    if ((iOffset < 0 && iOffset < -iBase) || (iOffset > 0 && iOffset > std::numeric_limits<int64_t>::max() - iBase))
        return -1;
    m_nPosition = static_cast<uint64_t>(iBase + iOffset);
    return static_cast<int64_t>(m_nPosition);
}

} // namespace mox
