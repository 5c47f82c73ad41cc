/*
 * Gives a try position's intersection curve its ends from the edges of the positions before and
 * after it, then has the edge created from that curve. Each neighbour is searched separately by
 * one helper, and a hit writes parameter, gap, known flag and rank into the item.
 * ax_CreateEdge4IntersectionCurve runs last because it works from the item those searches have
 * filled in.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_RecoverAmbiguousCase.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/zb/er_stack.h"

namespace {

// Where the item's curve meets the neighbour's edge: false when the
// neighbour has no cut edge or the search fails (the stack cleared).
bool st_MeetNeighbourEdge(const double adTole[3], const AX_INT_TRY_POS* pzNeighbour, NW_CURVE* pzCurve,
                          int iCode, double* pdParam, double* pdGap)
{
    if (pzNeighbour == nullptr || pzNeighbour->pzEdge == nullptr || pzCurve == nullptr ||
        (pzNeighbour->iCutState != AX_TRY_CUT_AT_START && pzNeighbour->iCutState != AX_TRY_CUT_AT_END))
        return false;
    NW_CURVE* pzEdgeCurve = nullptr;
    // A neighbour marked as cut whose edge yields no curve is an error, raised under the caller's
    // code (11 or 12), unlike a failed search, which only returns false.
    if (ax_GetEdgeGeometryPtr(pzNeighbour->pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
        KTP_RAISE(iCode, "ax_GetEdgeGeometryPtr");
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    IT_CC_RESULT zRes;
    itInitCCResult(&zRes);
    // The item's curve goes in first, so t1 is the parameter on it and can be stored as its start
    // or end.
    if (itCrvCrv(&zTol, 0.0, 0, pzCurve, pzEdgeCurve, &zRes) != 0) {
        erClear();
        return false;
    }
    *pdParam = zRes.t1;
    *pdGap = zRes.dist;
    return true;
}

} // namespace

int ax_RecoverAmbiguousCase2(const double adTole[3], double dTol, int bCut, AX_INT_TRY_POS* pzPrev,
                             AX_INT_TRY_POS* pzItem, AX_INT_TRY_POS* pzNext)
{
    return KTP_STEP_GUARD("ax_RecoverAmbiguousCase2", [&] {
        if (pzItem == nullptr || adTole == nullptr)
            KTP_RAISE(1, "NULL pointer");
        double t = 0, dGap = 0;
        // With a cut previous position and a null next one, only the start fields change and the
        // end keeps what it had.
        if (st_MeetNeighbourEdge(adTole, pzPrev, pzItem->pzIntCurve, 11, &t, &dGap)) {
            pzItem->dStartParam = t;
            pzItem->dStartGap = dGap;
            pzItem->fStartKnown = 1;
            pzItem->iStartRank = 1;
        }
        if (st_MeetNeighbourEdge(adTole, pzNext, pzItem->pzIntCurve, 12, &t, &dGap)) {
            pzItem->dEndParam = t;
            pzItem->dEndGap = dGap;
            pzItem->fEndKnown = 1;
            pzItem->iEndRank = 1;
        }
        if (ax_CreateEdge4IntersectionCurve(adTole, dTol, bCut, pzItem, 0) != 0)
            KTP_RAISE(13, "ax_CreateEdge4IntersectionCurve");
        return 0;
    });
}

int ax_RecoverAmbiguousCase(const double adTole[3], double dTol, AX_INT_TRY_POS* pzPrev, AX_INT_TRY_POS* pzItem,
                            AX_INT_TRY_POS* pzNext)
{
    return ax_RecoverAmbiguousCase2(adTole, dTol, 0, pzPrev, pzItem, pzNext);
}
