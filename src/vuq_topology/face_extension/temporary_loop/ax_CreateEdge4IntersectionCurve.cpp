/*
 * Turns the intersection curve of a try position into an edge of the body. A cut parameter is
 * chosen from the meeting points known for the curve, the part from the curve's start to that
 * parameter is kept, and this piece is shortened again where it first meets an edge of the two
 * faces beside the key uv-curve. Only then are the end vertex, curve element and edge created, so
 * they fit the final piece. The try position carries both the input and the results: edge, end
 * vertex, cut state, trimming edge and cut side. Ending without an edge is a normal outcome with
 * return value 0.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_topology/edge_sequence/ax_Get2FacesFromKeyUvc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_CreateEdge4IntersectionCurve";
const char* const TRIM_NAME = "ax_TrimIntersectionCurveByRelatedFace";
const int RC_EXCEPTION = 99;

using grh::CurveHolder;

ZB_TOL st_ZbTol(const double adTole[3]) { return ZB_TOL{adTole[0], adTole[1], adTole[2]}; }

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The edges of a loop in loop order.
std::vector<AX_ELEMENT*> st_LoopEdges(AX_ELEMENT* pzLoop)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetLoopAllEdge(pzLoop, &n, &ap) != 0)
        AX_RAISE("ax_GetLoopAllEdge");
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + std::max(n, 0));
    // The vector holds its own copy of the pointers, so the array can be freed here; a null array
    // or a negative count gives an empty vector.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Whether the curve from its start to tCurve and the edge curve from the
// shared vertex to tEdge (bFromEdgeStart: the vertex is the edge's start)
// coincide: then the crossing is the end of a common run, not a crossing.
int st_CheckDuplicateRange(const double adTole[3], double dTol, NW_CURVE* pzCurve, double tCurve,
                           NW_CURVE* pzEdgeCurve, double tEdge, bool bFromEdgeStart, bool* pbDuplicate)
{
    return KXU_GUARD_RC("st_CheckDuplicateRange", RC_EXCEPTION, [&] {
        *pbDuplicate = false;
        const ZB_TOL zTol = st_ZbTol(adTole);
        double c0 = 0, c1 = 0, e0 = 0, e1 = 0;
        if (gm_GetCurveParamRange(pzCurve, &c0, &c1) != 0 || gm_GetCurveParamRange(pzEdgeCurve, &e0, &e1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // The edge piece must lie between the shared vertex and the crossing. For an edge range of
        // 0 to 1 and a crossing at 0.4 that is 0 to 0.4 when the vertex is the edge's start, and
        // 0.4 to 1 when it is the end.
        const double a = bFromEdgeStart ? e0 : tEdge, b = bFromEdgeStart ? tEdge : e1;
        // Pieces no longer than the parameter tolerance cannot be compared; the result stays false
        // and the caller keeps the crossing.
        if (tCurve - c0 <= adTole[1] || b - a <= adTole[1])
            return 0;
        CurveHolder zPiece, zEdgePiece;
        if (nwTrmNbs(&zTol, c0, std::min(tCurve, c1), pzCurve, &zPiece.p) != 0 ||
            nwTrmNbs(&zTol, a, b, pzEdgeCurve, &zEdgePiece.p) != 0)
            AX_RAISE("nwTrmNbs");
        int bDup = 0;
        if (gm_CheckDuplicateNbs(adTole, dTol, zPiece.p, zEdgePiece.p, &bDup) != 0)
            AX_RAISE("gm_CheckDuplicateNbs");
        *pbDuplicate = bDup != 0;
        return 0;
    });
}

// The crossing of the curve with the edges of the face's first loop that
// has the smallest curve parameter: *ppzEdge null when there is none.
// Crossings within dTol of the curve's start are the start itself; an
// edge from the start vertex that runs along the curve does not cross it.
int st_CheckIntersectionBetweenIntCrvAndFace(const double adTole[3], double dTol, NW_CURVE* pzCurve,
                                             AX_ELEMENT* pzFace, AX_ELEMENT* pzStartVertex, AX_ELEMENT** ppzEdge,
                                             double* pdEdgeParam, double* pdCurveParam)
{
    return KXU_GUARD_RC("st_CheckIntersectionBetweenIntCrvAndFace", RC_EXCEPTION, [&] {
        *ppzEdge = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        const std::vector<AX_ELEMENT*> vEdge = st_LoopEdges(pzLoop);
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (gm_GetNbcTerminals(adTole, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const ZB_TOL zTol = st_ZbTol(adTole);
        // One search is made per edge, so an edge contributes at most one meeting point.
        for (AX_ELEMENT* pzEdge : vEdge) {
            int bDegen = 0;
            if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
                AX_RAISE("ax_IsEdgeDegenCurve");
            if (bDegen != 0)
                continue;
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            IT_CC_RESULT zRes;
            itInitCCResult(&zRes);
            double adP1[3], adP2[3], t1 = 0, t2 = 0, dDist = 0;
            // itCCstatpt supplies the starting parameters that itCCbisrch refines. The edge curve
            // goes in first, so t1 and pnt1 belong to the edge, t2 and pnt2 to the intersection
            // curve. A search that fails counts as no crossing: its error is cleared and the next
            // edge is tried.
            if (itCCstatpt(&zTol, pzEdgeCurve, pzCurve, adP1, adP2, &t1, &t2, &dDist) != 0 ||
                itCCbisrch(&zTol, pzEdgeCurve, pzCurve, t1, t2, &zRes) != 0) {
                erClear();
                continue;
            }
            // The search reports the closest approach it found, which is a crossing only below
            // dTol. The curve begins on the face's boundary, so meetings at its start have to be
            // dropped or they would win as the smallest parameter.
            if (!(zRes.dist < dTol) || st_Distance(zRes.pnt2, adStart) < dTol)
                continue;
            AX_ELEMENT *pzEdgeStart = nullptr, *pzEdgeEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzEdgeStart, &pzEdgeEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // Only an edge that touches the start vertex can share a run with the curve from its
            // beginning, so the costlier comparison is limited to those.
            if (pzStartVertex != nullptr && (pzStartVertex == pzEdgeStart || pzStartVertex == pzEdgeEnd)) {
                bool bDuplicate = false;
                if (st_CheckDuplicateRange(adTole, dTol, pzCurve, zRes.t2, pzEdgeCurve, zRes.t1,
                                           pzStartVertex == pzEdgeStart, &bDuplicate) != 0)
                    AX_RAISE("st_CheckDuplicateRange");
                if (bDuplicate)
                    continue;
            }
            // The parameter is read only once an edge has been recorded, so the caller's initial
            // value plays no part. On equal parameters the earlier edge in the loop stays.
            if (*ppzEdge == nullptr || zRes.t2 < *pdCurveParam) {
                *ppzEdge = pzEdge;
                *pdEdgeParam = zRes.t1;
                *pdCurveParam = zRes.t2;
            }
        }
        return 0;
    });
}

// The curve cut at its first crossing with the edges of the two faces of
// the key uv-curve.
int ax_TrimIntersectionCurveByRelatedFace(const double adTole[3], double dTol, AX_INT_TRY_POS* pzItem,
                                          CurveHolder* pzCurve)
{
    return KTP_STEP_GUARD(TRIM_NAME, [&] {
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        if (ax_Get2FacesFromKeyUvc(pzItem->pzKeyUvc, apzFace) != 0)
            KTP_RAISE(11, "ax_Get2FacesFromKeyUvc");
        AX_ELEMENT* pzTrim = nullptr;
        double tCurve = 0;
        int iFace = -1;
        for (int i = 0; i < 2; ++i) {
            // A side without a face has no edges to cut the curve.
            if (apzFace[i] == nullptr)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            double tEdge = 0, t = 0;
            if (st_CheckIntersectionBetweenIntCrvAndFace(adTole, dTol, pzCurve->p, apzFace[i],
                                                         pzItem->pzStartVertex, &pzEdge, &tEdge, &t) != 0)
                KTP_RAISE(12, "st_CheckIntersectionBetweenIntCrvAndFace");
            // The earlier crossing of the two faces wins: with 0.6 on the first face and 0.4 on
            // the second, the curve is cut at 0.4 and iFace becomes 1. On a tie the first face
            // keeps it.
            if (pzEdge != nullptr && (pzTrim == nullptr || t < tCurve)) {
                pzTrim = pzEdge;
                tCurve = t;
                iFace = i;
            }
        }
        if (pzTrim == nullptr)
            return 0;
        // Recorded for both outcomes below, whereas iCutSide is written only when the curve is
        // really split.
        pzItem->pzTrimEdge = pzTrim;
        double adCross[3] = {0, 0, 0}, adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (ax_gtptvc(adTole, 0, tCurve, pzCurve->p, adCross, nullptr, nullptr) != 0)
            KTP_RAISE(31, "ax_gtptvc");
        if (gm_GetNbcTerminals(adTole, pzCurve->p, 0, adStart, adEnd, nullptr, nullptr) != 0)
            KTP_RAISE(32, "gm_GetNbcTerminals");
        // Splitting this close to the end would leave a remainder no longer than the tolerance, so
        // the curve is split only when the crossing is farther than dTol from its end.
        if (st_Distance(adCross, adEnd) > dTol) {
            const ZB_TOL zTol = st_ZbTol(adTole);
            CurveHolder zFirst, zSecond;
            if (nwBrkNb3(&zTol, tCurve, pzCurve->p, &zFirst.p, &zSecond.p) != 0 || zFirst.p == nullptr)
                KTP_RAISE(33, "nwBrkNb3");
            pzCurve->Take(zFirst);
            pzItem->iCutSide = iFace == 0 ? AX_TRY_CUT_SIDE_FIRST : AX_TRY_CUT_SIDE_SECOND;
        } else {
            // Close enough to the end: the end moves, the curve keeps its kind.
            CurveHolder zMoved;
            if (ax_ftcvvx(adTole, pzCurve->p, nullptr, adCross, &zMoved.p) != 0 || zMoved.p == nullptr)
                KTP_RAISE(34, "ax_ftcvvx");
            pzCurve->Take(zMoved);
        }
        return 0;
    });
}

// Says which meeting point supplies the cut parameter, not which part of the curve survives: the
// kept piece runs from the curve's start in either case.
enum class Terminal { NONE, START, END };

// The terminal the cut takes from the known meeting points, and whether
// the choice is a tie of equal ranks.
Terminal st_ChooseTerminal(const AX_INT_TRY_POS& z, bool* pbAmbiguous)
{
    *pbAmbiguous = false;
    const bool bStart = z.fStartKnown != 0, bEnd = z.fEndKnown != 0;
    // The smaller parameter is the nearer one: 0.3 for the start and 0.7 for the end gives START.
    // Equal parameters give END.
    const Terminal eNearer = z.dEndParam > z.dStartParam ? Terminal::START : Terminal::END;
    if (bStart && !bEnd)
        return Terminal::START;
    if (!bStart && bEnd)
        return Terminal::END;
    if (!bStart && !bEnd)
        return Terminal::NONE;
    // Rank 0 goes before positive ranks, and two zeros are settled by the nearer point without
    // being called ambiguous. Otherwise the lower rank wins, so 1 against 2 gives START, while 2
    // against 2 takes the nearer point and reports a tie.
    if (z.iStartRank == 0)
        return z.iEndRank > 0 ? Terminal::START : eNearer;
    if (z.iEndRank == 0)
        return Terminal::END;
    if (z.iStartRank != z.iEndRank)
        return z.iStartRank < z.iEndRank ? Terminal::START : Terminal::END;
    *pbAmbiguous = true;
    return eNearer;
}

} // namespace

// Chooses the cut, checks that the piece is long enough, cuts it, and then creates the elements. A
// nonzero bCut makes the function give up where it would otherwise accept a distant meeting point
// or cap the parameter. A nonzero bDefer hands an unresolved tie back to the caller instead of
// settling it here.
int ax_CreateEdge4IntersectionCurve(const double adTole[3], double dTol, int bCut, AX_INT_TRY_POS* pzItem,
                                    int bDefer)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pzItem == nullptr || adTole == nullptr)
            KTP_RAISE(1, "NULL pointer");
        double dShort = 0;
        if (ax_GetTolByIndex(5, &dShort) != 0)
            KTP_RAISE(2, "ax_GetTolByIndex");
        NW_CURVE* pzCurve = pzItem->pzIntCurve;
        // Clears both results, including an end vertex the caller had set, so that a null pzEdge
        // reliably means no edge. The cut state is left as it stands at that moment.
        const auto NoEdge = [&] {
            pzItem->pzEdge = nullptr;
            pzItem->pzEndVertex = nullptr;
            return 0;
        };
        if (pzCurve == nullptr)
            return NoEdge();

        bool bAmbiguous = false;
        Terminal eSide = st_ChooseTerminal(*pzItem, &bAmbiguous);
        // With bCut a meeting point too far from the neighbour's curve
        // leaves nothing to cut.
        const auto ParamOf = [&](Terminal e) {
            // A parameter of 0 makes the range from the curve's start empty when the curve is
            // parametrized from 0, and the length test then rejects it.
            if (e == Terminal::START)
                return bCut != 0 && pzItem->dStartGap > dTol ? 0.0 : pzItem->dStartParam;
            return bCut != 0 && pzItem->dEndGap > dTol ? 0.0 : pzItem->dEndParam;
        };
        const auto StateOf = [](Terminal e) {
            return e == Terminal::START ? AX_TRY_CUT_AT_START
                                        : e == Terminal::END ? AX_TRY_CUT_AT_END : AX_TRY_CUT_NONE;
        };
        double P = 0;
        // With no meeting point known the cut falls on the curve's own start, so the length test
        // finds an empty range and no edge is made.
        if (eSide == Terminal::NONE) {
            if (ac_GetNbcStartParam(pzCurve, &P) != 0)
                KTP_RAISE(21, "ac_GetNbcStartParam");
        } else {
            P = ParamOf(eSide);
        }
        pzItem->iCutState = StateOf(eSide);

        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            KTP_RAISE(22, "gm_GetCurveParamRange");
        // An empty or reversed range is short without asking.
        const auto IsShort = [&](double a, double b, int iCode) {
            // A meeting point may lie beyond the curve's end; with t1 = 1 and b = 1.2 the length
            // is measured up to 1.
            b = std::min(b, t1);
            if (!(b - a > adTole[1]))
                return true;
            int bShort = 0;
            if (gm_IsShortCurve(adTole, dShort, pzCurve, 0, a, b, &bShort, nullptr, nullptr) != 0)
                KTP_RAISE(iCode, "gm_IsShortCurve");
            return bShort != 0;
        };
        bool bShort = IsShort(t0, P, 23);

        if (bShort && bAmbiguous) {
            // Deferring leaves pzEndVertex untouched, unlike NoEdge, and marks the item so that
            // the tie can be told from a plain lack of an edge.
            if (bDefer != 0) {
                pzItem->iCutState = AX_TRY_CUT_AMBIGUOUS;
                pzItem->pzEdge = nullptr;
                return 0;
            }
            const Terminal eOther = eSide == Terminal::START ? Terminal::END : Terminal::START;
            const double dOther = ParamOf(eOther);
            // The other meeting point is taken only if enough curve remains beyond it. State and
            // parameter change together, and the length test is repeated because it was made for
            // the first choice.
            if (!IsShort(dOther, t1, 24)) {
                eSide = eOther;
                pzItem->iCutState = StateOf(eSide);
                P = dOther;
                bShort = IsShort(t0, P, 24);
            }
        }
        // With P = 0.8 and a limit of 0.5, a nonzero bCut yields no edge, while zero cuts at 0.5.
        // The capped range is shorter, so its length has to be tested again.
        if (P > pzItem->dParamLimit) {
            if (bCut != 0)
                return NoEdge();
            P = pzItem->dParamLimit;
            bShort = IsShort(t0, P, 24);
        }
        if (bShort)
            return NoEdge();

        P = std::min(P, t1);
        CurveHolder zPiece;
        // A cut at or past the end keeps the whole curve. It is copied because the later trimming
        // replaces the piece, and pzIntCurve must stay intact.
        if (P >= t1) {
            if (nwCpyNbs(pzCurve, &zPiece.p) != 0 || zPiece.p == nullptr)
                KTP_RAISE(25, "nwCpyNbs");
        } else {
            const ZB_TOL zTol = st_ZbTol(adTole);
            int iDegenerate = 0;
            CurveHolder zSecond;
            const int iRc = nwBrkNb4(&zTol, P, pzCurve, &iDegenerate, &zPiece.p, &zSecond.p);
            // Return value -1 is not treated as an error: with the degenerate flag at 1 there is
            // no usable piece, otherwise the uncut curve is used. The reset discards whatever the
            // split may have left in the holder before the copy is stored.
            if (iRc == -1) {
                if (iDegenerate == 1)
                    return NoEdge();
                zPiece.Reset();
                if (nwCpyNbs(pzCurve, &zPiece.p) != 0 || zPiece.p == nullptr)
                    KTP_RAISE(28, "nwCpyNbs");
            } else if (iRc != 0 || zPiece.p == nullptr) {
                KTP_RAISE(26, "nwBrkNb4");
            }
        }
        if (ax_TrimIntersectionCurveByRelatedFace(adTole, dTol, pzItem, &zPiece) != 0)
            KTP_RAISE(27, "ax_TrimIntersectionCurveByRelatedFace");

        // An end vertex already present is reused. A new one is placed at the end of the trimmed
        // piece, which is why this has to follow the face trimming; its id is one above the
        // highest in use.
        if (pzItem->pzEndVertex == nullptr) {
            double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
            if (gm_GetNbcTerminals(adTole, zPiece.p, 0, adStart, adEnd, nullptr, nullptr) != 0)
                KTP_RAISE(31, "gm_GetNbcTerminals");
            int iMax = 0;
            if (ax_mxvxid2(&iMax) != 0)
                KTP_RAISE(32, "ax_mxvxid2");
            if (ax_addvtx(iMax + 1, 0, 1, 1, 0, -1, adEnd, &pzItem->pzEndVertex) != 0 ||
                pzItem->pzEndVertex == nullptr)
                KTP_RAISE(33, "ax_addvtx");
        }
        // The id first, so that no curve element is left without its edge.
        int iMaxEdge = 0;
        if (ax_mxegid2(&iMaxEdge) != 0)
            KTP_RAISE(42, "ax_mxegid2");
        AX_ELEMENT* pzCurveElement = nullptr;
        if (ax_crecrv(0, 1, 1, -1, 0, 0, 0, zPiece.p, &pzCurveElement) != 0 || pzCurveElement == nullptr)
            KTP_RAISE(41, "ax_crecrv");
        pzItem->pzEdge = nullptr;
        // Without an edge the new curve element would be left over, so it is deleted again. An
        // error from that deletion is cleared, leaving code 43 as the one reported.
        if (ax_creedg(iMaxEdge + 1, pzCurveElement, &pzItem->pzEdge) != 0 || pzItem->pzEdge == nullptr) {
            pzItem->pzEdge = nullptr;
            if (ax_delcrv(&pzCurveElement) != 0)
                erClear();
            KTP_RAISE(43, "ax_creedg");
        }
        // The piece begins where the intersection curve does, so the start vertex goes first and
        // the edge runs along its curve.
        if (ax_AttachVertexToEdge(pzItem->pzEdge, pzItem->pzStartVertex, pzItem->pzEndVertex) != 0)
            KTP_RAISE(44, "ax_AttachVertexToEdge");
        return 0;
    });
}
