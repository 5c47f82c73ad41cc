/*
 * Binds a kernel edge to its curve and keeps the list of uv edges that use it. Init has to come
 * first: it registers the edge in the body under its uv curves and converts the curve into
 * m_nlibCurve, which the arc, copy and closest-point methods then work on. The uses sit in one
 * inline node followed by allocated nodes; a slot may be null, and the walks over the list skip
 * such slots. Tolerances, the memory pool and a second skip-stitch flag come from the body.
 * Methods that can fail hand the exception to PassOn with their name, while the destructor gives
 * it to Absorb.
 */
#include "tessellator/meshing/qvedge.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvuvedge.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuMemory.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace QvTess {

namespace {

// Frees a kernel list array on every way out.
struct st_MogFree {
    // MogFreeMemory wants the address of the pointer and here gets that of the by-value parameter.
    // unique_ptr does not call this for a null array.
    void operator()(AX_ELEMENT** apz) const { MogFreeMemory(&apz); }
};

}  // namespace

// Until Init runs the edge is bound to nothing. m_bSkipStitch starts true and is cleared by
// DoNotSkipStitch once the uses may differ.
CQvEdge::CQvEdge()
    : m_pzEdge(nullptr),
      m_pCurve(nullptr),
      m_nCurveType(0),
      m_bClosed(false),
      m_nOrder(0),
      m_nNumCpt(0),
      m_nlibCurve{nullptr, -1, nullptr},
      m_bSkipStitch(true)
{
}

// An exception leaving a destructor would end the program, hence Absorb instead of PassOn. The
// scratch array is static, so destroying one edge drops it for the others on this thread too.
CQvEdge::~CQvEdge()
{
    try {
        CleanUp();
        ReleaseParamScratch();
    } catch (...) {
        Absorb("CQvEdge::~CQvEdge", __FILE__, __LINE__);
    }
}

void CQvEdge::CleanUp()
{
    // Iterative: the chain may be long after many replacements.
    UvEdgeNode* pzNode = m_uvEdgeList.pNext;
    // Detached before the deletes, so a second call finds nothing to free. The use in the inline
    // node stays in place.
    m_uvEdgeList.pNext = nullptr;
    while (pzNode != nullptr) {
        UvEdgeNode* pzNext = pzNode->pNext;
        delete pzNode;
        pzNode = pzNext;
    }
}

void CQvEdge::OnStartRetrieveTess()
{
    ReleaseParamScratch();
}

void CQvEdge::Init(AX_ELEMENT* pzEdge)
{
    try {
        if (pzEdge == nullptr) {
            throw KxuRuntimeError("pzEdge != nullptr", __FILE__, __LINE__);
        }
        m_pzEdge = pzEdge;
        CQvBody& zBody = Body();
        // The kernel's array goes on every way out.
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iRc = ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, &apzUvc);
        // Takes over the array before the result is checked, so it is freed even when the call
        // reports an error.
        const std::unique_ptr<AX_ELEMENT*, st_MogFree> pUvcHolder(apzUvc);
        if (iRc != 0) {
            throw QV_ERR_KERNEL;
        }
        for (int i = 0; i < nUvc && apzUvc != nullptr; ++i) {
            zBody.SetUvcEdge(apzUvc[i], this);
        }
        int iType = 0;
        int iOpnCls = -1;
        int iOrder = 0;
        int nCpt = 0;
        // The order matters: the type is read through the curve pointer that the first call
        // delivers.
        if (ax_GetEdgeGeometryPtr(pzEdge, &m_pCurve) != 0 || ac_GetNbcType(m_pCurve, &iType) != 0) {
            throw QV_ERR_KERNEL;
        }
        m_nCurveType = iType;
        if (ac_GetNbcOpnCls(m_pCurve, &iOpnCls) != 0) {
            throw QV_ERR_KERNEL;
        }
        // The values 1 and 2 both count as closed, anything else as open.
        m_bClosed = iOpnCls == 1 || iOpnCls == 2;
        if (ac_GetNbcOrder(m_pCurve, &iOrder) != 0) {
            throw QV_ERR_KERNEL;
        }
        m_nOrder = iOrder;
        if (ac_GetNbcNumCpt(m_pCurve, &nCpt) != 0) {
            throw QV_ERR_KERNEL;
        }
        m_nNumCpt = nCpt;
        // The arrays come from the body's pool, which is why the destructor does not release them;
        // the curve must not be used after that pool is gone.
        ConvertNlibCurve(m_pCurve, &m_nlibCurve, &zBody.m_pool);
    } catch (...) {
        PassOn("CQvEdge::Init", __FILE__, __LINE__);
    }
}

// An empty inline slot is filled first, even when other nodes follow it: with A, C, B in the list,
// replacing A by null and adding D gives D, C, B. Null slots further down are not reused here.
void CQvEdge::AddUvEdge(CQvUvEdge* pUvEdge)
{
    try {
        if (m_uvEdgeList.pUvEdge == nullptr) {
            m_uvEdgeList.pUvEdge = pUvEdge;
            return;
        }
        UvEdgeNode* pzNode = new UvEdgeNode;
        pzNode->pUvEdge = pUvEdge;
        pzNode->pNext = m_uvEdgeList.pNext;
        m_uvEdgeList.pNext = pzNode;
    } catch (...) {
        PassOn("CQvEdge::AddUvEdge", __FILE__, __LINE__);
    }
}

void CQvEdge::ReplaceUvEdge(CQvUvEdge* pOld, CQvUvEdge* pNew)
{
    try {
        for (UvEdgeNode* pzNode = &m_uvEdgeList; pzNode != nullptr; pzNode = pzNode->pNext) {
            // Stops at the first match, so a use listed twice keeps its second entry. A null pOld
            // matches the first empty slot, which pNew then fills.
            if (pzNode->pUvEdge == pOld) {
                pzNode->pUvEdge = pNew;
                return;
            }
        }
        if (pNew != nullptr) {
            AddUvEdge(pNew);
        }
    } catch (...) {
        PassOn("CQvEdge::ReplaceUvEdge", __FILE__, __LINE__);
    }
}

std::vector<CQvUvEdge*> CQvEdge::GetUvEdges() const
{
    try {
        std::vector<CQvUvEdge*> vUses;
        for (const UvEdgeNode* pzNode = &m_uvEdgeList; pzNode != nullptr; pzNode = pzNode->pNext) {
            if (pzNode->pUvEdge != nullptr) {
                vUses.push_back(pzNode->pUvEdge);
            }
        }
        return vUses;
    } catch (...) {
        PassOn("CQvEdge::GetUvEdges", __FILE__, __LINE__);
    }
}

// The count stays 0 until the array is filled, so a failure on the way never leaves a count
// without an array.
CQvUvEdge** CQvEdge::GetUvEdges(int32_t* pnCount) const
{
    try {
        *pnCount = 0;
        const std::vector<CQvUvEdge*> vUses = GetUvEdges();
        if (vUses.empty()) {
            return nullptr;
        }
        CQvUvEdge** apUses = new CQvUvEdge*[vUses.size()];
        for (size_t i = 0; i < vUses.size(); ++i) {
            apUses[i] = vUses[i];
        }
        *pnCount = static_cast<int32_t>(vUses.size());
        return apUses;
    } catch (...) {
        PassOn("CQvEdge::GetUvEdges", __FILE__, __LINE__);
    }
}

CQvUvEdge* CQvEdge::GetMostSubdividedUvEdge() const
{
    try {
        CQvUvEdge* pBest = nullptr;
        size_t nBest = 0;
        for (const UvEdgeNode* pzNode = &m_uvEdgeList; pzNode != nullptr; pzNode = pzNode->pNext) {
            CQvUvEdge* pUse = pzNode->pUvEdge;
            if (pUse == nullptr) {
                continue;
            }
            const size_t n = pUse->m_tessPoints.size();
            // The null test lets a use without points win when no other has more. Counts of 5, 9,
            // 9 pick the first 9, because only a larger count replaces the best.
            if (pBest == nullptr || n > nBest) {
                pBest = pUse;
                nBest = n;
            }
        }
        return pBest;
    } catch (...) {
        PassOn("CQvEdge::GetMostSubdividedUvEdge", __FILE__, __LINE__);
    }
}

bool CQvEdge::Repeated() const
{
    try {
        // Looks at the first two nodes only. After adding A, B, C the list reads A, C, B, so A is
        // compared with C and not with B.
        const UvEdgeNode* pzNext = m_uvEdgeList.pNext;
        if (pzNext == nullptr || m_uvEdgeList.pUvEdge == nullptr || pzNext->pUvEdge == nullptr) {
            return false;
        }
        return m_uvEdgeList.pUvEdge->GetLoop() == pzNext->pUvEdge->GetLoop();
    } catch (...) {
        PassOn("CQvEdge::Repeated", __FILE__, __LINE__);
    }
}

void CQvEdge::DoNotSkipStitch(CQvUvEdge* pCaller)
{
    try {
        CQvBody& zBody = Body();
        // Both flags must be down before leaving early: the body's flag is shared, so another edge
        // may have cleared it while this edge's own is still set.
        if (!m_bSkipStitch && !zBody.m_bSkipStitch) {
            return;
        }
        if (pCaller == nullptr) {
            m_bSkipStitch = false;
            zBody.m_bSkipStitch = false;
            return;
        }
        // Only a use that already has its points can drift from the caller;
        // one not yet tessellated takes the caller's points later.
        for (const UvEdgeNode* pzNode = &m_uvEdgeList; pzNode != nullptr; pzNode = pzNode->pNext) {
            const CQvUvEdge* pUse = pzNode->pUvEdge;
            if (pUse == nullptr || pUse == pCaller) {
                continue;
            }
            // Two points are the least that form a polyline; either list reaching that counts as
            // tessellated.
            if (pUse->m_tessPoints.size() > 1 || pUse->m_tempPoints.size() > 1) {
                m_bSkipStitch = false;
                zBody.m_bSkipStitch = false;
                return;
            }
        }
    } catch (...) {
        PassOn("CQvEdge::DoNotSkipStitch", __FILE__, __LINE__);
    }
}

void CQvEdge::GetVUQStartEndVtxPtr(AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd) const
{
    try {
        if (ax_GetEdgeVertices(m_pzEdge, ppzStart, ppzEnd) != 0) {
            throw QV_ERR_KERNEL;
        }
    } catch (...) {
        PassOn("CQvEdge::GetVUQStartEndVtxPtr", __FILE__, __LINE__);
    }
}

void CQvEdge::GetStartEndXyz(EvPoint3* pzStart, EvPoint3* pzEnd) const
{
    try {
        AX_ELEMENT* pzV0 = nullptr;
        AX_ELEMENT* pzV1 = nullptr;
        double adP0[3] = {0.0, 0.0, 0.0};
        double adP1[3] = {0.0, 0.0, 0.0};
        // The vertices must be fetched before their coordinates. The outputs are written only
        // after all three calls succeed, so on an error the caller's points are untouched.
        if (ax_GetEdgeVertices(m_pzEdge, &pzV0, &pzV1) != 0 || ax_GetVertexGeometry(pzV0, adP0) != 0 ||
            ax_GetVertexGeometry(pzV1, adP1) != 0) {
            throw QV_ERR_KERNEL;
        }
        *pzStart = {adP0[0], adP0[1], adP0[2]};
        *pzEnd = {adP1[0], adP1[1], adP1[2]};
    } catch (...) {
        PassOn("CQvEdge::GetStartEndXyz", __FILE__, __LINE__);
    }
}

void CQvEdge::GetArcInfo(void* pReserved, double* pdRadius, double* pdSweep) const
{
    try {
        // The type is the one read by Init, so an unbound edge, with type 0, is refused as well.
        if (m_nCurveType != 3) {
            throw QV_ERR_INTERNAL;
        }
        Body().GetArcInfo(&m_nlibCurve, pReserved, *pdRadius, *pdSweep);
    } catch (...) {
        PassOn("CQvEdge::GetArcInfo", __FILE__, __LINE__);
    }
}

void CQvEdge::CopyNlibCurve(EvCurve* pzTarget, EvBlockPool* pzPool) const
{
    try {
        // Prepares the target before the copy. Its arrays then belong to pzPool, so the copy lasts
        // as long as that pool.
        U_CUREMK(pzTarget);
        if (U_CURCOP(&m_nlibCurve, pzTarget, pzPool) != 0) {
            throw QV_ERR_EV_RECORD;
        }
    } catch (...) {
        PassOn("CQvEdge::CopyNlibCurve", __FILE__, __LINE__);
    }
}

EvStatus CQvEdge::FindClosest(const EvCurve* pzCurve, EvCurveSampleCache* pzCache, double dLimit,
                              const EvPoint3& zPoint, double* pdT, EvPoint3* pzFoot, EvBlockPool* pzPool) const
{
    try {
        CQvBody& zBody = Body();
        EvCurveSampleCache zOwnCache;
        // A null curve replaces the caller's cache and pool as well. The cache is new on each such
        // call, so samples are not carried over from one point to the next.
        if (pzCurve == nullptr) {
            pzCurve = &m_nlibCurve;
            EvInitCurveSampleCache(&zOwnCache);
            pzCache = &zOwnCache;
            pzPool = &zBody.m_pool;
        }
        const double dTolA = zBody.m_dTolProject;
        const double dTolB = zBody.m_dTolIter;
        // *pdT is start value and result in one. The local attempt works on copies, so when it
        // fails the global search starts with the caller's values unchanged. dLimit is passed to
        // the global search only.
        if (*pdT >= 0.0) {
            double t = *pdT;
            EvPoint3 zFoot = zPoint;
            if (N_GPRPIN(pzCurve, &zPoint, *pdT, dTolA, dTolB, &t, &zFoot) == 0) {
                *pdT = t;
                *pzFoot = zFoot;
                return 0;
            }
        }
        // Nothing within the limit is no closest point, whatever the status.
        int16_t bFound = 0;
        const EvStatus iRc = N_GPRGCP(pzCurve, &zPoint, dLimit, dTolA, dTolB, pzCache, pzPool, pdT, pzFoot, &bFound);
        return iRc == 0 && bFound == 0 ? EvStatus{1} : iRc;
    } catch (...) {
        PassOn("CQvEdge::FindClosest", __FILE__, __LINE__);
    }
}

bool CQvEdge::SnapToBoundary(CQvFace* pzFace, EvCurveSampleCache* pzCache, double dLimit, const double adUv[2],
                             const EvPoint3& zXyz, double adUvOut[2], EvPoint3* pzXyzOut) const
{
    try {
        CQvBody& zBody = Body();
        // Preset so that a miss returns the caller's uv and point unchanged along with false.
        adUvOut[0] = adUv[0];
        adUvOut[1] = adUv[1];
        double t = 0.0;
        EvPoint3 zFoot = zXyz;
        int16_t bFound = 0;
        // Searches this edge's own curve, so pzCache has to be one that serves that curve.
        if (N_GPRGCP(&m_nlibCurve, &zXyz, dLimit, zBody.m_dTolProject, zBody.m_dTolIter, pzCache, &zBody.m_pool,
                     &t, &zFoot, &bFound) != 0 ||
            bFound == 0) {
            *pzXyzOut = zXyz;
            return false;
        }
        *pzXyzOut = zFoot;
        const EvSurface& zSurface = pzFace->m_surface;
        const EvKnotVector& zU = *zSurface.pzKnotU;
        const EvKnotVector& zV = *zSurface.pzKnotV;
        const double dU0 = zU.adKnot[0];
        const double dU1 = zU.adKnot[zU.m];
        const double dV0 = zV.adKnot[0];
        const double dV1 = zV.adKnot[zV.m];
        // The inversion has to start inside the knot range: with knots from 0 to 1, a u of 1.02
        // becomes 1.
        const double dGuessU = std::min(std::max(adUv[0], dU0), dU1);
        const double dGuessV = std::min(std::max(adUv[1], dV0), dV1);
        double u = dGuessU;
        double v = dGuessV;
        // Needed by the call but not returned: the caller gets the foot on the curve, not the
        // point on the surface.
        EvPoint3 zOnSurface = zFoot;
        const EvStatus iRc =
            N_GPRSIN(&zSurface, &zFoot, dGuessU, dGuessV, zBody.m_dTolInvert, zBody.m_dTolIter, &u, &v, &zOnSurface);
        adUvOut[0] = u;
        adUvOut[1] = v;
        // The point has been snapped even if the inversion fails, so the result is still true. u
        // and v began as the clamped guess, and the jump test below is skipped.
        if (iRc != 0) {
            return true;
        }
        // A move of 40 % of the range or more has jumped across a closed
        // surface: the clamped guess stands.
        if (std::fabs(u - dGuessU) >= 0.4 * (dU1 - dU0)) {
            adUvOut[0] = dGuessU;
        }
        if (std::fabs(v - dGuessV) >= 0.4 * (dV1 - dV0)) {
            adUvOut[1] = dGuessV;
        }
        return true;
    } catch (...) {
        PassOn("CQvEdge::SnapToBoundary", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
