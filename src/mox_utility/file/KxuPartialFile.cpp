#include "mox_utility/file/KxuPartialFile.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace mox {

KxuPartialFile::KxuPartialFile(KxuFile* pzInner, uint64_t nBegin, uint64_t nEnd)
    : KxuPartialFile(MODE_READ, pzInner, nBegin, nEnd, NO_LIMIT)
{
}

KxuPartialFile::KxuPartialFile(int32_t nMode, KxuFile* pzInner, uint64_t nBegin, uint64_t nEnd, uint64_t nLimit)
    : m_pzInner(pzInner), m_nMode(nMode), m_nBegin(nBegin), m_nEnd(nEnd), m_nLimit(nLimit)
{
    KXU_ASSERT(pzInner != NULL);
}

bool KxuPartialFile::IsInRange(uint64_t nAbsolutePosition) const
{
    return m_nBegin <= nAbsolutePosition && nAbsolutePosition <= m_nEnd;
}

uint64_t KxuPartialFile::OnRead(void* pBuf, uint64_t nCount)
{
    return KXU_GUARD("KxuPartialFile::OnRead", [&]() -> uint64_t {
        KXU_ASSERT(IsReadable());
        // Outside the window lie other files' bytes (the containers keep
        // their records side by side): nothing there belongs to this file.
        const uint64_t nInner = static_cast<uint64_t>(m_pzInner->OnGetPosition());
        if (nInner < m_nBegin || nInner >= m_nEnd)
            return 0;
        return m_pzInner->OnRead(pBuf, std::min(nCount, m_nEnd - nInner));
    });
}

void KxuPartialFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    KXU_GUARD("KxuPartialFile::OnWrite", [&] {
        KXU_ASSERT(IsWritable());
        const uint64_t nInner = static_cast<uint64_t>(m_pzInner->OnGetPosition());
        // Before the window lie other files' bytes, as behind the limit; a
        // wrapping end would pass any limit.
        if (nInner < m_nBegin || nCount > NO_LIMIT - nInner)
            KXU_THROW("Some data cannot be written.");
        const uint64_t nNewEnd = nInner + nCount;
        if (m_nLimit < nNewEnd)
            KXU_THROW("Some data cannot be written.");
        if (nCount == 0)
            return;
        m_pzInner->OnWrite(pBuf, nCount);
        if (nNewEnd > m_nEnd)
            m_nEnd = nNewEnd;
    });
}

int64_t KxuPartialFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    return KXU_GUARD("KxuPartialFile::OnSeek", [&]() -> int64_t {
        int64_t iInner = 0;
        if (nFrom == FROM_CURRENT)
            iInner = m_pzInner->OnSeek(iOffset, FROM_CURRENT);
        else if (nFrom == FROM_END)
            iInner = m_pzInner->OnSeek(static_cast<int64_t>(m_nEnd + static_cast<uint64_t>(iOffset)), FROM_BEGIN);
        else
            iInner = m_pzInner->OnSeek(static_cast<int64_t>(m_nBegin + static_cast<uint64_t>(iOffset)), FROM_BEGIN);
        return static_cast<int64_t>(static_cast<uint64_t>(iInner) - m_nBegin);
    });
}

int64_t KxuPartialFile::OnGetPosition()
{
    return static_cast<int64_t>(static_cast<uint64_t>(m_pzInner->OnGetPosition()) - m_nBegin);
}

void KxuPartialFile::OnFlush()
{
    m_pzInner->OnFlush();
}

int64_t KxuPartialFile::OnGetLength()
{
    return static_cast<int64_t>(m_nEnd - m_nBegin);
}

void* KxuPartialFile::OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount)
{
    if (nCount == 0 || nCount > NO_LIMIT - nPosition || m_nEnd - m_nBegin < nPosition + nCount)
        return nullptr;
    return m_pzInner->OnGetDirectBuffer(bForReading, m_nBegin + nPosition, nCount);
}

void KxuPartialFile::OnReleaseDirectBuffer()
{
    m_pzInner->OnReleaseDirectBuffer();
}

} // namespace mox
