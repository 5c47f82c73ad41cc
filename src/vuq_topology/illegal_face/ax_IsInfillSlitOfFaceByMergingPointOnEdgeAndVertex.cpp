/*
 * Decides whether joining an edge's point at t to a vertex would close a narrow gap outside a
 * face, and answers yes only if the faces shared by edge and vertex agree. The entry function
 * gathers those faces and passes them one by one to the per-face test. That test walks the edge's
 * loop to see how it passes through the vertex, compares the two places in u,v, then judges
 * directions about the surface normal. LoopRelation carries the walk's findings to the direction
 * step, which needs them when point and vertex coincide. A plain "no" returns code 0, just as a
 * "yes" does.
 */
#include "vuq_topology/illegal_face/ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex";
const char* const NAME_FACE = "st_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex";
const char* const NAME_LOOP = "st_IsVertexRelatedToLoop";
const char* const NAME_UVC = "st_IsVertexRelatedToUvc";
constexpr double PI = 3.14159265358979323846;

// What the walk over a loop's UV curves gathers about one vertex.
struct LoopRelation {
    // Set before the walk starts; the visitor compares the last vertex of the UV curves with it.
    AX_ELEMENT* pzVertex = nullptr;
    int nEnding = 0;  // UV curves of the loop that end at the vertex
    // The in and out pairs are filled at the first match and describe the loop at the vertex only
    // while nEnding is 1. A direction of 1 means that the loop runs along the edge's own sense.
    AX_ELEMENT* pzInEdge = nullptr;
    int iInDir = 0;
    AX_ELEMENT* pzOutEdge = nullptr;
    int iOutDir = 0;
};

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// c must not be the same array as a or b, because c[0] is written before the other components are
// computed.
void Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Visitor: a non-degenerate UV curve whose last vertex in the loop is the
// vertex records the incoming and outgoing pair at the first match and
// stops the walk at the second (the loop touches itself there).
int st_IsVertexRelatedToUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    auto* pz = reinterpret_cast<LoopRelation*>(lData);
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME_UVC, 12, "ax_GetUvcCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &pzFirst, &pzLast, nullptr, nullptr) != 0)
        return ax_Fail(NAME_UVC, 11, "ax_GetUvcInfoInLoop");
    if (pzLast != pz->pzVertex)
        return 0;
    // The count is left at 2, which the caller reads as not related. In a loop through vertices 0
    // 1 2 3 4 5 8 9 5 6 7, the edges 4-5 and 9-5 both end at vertex 5, so the second one stops the
    // walk.
    if (++pz->nEnding > 1)
        return -1;
    pz->pzInEdge = pzEdge;
    pz->iInDir = iDir;
    AX_ELEMENT* pzNext = nullptr;
    // The successor is sought past degenerate curves too, so that the outgoing edge can supply a
    // tangent at the vertex.
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(NAME_UVC, 21, "ax_GetNonDegenUvcNextInLoop");
    if (ax_GetUvcInfoInLoop(pzNext, &pz->iOutDir, &pz->pzOutEdge, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME_UVC, 22, "ax_GetUvcInfoInLoop");
    return 0;
}

// The vertex is related to the loop when exactly one of its UV curves ends
// there; the pairs are the edges (with directions) that come in and go out.
int st_IsVertexRelatedToLoop(AX_ELEMENT* pzVertex, AX_ELEMENT* pzLoop, bool* pbRelated, LoopRelation* pzRel)
{
    *pbRelated = false;
    pzRel->pzVertex = pzVertex;
    // The visitor's -1 is an early stop and not a failure, hence the test for a positive code
    // only. The count in *pzRel is not reset here, so the caller must pass a fresh LoopRelation.
    const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_IsVertexRelatedToUvc, 1,
                                        reinterpret_cast<int64_t>(pzRel));
    if (iRc > 0)
        return ax_Fail(NAME_LOOP, 11, "ax_DoForAllWithData");
    *pbRelated = pzRel->nEnding == 1;
    return 0;
}

// Tangent of an edge at one of its ends, pointing into the edge.
int st_TangentIntoEdge(const double adTol[3], AX_ELEMENT* pzEdge, bool bAtStart, double adOut[3], int iCurveCode,
                       int iTermCode)
{
    // The end derivative points out of the curve and is negated to point back into it. The result
    // is not normalised. Failures are reported under the per-face test's name, with the codes the
    // caller passes in.
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_FACE, iCurveCode, "ax_GetEdgeGeometryPtr");
    double adS[3], adE[3], adDS[3], adDE[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, adS, adE, adDS, adDE) != 0)
        return ax_Fail(NAME_FACE, iTermCode, "gm_GetNbcTerminals");
    for (int k = 0; k < 3; ++k)
        adOut[k] = bAtStart ? adDS[k] : -adDE[k];
    return 0;
}

// Runs from the topological test to the geometric ones and leaves with *pbSlit 0 at the first
// condition that rules a slit out. Non-zero codes tell which step failed.
int st_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double t,
                                                       AX_ELEMENT* pzVertex, int* pbSlit)
{
    *pbSlit = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_FACE, 1, "ax_GetTol");
    const double dUnder = adTol[1];
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(NAME_FACE, 11, "ax_GetFaceSurfGeometryPtr");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_FACE, 12, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        return ax_Fail(NAME_FACE, 13, "ax_GetUvcFromFaceAndEdge");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME_FACE, 21, "ax_GetUvcLoop");
    bool bRelated = false;
    LoopRelation zRel;
    if (st_IsVertexRelatedToLoop(pzVertex, pzLoop, &bRelated, &zRel) != 0)
        return ax_Fail(NAME_FACE, 22, "st_IsVertexRelatedToLoop");
    // A vertex that this loop does not pass, or passes more than once, gives no slit, even if it
    // lies on another loop of the same face.
    if (!bRelated)
        return 0;

    // Whether the loop is outer or inner decides on which side the face lies, so the angle tests
    // below depend on it. Type -1 is settled by the sign of the loop's area in u,v, which needs
    // the face's UV curves; zero counts as outer. Other types give no slit.
    int iLoopType = 0;
    if (ax_GetLoopType(pzLoop, &iLoopType) != 0)
        return ax_Fail(NAME_FACE, 23, "ax_GetLoopType");
    bool bOuter = false;
    if (iLoopType == 0 || iLoopType == 1) {
        bOuter = iLoopType == 0;
    } else if (iLoopType == -1) {
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME_FACE, 24, "ax_stfcpu");
        double dArea = 0.0;
        if (ax_cllpar(2, pzLoop, &dArea) != 0)
            return ax_Fail(NAME_FACE, 25, "ax_cllpar");
        bOuter = dArea >= 0.0;
    } else {
        return 0;
    }

    double adP[3], adT[3];
    if (ax_gtptvc(adTol, 1, t, pzCurve, adP, adT, nullptr) != 0)
        return ax_Fail(NAME_FACE, 14, "ax_gtptvc");
    // adUv0, the vertex's place on the surface, is both the centre of the u,v window and the point
    // where the normal is taken.
    double dGap = 0.0, adUv0[2] = {0, 0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv0) != 0)
        return ax_Fail(NAME_FACE, 31, "ax_GetVertexSurfGap2");

    // The point and the vertex must meet in the face's parameter space too;
    // without a 2D curve that cannot be told and the space test decides.
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME_FACE, 32, "ax_GetUvc2DCurveGeometryPtr");
    if (pz2D == nullptr) {
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME_FACE, 33, "ax_stfcpu");
        // The UV curve is looked up again after ax_stfcpu, and the direction flag further down is
        // read from this result.
        if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(NAME_FACE, 34, "ax_GetUvcFromFaceAndEdge");
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME_FACE, 35, "ax_GetUvc2DCurveGeometryPtr");
    }
    if (pz2D != nullptr) {
        // The window is twice the merge distance, converted to steps in u and v at the vertex: a
        // dTol of 0.01 allows for 0.02 in model space.
        const ZB_TOL zStep{2.0 * dTol, dUnder, adTol[2]};
        double du = 0.0, dv = 0.0;
        if (nfStEPSU(&zStep, 0, adUv0[0], adUv0[1], pzSurf, &du, &dv) != 0)
            return ax_Fail(NAME_FACE, 36, "nfStEPSU");
        double adSt[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t, pz2D, adSt, nullptr, nullptr) != 0)
            return ax_Fail(NAME_FACE, 37, "ax_gtptvc");
        double adS[3];
        if (nfSfVect(pzSurf, adSt[0], adSt[1], 0, adS, nullptr, nullptr) != 0)
            return ax_Fail(NAME_FACE, 38, "nfSfVect");
        // The 2D curve at t need not map exactly onto the edge's point. If it misses by more than
        // adTol[0], the point itself is projected onto the surface, starting from the 2D curve's
        // u,v.
        if (Distance(adS, adP) > adTol[0]) {
            double adFoot[3], u = adSt[0], v = adSt[1], d = 0.0;
            int iBoundary = 0;
            if (nfSfPrp1(pzSurf, adP, adSt[0], adSt[1], adFoot, &u, &v, &d, &iBoundary) > 0)
                return ax_Fail(NAME_FACE, 39, "nfSfPrp1");
            adSt[0] = u;
            adSt[1] = v;
        }
        // u and v are tested separately, so one of them out of range is enough to answer no slit,
        // however close the two points are in space.
        if (std::fabs(adSt[0] - adUv0[0]) > du || std::fabs(adSt[1] - adUv0[1]) > dv)
            return 0;
    }

    double adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv0, nullptr, nullptr, nullptr, adN) != 0)
        return ax_Fail(NAME_FACE, 41, "gm_GetVectorsOnSrf");
    // Without a usable normal there is no left or right, which counts as no slit; an edge tangent
    // of no length is a failure instead.
    if (hxVecUnt(dUnder, adN, adN) != 0)
        return 0;
    if (hxVecUnt(dUnder, adT, adT) != 0)
        return ax_Fail(NAME_FACE, 42, "hxVecUnt");
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(NAME_FACE, 43, "ax_GetUvcDirectionFlag");
    // F the loop's forward sense at the point, B backwards.
    double adF[3], adB[3];
    for (int k = 0; k < 3; ++k) {
        adF[k] = iDir == 1 ? adT[k] : -adT[k];
        adB[k] = -adF[k];
    }
    double adV[3];
    if (ax_GetVertexGeometry(pzVertex, adV) != 0)
        return ax_Fail(NAME_FACE, 44, "ax_GetVertexGeometry");
    // Too short a step from point to vertex has no reliable direction. D is then the tangent at
    // the vertex back along the incoming edge; an edge used in direction 1 ends there, so its end
    // tangent is taken.
    const bool bApart = Distance(adV, adP) > dUnder;
    double adD[3];
    if (bApart) {
        for (int k = 0; k < 3; ++k)
            adD[k] = adV[k] - adP[k];
    } else if (int iRc = st_TangentIntoEdge(adTol, zRel.pzInEdge, zRel.iInDir != 1, adD, 45, 46); iRc != 0) {
        return iRc;
    }
    if (hxVecUnt(dUnder, adD, adD) != 0)
        return ax_Fail(NAME_FACE, 47, "hxVecUnt");

    // Seen about the normal, the face lies to the left of F in an outer
    // loop and to its right in an inner one; a vertex on the other side
    // sits across the face's outside.
    double adLeft[3], dAngle = 0.0;
    Cross(adN, adF, adLeft);
    // The angle runs from F towards the left side. For the edge (3,1) to (1,1) about +z, F is
    // (-1,0) and left is (0,-1); the vertex (2,1.005) above (2,1) gives D (0,1), 270 degrees,
    // across the outside. An angle that cannot be computed clears the error log and means no slit.
    if (hxVecRad2(dUnder, adD, adF, adLeft, &dAngle) != 0) {
        erClear();
        return 0;
    }
    if (bOuter ? dAngle < PI : dAngle > PI)
        return 0;
    if (bApart) {
        *pbSlit = 1;
        return 0;
    }
    // The vertex is the point itself: the loop's turn there decides.
    double adD2[3];
    // The incoming edge has passed the side test; the outgoing one must pass too, with B measured
    // from its direction. Take an outer loop, normal +z and F (1,0): an incoming edge from (1,-1)
    // puts D at 315 degrees, and an outgoing edge towards (-1,-1) sees B at 315 degrees, so this
    // is a slit.
    if (int iRc = st_TangentIntoEdge(adTol, zRel.pzOutEdge, zRel.iOutDir == 1, adD2, 51, 52); iRc != 0)
        return iRc;
    if (hxVecUnt(dUnder, adD2, adD2) != 0)
        return ax_Fail(NAME_FACE, 53, "hxVecUnt");
    double adLeft2[3], dAngle2 = 0.0;
    Cross(adN, adD2, adLeft2);
    if (hxVecRad2(dUnder, adB, adD2, adLeft2, &dAngle2) != 0) {
        erClear();
        return 0;
    }
    *pbSlit = (bOuter ? dAngle2 >= PI : dAngle2 <= PI) ? 1 : 0;
    return 0;
}

} // namespace

int ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(double dTol, AX_ELEMENT* pzEdge, double t,
                                                       AX_ELEMENT* pzVertex, int* pbSlit)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (pbSlit == nullptr || pzEdge == nullptr || pzVertex == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbSlit = 0;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(NAME, 11, "ax_GetEdgeVertices");
        // An end vertex already belongs to the edge, so there is no gap to fill.
        if (pzVertex == pzStart || pzVertex == pzEnd)
            return 0;
        st_CollectedElementArray zEdgeFaces, zVertexFaces;
        if (ax_GetEdgeAllFace(pzEdge, &zEdgeFaces.n, &zEdgeFaces.ap) != 0)
            return ax_Fail(NAME, 12, "ax_GetEdgeAllFace");
        if (ax_GetVertexAllFace(pzVertex, &zVertexFaces.n, &zVertexFaces.ap) != 0)
            return ax_Fail(NAME, 13, "ax_GetVertexAllFace");
        std::vector<AX_ELEMENT*> vShared;
        for (int i = 0; i < zEdgeFaces.n; ++i) {
            AX_ELEMENT* pzFace = zEdgeFaces.ap[i];
            // A face listed more than once for the edge is tested once.
            bool bSeen = false;
            for (AX_ELEMENT* p : vShared)
                bSeen = bSeen || p == pzFace;
            if (!bSeen && std::find(zVertexFaces.begin(), zVertexFaces.end(), pzFace) != zVertexFaces.end())
                vShared.push_back(pzFace);
        }
        // Needed because the loop below would run zero times and fall through to the answer 1.
        if (vShared.empty())
            return 0;
        // One face without a slit settles the answer. The output is set to 1 only after the last
        // face, so a failure midway leaves it 0.
        for (AX_ELEMENT* pzFace : vShared) {
            int bSlit = 0;
            if (st_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(dTol, pzFace, pzEdge, t, pzVertex, &bSlit) != 0)
                return ax_Fail(NAME, 21, "st_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex");
            if (bSlit == 0)
                return 0;
        }
        *pbSlit = 1;
        return 0;
    });
}
