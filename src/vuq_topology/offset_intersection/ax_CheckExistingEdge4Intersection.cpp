/*
 * Looks for a boundary edge that can serve as the intersection curve at the current try position,
 * and stores a copy of its curve in that item. A skip test on the edges, faces and normals at the
 * item's start vertex runs first and can end the search with nothing found. After it the previous
 * edge is tried against the surface across the current edge, then the current edge against the
 * surface across the previous one, and the first hit wins. Both attempts share one helper and
 * differ in the uv-curves passed, the direction to keep and the error codes.
 */
#include "vuq_topology/offset_intersection/ax_CheckExistingEdge4Intersection.h"

#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/edge_sequence/st_RelatedFaceOrNone.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "ax_CheckExistingEdge4Intersection";
const char* const SKIP_NAME = "st_IsCaseToSkipExistingEdgeCheck";

// The normal of the face's surface at the vertex; false (logged, stack
// cleared) when it cannot be found.
bool st_NormalAtVertex(const double adTole[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                       double adNormal[3])
{
    // The gap query is made for its (u, v), which the surface evaluation below needs; the gap
    // distance itself is not used. pzSurf must therefore be the surface of pzFace, or the
    // parameters would belong to another surface.
    double adUv[2] = {0, 0}, dGap = 0;
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0) {
        ax_Warn(SKIP_NAME, 0, "ax_GetVertexSurfGap2");
        return false;
    }
    if (gm_GetVectorsOnSrf(adTole, pzSurf, adUv, nullptr, nullptr, nullptr, adNormal) != 0) {
        ax_Warn(SKIP_NAME, 0, "gm_GetVectorsOnSrf");
        return false;
    }
    return true;
}

// Corners where an existing edge must not stand in for the intersection:
// the faces meet smoothly there, or the related faces are nearly parallel.
int st_IsCaseToSkipExistingEdgeCheck(const double adTole[3], const AX_INT_TRY_POS* pzPrev,
                                     const AX_INT_TRY_POS* pzCur, int* pbSkip)
{
    *pbSkip = 0;
    AX_ELEMENT* pzVertex = pzCur->pzStartVertex;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetVertexAllEdge(pzVertex, &n, &ap) != 0)
        return ax_Fail(SKIP_NAME, 11, "ax_GetVertexAllEdge");
    const std::vector<AX_ELEMENT*> vEdge = st_Take(n, ap);
    // With three edges at the vertex the decision rests on the faces and the smoothness of the
    // edges alone; the normals further down are compared only for other edge counts. One face at
    // the vertex means skip, two faces lead to the edge test, and another number, such as the
    // three of a box corner, means no skip.
    if (vEdge.size() == 3) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetVertexAllFace(pzVertex, &nFace, &apzFace) != 0)
            return ax_Fail(SKIP_NAME, 12, "ax_GetVertexAllFace");
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        if (vFace.size() == 1) {
            *pbSkip = 1;
            return 0;
        }
        if (vFace.size() != 2)
            return 0;
        double dAngle = 0, dDist = 0;
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            return ax_Fail(SKIP_NAME, 21, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(0, &dDist) != 0)
            return ax_Fail(SKIP_NAME, 22, "ax_GetTolByIndex");
        // One smooth edge among the three is enough to skip.
        for (AX_ELEMENT* pzEdge : vEdge) {
            int iContinuity = 0;
            if (ax_CheckEdgeOfGXContinuousFaces(adTole, dAngle, dDist, 0.0, pzEdge, 1, &iContinuity) != 0) {
                // An edge whose continuity cannot be determined counts as not smooth. The error
                // stack is cleared because the search goes on and the failure is not reported to
                // the caller.
                erClear();
                iContinuity = 0;
            }
            if (iContinuity > 0) {
                *pbSkip = 1;
                return 0;
            }
        }
        return 0;
    }
    double dDegrees = 0;
    if (ax_GetTolByIndex(3, &dDegrees) != 0)
        return ax_Fail(SKIP_NAME, 30, "ax_GetTolByIndex");
    // The tolerance is held in degrees while the angle between the normals is compared in radians:
    // 1 degree becomes about 0.01745.
    const double dAngle = dDegrees * M_PI / 180.0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    if (st_RelatedFace(pzPrev->pzKeyUvc, &apzFace[0]) != 0)
        return ax_Fail(SKIP_NAME, 31, "ax_GetRelatedFaceFromWorkUvc");
    if (st_RelatedFace(pzCur->pzKeyUvc, &apzFace[1]) != 0)
        return ax_Fail(SKIP_NAME, 32, "ax_GetRelatedFaceFromWorkUvc");
    // Without a related face on both sides there is nothing to compare, so the corner is not
    // skipped. The same holds when a normal cannot be found, whereas a face without a surface is
    // an error.
    if (apzFace[0] == nullptr || apzFace[1] == nullptr)
        return 0;
    double aadNormal[2][3];
    for (int i = 0; i < 2; ++i) {
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurf) != 0 || pzSurf == nullptr)
            return ax_Fail(SKIP_NAME, 33, "ax_GetFaceSurfGeometryPtr");
        if (!st_NormalAtVertex(adTole, pzVertex, apzFace[i], pzSurf, aadNormal[i]))
            return 0;
    }
    if (hxVecAng(adTole[1], aadNormal[0], aadNormal[1]) < dAngle)
        *pbSkip = 1;
    return 0;
}

// The curve of pzCurveUvc copied into the item (reversed unless the
// uv-curve's direction flag is iKeep), when it lies on the surface of the
// uv-curve across pzAcrossUvc's edge. Codes of the case, from iBase: +2
// partner, +1 surface, +3 curve, +4 on-surface test, +10 direction, +11
// copy, +12 reversal.
int st_TakeEdgeOnSurface(const double adTole[3], double dTol, AX_ELEMENT* pzAcrossUvc, AX_ELEMENT* pzCurveUvc,
                         int iKeep, const int aiCode[7], AX_INT_TRY_POS* pzItem, bool* pbFound)
{
    *pbFound = false;
    // The partner is the next uv-curve on the same edge, so its surface is that of the face on the
    // other side of pzAcrossUvc.
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzAcrossUvc, &pzPartner) != 0 || pzPartner == nullptr)
        return ax_Fail(NAME, aiCode[0], "ax_GetUvcNextInEdge");
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzPartner, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(NAME, aiCode[1], "ax_GetUvcSurfaceGeometryPtr");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzCurveUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, aiCode[2], "ax_GetUvc3DCurveGeometryPtr");
    // The caller's dTol replaces the third tolerance for this test only; the first two are passed
    // on as they are.
    const double adOnTol[3] = {adTole[0], adTole[1], dTol};
    int bOn = 0;
    int32_t iSpan = 0;
    if (gm_CheckCurveOnSurf(adOnTol, pzCurve, pzSurf, nullptr, &bOn, &iSpan) != 0)
        return ax_Fail(NAME, aiCode[3], "gm_CheckCurveOnSurf");
    // A curve off the surface is a normal outcome, not an error: found stays false and the caller
    // may try the other case.
    if (bOn == 0)
        return 0;
    int iDir = 0;
    if (ax_getdir(pzCurveUvc, &iDir) != 0)
        return ax_Fail(NAME, aiCode[4], "ax_getdir");
    NW_CURVE* pzCopy = nullptr;
    // Either branch yields a new curve, so the item can later free its own without touching the
    // edge's geometry.
    if (iDir == iKeep) {
        if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(NAME, aiCode[5], "nwCpyNbs");
    } else if (nwRevNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr) {
        return ax_Fail(NAME, aiCode[6], "nwRevNbs");
    }
    // The item owns its curve. The old one is released only once the copy exists, so a failure
    // above leaves the item as it was.
    if (pzItem->pzIntCurve != nullptr)
        nwFreNbs(&pzItem->pzIntCurve);
    pzItem->pzIntCurve = pzCopy;
    *pbFound = true;
    return 0;
}

} // namespace

// The three indices must be valid entries of apzItem with their pzKeyUvc set, and the current one
// needs its pzStartVertex; neighbours are taken as given, so wrapping round the loop is up to the
// caller. Only the current item is changed.
int ax_CheckExistingEdge4Intersection(const double adTole[3], double dTol, AX_INT_TRY_POS* apzItem, int iPrev,
                                      int iCur, int iNext, int* pbFound)
{
    if (pbFound == nullptr || apzItem == nullptr || adTole == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    AX_INT_TRY_POS& Ip = apzItem[iPrev];
    AX_INT_TRY_POS& Ic = apzItem[iCur];
    const AX_INT_TRY_POS& In = apzItem[iNext];
    int bSkip = 0;
    if (st_IsCaseToSkipExistingEdgeCheck(adTole, &Ip, &Ic, &bSkip) != 0)
        return ax_Fail(NAME, 1, SKIP_NAME);
    if (bSkip != 0)
        return 0;

    // Backward: the previous run's edge on the current related face, run
    // against its edge in the loop so that the edge leaves the vertex.
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(Ic.pzKeyUvc, &pzPrev) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvcPrevInLoop");
    // The two match only when the previous run is a single edge, whose far end is then the current
    // start vertex. A longer run goes straight to the forward case.
    if (pzPrev != nullptr && pzPrev == Ip.pzKeyUvc) {
        // Codes in the order the helper meets its steps: partner, surface, curve, on-surface test,
        // direction, copy, reversal. A missing partner thus gives 13 here and a missing surface
        // 12.
        static const int aiBackward[7] = {13, 12, 14, 15, 21, 22, 23};
        bool bFound = false;
        // The previous edge arrives at the vertex in loop order, so flag -1 already means a curve
        // leaving it, and another flag needs the reversal. An edge run from (0,0,1) to (2,0,1) is
        // stored as (2,0,1) to (0,0,1). An error here ends the search without trying the forward
        // case.
        if (const int iRc = st_TakeEdgeOnSurface(adTole, dTol, Ic.pzKeyUvc, Ip.pzKeyUvc, -1, aiBackward, &Ic, &bFound))
            return iRc;
        if (bFound) {
            *pbFound = 1;
            return 0;
        }
    }
    // Forward: the current edge on the previous related face.
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInLoop(Ic.pzKeyUvc, &pzNext) != 0)
        return ax_Fail(NAME, 31, "ax_GetUvcNextInLoop");
    // The current run must be a single edge too, ending where the next item begins; otherwise
    // nothing is found.
    if (pzNext == nullptr || pzNext != In.pzKeyUvc)
        return 0;
    // Copy and reversal share code 42 in this case.
    static const int aiForward[7] = {32, 33, 34, 35, 41, 42, 42};
    bool bFound = false;
    // The roles are swapped: the surface lies across the previous edge and the curve is the
    // current edge's. That edge leaves the vertex in loop order, so flag 1 keeps the curve as it
    // runs.
    if (const int iRc = st_TakeEdgeOnSurface(adTole, dTol, Ip.pzKeyUvc, Ic.pzKeyUvc, 1, aiForward, &Ic, &bFound))
        return iRc;
    if (bFound)
        *pbFound = 1;
    return 0;
}
