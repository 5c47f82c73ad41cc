// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpIdListPool.h"

namespace mox {

namespace {

constexpr uint32_t POOL_RESERVE = 10;
constexpr uint32_t PROBES = 100;

} // namespace

KxmEpIdListPool::KxmEpIdListPool(uint32_t nList, uint32_t nSeparateReserve)
    : m_vList(nList), m_vInUse(nList, 0), m_iCursor(0), m_nSeparateReserve(nSeparateReserve), m_nTaken(0)
{
    for (std::vector<int64_t>& v : m_vList)
        v.reserve(POOL_RESERVE);
}

KxmEpIdListPool& KxmEpIdListPool::VertexPool()
{
    // Never freed: sections destroyed during exit still give their lists back.
    static KxmEpIdListPool* s_pzPool = new KxmEpIdListPool(5000, 10);
    return *s_pzPool;
}

KxmEpIdListPool& KxmEpIdListPool::EdgePool()
{
    static KxmEpIdListPool* s_pzPool = new KxmEpIdListPool(15000, 4);
    return *s_pzPool;
}

std::vector<int64_t>* KxmEpIdListPool::Take()
{
    const uint32_t n = static_cast<uint32_t>(m_vList.size());
    uint32_t i = m_iCursor;
    for (uint32_t k = 0; k < PROBES && k < n; ++k) {
        if (m_vInUse[i] == 0) {
            m_vInUse[i] = 1;
            m_iCursor = i + 1 < n ? i + 1 : 0;
            ++m_nTaken;
            return &m_vList[i];
        }
        i = i + 1 < n ? i + 1 : 0;
    }
    std::vector<int64_t>* pvList = new std::vector<int64_t>();
    pvList->reserve(m_nSeparateReserve);
    ++m_nTaken;
    return pvList;
}

bool KxmEpIdListPool::IsPooled(const std::vector<int64_t>* pvList) const
{
    return !m_vList.empty() && pvList >= &m_vList.front() && pvList <= &m_vList.back();
}

void KxmEpIdListPool::GiveBack(std::vector<int64_t>* pvList)
{
    if (pvList == nullptr)
        return;
    if (IsPooled(pvList)) {
        const uint32_t i = static_cast<uint32_t>(pvList - &m_vList.front());
        pvList->clear();
        // (A free list given back again is not counted twice.)
        if (m_vInUse[i] != 0)
            --m_nTaken;
        m_vInUse[i] = 0;
        m_iCursor = i;
        return;
    }
    delete pvList;
    --m_nTaken;
}

} // namespace mox
