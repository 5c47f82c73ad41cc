/*
 * Keeps a set of primitive indices in one of two places, chosen when a set slot is requested: the
 * storage itself when the slot is zero or more, or m_setMember when it is negative. Each query and
 * edit first calls EnsureInitialized, so a released set can be used again and starts empty. The
 * destructor calls Release, which may call into the storage, so the storage must outlive the set.
 */
#include "mox_model/ooc/KxmMultiTrianglePrimitiveSet.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_utility/base/KxuException.h"

namespace mox {

KxmMultiTrianglePrimitiveSet::KxmMultiTrianglePrimitiveSet(KxmEpMultiTriangle* pzTri, uint32_t nKind)
    : m_pzStorage(pzTri), m_nKind(nKind), m_iSlot(-1), m_bInitialized(false), m_nCount(0)
{
    // The check comes before Initialize, which dereferences the storage.
    KXU_ASSERT(pzTri != NULL);
    Initialize();
}

KxmMultiTrianglePrimitiveSet::~KxmMultiTrianglePrimitiveSet()
{
    Release();
}

void KxmMultiTrianglePrimitiveSet::Initialize()
{
    m_iSlot = -1;
    m_setMember.clear();
    m_iSlot = m_pzStorage->AllocatePrimitiveSet(m_nKind);
    m_nCount = 0;
    m_bInitialized = true;
}

void KxmMultiTrianglePrimitiveSet::Release()
{
    if (!m_bInitialized)
        return;
    if (m_iSlot < 0)
        m_setMember.clear();
    else
        m_pzStorage->ReleasePrimitiveSet(m_nKind, m_iSlot);
    m_iSlot = -1;
    m_nCount = 0;
    m_bInitialized = false;
}

void KxmMultiTrianglePrimitiveSet::EnsureInitialized()
{
    if (!m_bInitialized)
        Initialize();
}

bool KxmMultiTrianglePrimitiveSet::IsEmpty()
{
    return GetCount() == 0;
}

uint64_t KxmMultiTrianglePrimitiveSet::GetCount()
{
    EnsureInitialized();
    // The container can confirm the running count, so a mismatch calls the hook. The running count
    // is returned either way.
    if (m_iSlot < 0 && m_nCount != m_setMember.size())
        MogCallEpErrorHook();
    return m_nCount;
}

bool KxmMultiTrianglePrimitiveSet::IsStored()
{
    EnsureInitialized();
    return m_iSlot >= 0;
}

int64_t KxmMultiTrianglePrimitiveSet::Contains(int64_t iIndex)
{
    EnsureInitialized();
    if (m_iSlot < 0)
        return m_setMember.count(iIndex) != 0 ? iIndex : -1;
    return m_pzStorage->IsInPrimitiveSet(m_nKind, m_iSlot, iIndex) ? iIndex : -1;
}

int64_t KxmMultiTrianglePrimitiveSet::First()
{
    EnsureInitialized();
    if (m_iSlot < 0)
        return m_setMember.empty() ? -1 : *m_setMember.begin();
    return m_pzStorage->GetNextInPrimitiveSet(m_nKind, m_iSlot, -1);
}

int64_t KxmMultiTrianglePrimitiveSet::Next(int64_t iIndex)
{
    EnsureInitialized();
    if (m_iSlot >= 0)
        return m_pzStorage->GetNextInPrimitiveSet(m_nKind, m_iSlot, iIndex);
    // In the container the index passed in must still be a member, so a loop that erases as it
    // goes has to fetch the next index before it erases the current one.
    auto it = m_setMember.find(iIndex);
    if (it == m_setMember.end()) {
        MogCallEpErrorHook();
        return -1;
    }
    ++it;
    return it == m_setMember.end() ? -1 : *it;
}

bool KxmMultiTrianglePrimitiveSet::Insert(int64_t iIndex)
{
    EnsureInitialized();
    if (m_iSlot < 0) {
        if (!m_setMember.insert(iIndex).second)
            return false;
        ++m_nCount;
        return true;
    }
    // A repeated insert must not raise the count: inserting 5 twice gives true, then false, and a
    // count of 1.
    if (m_pzStorage->IsInPrimitiveSet(m_nKind, m_iSlot, iIndex))
        return false;
    if (m_pzStorage->PutInPrimitiveSet(m_nKind, m_iSlot, iIndex, true) != 1)
        return false;
    ++m_nCount;
    return true;
}

void KxmMultiTrianglePrimitiveSet::Erase(int64_t iIndex)
{
    if (Contains(iIndex) != iIndex)
        return;
    --m_nCount;
    if (m_iSlot < 0)
        m_setMember.erase(iIndex);
    else
        m_pzStorage->PutInPrimitiveSet(m_nKind, m_iSlot, iIndex, false);
}

} // namespace mox
