// A use of an edge: binding to its kernel uv curve, edge and loop, and the
// queries on the kernel uv curve.
#include "tessellator/meshing/qvuvedge.h"

#include "nurbs/ac/ac_curve.h"
#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <new>
#include <utility>

namespace QvTess {

namespace {

// The subdivision's 3D points, reused by every use of the run on this thread.
struct ScratchPoints {
    // The block has two more elements than nCapacity says. Its contents are shared by the uses on
    // the thread, so none may count on finding its own points after another has run.
    EvPoint3* pzPoint = nullptr;
    int32_t nCapacity = 0;
};

// One record per thread, made on first call. A pointer taken from it is valid only until the next
// growth or release on that thread.
ScratchPoints& Scratch()
{
    thread_local ScratchPoints zScratch;
    return zScratch;
}

// A uv curve whose control points all sit on one point of the domain (within
// the share of its smallest side that the subdivision counts as nothing).
bool IsUvPoint(const EvCurve& zUv, const EvSurface& zSurface)
{
    const EvControlPolygon& z = *zUv.pzPolygon;
    const EvKnotVector& zU = *zSurface.pzKnotU;
    const EvKnotVector& zV = *zSurface.pzKnotV;
    // For a domain of 2 by 1 the limit is 1e-7 of 1. The last knot is at index m, so these
    // differences are the full parameter ranges.
    const double dLimit =
        1e-7 * std::min(zU.adKnot[zU.m] - zU.adKnot[0], zV.adKnot[zV.m] - zV.adKnot[0]);
    // Points are compared after division by their weights; two homogeneous points may differ and
    // still be the same place.
    const EvPoint3 zFirst = EvToCartesian(z.pzPoint[0]);
    for (int32_t i = 1; i <= z.n; ++i) {
        const EvPoint3 zP = EvToCartesian(z.pzPoint[i]);
        // Each point is measured against the first one, and only in x and y, which hold u and v.
        if (std::hypot(zP.x - zFirst.x, zP.y - zFirst.y) > dLimit) {
            return false;
        }
    }
    return true;
}

}  // namespace

CQvUvEdge::CQvUvEdge() = default;

// Destroying a use also frees the scratch block of the current thread, so no scratch pointer may
// be kept across it. An exception is absorbed because one leaving a destructor would end the
// program.
CQvUvEdge::~CQvUvEdge()
{
    try {
        std::free(m_aiSnap);
        m_aiSnap = nullptr;
        m_nSnapCap = 0;
        m_nSnap = 0;
        ReleaseScratchPoints();
    } catch (...) {
        Absorb("CQvUvEdge::~CQvUvEdge", __FILE__, __LINE__);
    }
}

// Ties the use to its place in the loop. itSelf must point at this very element of the loop's
// list, as the walks to the next and previous use start from it.
void CQvUvEdge::Init(AX_ELEMENT* pzUvc, CQvLoop* pLoop, UvEdgePos itSelf)
{
    try {
        m_pzUvc = pzUvc;
        m_pLoop = pLoop;
        m_itSelf = itSelf;
        m_bProjectEnds = 0;
        // A use without a kernel uv curve has no edge either: it is a pole edge or, once it has a
        // seam mate, a seam run.
        if (pzUvc == nullptr) {
            m_pEdge = nullptr;
            return;
        }
        CQvEdge* pEdge = Body().GetEdge(pzUvc);
        if (pEdge == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // The edge learns of the use first; m_pEdge is set only when that worked, so a failed Init
        // does not leave it pointing at an edge that lacks the use.
        pEdge->AddUvEdge(this);
        m_pEdge = pEdge;
    } catch (...) {
        PassOn("CQvUvEdge::Init", __FILE__, __LINE__);
    }
}

// Has the edge replace its entry for this use by nothing. The snap list is emptied by its count
// alone, and its buffer is kept until destruction.
void CQvUvEdge::Remove()
{
    try {
        if (m_pEdge != nullptr) {
            m_pEdge->ReplaceUvEdge(this, nullptr);
        }
        m_nSnap = 0;
    } catch (...) {
        PassOn("CQvUvEdge::Remove", __FILE__, __LINE__);
    }
}

// Drops the tessellation results but keeps the ties to curve, edge and loop, so the use can be
// tessellated again without Init.
void CQvUvEdge::CleanUp()
{
    m_nSnap = 0;
    m_tessPoints.clear();
    m_tempPoints.clear();
}

void CQvUvEdge::OnStartRetrieveTess()
{
    ReleaseScratchPoints();
}

// Finds the side of the domain the use runs along: from the kernel if there is a uv curve, else
// from the fitted line. 0 means no side is known.
int CQvUvEdge::GetBndFlag()
{
    try {
        if (m_pzUvc != nullptr) {
            int iFlag = 0;
            // A failed query counts as no side and is not raised as an error.
            if (ax_GetUvcBndFlag(m_pzUvc, &iFlag) != 0) {
                return 0;
            }
            const bool bRepeated = m_pEdge != nullptr && m_pEdge->Repeated();
            // Only a repeated edge gets its side translated to the QV_SIDE codes; otherwise the
            // kernel's own code goes out unchanged. A caller has to be ready for both sets.
            switch (iFlag) {
            case QV_KERNEL_SIDE_V_LOW: return bRepeated ? QV_SIDE_V_LOW : iFlag;
            case QV_KERNEL_SIDE_V_HIGH: return bRepeated ? QV_SIDE_V_HIGH : iFlag;
            case QV_KERNEL_SIDE_U_LOW: return bRepeated ? QV_SIDE_U_LOW : iFlag;
            case QV_KERNEL_SIDE_U_HIGH: return bRepeated ? QV_SIDE_U_HIGH : iFlag;
            default: return iFlag;
            }
        }
        // A pole edge: the side from its own fitted line.
        if (m_pOwnCurve == nullptr || m_pOwnCurve->pzPolygon == nullptr || m_pOwnCurve->pzPolygon->n < 1) {
            // A direction needs two control points, which is a polygon with n of at least 1.
            return 0;
        }
        // The line runs either way round the domain (counter-clockwise from
        // CreateUv), so its direction counts by size, and its side by the
        // middle of the surface's range.
        const EvWeightedPoint& zA = m_pOwnCurve->pzPolygon->pzPoint[0];
        const EvWeightedPoint& zB = m_pOwnCurve->pzPolygon->pzPoint[1];
        // The unit square stands in when the face or its knot vectors are not there.
        double dU0 = 0.0, dU1 = 1.0, dV0 = 0.0, dV1 = 1.0;
        const CQvFace* pFace = GetFace();
        if (pFace != nullptr && pFace->m_surface.pzKnotU != nullptr && pFace->m_surface.pzKnotV != nullptr) {
            const EvKnotVector& zU = *pFace->m_surface.pzKnotU;
            const EvKnotVector& zV = *pFace->m_surface.pzKnotV;
            dU0 = zU.adKnot[0];
            dU1 = zU.adKnot[zU.m];
            dV0 = zV.adKnot[0];
            dV1 = zV.adKnot[zV.m];
        }
        // A larger change in v means the line runs along a side of constant u. With u from 0 to 4,
        // a line from (4, 1) to (4, 0) has x = 4, not below the middle 2, so it is the high u
        // side. Equal changes fall through to the v sides.
        if (std::fabs(zB.y - zA.y) > std::fabs(zB.x - zA.x)) {
            return zA.x < 0.5 * (dU0 + dU1) ? QV_SIDE_U_LOW : QV_SIDE_U_HIGH;
        }
        return zA.y < 0.5 * (dV0 + dV1) ? QV_SIDE_V_LOW : QV_SIDE_V_HIGH;
    } catch (...) {
        PassOn("CQvUvEdge::GetBndFlag", __FILE__, __LINE__);
    }
}

// True when the side lies in a direction in which the surface is closed and the same loop uses the
// edge a second time. iSide is compared with the QV_SIDE codes.
bool CQvUvEdge::GetSeamFlag(int iSide)
{
    try {
        if (m_pEdge == nullptr) {
            return false;
        }
        const CQvFace* pFace = FaceOrFail();
        const bool bAlong = (pFace->m_bClosedU && (iSide == QV_SIDE_U_LOW || iSide == QV_SIDE_U_HIGH))
                            || (pFace->m_bClosedV && (iSide == QV_SIDE_V_LOW || iSide == QV_SIDE_V_HIGH));
        return bAlong && GetMateUvInSameLoop() != nullptr;
    } catch (...) {
        PassOn("CQvUvEdge::GetSeamFlag", __FILE__, __LINE__);
    }
}

// A use without a uv curve is a pole unless it has a seam mate; with one, the kernel decides
// whether the curve is degenerate.
bool CQvUvEdge::Pole()
{
    try {
        if (m_pzUvc == nullptr) {
            return m_pSeamMate == nullptr;
        }
        int bDegen = 0;
        // Unlike the boundary query, a failure here is thrown, so it is not taken for a plain
        // "no".
        if (ax_CheckUvcDegen(m_pzUvc, &bDegen) != 0) {
            throw QV_ERR_KERNEL;
        }
        return bDegen == 1;
    } catch (...) {
        PassOn("CQvUvEdge::Pole", __FILE__, __LINE__);
    }
}

// Both a missing uv curve and a failed query give null, so callers have to test the result.
NW_CURVE* CQvUvEdge::GetVUQCurvePtr()
{
    if (m_pzUvc == nullptr) {
        return nullptr;
    }
    int iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(m_pzUvc, &iStatus, &pzCurve) != 0) {
        return nullptr;
    }
    return pzCurve;
}

// Gives the vertices in the direction of the edge, not of the loop. Callers that want loop order
// swap them by the direction flag.
void CQvUvEdge::GetVUQStartEndVtxPtr(AX_ELEMENT*& pzStart, AX_ELEMENT*& pzEnd)
{
    try {
        if (m_pEdge != nullptr) {
            m_pEdge->GetVUQStartEndVtxPtr(&pzStart, &pzEnd);
            return;
        }
        // A pole edge sits where the previous use ends; pole edges before it
        // sit there too, so walk back to the first real use (bounded by the
        // loop's length). A seam run ends where the next real use starts;
        // like a kernel use, it names its ends in its edge's direction.
        const size_t nUses = m_pLoop->m_uvEdges.size();
        // Works only on a use that is in a loop with at least one real edge. The count bounds the
        // walk, and a loop made up of edgeless uses alone ends in the error below.
        CQvUvEdge* pPrev = GetPrevUv();
        for (size_t i = 0; i < nUses && pPrev->m_pEdge == nullptr; ++i) {
            pPrev = pPrev->GetPrevUv();
        }
        if (pPrev->m_pEdge == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        pPrev->m_pEdge->GetVUQStartEndVtxPtr(&pzS, &pzE);
        // The previous use stops at its edge's end vertex if it runs with the edge, and at the
        // start vertex if it runs against it.
        AX_ELEMENT* pzAt = pPrev->GetDirectionFlag() != 1 ? pzS : pzE;
        pzStart = pzAt;
        pzEnd = pzAt;
        // A pole keeps the one vertex for both ends; a seam run needs the far one too.
        if (m_pSeamMate != nullptr) {
            CQvUvEdge* pNext = GetNextUv();
            for (size_t i = 0; i < nUses && pNext->m_pEdge == nullptr; ++i) {
                pNext = pNext->GetNextUv();
            }
            if (pNext->m_pEdge == nullptr) {
                throw QV_ERR_INTERNAL;
            }
            pNext->m_pEdge->GetVUQStartEndVtxPtr(&pzS, &pzE);
            // Mirror image of the step above: the next use begins at its edge's start vertex when
            // it runs with the edge.
            pzEnd = pNext->GetDirectionFlag() != 1 ? pzE : pzS;
            // For a run from A to B in the loop with direction -1 the answer is B, A.
            // GetDirectionFlag also returns -1 for it, so a caller's swap restores A, B.
            if (m_iRunDirection == -1) {
                std::swap(pzStart, pzEnd);
            }
        }
    } catch (...) {
        PassOn("CQvUvEdge::GetVUQStartEndVtxPtr", __FILE__, __LINE__);
    }
}

int32_t CQvUvEdge::GetStartEnd3DNdx(int iDirection, int32_t aiNdx[2])
{
    try {
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        GetVUQStartEndVtxPtr(pzStart, pzEnd);
        aiNdx[0] = Body().GetVertexNdx(pzStart);
        aiNdx[1] = Body().GetVertexNdx(pzEnd);
        if (aiNdx[0] < 0 || aiNdx[1] < 0) {
            throw QV_ERR_INTERNAL;
        }
        // The end in edge direction is saved before the swap. With vertices 3 and 8 and direction
        // -1, aiNdx becomes {8, 3} while the result is still 8.
        const int32_t iResult = aiNdx[1];
        if (iDirection == -1) {
            std::swap(aiNdx[0], aiNdx[1]);
        }
        return iResult;
    } catch (...) {
        PassOn("CQvUvEdge::GetStartEnd3DNdx", __FILE__, __LINE__);
    }
}

namespace {

void ClampInto(double adUv[2], double dU0, double dU1, double dV0, double dV1)
{
    adUv[0] = std::min(std::max(adUv[0], dU0), dU1);
    adUv[1] = std::min(std::max(adUv[1], dV0), dV1);
}

// Body indices of the use's vertices; error 0 when one is not a body point.
void VertexIndices(CQvUvEdge& zUse, int32_t aiNdx[2])
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    zUse.GetVUQStartEndVtxPtr(pzStart, pzEnd);
    aiNdx[0] = Body().GetVertexNdx(pzStart);
    aiNdx[1] = Body().GetVertexNdx(pzEnd);
    if (aiNdx[0] < 0 || aiNdx[1] < 0) {
        throw QV_ERR_INTERNAL;
    }
}

}  // namespace

// Takes the ends from the first and last control points, falls back to projecting the vertices if
// that fails, and hands them out in loop order. aiNdx may be null, but then the check of
// coinciding ends is left out.
void CQvUvEdge::GetUvEndPoints(double adStart[2], double adEnd[2], int32_t* aiNdx)
{
    try {
        // Fetched outside the inner try, since the fallback itself projects onto this face and has
        // no use without it.
        CQvFace* pFace = FaceOrFail();
        int32_t aiVtx[2] = {-1, -1};
        try {
            if (m_pOwnCurve != nullptr && m_pOwnCurve->pzPolygon != nullptr && m_pOwnCurve->pzPolygon->n >= 0) {
                const EvControlPolygon& zPoly = *m_pOwnCurve->pzPolygon;
                // Read without dividing by the weight, which gives the true uv only as long as the
                // end points of the own curve have weight 1.
                adStart[0] = zPoly.pzPoint[0].x;
                adStart[1] = zPoly.pzPoint[0].y;
                adEnd[0] = zPoly.pzPoint[zPoly.n].x;
                adEnd[1] = zPoly.pzPoint[zPoly.n].y;
            } else {
                NW_CURVE* pzCurve = GetVUQCurvePtr();
                if (pzCurve == nullptr) {
                    adStart[0] = adStart[1] = adEnd[0] = adEnd[1] = 0.0;
                    throw QV_ERR_KERNEL;
                }
                int nCpt = 0;
                double adA[4] = {0.0, 0.0, 0.0, 1.0};
                double adB[4] = {0.0, 0.0, 0.0, 1.0};
                // The kernel's points are homogeneous. A weight of zero can't be divided by and
                // counts as a failure, which leads to the fallback.
                if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 || nCpt < 1 || ac_GetNbcCptHom(pzCurve, 0, adA) != 0
                    || ac_GetNbcCptHom(pzCurve, nCpt - 1, adB) != 0 || adA[3] == 0.0 || adB[3] == 0.0) {
                    throw QV_ERR_KERNEL;
                }
                adStart[0] = adA[0] / adA[3];
                adStart[1] = adA[1] / adA[3];
                adEnd[0] = adB[0] / adB[3];
                adEnd[1] = adB[1] / adB[3];
            }
            double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
            if (gm_GetSurfParamRange(pFace->m_pSurface, &dU0, &dU1, &dV0, &dV1) != 0) {
                throw QV_ERR_KERNEL;
            }
            // Ends slightly off the domain are pulled onto its border, before they are compared or
            // used as start values.
            ClampInto(adStart, dU0, dU1, dV0, dV1);
            ClampInto(adEnd, dU0, dU1, dV0, dV1);
            if (aiNdx != nullptr) {
                VertexIndices(*this, aiVtx);
                aiNdx[0] = aiVtx[0];
                aiNdx[1] = aiVtx[1];
                // Equal uv ends are suspicious only if the vertices differ: the curve then says
                // nothing about where the edge starts and stops.
                const bool bCoincide = adStart[0] == adEnd[0] && adStart[1] == adEnd[1];
                const bool bProject = (bCoincide && aiVtx[0] != aiVtx[1]) || m_bProjectEnds;
                // Vertices this close are one place in 3D, and projecting them would bring
                // nothing.
                if (bProject && Body().GetDist(aiVtx[0], aiVtx[1]) > 1e-7) {
                    double* apdUv[2] = {adStart, adEnd};
                    for (int k = 0; k < 2; ++k) {
                        EvPoint3 zVtx;
                        Body().GetPnt(aiVtx[k], zVtx);
                        EvPoint3 zFoot;
                        double dU = apdUv[k][0];
                        double dV = apdUv[k][1];
                        // The current uv is the start value of the search for the foot of the
                        // vertex on the surface. dU and dV take the result, so the ends change
                        // only on success.
                        if (N_GPRSIN(&pFace->m_surface, &zVtx, apdUv[k][0], apdUv[k][1], 1e-7, Body().m_dTolIter,
                                     &dU, &dV, &zFoot) != 0) {
                            throw QV_ERR_EVALUATION;
                        }
                        apdUv[k][0] = dU;
                        apdUv[k][1] = dV;
                    }
                    // The next use begins where this one ends, so it has to project as well or the
                    // two would no longer meet in uv. A use that projects only because it was told
                    // to does not pass the request on, which keeps it from running round the loop.
                    if (bCoincide && aiVtx[0] != aiVtx[1]) {
                        GetNextUv()->m_bProjectEnds = 1;
                    }
                }
            }
        } catch (...) {
            Skip("CQvUvEdge::GetUvEndPoints", __FILE__, __LINE__);
            // The failure may have come before the vertices were known, so they are fetched anew.
            // If this fails too, there is no further fallback and the error goes to the caller.
            VertexIndices(*this, aiVtx);
            if (aiNdx != nullptr) {
                aiNdx[0] = aiVtx[0];
                aiNdx[1] = aiVtx[1];
            }
            double* apdUv[2] = {adStart, adEnd};
            for (int k = 0; k < 2; ++k) {
                EvPoint3 zVtx;
                Body().GetPnt(aiVtx[k], zVtx);
                double dU = -1.0;
                double dV = -1.0;
                EvPoint3 zFoot;
                pFace->FindClosest(zVtx, dU, dV, zFoot, nullptr);
                apdUv[k][0] = dU;
                apdUv[k][1] = dV;
            }
            // Both ends were moved to the projected vertices, so the neighbour is asked to follow
            // here too.
            GetNextUv()->m_bProjectEnds = 1;
        }
        // Comes last, since up to here uv ends and vertex indices are both in edge direction. They
        // are swapped together to keep each uv with its vertex.
        if (GetDirectionFlag() == -1) {
            std::swap(adStart[0], adEnd[0]);
            std::swap(adStart[1], adEnd[1]);
            if (aiNdx != nullptr) {
                std::swap(aiNdx[0], aiNdx[1]);
            }
        }
    } catch (...) {
        PassOn("CQvUvEdge::GetUvEndPoints", __FILE__, __LINE__);
    }
}

// Fills pzOut from the own curve if there is one, else from the kernel's, else with one made from
// the 3D edge. The direction flag isn't applied.
void CQvUvEdge::GetNlibCurve(EvCurve* pzOut, EvBlockPool* pzPool)
{
    try {
        if (m_pOwnCurve != nullptr) {
            if (U_CURCOP(m_pOwnCurve, pzOut, pzPool) != 0) {
                throw QV_ERR_EV_RECORD;
            }
            return;
        }
        // Keeps the first error, so that it can be reported if no substitute curve comes about.
        std::exception_ptr pFailure;
        try {
            NW_CURVE* pzCurve = GetVUQCurvePtr();
            if (pzCurve == nullptr) {
                throw QV_ERR_KERNEL;
            }
            U_CUREMK(pzOut);
            ConvertNlibCurve(pzCurve, pzOut, pzPool);
            // A uv point stands for a point of the surface: for an edge of
            // some length (a full circle trimming a disc, say) it is no
            // curve of the edge, and the edge would be lost from the loop.
            if (m_pEdge != nullptr && GetFace() != nullptr && IsUvPoint(*pzOut, GetFace()->m_surface)) {
                // The 3D curve is needed for this test only, so it lives in a local pool and not
                // in the caller's.
                EvScopedPool zLocal;
                EvCurve zCurve3;
                U_CUREMK(&zCurve3);
                m_pEdge->CopyNlibCurve(&zCurve3, zLocal.Get());
                // Only an edge that has length rejects the uv point and goes on to the substitute.
                // If the edge itself is degenerate, the uv point is right and stays.
                if (N_CURDGN(&zCurve3) == 0) {
                    throw QV_ERR_EVALUATION;
                }
            }
            return;
        } catch (const std::bad_alloc&) {
            // No memory is no unusable curve: nothing is made in its place.
            throw;
        } catch (_eTessError eError) {
            // The same rule for a memory shortage reported by error code.
            if (eError == QV_ERR_MEMORY) {
                throw;
            }
            pFailure = std::current_exception();
            Skip("CQvUvEdge::GetNlibCurve", __FILE__, __LINE__);
        } catch (...) {
            pFailure = std::current_exception();
            Skip("CQvUvEdge::GetNlibCurve", __FILE__, __LINE__);
        }
        // No usable kernel curve: make one from the 3D edge.
        U_CUREMK(pzOut);
        // The record was emptied just before, so a polygon in it now can only come from CreateUv.
        // If there is none, the caller gets the kernel curve's error.
        CreateUv(pzOut, pzPool);
        if (pzOut->pzPolygon == nullptr) {
            std::rethrow_exception(pFailure);
        }
    } catch (...) {
        PassOn("CQvUvEdge::GetNlibCurve", __FILE__, __LINE__);
    }
}

// Evaluates the uv curve at t and the surface at the resulting uv, and returns both.
void CQvUvEdge::EvalTLoc(const EvCurve* pzCurve, const EvSurface* pzSurface, double t, double adUv[2],
                         EvPoint3* pzPoint)
{
    try {
        EvPoint3 zUv;
        if (N_CUREVN(pzCurve, t, 1, &zUv) != 0) {
            throw QV_ERR_EVALUATION;
        }
        const EvKnotVector& zU = *pzSurface->pzKnotU;
        const EvKnotVector& zV = *pzSurface->pzKnotV;
        // Clamped before the surface is evaluated: on a range of 0 to 1, a u of 1.0000001 becomes
        // 1. Both outputs thus describe the same place within the domain.
        adUv[0] = std::min(std::max(zUv.x, zU.adKnot[0]), zU.adKnot[zU.m]);
        adUv[1] = std::min(std::max(zUv.y, zV.adKnot[0]), zV.adKnot[zV.m]);
        if (N_SUREVN(pzSurface, adUv[0], adUv[1], 1, 1, pzPoint) != 0) {
            throw QV_ERR_EVALUATION;
        }
    } catch (...) {
        PassOn("CQvUvEdge::EvalTLoc", __FILE__, __LINE__);
    }
}

// Finds the first other use of the edge that already has points, so they can be taken over. Go by
// the result or the count: with no such use the count is 0, and the pointers may hold whatever the
// last query left.
CQvUvEdge* CQvUvEdge::GetMateTessPoints(int32_t& nCount, int32_t** paiNdx, EvPoint3** papzPnt)
{
    try {
        nCount = 0;
        if (m_pEdge == nullptr) {
            return nullptr;
        }
        for (CQvUvEdge* pUse : m_pEdge->GetUvEdges()) {
            if (pUse == this) {
                continue;
            }
            pUse->GetTessPoints(nCount, paiNdx, papzPnt);
            if (nCount > 0) {
                return pUse;
            }
        }
        nCount = 0;
        return nullptr;
    } catch (...) {
        PassOn("CQvUvEdge::GetMateTessPoints", __FILE__, __LINE__);
    }
}

// A seam edge is used twice by one loop, and this finds the other use. Uses in other loops don't
// count, and a use without an edge has no mate here even if it is a seam run.
CQvUvEdge* CQvUvEdge::GetMateUvInSameLoop()
{
    try {
        if (m_pEdge == nullptr) {
            return nullptr;
        }
        for (CQvUvEdge* pUse : m_pEdge->GetUvEdges()) {
            if (pUse != this && pUse->m_pLoop == m_pLoop) {
                return pUse;
            }
        }
        return nullptr;
    } catch (...) {
        PassOn("CQvUvEdge::GetMateUvInSameLoop", __FILE__, __LINE__);
    }
}

void CQvUvEdge::DoNotSkipStitch()
{
    try {
        if (m_pEdge != nullptr) {
            m_pEdge->DoNotSkipStitch(this);
        }
    } catch (...) {
        PassOn("CQvUvEdge::DoNotSkipStitch", __FILE__, __LINE__);
    }
}

// A seam run answers with its stored direction and a pole with 1. A failed kernel query also gives
// 1, so the use then counts as running with its edge.
int CQvUvEdge::GetDirectionFlag()
{
    if (m_pzUvc == nullptr) {
        return m_pSeamMate != nullptr ? m_iRunDirection : 1;
    }
    int iFlag = 1;
    if (ax_GetUvcDirectionFlag(m_pzUvc, &iFlag) != 0) {
        return 1;
    }
    return iFlag;
}

CQvFace* CQvUvEdge::GetFace() const
{
    return m_pLoop != nullptr ? m_pLoop->m_pFace : nullptr;
}

// For code that can't go on without a face: a missing loop or face becomes an internal error
// instead of a null pointer.
CQvFace* CQvUvEdge::FaceOrFail() const
{
    CQvFace* pFace = GetFace();
    if (pFace == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    return pFace;
}

// The loop is a ring, so the last use is followed by the first, and a use alone in its loop is its
// own neighbour.
CQvUvEdge* CQvUvEdge::GetNextUv() const
{
    if (m_pLoop == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    UvEdgePos it = std::next(m_itSelf);
    if (it == m_pLoop->m_uvEdges.end()) {
        it = m_pLoop->m_uvEdges.begin();
    }
    return &*it;
}

CQvUvEdge* CQvUvEdge::GetPrevUv() const
{
    if (m_pLoop == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    UvEdgePos it = m_itSelf;
    // There is nothing before the first element, so it moves to the end position, and one step
    // back from there is the last use.
    if (it == m_pLoop->m_uvEdges.begin()) {
        it = m_pLoop->m_uvEdges.end();
    }
    return &*std::prev(it);
}

// Null until the block is first grown, and again after a release.
EvPoint3* CQvUvEdge::GetScratchPoints()
{
    return Scratch().pzPoint;
}

int32_t CQvUvEdge::GetScratchCapacity()
{
    return Scratch().nCapacity;
}

// Makes room for nCapacity points and carries over the first nKeep. Pointers from before are
// invalid if a new block was made, so callers must go on with the returned one.
EvPoint3* CQvUvEdge::GrowScratchPoints(int32_t nCapacity, int32_t nKeep)
{
    try {
        ScratchPoints& zScratch = Scratch();
        if (nCapacity <= zScratch.nCapacity && zScratch.pzPoint != nullptr) {
            return zScratch.pzPoint;
        }
        // The upper bound leaves room for the two extra elements within 32 bits.
        if (nCapacity < 1 || nCapacity > INT32_MAX - 2) {
            throw QV_ERR_INTERNAL;
        }
        // Allocated before the old block is given up: if memory runs out, the old points and
        // capacity are still in place.
        EvPoint3* pzNew = new EvPoint3[static_cast<size_t>(nCapacity) + 2];
        if (zScratch.pzPoint != nullptr) {
            // Limited to what the old block holds: with a capacity of 10, an nKeep of 20 copies
            // 12. The new block is larger whenever an old one exists, so the copy fits.
            int32_t nCopy = nKeep < 0 ? 0 : nKeep;
            if (nCopy > zScratch.nCapacity + 2) {
                nCopy = zScratch.nCapacity + 2;
            }
            for (int32_t i = 0; i < nCopy; ++i) {
                pzNew[i] = zScratch.pzPoint[i];
            }
            delete[] zScratch.pzPoint;
        }
        zScratch.pzPoint = pzNew;
        zScratch.nCapacity = nCapacity;
        return pzNew;
    } catch (...) {
        PassOn("CQvUvEdge::GrowScratchPoints", __FILE__, __LINE__);
    }
}

// Frees only the block of the calling thread. Repeating it does no harm, as deleting null does
// nothing.
void CQvUvEdge::ReleaseScratchPoints()
{
    // The pointer goes with the block: a later use must not see a freed array.
    ScratchPoints& zScratch = Scratch();
    delete[] zScratch.pzPoint;
    zScratch.pzPoint = nullptr;
    zScratch.nCapacity = 0;
}

}  // namespace QvTess
