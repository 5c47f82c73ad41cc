#include "tessellator/meshing/qvbody.h"

#include "tessellator/evaluation/ev_geometry.h"

#include <algorithm>
#include <limits>
#include <new>

namespace QvTess {

bool CQvBody::PntTriKeyLess::operator()(const std::pair<CQvFace*, int32_t>& a,
                                        const std::pair<CQvFace*, int32_t>& b) const
{
    const uintptr_t uA = reinterpret_cast<uintptr_t>(a.first);
    const uintptr_t uB = reinterpret_cast<uintptr_t>(b.first);
    if (uA != uB) {
        return uA < uB;
    }
    return a.second < b.second;
}

namespace {

// The store grows in large steps so that a run reallocates rarely.
constexpr int32_t kPntGrowth = 5000;

}  // namespace

int32_t CQvBody::AddPoint(const EvPoint3& zPnt)
{
    try {
        if (m_nPnts + 1 > m_nPntCapacity) {
            if (m_nPntCapacity > std::numeric_limits<int32_t>::max() - kPntGrowth) {
                throw QV_ERR_MEMORY;
            }
            const int32_t nCapacity = m_nPntCapacity + kPntGrowth;
            std::unique_ptr<EvPoint3[]> pNew(new (std::nothrow) EvPoint3[static_cast<size_t>(nCapacity)]);
            if (pNew == nullptr) {
                throw QV_ERR_MEMORY;
            }
            if (m_nPnts > 0) {
                std::copy(m_pPnts.get(), m_pPnts.get() + m_nPnts, pNew.get());
            }
            m_mergeMap.resize(static_cast<size_t>(nCapacity), -1);
            m_pPnts = std::move(pNew);
            m_nPntCapacity = nCapacity;
        }
        const int32_t iNew = m_nPnts;
        m_pPnts[static_cast<size_t>(iNew)] = zPnt;
        m_mergeMap[static_cast<size_t>(iNew)] = iNew;
        ++m_nPnts;
        return iNew;
    } catch (...) {
        PassOn("CQvBody::AddPoint", __FILE__, __LINE__);
    }
}

int32_t CQvBody::GetPntNdx(int32_t iPnt) const
{
    if (iPnt < 0 || iPnt >= m_nPnts) {
        return -1;
    }
    // Merges only ever point a root at another root, so chains end.
    while (m_mergeMap[static_cast<size_t>(iPnt)] != iPnt) {
        iPnt = m_mergeMap[static_cast<size_t>(iPnt)];
    }
    return iPnt;
}

void CQvBody::GetPnt(int32_t iPnt, EvPoint3& zPnt) const
{
    const int32_t iRoot = GetPntNdx(iPnt);
    if (iRoot < 0) {
        throw QV_ERR_BODY_INDEX;
    }
    zPnt = m_pPnts[static_cast<size_t>(iRoot)];
}

void CQvBody::SetPnt(int32_t iPnt, const EvPoint3& zPnt)
{
    const int32_t iRoot = GetPntNdx(iPnt);
    if (iRoot < 0) {
        throw QV_ERR_INTERNAL;
    }
    m_pPnts[static_cast<size_t>(iRoot)] = zPnt;
}

double CQvBody::GetDist(int32_t iA, int32_t iB) const
{
    try {
        EvPoint3 zA{}, zB{};
        GetPnt(iA, zA);
        GetPnt(iB, zB);
        return EvDistance(zA, zB);
    } catch (...) {
        PassOn("CQvBody::GetDist", __FILE__, __LINE__);
    }
}

void CQvBody::Merge3dPoints(int32_t iA, int32_t iB)
{
    try {
        const int32_t iRootA = GetPntNdx(iA);
        const int32_t iRootB = GetPntNdx(iB);
        if (iRootA == iRootB) {
            return;
        }
        if (iRootA < 0 || iRootB < 0) {
            throw QV_ERR_BODY_INDEX;
        }
        DeleteBndPnt(iRootA);
        m_mergeMap[static_cast<size_t>(iRootA)] = iRootB;
    } catch (...) {
        PassOn("CQvBody::Merge3dPoints", __FILE__, __LINE__);
    }
}

int32_t CQvBody::GetVertexNdx(AX_ELEMENT* pzVertex) const
{
    try {
        const auto it = m_vertexMap.find(pzVertex);
        return it == m_vertexMap.end() ? -1 : GetPntNdx(it->second);
    } catch (...) {
        PassOn("CQvBody::GetVertexNdx", __FILE__, __LINE__);
    }
}

void CQvBody::UpdateBndPntMap(int32_t iPnt, int32_t iType)
{
    try {
        const int32_t iRoot = GetPntNdx(iPnt);
        if (iRoot >= 0) {
            m_bndPntMap[iRoot] = iType;
        }
    } catch (...) {
        PassOn("CQvBody::UpdateBndPntMap", __FILE__, __LINE__);
    }
}

void CQvBody::DeleteBndPnt(int32_t iPnt)
{
    try {
        m_bndPntMap.erase(GetPntNdx(iPnt));
    } catch (...) {
        PassOn("CQvBody::DeleteBndPnt", __FILE__, __LINE__);
    }
}

int32_t CQvBody::GetPntType(int32_t iPnt) const
{
    try {
        const int32_t iRoot = GetPntNdx(iPnt);
        if (iRoot < 0) {
            return kPntTypeInterior;
        }
        const auto it = m_bndPntMap.find(iRoot);
        return it == m_bndPntMap.end() ? kPntTypeInterior : it->second;
    } catch (...) {
        PassOn("CQvBody::GetPntType", __FILE__, __LINE__);
    }
}

void CQvBody::AddPntTriMap(const TessPointRef&, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvBody::IsPntUsed(const TessPointRef&) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetTriNdx(const TessPointRef&, int32_t&, int32_t*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetTriNdx(CQvFace*, int32_t, int32_t, int32_t&, int32_t*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::DeleteTri(CQvFace*, int32_t, int32_t, int32_t (*)[3])
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::DeleteTriRecursively(CQvFace*, int32_t, int32_t, int32_t (*)[3], std::vector<int32_t>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::DeleteTri(CQvFace*, int32_t, int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::ReplaceBndPnt(const TessPointRef&, const TessPointRef&, bool, int32_t (*)[3])
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
