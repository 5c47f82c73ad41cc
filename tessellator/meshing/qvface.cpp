#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvtesspoint.h"
#include "tessellator/meshing/qvuvedge.h"

#include "mox_utility/base/KxuMemory.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_GetFaceTFaceNum.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace QvTess {

namespace {

// The kernel's handle arrays are freed with MogFreeMemory.
struct st_MogFree {
    void operator()(AX_ELEMENT** ppzArray) const { MogFreeMemory(&ppzArray); }
};

}  // namespace

CQvFace::CQvFace()
{
    U_SUREMK(&m_surface);
}

CQvFace::~CQvFace()
{
    try {
        m_pSeamRunEdge.reset();
        m_pLoops.reset();
        m_nLoops = 0;
        CleanUp(true);
    } catch (...) {
        Absorb("CQvFace::~CQvFace", __FILE__, __LINE__);
    }
    ReleaseUvStore();
}

void CQvFace::Init(AX_ELEMENT* pzFace)
{
    try {
        m_pzFace = pzFace;
        CQvBody& zBody = Body();
        const double adTol[3] = {zBody.m_dTolCoinc, zBody.m_dTolZero, zBody.m_dTolCoinc};
        m_pSurface = nullptr;
        int iType = 0;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &m_pSurface) != 0 || m_pSurface == nullptr ||
            ac_GetNbfType(m_pSurface, &iType) != 0)
            throw QV_ERR_KERNEL;
        // The surface is borrowed: ask without storing decided flags in it.
        int iClosedU = 0, iClosedV = 0, iPoleU = 0, iPoleV = 0;
        if (gm_CheckNbfOpnClsQuery(adTol, zBody.m_dTolCoinc, m_pSurface, &iClosedU, &iClosedV) != 0 ||
            gm_CheckNbfPole2(adTol, m_pSurface, 1, &iPoleU, &iPoleV) != 0)
            throw QV_ERR_KERNEL;
        m_bClosedU = iClosedU == 1 || iClosedU == 2;
        m_bClosedV = iClosedV == 1 || iClosedV == 2;
        m_nPoleU = iPoleU;
        m_nPoleV = iPoleV;
        if (iType == NF_TYPE_CYLINDER) {
            // The cylinder rules need straight lines and exact circles.
            int aiRational[2] = {0, 0}, aiOrder[2] = {0, 0};
            for (int iDir = 0; iDir < 2; ++iDir)
                if (ac_GetNbfRational(m_pSurface, iDir, &aiRational[iDir]) != 0 ||
                    ac_GetNbfOrder(m_pSurface, iDir, &aiOrder[iDir]) != 0)
                    throw QV_ERR_KERNEL;
            if ((aiOrder[0] != 2 && aiRational[0] == 0) || (aiOrder[1] != 2 && aiRational[1] == 0))
                iType = NF_TYPE_GENERAL;
        }
        m_nSurfaceType = iType;
        ConvertNlibSurface(m_pSurface, &m_surface, &zBody.m_pool);

        int nLoops = 0;
        AX_ELEMENT** ppzLoops = nullptr;
        const int iRc = ax_GetAllLoopInFace(pzFace, &nLoops, &ppzLoops);
        const std::unique_ptr<AX_ELEMENT*, st_MogFree> pHandles(ppzLoops);
        if (iRc != 0 || nLoops <= 0 || ppzLoops == nullptr)
            throw QV_ERR_KERNEL;
        m_pSeamRunEdge.reset();
        m_pLoops.reset();
        m_nLoops = 0;
        m_pLoops.reset(new CQvLoop[static_cast<size_t>(nLoops)]);
        m_nLoops = nLoops;
        for (int i = 0; i < nLoops; ++i)
            m_pLoops[static_cast<size_t>(i)].Init(ppzLoops[i], this);
    } catch (...) {
        PassOn("CQvFace::Init", __FILE__, __LINE__);
    }
}

void CQvFace::Tessellate(const QvTessOption* pzOption, bool bUseMate, QvTriangleList& vTri)
{
    try {
        vTri.clear();
        try {
            CreateUv();
            // Before the loops: a loop running round the surface has no area
            // in (u, v) and would pass for a degenerate one.
            JoinLoopsRunningRound();
            for (int32_t i = 0; i < m_nLoops; ++i) {
                m_pLoops[static_cast<size_t>(i)].Tessellate(pzOption, bUseMate);
                if (i == 0 && m_pLoops[0].m_bDegenerate)
                    return;
            }
            CreateUvPatches(pzOption);
            SetUVScale();
            TriangulatePolygon(pzOption, vTri);
        } catch (_eTessError e) {
            if (e != QV_ERR_TOO_SMALL)
                throw;
            ax_ErrorClear("CQvFace::Tessellate", QV_ERR_TOO_SMALL, "too small face or surface", __FILE__, __LINE__);
            vTri.clear();
            return;
        }
        if (vTri.empty())
            return;
        if (!Body().m_bInternalMode && (m_nPoleU != 0 || m_nPoleV != 0))
            FixTessAtPoles(vTri);

        // The triangulation follows the surface normal; a face used against
        // it keeps its triangles reversed.
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(m_pzFace, &pzTFace) != 0 || pzTFace == nullptr) {
            if (ax_GetFaceTFaceNum(m_pzFace) != 0)
                throw QV_ERR_KERNEL;
        } else {
            int iDir = 0;
            if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
                throw QV_ERR_KERNEL;
            if (iDir == -1)
                for (QvTriangle& zTri : vTri)
                    std::swap(zTri[1], zTri[2]);
        }
        SaveTessellation(vTri);
        OnEndTessellation();
    } catch (...) {
        PassOn("CQvFace::Tessellate", __FILE__, __LINE__);
    }
}

namespace {

// Twice the signed area of the polygon through the uv start points of the
// uses, in order.
double st_TwiceArea(const std::vector<std::array<double, 2>>& v)
{
    double d = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& p = v[i];
        const auto& q = v[(i + 1) % v.size()];
        d += p[0] * q[1] - q[0] * p[1];
    }
    return d;
}

}  // namespace

// A loop that runs once around a closed surface (each circle of a band of a
// cylinder with no seam edge between them) ends a period from where it
// starts in (u, v). The triangulation needs loops closed in the domain, so
// two such loops running round in opposite senses become one outer loop:
// the first, a straight run along the seam side where it ends to where the
// second starts, the second, and a run back along the other side. The two
// runs are one line in 3D and carry the same body points. Any other loop
// that does not close in the domain would give no triangles and the face
// would pass as meshed, so the face fails instead.
void CQvFace::JoinLoopsRunningRound()
{
    try {
        const EvKnotVector& zU = *m_surface.pzKnotU;
        const EvKnotVector& zV = *m_surface.pzKnotV;
        const double adPeriod[2] = {zU.adKnot[zU.m] - zU.adKnot[0], zV.adKnot[zV.m] - zV.adKnot[0]};
        const bool abClosed[2] = {m_bClosedU != 0, m_bClosedV != 0};
        struct Round {
            int32_t iLoop;
            int iDir;  // 0 round in u, 1 in v
            double adStart[2], adEnd[2];
        };
        std::vector<Round> vRound;
        for (int32_t i = 0; i < m_nLoops; ++i) {
            UvEdgeList& zList = m_pLoops[static_cast<size_t>(i)].m_uvEdges;
            if (zList.empty())
                continue;
            Round z{i, 0, {0, 0}, {0, 0}};
            double adDummy[2];
            zList.front().GetUvEndPoints(z.adStart, adDummy);
            zList.back().GetUvEndPoints(adDummy, z.adEnd);
            const bool bRoundU = std::fabs(z.adEnd[0] - z.adStart[0]) > 0.5 * adPeriod[0];
            const bool bRoundV = std::fabs(z.adEnd[1] - z.adStart[1]) > 0.5 * adPeriod[1];
            if (!bRoundU && !bRoundV)
                continue;
            if (bRoundU == bRoundV)
                throw QV_ERR_CLASSIFY;
            z.iDir = bRoundU ? 0 : 1;
            if (!abClosed[z.iDir])
                throw QV_ERR_CLASSIFY;
            vRound.push_back(z);
        }
        if (vRound.empty())
            return;
        if (vRound.size() != 2 || vRound[0].iDir != vRound[1].iDir)
            throw QV_ERR_CLASSIFY;
        const int k = vRound[0].iDir;
        // a runs up the period, b down it.
        const bool bFirstUp = vRound[0].adEnd[k] > vRound[0].adStart[k];
        const bool bSecondUp = vRound[1].adEnd[k] > vRound[1].adStart[k];
        if (bFirstUp == bSecondUp)
            throw QV_ERR_CLASSIFY;
        const Round& a = bFirstUp ? vRound[0] : vRound[1];
        const Round& b = bFirstUp ? vRound[1] : vRound[0];

        // The joined loop must run counter-clockwise, as an outer loop does;
        // the other way the face would be what lies outside the band.
        std::vector<std::array<double, 2>> vStart;
        for (const int32_t iLoop : {a.iLoop, b.iLoop}) {
            for (CQvUvEdge& e : m_pLoops[static_cast<size_t>(iLoop)].m_uvEdges) {
                double adS[2], adE[2];
                e.GetUvEndPoints(adS, adE);
                vStart.push_back({adS[0], adS[1]});
            }
            const Round& z = iLoop == a.iLoop ? a : b;
            vStart.push_back({z.adEnd[0], z.adEnd[1]});
        }
        if (!(st_TwiceArea(vStart) > 0.0))
            throw QV_ERR_CLASSIFY;

        // The new order of the loops: the joined one first, then the others.
        std::vector<UvEdgeList> vLists(static_cast<size_t>(m_nLoops));
        for (int32_t i = 0; i < m_nLoops; ++i)
            vLists[static_cast<size_t>(i)].splice(vLists[static_cast<size_t>(i)].end(),
                                                  m_pLoops[static_cast<size_t>(i)].m_uvEdges);
        UvEdgeList zJoined;
        zJoined.splice(zJoined.end(), vLists[static_cast<size_t>(a.iLoop)]);
        const UvEdgePos itUp = zJoined.emplace(zJoined.end());
        zJoined.splice(zJoined.end(), vLists[static_cast<size_t>(b.iLoop)]);
        const UvEdgePos itBack = zJoined.emplace(zJoined.end());
        std::vector<UvEdgeList*> vOrder = {&zJoined};
        for (int32_t i = 0; i < m_nLoops; ++i)
            if (i != a.iLoop && i != b.iLoop)
                vOrder.push_back(&vLists[static_cast<size_t>(i)]);
        for (size_t j = 0; j < vOrder.size(); ++j) {
            CQvLoop& zLoop = m_pLoops[j];
            zLoop.m_uvEdges.splice(zLoop.m_uvEdges.end(), *vOrder[j]);
            for (CQvUvEdge& e : zLoop.m_uvEdges)
                e.m_pLoop = &zLoop;
            zLoop.m_bUvReady = true;
        }
        m_nLoops = static_cast<int32_t>(vOrder.size());

        // The runs: the first where a ends up to where b starts, the second
        // stored the same way round, a period back, and used against it.
        CQvLoop& zOuter = m_pLoops[0];
        itUp->Init(nullptr, &zOuter, itUp);
        itBack->Init(nullptr, &zOuter, itBack);
        itUp->m_pSeamMate = &*itBack;
        itBack->m_pSeamMate = &*itUp;
        itBack->m_iRunDirection = -1;
        const EvPoint3 azUp[2] = {{a.adEnd[0], a.adEnd[1], 0.0}, {b.adStart[0], b.adStart[1], 0.0}};
        const EvPoint3 azBack[2] = {{a.adStart[0], a.adStart[1], 0.0}, {b.adEnd[0], b.adEnd[1], 0.0}};
        if (itUp->FitUv(azUp, 2, 1e-7) != 0 || itBack->FitUv(azBack, 2, 1e-7) != 0)
            throw QV_ERR_EVALUATION;
        m_pSeamRunEdge.reset(new CQvEdge());
        m_pSeamRunEdge->AddUvEdge(&*itUp);
        m_pSeamRunEdge->AddUvEdge(&*itBack);
        m_pSeamRunEdge->m_bSkipStitch = false;
    } catch (...) {
        PassOn("CQvFace::JoinLoopsRunningRound", __FILE__, __LINE__);
    }
}

void CQvFace::StitchSeamRuns(const QvTessOption* pzOption)
{
    try {
        if (m_pSeamRunEdge == nullptr || m_nTris < 1 || pzOption == nullptr)
            return;
        // Later steps may put a point on one run only; the other run must
        // take it too, or the face would not meet itself along the seam.
        QvTessOption zOption = *pzOption;
        zOption.bStitchInsert = 1;
        m_pSeamRunEdge->m_bSkipStitch = false;
        m_pSeamRunEdge->Stitch(&zOption);
    } catch (...) {
        PassOn("CQvFace::StitchSeamRuns", __FILE__, __LINE__);
    }
}

void CQvFace::CreateUv()
{
    try {
        for (int32_t i = 0; i < m_nLoops; ++i) {
            std::pair<CQvUvEdge*, CQvUvEdge*> zPair(nullptr, nullptr);
            if (m_pLoops[static_cast<size_t>(i)].CreateUv(zPair))
                InsertPoleEdges(i, zPair);
        }
    } catch (...) {
        PassOn("CQvFace::CreateUv", __FILE__, __LINE__);
    }
}

void CQvFace::InsertPoleEdges(int32_t iLoop, const std::pair<CQvUvEdge*, CQvUvEdge*>& zPair)
{
    try {
        if (iLoop < 0 || iLoop >= m_nLoops)
            return;
        const int nInsert = (zPair.first != nullptr ? 1 : 0) + (zPair.second != nullptr ? 1 : 0);
        if (nInsert == 0)
            return;
        CQvLoop& zLoop = m_pLoops[static_cast<size_t>(iLoop)];
        UvEdgeList& zList = zLoop.m_uvEdges;
        int nDone = 0;
        // The walk goes on behind the found edge, so the new edge is passed over.
        for (auto it = zList.begin(); it != zList.end() && nDone < nInsert; ++it) {
            CQvUvEdge* pzFound = &*it;
            if (pzFound != zPair.first && pzFound != zPair.second)
                continue;
            const auto itNext = std::next(it);
            CQvUvEdge& zFollowing = itNext != zList.end() ? *itNext : zList.front();
            double adFoundStart[2], adFoundEnd[2], adNextStart[2], adNextEnd[2];
            pzFound->GetUvEndPoints(adFoundStart, adFoundEnd);
            zFollowing.GetUvEndPoints(adNextStart, adNextEnd);
            const auto itNew = zList.emplace(itNext);
            itNew->Init(nullptr, &zLoop, itNew);
            const EvPoint3 azLine[2] = {{adFoundEnd[0], adFoundEnd[1], 0.0}, {adNextStart[0], adNextStart[1], 0.0}};
            if (itNew->FitUv(azLine, 2, 1e-7) != 0)
                throw QV_ERR_EVALUATION;
            ++nDone;
        }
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
        if (m_nLoops < 1)
            throw QV_ERR_INTERNAL;
        int nPoles = 0;
        m_pLoops[0].GetPoleStatus(&nPoles, aiPole);
    } catch (...) {
        PassOn("CQvFace::GetPoleStatus", __FILE__, __LINE__);
    }
}

void CQvFace::FixTessAtPoles(QvTriangleList& vTri)
{
    try {
        if (m_nLoops < 1)
            throw QV_ERR_INTERNAL;
        m_pLoops[0].FixTessAtPoles(vTri);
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
        // An older array goes with the assignment.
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
        CQvUvEdge::OnStartRetrieveTess();
        CQvEdge::OnStartRetrieveTess();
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
        if (bAll)
            for (int32_t i = 0; i < m_nLoops; ++i)
                m_pLoops[static_cast<size_t>(i)].CleanUp();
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
        for (int32_t i = 0; i < m_nLoops; ++i)
            m_pLoops[static_cast<size_t>(i)].CreateSegmentRtree();
    } catch (...) {
        PassOn("CQvFace::CreateLoopSegmentRtre", __FILE__, __LINE__);
    }
}

void CQvFace::ClearLoopSegmentRtree()
{
    try {
        for (int32_t i = 0; i < m_nLoops; ++i)
            m_pLoops[static_cast<size_t>(i)].ClearSegmentRtree();
    } catch (...) {
        PassOn("CQvFace::ClearLoopSegmentRtree", __FILE__, __LINE__);
    }
}

bool CQvFace::HasLoopSegmentRtree() const
{
    for (int32_t i = 0; i < m_nLoops; ++i)
        if (!m_pLoops[static_cast<size_t>(i)].m_segmentRtree.empty())
            return true;
    return false;
}

QvLoopTrees::QvLoopTrees(CQvFace& zFace) : m_zFace(zFace)
{
    m_zFace.CreateLoopSegmentRtre();
}

QvLoopTrees::~QvLoopTrees()
{
    try {
        m_zFace.ClearLoopSegmentRtree();
    } catch (...) {
        Skip("QvLoopTrees::~QvLoopTrees", __FILE__, __LINE__);
    }
}

void QvLoopTrees::Rebuild()
{
    m_zFace.CreateLoopSegmentRtre();
}

bool CQvFace::IsPntUsed(int32_t iUvPnt)
{
    try {
        TessPointRef zRef;
        zRef.pFace = this;
        zRef.iFaceUv = iUvPnt;
        return Body().IsPntUsed(zRef);
    } catch (...) {
        PassOn("CQvFace::IsPntUsed", __FILE__, __LINE__);
    }
}

void CQvFace::DoNotSkipStitch()
{
    try {
        for (int32_t i = 0; i < m_nLoops; ++i)
            for (CQvUvEdge& zUvEdge : m_pLoops[static_cast<size_t>(i)].m_uvEdges)
                zUvEdge.DoNotSkipStitch();
    } catch (...) {
        PassOn("CQvFace::DoNotSkipStitch", __FILE__, __LINE__);
    }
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
