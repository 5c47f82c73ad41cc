// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"

#include <cstring>
#include <limits>

namespace mox {

namespace {

constexpr uint32_t SLOT_PROBES = 100;

// Probes from the hint for a free slot; else the array grows by one.
template <class FFree>
uint32_t FindSlot(uint32_t nSlot, uint16_t& iHint, FFree fnFree)
{
    if (nSlot > 0) {
        uint32_t i = iHint < nSlot ? iHint : 0;
        for (uint32_t k = 0; k < SLOT_PROBES && k < nSlot; ++k) {
            if (i != 0 && fnFree(i)) {
                iHint = static_cast<uint16_t>(i + 1 < nSlot ? i + 1 : 0);
                return i;
            }
            i = i + 1 < nSlot ? i + 1 : 0;
        }
    }
    return nSlot;
}

template <class T>
void GrowFor(std::vector<T>& v, size_t n)
{
    if (v.capacity() < n)
        v.reserve(v.capacity() + v.capacity() / 5 > n ? v.capacity() + v.capacity() / 5 : n);
}

std::vector<int64_t>* CopyList(const std::vector<int64_t>* pv)
{
    return pv != nullptr ? new std::vector<int64_t>(*pv) : nullptr;
}

} // namespace

KxmEpSection::KxmEpSection()
    : m_iExternalCursor(0), m_anLive{0, 0, 0}, m_aiSlotHint{0, 0, 0}, m_aiChild{-1, -1}, m_iParent(-1), m_iIndex(0),
      m_aanMapPresence{}, m_aanSetPresence{}, m_apzColumns{}, m_bChanged(false)
{
    const float fMax = std::numeric_limits<float>::max();
    m_afBox[0] = m_afBox[1] = m_afBox[2] = fMax;
    m_afBox[3] = m_afBox[4] = m_afBox[5] = -fMax;
}

KxmEpSection::~KxmEpSection()
{
    for (KxmEpSectionVertex& zVertex : m_vVertex)
        KxmEpIdListPool::VertexPool().GiveBack(zVertex.pvEdge);
    for (KxmEpSectionEdge& zEdge : m_vEdge)
        KxmEpIdListPool::EdgePool().GiveBack(zEdge.pvTriangle);
    for (auto& apzFamily : m_apzColumns)
        for (KxmEpOutOfCoreAdditionalData*& pzColumns : apzFamily) {
            if (pzColumns != nullptr)
                pzColumns->OnRelease();
            delete pzColumns;
            pzColumns = nullptr;
        }
}

void KxmEpSection::CopyRecordsFrom(const KxmEpSection& other)
{
    m_vTriangle = other.m_vTriangle;
    m_vTriangleCorner = other.m_vTriangleCorner;
    m_vEdge = other.m_vEdge;
    for (KxmEpSectionEdge& zEdge : m_vEdge)
        zEdge.pvTriangle = CopyList(zEdge.pvTriangle);
    m_vEdgeCorner = other.m_vEdgeCorner;
    m_vVertex = other.m_vVertex;
    for (KxmEpSectionVertex& zVertex : m_vVertex)
        zVertex.pvEdge = CopyList(zVertex.pvEdge);
    m_vfPosition = other.m_vfPosition;
    m_vdPosition = other.m_vdPosition;
    m_vExternal = other.m_vExternal;
    m_iExternalCursor = other.m_iExternalCursor;
    std::memcpy(m_anLive, other.m_anLive, sizeof(m_anLive));
    std::memcpy(m_aiSlotHint, other.m_aiSlotHint, sizeof(m_aiSlotHint));
    std::memcpy(m_afBox, other.m_afBox, sizeof(m_afBox));
    m_aiChild[0] = other.m_aiChild[0];
    m_aiChild[1] = other.m_aiChild[1];
    m_iParent = other.m_iParent;
    m_iIndex = other.m_iIndex;
    std::memcpy(m_aanMapPresence, other.m_aanMapPresence, sizeof(m_aanMapPresence));
    std::memcpy(m_aanSetPresence, other.m_aanSetPresence, sizeof(m_aanSetPresence));
}

uint16_t KxmEpSection::AllocateVertexSlot(bool bFloat, bool bDouble)
{
    if (m_vVertex.empty())
        m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    const uint32_t n = static_cast<uint32_t>(m_vVertex.size());
    // Probing is pointless while every slot but the placeholder is live.
    const bool bAnyFree = static_cast<int64_t>(n) - 1 > m_anLive[0];
    const uint32_t i = !bAnyFree ? n : FindSlot(n, m_aiSlotHint[0], [&](uint32_t k) {
        return m_vVertex[k].iEdge == KXM_EP_ID_DELETED;
    });
    if (i == n) {
        if (n >= KXM_EP_SLOT_FULL)
            return KXM_EP_SLOT_FULL;
        GrowFor(m_vVertex, n + 1);
        m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    }
    const size_t nCoord = 3 * static_cast<size_t>(m_vVertex.size());
    if (bFloat && m_vfPosition.size() < nCoord) {
        GrowFor(m_vfPosition, nCoord);
        m_vfPosition.resize(nCoord, 0.0f);
    }
    if (bDouble && m_vdPosition.size() < nCoord) {
        GrowFor(m_vdPosition, nCoord);
        m_vdPosition.resize(nCoord, 0.0);
    }
    return static_cast<uint16_t>(i);
}

uint16_t KxmEpSection::AllocateEdgeSlot()
{
    const uint32_t n = static_cast<uint32_t>(m_vEdge.size());
    const uint32_t i = static_cast<int64_t>(n) <= m_anLive[1]
                           ? n
                           : FindSlot(n, m_aiSlotHint[1], [&](uint32_t k) { return m_vEdgeCorner[k][0] == 0; });
    if (i == n) {
        if (n >= KXM_EP_SLOT_FULL)
            return KXM_EP_SLOT_FULL;
        GrowFor(m_vEdge, n + 1);
        GrowFor(m_vEdgeCorner, n + 1);
        m_vEdge.push_back({{static_cast<int16_t>(KXM_EP_ID_DELETED), static_cast<int16_t>(KXM_EP_ID_DELETED)}, nullptr});
        m_vEdgeCorner.push_back({0, 0});
    }
    return static_cast<uint16_t>(i);
}

uint16_t KxmEpSection::AllocateTriangleSlot()
{
    const uint32_t n = static_cast<uint32_t>(m_vTriangle.size());
    const uint32_t i = static_cast<int64_t>(n) <= m_anLive[2]
                           ? n
                           : FindSlot(n, m_aiSlotHint[2], [&](uint32_t k) { return m_vTriangleCorner[k][0] == 0; });
    if (i == n) {
        if (n >= KXM_EP_SLOT_FULL)
            return KXM_EP_SLOT_FULL;
        GrowFor(m_vTriangle, n + 1);
        GrowFor(m_vTriangleCorner, n + 1);
        const int16_t d = static_cast<int16_t>(KXM_EP_ID_DELETED);
        m_vTriangle.push_back({{d, d, d}});
        m_vTriangleCorner.push_back({0, 0, 0});
    }
    return static_cast<uint16_t>(i);
}

uint32_t KxmEpSection::GetSlotCount(uint32_t nKind) const
{
    switch (nKind) {
    case KXM_EP_VERTEX: return static_cast<uint32_t>(m_vVertex.size());
    case KXM_EP_EDGE: return static_cast<uint32_t>(m_vEdge.size());
    case KXM_EP_TRIANGLE: return static_cast<uint32_t>(m_vTriangle.size());
    default: return 0;
    }
}

bool KxmEpSection::IsVertexLive(uint32_t iLocal) const
{
    return iLocal < m_vVertex.size() && m_vVertex[iLocal].iEdge != KXM_EP_ID_DELETED;
}

bool KxmEpSection::IsEdgeLive(uint32_t iLocal) const
{
    return iLocal < m_vEdgeCorner.size() && m_vEdgeCorner[iLocal][0] != 0;
}

bool KxmEpSection::IsTriangleLive(uint32_t iLocal) const
{
    return iLocal < m_vTriangleCorner.size() && m_vTriangleCorner[iLocal][0] != 0;
}

int64_t KxmEpSection::DecodeReference(int16_t iRef, int64_t iSection) const
{
    if (iRef >= 0)
        return MogEpMakeId(iSection, iRef);
    if (iRef >= -30000) {
        const size_t iSlot = static_cast<size_t>(-iRef);
        return iSlot < m_vExternal.size() ? m_vExternal[iSlot] : KXM_EP_ID_DELETED;
    }
    return iRef;
}

} // namespace mox
