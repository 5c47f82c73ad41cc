#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvloop.h"

#include <algorithm>
#include <limits>

namespace QvTess {

CQvFace::CQvFace()
{
    U_SUREMK(&m_surface);
}

CQvFace::~CQvFace()
{
    try {
        m_pLoops.reset();
        m_nLoops = 0;
        CleanUp(true);
    } catch (...) {
        Absorb("CQvFace::~CQvFace", __FILE__, __LINE__);
    }
    ReleaseUvStore();
}

void CQvFace::Init(AX_ELEMENT* /*pzFace*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::Init", __FILE__, __LINE__);
    }
}

void CQvFace::Tessellate(const QvTessOption* /*pzOption*/, bool /*bUseMate*/, QvTriangleList& vTri)
{
    try {
        vTri.clear();
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::Tessellate", __FILE__, __LINE__);
    }
}

void CQvFace::CreateUv()
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::CreateUv", __FILE__, __LINE__);
    }
}

void CQvFace::InsertPoleEdges(int32_t /*iLoop*/, const std::pair<CQvUvEdge*, CQvUvEdge*>& /*zPair*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::InsertPoleEdges", __FILE__, __LINE__);
    }
}

void CQvFace::GetPoleStatus(int32_t aiPole[4])
{
    try {
        for (int i = 0; i < 4; ++i)
            aiPole[i] = -1;
        if (m_nPoleU == 0 && m_nPoleV == 0)
            return;
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::GetPoleStatus", __FILE__, __LINE__);
    }
}

void CQvFace::FixTessAtPoles(QvTriangleList& /*vTri*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::FixTessAtPoles", __FILE__, __LINE__);
    }
}

void CQvFace::SaveTessellation(QvTriangleList& vTri)
{
    try {
        if (vTri.empty())
            return;
        if (vTri.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw QV_ERR_MEMORY;
        std::unique_ptr<QvTriangle[]> pTris(new QvTriangle[vTri.size()]);
        std::copy(vTri.begin(), vTri.end(), pTris.get());
        m_pTris = std::move(pTris);
        m_nTris = static_cast<int32_t>(vTri.size());
        vTri.clear();
    } catch (...) {
        PassOn("CQvFace::SaveTessellation", __FILE__, __LINE__);
    }
}

void CQvFace::OnEndTessellation()
{
    try {
        ReleaseWorkingData();
    } catch (...) {
        Absorb("CQvFace::OnEndTessellation", __FILE__, __LINE__);
    }
}

void CQvFace::OnStartRetrieveTess()
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::OnStartRetrieveTess", __FILE__, __LINE__);
    }
}

void CQvFace::OnEndRetrieveTess(bool bKeepUvPoints)
{
    try {
        if (!bKeepUvPoints)
            ReleaseUvStore();
        FreeTriangles();
    } catch (...) {
        Absorb("CQvFace::OnEndRetrieveTess", __FILE__, __LINE__);
    }
}

void CQvFace::CleanUp(bool bAll)
{
    try {
        if (bAll && m_nLoops > 0)
            throw QV_ERR_INTERNAL;  // not built yet
        ReleaseWorkingData();
        if (bAll)
            ReleaseUvStore();
        FreeTriangles();
    } catch (...) {
        PassOn("CQvFace::CleanUp", __FILE__, __LINE__);
    }
}

void CQvFace::FreeUvGrid()
{
    try {
        if (m_ppUvGrid != nullptr) {
            delete[] m_ppUvGrid[0];
            delete[] m_ppUvGrid;
        }
        m_ppUvGrid = nullptr;
        m_nGridU = 0;
        m_nGridV = 0;
    } catch (...) {
        Absorb("CQvFace::FreeUvGrid", __FILE__, __LINE__);
    }
}

void CQvFace::CreateLoopSegmentRtre()
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::CreateLoopSegmentRtre", __FILE__, __LINE__);
    }
}

void CQvFace::ClearLoopSegmentRtree()
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::ClearLoopSegmentRtree", __FILE__, __LINE__);
    }
}

bool CQvFace::IsPntUsed(int32_t /*iUvPnt*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::IsPntUsed", __FILE__, __LINE__);
    }
}

void CQvFace::DoNotSkipStitch()
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::DoNotSkipStitch", __FILE__, __LINE__);
    }
}

void CQvFace::AddToUvStore(int32_t n, const QvUvPair* azUv, const int32_t* aiIndex)
{
    if (n <= 0)
        return;
    if (n > std::numeric_limits<int32_t>::max() - m_nUvPoints)
        throw QV_ERR_MEMORY;
    // Room in both first, so that a failed allocation leaves them in step.
    m_uvPoints.reserve(m_uvPoints.size() + static_cast<size_t>(n));
    m_uvXyzIndex.reserve(m_uvXyzIndex.size() + static_cast<size_t>(n));
    m_uvPoints.insert(m_uvPoints.end(), azUv, azUv + n);
    if (aiIndex != nullptr)
        m_uvXyzIndex.insert(m_uvXyzIndex.end(), aiIndex, aiIndex + n);
    else
        m_uvXyzIndex.resize(m_uvXyzIndex.size() + static_cast<size_t>(n), -1);
    m_nUvPoints += n;
}

void CQvFace::ReleaseUvStore()
{
    std::vector<QvUvPair>().swap(m_uvPoints);
    std::vector<int32_t>().swap(m_uvXyzIndex);
    m_nUvPoints = 0;
}

void CQvFace::ReleaseWorkingData()
{
    FreeUvGrid();
    m_pRects.reset();
    m_nRectCapacity = 0;
    m_nRects = 0;
    m_pPatches.reset();
    m_nPatches = 0;
}

void CQvFace::FreeTriangles()
{
    m_pTris.reset();
    m_nTris = 0;
}

}  // namespace QvTess
