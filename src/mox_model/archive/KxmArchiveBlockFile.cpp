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

void KxmArchiveBlockFile::Reserve(uint64_t nCapacity)
{
    if (nCapacity <= m_nCapacity)
        return;
    if (nCapacity > kMaxCapacity)
        MogThrowMemoryException();
    const uint64_t nNew = std::max<uint64_t>({nCapacity, 2 * m_nCapacity, 256});
    std::unique_ptr<uint8_t[]> pNew(new (std::nothrow) uint8_t[static_cast<size_t>(nNew)]);
    if (pNew == nullptr)
        MogThrowMemoryException();
    if (m_nLength > 0)
        std::memcpy(pNew.get(), m_pBytes.get(), static_cast<size_t>(m_nLength));
    m_pBytes = std::move(pNew);
    m_nCapacity = nNew;
}

uint64_t KxmArchiveBlockFile::OnRead(void* pBuf, uint64_t nCount)
{
    if (nCount == 0 || m_nPosition >= m_nLength)
        return 0;
    const uint64_t n = std::min(nCount, m_nLength - m_nPosition);
    std::memcpy(pBuf, m_pBytes.get() + m_nPosition, static_cast<size_t>(n));
    m_nPosition += n;
    return n;
}

void KxmArchiveBlockFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    if (nCount == 0)
        return;
    if (nCount > std::numeric_limits<uint64_t>::max() - m_nPosition)
        MogThrowMemoryException();
    const uint64_t nEnd = m_nPosition + nCount;
    Reserve(nEnd);
    if (m_nPosition > m_nLength)
        std::memset(m_pBytes.get() + m_nLength, 0, static_cast<size_t>(m_nPosition - m_nLength));
    std::memcpy(m_pBytes.get() + m_nPosition, pBuf, static_cast<size_t>(nCount));
    m_nPosition = nEnd;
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
    if ((iOffset < 0 && iOffset < -iBase) ||
        (iOffset > 0 && iOffset > std::numeric_limits<int64_t>::max() - iBase))
        return -1;
    m_nPosition = static_cast<uint64_t>(iBase + iOffset);
    return static_cast<int64_t>(m_nPosition);
}

} // namespace mox
