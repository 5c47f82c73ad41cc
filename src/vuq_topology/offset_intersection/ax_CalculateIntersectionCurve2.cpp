/*
 * Finds the intersection curve of one try position and, at a free edge, a second curve running
 * backwards from its start. ax_CalculateIntersectionCurve2 first sets aside positions unrelated to
 * a given face, then picks one of three cases from fTryPos and fTrimType. The free edge case is
 * worked out here: in both directions it prefers an existing edge to a trace, and the forward
 * direction, reversed, steers the backward search. Results are kept in the item, whose old curves
 * are freed before new ones take their place.
 */
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve2.h"

#include "vuq_topology/edge_sequence/ax_Get2FacesFromKeyUvc.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
#include "vuq_topology/offset_intersection/ax_CheckExistingEdge4Intersection.h"
#include "vuq_topology/offset_intersection/st_CalculateIntersectionCurveWFCase.h"
#include "vuq_topology/offset_intersection/st_TryPosStart.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <vector>

namespace {

const int RC_EXCEPTION = 99;
const double ONE_DEGREE = 0.017453292519943295;
const char* const FREE_EDGE_NAME = "st_CalculateIntersectionCurveFreeEdgeCase";
const char* const BACKWARD_NAME = "st_CheckExistingEdge4AnothetIntersectionCurve";

// Accepts an item without a curve, so callers can free first and assign afterwards without a test
// of their own.
void st_FreeCurve(NW_CURVE** ppz)
{
    if (*ppz != nullptr)
        nwFreNbs(ppz);
}

// Leaves the item with a start vertex but no intersection curve. The curve is freed first, so even
// a failed vertex lookup leaves no outdated curve behind.
int st_SetDegenerateIntersectionCurve(AX_INT_TRY_POS* pzItem, AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("st_SetDegenerateIntersectionCurve", RC_EXCEPTION, [&] {
        st_FreeCurve(&pzItem->pzIntCurve);
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        pzItem->pzStartVertex = pzStart;
        return 0;
    });
}

// Exactly two of the vertex's edges have a face.
int st_IsVertexWithTwoConnectableEdges(AX_ELEMENT* pzVertex, int* pbIsVtxWithConnectableEdges)
{
    return KXU_GUARD_RC("st_IsVertexWithTwoConnectableEdges", RC_EXCEPTION, [&] {
        if (pbIsVtxWithConnectableEdges == nullptr)
            AX_RAISE("pbIsVtxWithConnectableEdges");
        *pbIsVtxWithConnectableEdges = 0;
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        if (ax_gtegvx(pzVertex, &n, &ap) != 0)
            AX_RAISE("ax_gtegvx");
        int nWithFace = 0;
        for (AX_ELEMENT* pzEdge : st_Take(n, ap)) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // Only the count matters here; the call takes over the array and its result is dropped
            // at once.
            st_Take(nFace, apzFace);
            // A vertex with three edges, one of them without a face, counts 2 and gives 1; with
            // faces on all three it counts 3 and gives 0.
            if (nFace > 0)
                ++nWithFace;
        }
        *pbIsVtxWithConnectableEdges = nWithFace == 2 ? 1 : 0;
        return 0;
    });
}

// The boundary edge of the current related face that leaves the start
// vertex backwards towards the previous related face: its curve, turned to
// leave the vertex, becomes the item's backward curve.
int st_CheckExistingEdge4AnothetIntersectionCurve(const double adTole[3], const double* adDir, AX_INT_TRY_POS* apzItem,
                                                  int iPrev, int iCur, int* pbFound)
{
    *pbFound = 0;
    AX_INT_TRY_POS& Q = apzItem[iCur];
    const AX_INT_TRY_POS& P = apzItem[iPrev];
    AX_ELEMENT* pzE = nullptr;
    if (ax_GetUvcNextInEdge(Q.pzKeyUvc, &pzE) != 0 || pzE == nullptr)
        return ax_Fail(BACKWARD_NAME, 11, "ax_GetUvcNextInEdge");
    int iDirE = 0, iDirKey = 0;
    if (ax_getdir(pzE, &iDirE) != 0)
        return ax_Fail(BACKWARD_NAME, 12, "ax_getdir");
    if (ax_getdir(Q.pzKeyUvc, &iDirKey) != 0)
        return ax_Fail(BACKWARD_NAME, 13, "ax_getdir");
    AX_ELEMENT* pzW = nullptr;
    // Finds the neighbour at the key's start. If the key runs from A to B, a partner with the same
    // direction also starts at A, so the previous uv-curve in its loop meets A; a partner with the
    // opposite direction ends at A, so the next one does.
    if (iDirE == iDirKey) {
        if (ax_GetUvcPrevInLoop(pzE, &pzW) != 0 || pzW == nullptr)
            return ax_Fail(BACKWARD_NAME, 14, "ax_GetUvcPrevInLoop");
    } else if (ax_GetUvcNextInLoop(pzE, &pzW) != 0 || pzW == nullptr) {
        return ax_Fail(BACKWARD_NAME, 15, "ax_GetUvcNextInLoop");
    }
    AX_ELEMENT *pzPrevFace = nullptr, *pzWFace = nullptr;
    if (ax_GetRelatedFaceFromWorkUvc(P.pzKeyUvc, &pzPrevFace, nullptr) != 0)
        return ax_Fail(BACKWARD_NAME, 21, "ax_GetRelatedFaceFromWorkUvc");
    const int iRc = ax_GetRelatedFaceFromWorkUvc(pzW, &pzWFace, nullptr);
    if (iRc > 0)
        return ax_Fail(BACKWARD_NAME, 22, "ax_GetRelatedFaceFromWorkUvc");
    // A negative code is an ordinary answer and no failure: the error stack is cleared, and with
    // no face the search ends as not found.
    if (iRc < 0) {
        erClear();
        pzWFace = nullptr;
    }
    if (pzWFace == nullptr || pzWFace != pzPrevFace)
        return 0;

    AX_ELEMENT *pzG = nullptr, *pzGStart = nullptr, *pzGEnd = nullptr;
    if (ax_GetUvcEdge(pzW, &pzG) != 0 || pzG == nullptr)
        return ax_Fail(BACKWARD_NAME, 31, "ax_GetUvcEdge");
    if (ax_GetEdgeStartVertex(pzG, &pzGStart) != 0)
        return ax_Fail(BACKWARD_NAME, 32, "ax_GetEdgeStartVertex");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzG, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(BACKWARD_NAME, 33, "ax_GetEdgeGeometryPtr");
    const bool bFromStart = Q.pzStartVertex != nullptr && Q.pzStartVertex == pzGStart;
    double adP0[3], adP1[3], adD0[3] = {0, 0, 0}, adD1[3] = {0, 0, 0};
    if (gm_GetNbcTerminals(adTole, pzCurve, 1, adP0, adP1, adD0, adD1) != 0)
        return ax_Fail(BACKWARD_NAME, bFromStart ? 34 : 35, "gm_GetNbcTerminals");
    double T[3];
    // T is the tangent leaving the start vertex. At the end of a curve the tangent points into the
    // vertex and is negated: (1, 0, 0) becomes (-1, 0, 0).
    for (int k = 0; k < 3; ++k)
        T[k] = bFromStart ? adD0[k] : -adD1[k];
    // The edge must leave within 90 degrees of adDir. T = (-1, 0, 0) and adDir = (-0.6, 0.8, 0)
    // give 0.6 and pass, while a perpendicular edge gives 0 and is turned down.
    if (adDir == nullptr || hxVecDot(T, adDir) <= 0)
        return 0;
    // pzGEnd becomes the vertex at the other end of the edge, seen from the start vertex.
    if (bFromStart) {
        if (ax_GetEdgeEndVertex(pzG, &pzGEnd) != 0)
            return ax_Fail(BACKWARD_NAME, 51, "ax_GetEdgeEndVertex");
    } else {
        pzGEnd = pzGStart;
    }
    int bTwo = 0;
    // If exactly two edges with faces meet at the far vertex, the edge is not used and the caller
    // traces a curve instead. A failed count is only a warning, after which the edge is still
    // taken.
    if (st_IsVertexWithTwoConnectableEdges(pzGEnd, &bTwo) != 0)
        ax_Warn(BACKWARD_NAME, 0, "st_IsVertexWithTwoConnectableEdges");
    else if (bTwo != 0)
        return 0;
    NW_CURVE* pzCopy = nullptr;
    // The item frees its backward curve later, so it needs its own copy and not the edge's curve.
    // Reversing it where the edge does not begin at the start vertex makes the copy run the way T
    // points.
    if (bFromStart) {
        if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(BACKWARD_NAME, 41, "nwCpyNbs");
    } else if (nwRevNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr) {
        return ax_Fail(BACKWARD_NAME, 42, "nwRevNbs");
    }
    // Comes after the copy has succeeded, so that a failed copy leaves the item's old backward
    // curve in place.
    st_FreeCurve(&Q.pzBackCurve);
    Q.pzBackCurve = pzCopy;
    *pbFound = 1;
    return 0;
}

// The faces of the key uv-curve and their surfaces.
int st_FacesAndSurfaces(const AX_INT_TRY_POS& Q, AX_ELEMENT* apzFace[2], NF_SURFACE* apzSurf[2])
{
    if (ax_Get2FacesFromKeyUvc(Q.pzKeyUvc, apzFace) != 0 || apzFace[0] == nullptr || apzFace[1] == nullptr)
        return ax_Fail(FREE_EDGE_NAME, 11, "ax_Get2FacesFromKeyUvc");
    for (int i = 0; i < 2; ++i)
        if (ax_GetFaceSurfGeometryPtr(apzFace[i], &apzSurf[i]) != 0 || apzSurf[i] == nullptr)
            return ax_Fail(FREE_EDGE_NAME, 12, "ax_GetFaceSurfGeometryPtr");
    return 0;
}

int st_CalculateIntersectionCurveFreeEdgeCase(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur,
                                              int iNext)
{
    if (apzItem == nullptr)
        return ax_Fail(FREE_EDGE_NAME, 1, "NULL pointer");
    double dMinLength = 0;
    if (ax_GetTolByIndex(5, &dMinLength) != 0)
        return ax_Fail(FREE_EDGE_NAME, 2, "ax_GetTolByIndex");
    AX_INT_TRY_POS& Q = apzItem[iCur];
    // Set before the searches, because the backward check compares the edge's start vertex with
    // this one.
    if (ax_GetUvcInfoInLoop(Q.pzKeyUvc, nullptr, nullptr, &Q.pzStartVertex, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(FREE_EDGE_NAME, 3, "ax_GetUvcInfoInLoop");
    int bExisting = 0;
    if (ax_CheckExistingEdge4Intersection(adTole, dMinLength, apzItem, iPrev, iCur, iNext, &bExisting) != 0)
        return ax_Fail(FREE_EDGE_NAME, 4, "ax_CheckExistingEdge4Intersection");

    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
    double adStart[3] = {0, 0, 0}, adDir[3] = {0, 0, 0}, adUv[4] = {0, 0, 0, 0};
    // With an existing edge the curve is already in Q.pzIntCurve, so start point and direction are
    // read from its beginning. Faces and surfaces are not looked up until a backward trace turns
    // out to need them.
    if (bExisting != 0) {
        double adEnd[3], adD0[3] = {0, 0, 0}, adD1[3];
        if (gm_GetNbcTerminals(adTole, Q.pzIntCurve, 1, adStart, adEnd, adD0, adD1) != 0)
            return ax_Fail(FREE_EDGE_NAME, 5, "gm_GetNbcTerminals");
        // A tangent that cannot be made unit length is used as it is.
        if (hxVecUnt(adTole[1], adD0, adDir) != 0)
            for (int k = 0; k < 3; ++k)
                adDir[k] = adD0[k];
    } else {
        if (const int iRc = st_FacesAndSurfaces(Q, apzFace, apzSurf))
            return iRc;
        AX_ELEMENT* pzVertex = nullptr;
        int bSet = 0;
        if (st_GetStartingPointAndDirection(adTole, ONE_DEGREE, &Q, apzFace, apzSurf, &pzVertex, adStart, &bSet, adDir,
                                            adUv) != 0)
            return ax_Fail(FREE_EDGE_NAME, 13, "st_GetStartingPointAndDirection");
        // The trace sets its output to null at the start, so the old curve has to be freed before
        // the call or it would be lost.
        st_FreeCurve(&Q.pzIntCurve);
        // Success with a null curve is accepted: the item then has no forward curve, but the
        // backward search still goes ahead from adStart.
        if (ax_CalculateSSICurveFromPointAndVector(adTole, dMinLength, ONE_DEGREE, apzSurf, adStart, adDir, adUv,
                                                   &Q.pzIntCurve) != 0)
            return ax_Fail(FREE_EDGE_NAME, 21, "ax_CalculateSSICurveFromPointAndVector");
    }

    // Backwards: an edge that already leaves the vertex that way, else a trace.
    const double adBack[3] = {-adDir[0], -adDir[1], -adDir[2]};
    int bBackEdge = 0;
    if (st_CheckExistingEdge4AnothetIntersectionCurve(adTole, adBack, apzItem, iPrev, iCur, &bBackEdge) != 0)
        return ax_Fail(FREE_EDGE_NAME, 22, BACKWARD_NAME);
    // The check has already stored the edge's copy in pzBackCurve, so no trace is needed.
    if (bBackEdge != 0)
        return 0;
    // Makes up for the lookup skipped above. Only adUv is wanted: the point and direction already
    // come from the edge's curve, so null is passed for the point and the new direction is
    // ignored. If the full search fails, the simpler one for the parameters alone is enough.
    if (bExisting != 0) {
        if (const int iRc = st_FacesAndSurfaces(Q, apzFace, apzSurf))
            return iRc;
        AX_ELEMENT* pzVertex = nullptr;
        int bSet = 0;
        double adIgnored[3];
        if (st_GetStartingPointAndDirection(adTole, ONE_DEGREE, &Q, apzFace, apzSurf, &pzVertex, nullptr, &bSet,
                                            adIgnored, adUv) != 0) {
            ax_Warn(FREE_EDGE_NAME, 0, "st_GetStartingPointAndDirection");
            if (st_GetStartingParameter(&Q, apzFace, adUv) != 0)
                return ax_Fail(FREE_EDGE_NAME, 21, "st_GetStartingUVParam");
        }
    }
    st_FreeCurve(&Q.pzBackCurve);
    // A failure here is only a warning, unlike in the forward trace: the item keeps its forward
    // result and has no backward curve.
    if (ax_CalculateSSICurveFromPointAndVector(adTole, dMinLength, ONE_DEGREE, apzSurf, adStart, adBack, adUv,
                                               &Q.pzBackCurve) != 0) {
        st_FreeCurve(&Q.pzBackCurve);
        ax_Warn(FREE_EDGE_NAME, 0, "ax_CalculateSSICurveFromPointAndVector");
    }
    return 0;
}

// Whether a work uv-curve relates to the face; a failed query is no.
bool st_RelatesTo(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pz = nullptr;
    // The error stack is cleared for a null uv-curve and a failed query alike, so that a plain no
    // does not show up later as an error.
    if (pzUvc == nullptr || ax_GetRelatedFaceFromWorkUvc(pzUvc, &pz, nullptr) != 0) {
        erClear();
        return false;
    }
    return pz != nullptr && pz == pzFace;
}

} // namespace

int ax_CalculateIntersectionCurve2(const double adTole[3], AX_INT_TRY_POS* apzItem, AX_ELEMENT* pzFace, int nItem,
                                   int iPrev, int iCur, int iNext)
{
    static const char* const acName = "ax_CalculateIntersectionCurve2";
    if (adTole == nullptr || apzItem == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_INT_TRY_POS& Q = apzItem[iCur];
    const AX_INT_TRY_POS& P = apzItem[iPrev];
    if (pzFace != nullptr && nItem > 0) {
        // Steps back around the ring of items: with nItem = 4, iPrev = 0 gives 3 and iPrev = 2
        // gives 1.
        const int iBeforePrev = iPrev == 0 ? nItem - 1 : iPrev - 1;
        // The position becomes degenerate only if none of four key uv-curves relates to the face:
        // its own, the two before it and the next one. One match is enough to go on to the
        // calculation.
        if (!st_RelatesTo(Q.pzKeyUvc, pzFace) && !st_RelatesTo(P.pzKeyUvc, pzFace) &&
            !st_RelatesTo(apzItem[iBeforePrev].pzKeyUvc, pzFace) && !st_RelatesTo(apzItem[iNext].pzKeyUvc, pzFace)) {
            if (st_SetDegenerateIntersectionCurve(&Q, Q.pzKeyUvc) != 0)
                return ax_Fail(acName, 3, "st_SetDegenerateIntersectionCurve");
            return 0;
        }
    }
    if (Q.fTrimType > 1)
        return ax_Fail(acName, 1, "Illegal fTrimType value");
    // With fTryPos set and fTrimType 0 the second WF case runs. A nonzero fTrimType leads to the
    // free edge case if fTryPos is set or the previous item has a nonzero fTrimType too. The
    // remaining combinations, such as both flags 0, go to the plain WF case. All three report 12,
    // so the function name in the message tells them apart.
    if (Q.fTryPos != 0 && Q.fTrimType == 0) {
        if (st_CalculateIntersectionCurveWFCase2(adTole, apzItem, iPrev, iCur) != 0)
            return ax_Fail(acName, 12, "st_CalculateIntersectionCurveWFCase2");
    } else if (Q.fTrimType != 0 && (Q.fTryPos != 0 || P.fTrimType != 0)) {
        if (st_CalculateIntersectionCurveFreeEdgeCase(adTole, apzItem, iPrev, iCur, iNext) != 0)
            return ax_Fail(acName, 12, FREE_EDGE_NAME);
    } else if (st_CalculateIntersectionCurveWFCase(adTole, apzItem, iPrev, iCur) != 0) {
        return ax_Fail(acName, 12, "st_CalculateIntersectionCurveWFCase");
    }
    return 0;
}

int ax_CalculateIntersectionCurve(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur, int iNext)
{
    // The null face and the count of -1 switch the face filter off, so no position is made
    // degenerate by it.
    return ax_CalculateIntersectionCurve2(adTole, apzItem, nullptr, -1, iPrev, iCur, iNext);
}
