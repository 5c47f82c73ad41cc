/*
 * Finds edges whose curve lies on the curve of another edge and records each such pair. The body
 * check collects candidate curves, gives each two boxes, turns box neighbours into ordered pairs
 * and tests these one after the other. Each pair goes from cheap to costly tests: same edge,
 * selection, existing record, projected samples, and last one of three curve tests chosen by
 * option flags. The boxes must be filled before pairs are formed. Records and selection work on
 * elements, while the geometry tests see only the curves.
 */
#include "vuq_check/items/duplicates/ck_CheckCurvesDuplicate.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <cmath>
#include <vector>

namespace {

// A curve that takes part: the edge's own, or a UV curve's UV-3D curve.
struct StCandidate {
    // The edge that goes into the record; candidates with the same edge are not tested against
    // each other.
    AX_ELEMENT* pzEdge = nullptr;
    // Null for the edge's own curve. When set, the selection test asks about this UV curve instead
    // of the edge.
    AX_ELEMENT* pzUvc = nullptr;
    // Not owned: the curve comes from the model access calls and is not freed here.
    NW_CURVE* pzCurve = nullptr;
    // Box of three points on the curve: the minima of x, y, z in 0 to 2, the maxima in 3 to 5.
    double adRough[6] = {};
    // Box over the control points, in the same layout as adRough.
    double adCpt[6] = {};
};

// Three divisions sample a curve at its ends and at one and two thirds. The split limit holds for
// a whole pair, across all levels of the recursion.
enum : int { ST_ROUGH_DIVISIONS = 3, ST_SPLITS_MAX = 30 };

// *pbAttached 1 when a 149 record relates A and B, in either order.
int st_CheckAttachedError(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbAttached)
{
    return st_HasPairRecord(pzA, pzB, AX_CHECK_CURVES_DUPLICATE, false, pbAttached);
}

// The box of the curve's start, end and middle points. 0; 1 to 5 a
// parameter or a point.
int st_CreateRoughMMBox(const double adTol[3], NW_CURVE* pzCurve, double adBox[6])
{
    static const char* const acName = "st_CreateRoughMMBox";
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 1, "gm_GetCurveParamRange");
    // The order fixes the failure codes: 2 for the start, 3 for the end, 4 for the middle.
    const double at[3] = {t0, t1, (t0 + t1) * 0.5};
    for (int k = 0; k < 3; ++k) {
        double ad[3] = {0.0, 0.0, 0.0};
        if (ax_gtptvc(adTol, 0, at[k], pzCurve, ad, nullptr, nullptr) != 0)
            return ax_Fail(acName, 2 + k, "ax_gtptvc");
        for (int c = 0; c < 3; ++c) {
            // The first point sets the box and the others widen it, so the contents of adBox on
            // entry do not matter.
            adBox[c] = k == 0 ? ad[c] : std::min(adBox[c], ad[c]);
            adBox[3 + c] = k == 0 ? ad[c] : std::max(adBox[3 + c], ad[c]);
        }
    }
    return 0;
}

// Whether the rough box of curve j may lie on curve i: i's widened
// control-point box holds j's rough box widened once more by d.
bool st_MayLieOn(const StCandidate& zOn, const StCandidate& zCurve, double d)
{
    // A necessary test only: a point well outside the box disproves the pair, while true proves
    // nothing. With d 0.1 and a control-point box that starts at 0, a rough box from -0.05 passes
    // (0 > 0.05 is false) and one from -0.2 fails (0 > -0.1).
    for (int c = 0; c < 3; ++c)
        if (zOn.adCpt[c] > zCurve.adRough[c] + d || zOn.adCpt[3 + c] < zCurve.adRough[3 + c] - d)
            return false;
    return true;
}

// One projection of a point onto a curve, from a start parameter when one
// is given, without one as fall-back. 0; iCode on failure.
int st_Project(const char* acName, NW_CURVE* pzCurve, const double adPoint[3], const double* pdStart, double d,
               double* pdT, double* pdDist, int iStartCode, int iCode)
{
    double adFoot[3];
    int iEnd = 0;
    if (pdStart != nullptr) {
        // Callers pass the same variable as pdStart and pdT, so *pdStart must not be read again
        // after this call.
        const int iRc = nwCvPrp1(pzCurve, adPoint, *pdStart, adFoot, pdT, pdDist, &iEnd);
        if (iRc > 0)
            return ax_Fail(acName, iStartCode, "nwCvPrp1");
        // A foot farther away than d may be just a local one and does not disprove the pair; the
        // projection without a start value then decides. A negative code falls through to it as
        // well.
        if (iRc == 0 && *pdDist <= d)
            return 0;
    }
    if (nwCvPrp0(pzCurve, adPoint, adFoot, pdT, pdDist, &iEnd) > 0)
        return ax_Fail(acName, iCode, "nwCvPrp0");
    return 0;
}

// A quick necessary test that c1 lies on c2: the ends and n - 1 inner
// samples of c1 project onto c2 within d. 0; 1 null flag; 21 to 43 a range,
// point or projection.
int st_CheckNbcRoughDuplicate(const double adTol[3], NW_CURVE* pzC1, NW_CURVE* pzC2, double d, int n,
                              int* pbPossible)
{
    static const char* const acName = "st_CheckNbcRoughDuplicate";
    if (pbPossible == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPossible = 0;
    // A failed preparation is only logged, and the test goes on with the curves as they are.
    if (ac_PrepareNbcPolynomial(pzC1) != 0 || ac_PrepareNbcPolynomial(pzC2) != 0)
        ax_ErrorClear(acName, 0, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzC1, &t0, &t1) != 0)
        return ax_Fail(acName, 21, "gm_GetCurveParamRange");
    // n must not be 0; the caller here passes ST_ROUGH_DIVISIONS.
    const double dStep = (t1 - t0) / n;
    double ad[3], u0 = 0.0, u1 = 0.0, dDist = 0.0;
    if (ax_gtptvc(adTol, 0, t0, pzC1, ad, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_gtptvc");
    // The foot parameter u0 is kept as the start value for the first inner sample, and u1 does the
    // same from the other end.
    if (const int iRc = st_Project(acName, pzC2, ad, nullptr, d, &u0, &dDist, 23, 23))
        return iRc;
    if (dDist > d)
        return 0;
    if (ax_gtptvc(adTol, 0, t1, pzC1, ad, nullptr, nullptr) != 0)
        return ax_Fail(acName, 24, "ax_gtptvc");
    if (const int iRc = st_Project(acName, pzC2, ad, nullptr, d, &u1, &dDist, 25, 25))
        return iRc;
    if (dDist > d)
        return 0;
    // Works inward from both ends, so that each projection can start from the foot of its
    // neighbour. For n = 3 only i = 1 passes (1.5 > 1); on a range 0 to 3 it samples 1 and 2.
    for (int i = 1; n * 0.5 > i; ++i) {
        if (ax_gtptvc(adTol, 0, t0 + i * dStep, pzC1, ad, nullptr, nullptr) != 0)
            return ax_Fail(acName, 31, "ax_gtptvc");
        if (const int iRc = st_Project(acName, pzC2, ad, &u0, d, &u0, &dDist, 32, 33))
            return iRc;
        if (dDist > d)
            return 0;
        if (ax_gtptvc(adTol, 0, t1 - i * dStep, pzC1, ad, nullptr, nullptr) != 0)
            return ax_Fail(acName, 41, "ax_gtptvc");
        if (const int iRc = st_Project(acName, pzC2, ad, &u1, d, &u1, &dDist, 42, 43))
            return iRc;
        if (dDist > d)
            return 0;
    }
    *pbPossible = 1;
    return 0;
}

// c1 lies on c2 and the part of c2 it covers lies on c1; where c2 leaves c1
// it is broken there and the pieces are tried, at most ST_SPLITS_MAX breaks
// a pair. Failures are logged and count as no duplicate.
void st_CheckCurvesDuplicateInConnectedPart(const double adTol[3], double d, NW_CURVE* pzC1, NW_CURVE* pzC2,
                                            int* piSplit, int* pbResult)
{
    static const char* const acName = "st_CheckCurvesDuplicateInConnectedPart";
    *pbResult = 0;
    // c1 is never broken, so every level of the recursion tests its full range; only c2 gets
    // shorter.
    double adRange[2] = {0.0, 0.0};
    if (gm_GetCurveParamRange(pzC1, &adRange[0], &adRange[1]) != 0) {
        ax_ErrorPush(acName, 10, "gm_GetCurveParamRange", __FILE__, __LINE__);
        return;
    }
    int bOn1 = 0;
    double adU[2] = {0.0, 0.0}, dLeave = 0.0;
    // adU receives the interval of c2 that c1 covers, which is the range for the test the other
    // way round.
    if (gm_CheckOnNbs4(adTol, d, pzC1, pzC2, adRange, &bOn1, nullptr, nullptr, nullptr, adU, &dLeave) != 0) {
        ax_ErrorPush(acName, 11, "gm_CheckOnNbs4", __FILE__, __LINE__);
        return;
    }
    // An interval whose ends are in reverse order also counts as no duplicate.
    if (bOn1 == 0 || adU[0] > adU[1])
        return;
    int bOn2 = 0;
    double b = 0.0;
    // On a negative answer b holds the parameter at which c2 leaves c1, the place for the break.
    if (gm_CheckOnNbs4(adTol, d, pzC2, pzC1, adU, &bOn2, nullptr, nullptr, nullptr, nullptr, &b) != 0) {
        ax_ErrorPush(acName, 21, "gm_CheckOnNbs4", __FILE__, __LINE__);
        return;
    }
    if (bOn2 != 0) {
        *pbResult = 1;
        return;
    }
    // The break must lie strictly inside the covered interval: with adU 2 to 8, b = 5 is broken
    // and b = 2 ends the search. Without this, a piece need not be shorter and the recursion would
    // run on to the split limit.
    if (*piSplit >= ST_SPLITS_MAX || !(adU[0] < b && b < adU[1]))
        return;
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    NW_CURVE* apzPiece[2] = {nullptr, nullptr};
    if (nwBrkNb3(&zTol, b, pzC2, &apzPiece[0], &apzPiece[1]) != 0 || apzPiece[0] == nullptr ||
        apzPiece[1] == nullptr) {
        ax_ErrorClear(acName, 31, "nwBrkNb3", __FILE__, __LINE__);
    } else {
        ++*piSplit;
        // The second piece is tried only when the first gave no duplicate. Both share piSplit, so
        // breaks in the first use up the limit for the second.
        for (int k = 0; k < 2 && *pbResult == 0; ++k)
            st_CheckCurvesDuplicateInConnectedPart(adTol, d, pzC1, apzPiece[k], piSplit, pbResult);
    }
    // Frees the pieces after the recursion has finished with them, and also a single piece left by
    // a failed break.
    for (NW_CURVE*& pz : apzPiece)
        if (pz != nullptr)
            nwFreNbs(&pz);
}

// Whether curve a lies on curve b; records 149 for their edges.
int st_CheckCurvesDuplicate(const StCandidate& a, const StCandidate& b, double d, int* pbFound)
{
    static const char* const acName = "st_CheckCurvesDuplicate";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    // Without tolerances the pair is logged and passes as no duplicate, and the body check goes on
    // to the next pair.
    if (ax_GetTol(adTol) != 0) {
        ax_ErrorPush(acName, 0, "ax_GetTol", __FILE__, __LINE__);
        return 0;
    }
    // An edge's own curve and its UV-3D curves describe the same edge and would report it against
    // itself.
    if (a.pzEdge == b.pzEdge)
        return 0;
    int bMustA = 0, bMustB = 0;
    if (ck_ElementMustBeChecked2(a.pzUvc != nullptr ? a.pzUvc : a.pzEdge, AX_CHECK_CURVES_DUPLICATE, 0, &bMustA) != 0)
        return ax_Fail(acName, a.pzUvc != nullptr ? 3 : 4, "ck_ElementMustBeChecked2");
    if (ck_ElementMustBeChecked2(b.pzUvc != nullptr ? b.pzUvc : b.pzEdge, AX_CHECK_CURVES_DUPLICATE, 0, &bMustB) != 0)
        return ax_Fail(acName, b.pzUvc != nullptr ? 5 : 6, "ck_ElementMustBeChecked2");
    // One selected partner is enough; the pair is skipped only when neither must be checked.
    if (bMustA == 0 && bMustB == 0)
        return 0;
    int bAttached = 0;
    // Asked before any geometry, since it keeps a pair to one record: after (a, b) is recorded,
    // (b, a) and pairs of the same edges through UV-3D curves stop here.
    if (st_CheckAttachedError(a.pzEdge, b.pzEdge, &bAttached) != 0)
        return ax_Fail(acName, 10, "st_CheckAttachedError");
    if (bAttached != 0)
        return 0;
    int bPossible = 0;
    if (st_CheckNbcRoughDuplicate(adTol, a.pzCurve, b.pzCurve, d, ST_ROUGH_DIVISIONS, &bPossible) != 0)
        return ax_Fail(acName, 20, "st_CheckNbcRoughDuplicate");
    if (bPossible == 0)
        return 0;
    int bDuplicate = 0;
    // The exact flag wins when both flags are set. With neither, it is enough that a lies on b,
    // however much longer b is.
    if (ch_GetFlagCheckCurvesDuplicateExactly() != 0) {
        if (gm_CheckDuplicateNbs2(adTol, d, a.pzCurve, b.pzCurve, &bDuplicate) != 0)
            return ax_Fail(acName, 22, "gm_CheckDuplicateNbs2");
    } else if (ch_GetFlagCheckCurvesDuplicateInConnectedPart() != 0) {
        int iSplit = 0;
        st_CheckCurvesDuplicateInConnectedPart(adTol, d, a.pzCurve, b.pzCurve, &iSplit, &bDuplicate);
    } else if (gm_CheckOnNbs(adTol, d, a.pzCurve, b.pzCurve, &bDuplicate) != 0) {
        return ax_Fail(acName, 22, "gm_CheckOnNbs");
    }
    if (bDuplicate == 0)
        return 0;
    if (ck_SetErrorCurvesDuplicate(a.pzEdge, b.pzEdge, nullptr) != 0)
        return ax_Fail(acName, 31, "ck_SetErrorCurvesDuplicate");
    *pbFound = 1;
    return 0;
}

// Gathers candidates, boxes them, forms pairs and tests the pairs, in that order. Duplicates found
// are not reported in the return code, and records made before a failure or the time limit stay in
// place.
int st_CheckCurvesDuplicateInBody(AX_ELEMENT* pzBody, double d)
{
    static const char* const acName = "ck_CheckCurvesDuplicateInBody";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vpzEdge;
    for (int i = 0; i < nEdge && zEdge.Get() != nullptr; ++i) {
        AX_ELEMENT* pzEdge = zEdge[static_cast<size_t>(i)];
        if (ch_GetFlagCheckCurvesDuplicateOnlyWire() != 0) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
                return ax_Fail(acName, 3, "ax_GetEdgeFirstUvc");
            // An edge with a UV curve belongs to a face and is no wire edge.
            if (pzUvc != nullptr)
                continue;
        }
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 5, "ax_GetEdgeCurve");
        int bDegenerate = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &bDegenerate) != 0)
            return ax_Fail(acName, 6, "ax_GetCurveDegenFlag");
        if (bDegenerate != 1)
            vpzEdge.push_back(pzEdge);
    }
    if (vpzEdge.size() < 2)
        return 0;

    std::vector<StCandidate> vzCandidate;
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        StCandidate z;
        z.pzEdge = pzEdge;
        // An edge without a readable curve fails the whole check, whereas a UV-3D curve that
        // cannot be prepared below costs only that one candidate.
        if (ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        vzCandidate.push_back(z);
    }
    // Appended after the edges' own curves, which therefore have the lower indices and come first
    // in a pair (i, j).
    if (ch_GetFlagCheckCurvesDuplicateWithUv3d() != 0)
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
                return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
            for (int k = 0; k < nUvc && zUvc.Get() != nullptr; ++k) {
                StCandidate z;
                z.pzEdge = pzEdge;
                z.pzUvc = zUvc[static_cast<size_t>(k)];
                if (ax_PrepareAndGetUV3DPtr(z.pzUvc, &z.pzCurve) != 0) {
                    ax_ErrorClear(acName, 0, "ax_PrepareAndGetUV3DPtr", __FILE__, __LINE__);
                    continue;
                }
                if (z.pzCurve != nullptr)
                    vzCandidate.push_back(z);
            }
        }
    for (StCandidate& z : vzCandidate) {
        if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
            return ST_CHECK_TIME_UP;
        // d goes into this box already; st_MayLieOn allows for it a second time.
        if (gm_Get3DBoxOfCurveCpt(adTol[1], d, z.pzCurve, z.adCpt) != 0)
            return ax_Fail(acName, 12, "gm_Get3DBoxOfCurveCpt");
        if (st_CreateRoughMMBox(adTol, z.pzCurve, z.adRough) != 0)
            return ax_Fail(acName, 13, "st_CreateRoughMMBox");
    }
    // Ordered pairs (a, b): curve a may lie on curve b.
    // A curve can only lie on another when their boxes meet: the box tree
    // over each candidate's control-point and rough boxes gives the pairs to
    // test, in the order of the pairs.
    std::vector<std::pair<int32_t, int32_t>> vPair;
    const int32_t n = static_cast<int32_t>(vzCandidate.size());
    // Six values per candidate, minima first: candidate 2 fills 12 to 14 and 15 to 17. Each box
    // spans both boxes of the candidate, because st_MayLieOn compares the control-point box of one
    // curve with the rough box of the other.
    std::vector<double> vdBox(6 * vzCandidate.size(), 0.0);
    double dScale = 0.0;
    for (size_t i = 0; i < vzCandidate.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const StCandidate& z = vzCandidate[i];
            vdBox[6 * i + static_cast<size_t>(c)] = std::min(z.adCpt[c], z.adRough[c]);
            vdBox[6 * i + 3 + static_cast<size_t>(c)] = std::max(z.adCpt[3 + c], z.adRough[3 + c]);
            // Infinite or undefined coordinates are left out, as they would make the margin
            // useless.
            for (double dValue : {z.adCpt[c], z.adCpt[3 + c], z.adRough[c], z.adRough[3 + c]})
                if (std::isfinite(dValue))
                    dScale = std::max(dScale, std::fabs(dValue));
        }
    const StBoxNeighbours zBoxes(vdBox);
    // st_MayLieOn admits a gap of up to d, so the neighbour search has to reach at least that far
    // or pairs are lost. The second term leaves room for rounding at large coordinates: d 0.01 and
    // a scale of 999 give 0.02 + 0.000001.
    const double dMargin = 2.0 * std::fabs(d) + 1e-9 * (1.0 + dScale);
    for (int32_t i = 0; i < n; ++i)
        for (const size_t iNear : zBoxes.Of(static_cast<size_t>(i), dMargin)) {
            const int32_t j = static_cast<int32_t>(iNear);
            // Keeps one visit per pair of candidates, since both directions are decided together
            // below.
            if (j <= i)
                continue;
            // bA says that j may lie on i and thus yields the pair (j, i); bB yields (i, j). As
            // (i, j) is queued first, two curves that lie on each other are recorded in that
            // direction.
            const bool bA = st_MayLieOn(vzCandidate[static_cast<size_t>(i)], vzCandidate[static_cast<size_t>(j)], d);
            const bool bB = st_MayLieOn(vzCandidate[static_cast<size_t>(j)], vzCandidate[static_cast<size_t>(i)], d);
            if (bB)
                vPair.emplace_back(i, j);
            if (bA)
                vPair.emplace_back(j, i);
        }
    const size_t nPair = vPair.size();
    for (size_t k = 0; k < nPair; ++k) {
        // Divides as floating point, since integers would give 0 throughout: pair 1 of 4 shows 25.
        ax_ShowProgressInRange(static_cast<int>(static_cast<double>(k) / static_cast<double>(nPair) * 100.0));
        if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
            return ST_CHECK_TIME_UP;
        // Needed because st_CheckCurvesDuplicate rejects a null flag; the value is not read here.
        int bFound = 0;
        if (st_CheckCurvesDuplicate(vzCandidate[static_cast<size_t>(vPair[k].first)],
                                    vzCandidate[static_cast<size_t>(vPair[k].second)], d, &bFound) != 0)
            return ax_Fail(acName, 51, "st_CheckCurvesDuplicate");
    }
    return 0;
}

} // namespace

// The vectors can throw when memory runs out; the guard turns an exception into 99 so that it does
// not reach the caller.
int ck_CheckCurvesDuplicateInBody(AX_ELEMENT* pzBody, double dTol)
{
    return KXU_GUARD_RC("ck_CheckCurvesDuplicateInBody", 99, [&] { return st_CheckCurvesDuplicateInBody(pzBody, dTol); });
}

// Both candidates carry no UV curve, so the selection test asks about the edges. Their boxes stay
// zero, which is harmless as st_CheckCurvesDuplicate does not read them. A null pbFound is turned
// down there with 1, after the curves have been fetched.
int ck_CheckCurvesDuplicate(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckCurvesDuplicate";
    // Cleared first: an unreadable curve below returns 0 too.
    if (pbFound != nullptr)
        *pbFound = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        StCandidate a, b;
        a.pzEdge = pzEdgeA;
        b.pzEdge = pzEdgeB;
        if (ax_GetEdgeGeometryPtr(pzEdgeA, &a.pzCurve) != 0 || ax_GetEdgeGeometryPtr(pzEdgeB, &b.pzCurve) != 0 ||
            a.pzCurve == nullptr || b.pzCurve == nullptr) {
            ax_ErrorPush(acName, 0, "ax_GetEdgeGeometryPtr", __FILE__, __LINE__);
            return 0;
        }
        return st_CheckCurvesDuplicate(a, b, dTol, pbFound);
    });
}
