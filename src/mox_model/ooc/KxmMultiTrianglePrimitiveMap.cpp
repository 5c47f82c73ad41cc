/*
 * Keeps a set of primitive numbers, each with a value of fixed size, in one of two places.
 * Initialize asks the storage for a map slot: with a slot of 0 or more the entries live in the
 * storage, with a negative one in this object's m_mapEntry, and later calls branch on that sign.
 * SetValue and Erase keep m_nCount for both places. After Release, the next query or change sets
 * up a new, empty map through EnsureInitialized.
 */
#include "mox_model/ooc/KxmMultiTrianglePrimitiveMap.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_utility/base/KxuException.h"

#include <cstring>

namespace mox {

KxmMultiTrianglePrimitiveMap::KxmMultiTrianglePrimitiveMap(KxmEpMultiTriangle* pzTri, uint32_t nKind,
                                                           uint32_t nValueSize)
    : m_pzStorage(pzTri), m_nKind(nKind), m_nValueSize(nValueSize), m_iSlot(-1), m_bInitialized(false), m_nCount(0)
{
    // The storage is used again when the map is released, so it has to outlive this object.
    KXU_ASSERT(pzTri != NULL);
    Initialize();
}

KxmMultiTrianglePrimitiveMap::~KxmMultiTrianglePrimitiveMap()
{
    Release();
}

// Does not give back a slot already held, so it may run only while there is none, as from the
// constructor or after Release.
void KxmMultiTrianglePrimitiveMap::Initialize()
{
    m_iSlot = -1;
    m_mapEntry.clear();
    m_iSlot = m_pzStorage->AllocatePrimitiveMap(m_nKind, static_cast<int32_t>(m_nValueSize));
    m_nCount = 0;
    m_bInitialized = true;
}

void KxmMultiTrianglePrimitiveMap::Release()
{
    // Makes a second call harmless, such as the destructor's after an explicit Release.
    if (!m_bInitialized)
        return;
    if (m_iSlot < 0)
        m_mapEntry.clear();
    else
        m_pzStorage->ReleasePrimitiveMap(m_nKind, m_iSlot);
    m_iSlot = -1;
    m_nCount = 0;
    m_bInitialized = false;
}

void KxmMultiTrianglePrimitiveMap::EnsureInitialized()
{
    if (!m_bInitialized)
        Initialize();
}

bool KxmMultiTrianglePrimitiveMap::IsEmpty()
{
    return GetCount() == 0;
}

uint64_t KxmMultiTrianglePrimitiveMap::GetCount()
{
    EnsureInitialized();
    if (m_iSlot < 0 && m_nCount != m_mapEntry.size())
        MogCallEpErrorHook();
    return m_nCount;
}

bool KxmMultiTrianglePrimitiveMap::IsStored()
{
    EnsureInitialized();
    return m_iSlot >= 0;
}

int64_t KxmMultiTrianglePrimitiveMap::Find(int64_t iIndex)
{
    EnsureInitialized();
    if (m_iSlot < 0)
        return m_mapEntry.count(iIndex) != 0 ? iIndex : -1;
    return m_pzStorage->IsInPrimitiveMap(m_nKind, m_iSlot, iIndex) ? iIndex : -1;
}

int64_t KxmMultiTrianglePrimitiveMap::First()
{
    EnsureInitialized();
    if (m_iSlot < 0)
        return m_mapEntry.empty() ? -1 : m_mapEntry.begin()->first;
    // Passing -1 asks the storage for its first entry.
    return m_pzStorage->GetNextInPrimitiveMap(m_nKind, m_iSlot, -1);
}

int64_t KxmMultiTrianglePrimitiveMap::Next(int64_t iIndex)
{
    EnsureInitialized();
    if (m_iSlot >= 0)
        return m_pzStorage->GetNextInPrimitiveMap(m_nKind, m_iSlot, iIndex);
    // The local walk needs iIndex to be present still, so a caller that erases while walking must
    // fetch the next number first.
    auto it = m_mapEntry.find(iIndex);
    if (it == m_mapEntry.end()) {
        MogCallEpErrorHook();
        return -1;
    }
    ++it;
    return it == m_mapEntry.end() ? -1 : it->first;
}

const void* KxmMultiTrianglePrimitiveMap::GetValue(int64_t iIndex)
{
    EnsureInitialized();
    if (m_iSlot < 0) {
        auto it = m_mapEntry.find(iIndex);
        // The pointer leads into the entry's own buffer, which SetValue replaces and Erase frees.
        // With a value size of 0 it may be null even for an entry that exists.
        return it == m_mapEntry.end() ? nullptr : it->second.data();
    }
    if (!m_pzStorage->IsInPrimitiveMap(m_nKind, m_iSlot, iIndex))
        return nullptr;
    return m_pzStorage->GetPrimitiveMapValuePointer(m_nKind, m_iSlot, iIndex);
}

// True means that a new entry was added. False covers both an overwritten value and an insertion
// the storage did not make. A null pValue stores zeros.
bool KxmMultiTrianglePrimitiveMap::SetValue(int64_t iIndex, const void* pValue)
{
    EnsureInitialized();
    std::vector<uint8_t> vBuffer(m_nValueSize);
    if (m_nValueSize > 0 && pValue != nullptr)
        std::memcpy(vBuffer.data(), pValue, m_nValueSize);
    if (m_iSlot < 0) {
        auto it = m_mapEntry.find(iIndex);
        if (it == m_mapEntry.end()) {
            m_mapEntry.emplace(iIndex, std::move(vBuffer));
            ++m_nCount;
            return true;
        }
        it->second = std::move(vBuffer);
        return false;
    }
    if (m_pzStorage->IsInPrimitiveMap(m_nKind, m_iSlot, iIndex)) {
        m_pzStorage->SetPrimitiveMapValue(m_nKind, m_iSlot, iIndex, vBuffer.data());
        return false;
    }
    if (m_pzStorage->PutInPrimitiveMap(m_nKind, m_iSlot, iIndex, true) != 1)
        return false;
    if (m_nValueSize > 0)
        m_pzStorage->SetPrimitiveMapValue(m_nKind, m_iSlot, iIndex, vBuffer.data());
    ++m_nCount;
    return true;
}

void KxmMultiTrianglePrimitiveMap::Erase(int64_t iIndex)
{
    // Without this test, erasing an absent number would still lower the count.
    if (Find(iIndex) != iIndex)
        return;
    --m_nCount;
    if (m_iSlot < 0)
        m_mapEntry.erase(iIndex);
    else
        m_pzStorage->PutInPrimitiveMap(m_nKind, m_iSlot, iIndex, false);
}

} // namespace mox
