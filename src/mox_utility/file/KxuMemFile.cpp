#include "mox_utility/file/KxuMemFile.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace mox {

namespace {

constexpr uint64_t kMaxGrowth = uint64_t(1) << 40;

} // namespace

KxuMemFile::KxuMemFile(uint64_t nBlockSize, void* pFirstBlock)
    : m_nBlockSize(nBlockSize),
      m_nPosition(0),
      m_nCapacity(0),
      m_nLength(0),
      m_bFreeBlocks(true),
      m_pFirstBlock(pFirstBlock)
{
}

KxuMemFile::~KxuMemFile()
{
    if (!m_vecBlocks.empty()) {
        KXU_GUARD_CLEAR("KxuMemFile::~KxuMemFile", "ignore unexpected exception", [&] { Close(); });
    }
    m_nBlockSize = 0;
    m_nPosition = 0;
    m_nCapacity = 0;
    m_nLength = 0;
    std::vector<void*>().swap(m_vecBlocks);
}

void KxuMemFile::Close()
{
    m_nBlockSize = 0;
    m_nPosition = 0;
    m_nCapacity = 0;
    m_nLength = 0;
    if (!m_vecBlocks.empty() && m_bFreeBlocks) {
        for (void*& p : m_vecBlocks) {
            KXU_GUARD("KxuMemFile::Close", [&] { Free(p); });
            p = nullptr;
        }
    }
    m_vecBlocks.clear();
}

unsigned char* KxuMemFile::Block(uint64_t iBlock) const
{
    if (m_pFirstBlock != nullptr) {
        if (iBlock == 0)
            return static_cast<unsigned char*>(m_pFirstBlock);
        return static_cast<unsigned char*>(m_vecBlocks[iBlock - 1]);
    }
    return static_cast<unsigned char*>(m_vecBlocks[iBlock]);
}

uint64_t KxuMemFile::OnRead(void* pBuf, uint64_t nCount)
{
    return KXU_GUARD("KxuMemFile::OnRead", [&]() -> uint64_t {
        if (nCount == 0 || m_nPosition >= m_nLength)
            return 0;
        KXU_ASSERT(pBuf != NULL);
        const uint64_t n = std::min(nCount, m_nLength - m_nPosition);
        unsigned char* pDst = static_cast<unsigned char*>(pBuf);
        uint64_t iBlock = m_nPosition / m_nBlockSize;
        uint64_t iOffset = m_nPosition % m_nBlockSize;
        uint64_t nRest = n;
        while (nRest > 0) {
            const uint64_t nPiece = std::min(m_nBlockSize - iOffset, nRest);
            Memcpy(pDst, Block(iBlock) + iOffset, nPiece);
            pDst += nPiece;
            nRest -= nPiece;
            ++iBlock;
            iOffset = 0;
        }
        m_nPosition += n;
        return n;
    });
}

void KxuMemFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    KXU_GUARD("KxuMemFile::OnWrite", [&] {
        if (nCount == 0)
            return;
        KXU_ASSERT(pBuf != NULL);
        // A position seeked far out must not wrap the end of the write.
        if (nCount > std::numeric_limits<uint64_t>::max() - m_nPosition)
            MogThrowMemoryException();
        const uint64_t nNewEnd = m_nPosition + nCount;
        if (m_nCapacity < nNewEnd)
            GrowFile(nNewEnd);
        // A subclass's GrowFile must have made the room.
        KXU_ASSERT(m_nCapacity >= nNewEnd);
        const unsigned char* pSrc = static_cast<const unsigned char*>(pBuf);
        uint64_t iBlock = m_nPosition / m_nBlockSize;
        uint64_t iOffset = m_nPosition % m_nBlockSize;
        uint64_t nRest = nCount;
        while (nRest > 0) {
            const uint64_t nPiece = std::min(m_nBlockSize - iOffset, nRest);
            Memcpy(Block(iBlock) + iOffset, pSrc, nPiece);
            pSrc += nPiece;
            nRest -= nPiece;
            ++iBlock;
            iOffset = 0;
        }
        m_nPosition = nNewEnd;
        if (m_nPosition > m_nLength)
            m_nLength = m_nPosition;
    });
}

void KxuMemFile::GrowFile(uint64_t nNewCapacity)
{
    KXU_GUARD("KxuMemFile::GrowFile", [&] {
        if (m_nCapacity >= nNewCapacity)
            return;
        if (m_nBlockSize == 0)
            MogThrowMemoryException();
        const uint64_t nMissing = nNewCapacity - m_nCapacity;
        const uint64_t nBlocks = nMissing / m_nBlockSize + (nMissing % m_nBlockSize != 0 ? 1 : 0);
        // More than any machine can hold (a position seeked far out) is out of
        // memory at once, before a single block is taken.
        if (nMissing > kMaxGrowth || nBlocks > kMaxGrowth / sizeof(void*))
            MogThrowMemoryException();
        std::vector<void*> vecNew;
        try {
            if (nBlocks > vecNew.max_size() || m_vecBlocks.size() + nBlocks > m_vecBlocks.max_size())
                MogThrowMemoryException();
            vecNew.reserve(static_cast<size_t>(nBlocks));
            m_vecBlocks.reserve(m_vecBlocks.size() + static_cast<size_t>(nBlocks));
        } catch (const std::bad_alloc&) {
            MogThrowMemoryException();
        } catch (const std::length_error&) {
            MogThrowMemoryException();
        }
        uint64_t nCapacity = m_nCapacity;
        while (nCapacity < nNewCapacity) {
            if (nCapacity != 0 || m_pFirstBlock == nullptr) {
                void* p = Alloc(m_nBlockSize);
                if (p == nullptr) {
                    for (void* q : vecNew)
                        Free(q);
                    MogThrowMemoryException();
                }
                vecNew.push_back(p);
            }
            nCapacity += m_nBlockSize;
        }
        // Both reservations are made, so appending cannot fail half-way.
        m_vecBlocks.insert(m_vecBlocks.end(), vecNew.begin(), vecNew.end());
        m_nCapacity = nCapacity;
    });
}

int64_t KxuMemFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    return KXU_GUARD("KxuMemFile::OnSeek", [&]() -> int64_t {
        switch (nFrom) {
        case FROM_BEGIN:
            m_nPosition = static_cast<uint64_t>(iOffset);
            break;
        case FROM_CURRENT:
            m_nPosition += static_cast<uint64_t>(iOffset);
            break;
        case FROM_END:
            m_nPosition = m_nLength + static_cast<uint64_t>(iOffset);
            break;
        default:
            return -1;
        }
        return static_cast<int64_t>(m_nPosition);
    });
}

int64_t KxuMemFile::OnGetPosition()
{
    return static_cast<int64_t>(m_nPosition);
}

void KxuMemFile::OnFlush() {}

int64_t KxuMemFile::OnGetLength()
{
    return static_cast<int64_t>(m_nLength);
}

void* KxuMemFile::Alloc(uint64_t nSize)
{
    return KXU_GUARD("KxuMemFile::Alloc", [&]() -> void* {
        if (nSize > std::numeric_limits<size_t>::max())
            return nullptr;
        return std::malloc(static_cast<size_t>(nSize));
    });
}

void* KxuMemFile::Realloc(void* p, uint64_t nSize)
{
    return KXU_GUARD("KxuMemFile::Realloc", [&]() -> void* {
        if (nSize > std::numeric_limits<size_t>::max())
            return nullptr;
        return std::realloc(p, static_cast<size_t>(nSize));
    });
}

void* KxuMemFile::Memcpy(void* pDst, const void* pSrc, uint64_t nCount)
{
    return std::memcpy(pDst, pSrc, static_cast<size_t>(nCount));
}

void KxuMemFile::Free(void* p)
{
    std::free(p);
}

} // namespace mox
