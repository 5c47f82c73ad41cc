/*
 * Finds where two NURBS curves meet or come closest and returns one record: a point, a parameter
 * and an end mark on each curve, and the distance. Pairs that keep a nearly constant distance are
 * recognised first and answered from their end points. Other pairs go through a chain of searches,
 * each step taking over when the one before finds nothing. The tangents at the result then tell
 * whether the curves run the same way, and a result with almost no distance is tested for a common
 * stretch. The work is done on a local record, so a failure leaves the caller's outputs untouched.
 */
#include "vuq_topology/face_extension/extending_face/ax_CalculateIntersectionPointBetween2Nbc.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Each name serves twice: as the source of a helper's own records and as the failed call in the
// record of its caller.
const char* const NAME = "ax_CalculateIntersectionPointBetween2Nbc";
const char* const NAME_PARALLEL = "st_IsParallelCurve";
const char* const NAME_SAME = "st_CheckSameCurve";
const char* const NAME_END = "st_SetClosestPointAtEnd";

struct CurveFree {
    // nwFreNbs wants the address of the pointer; p is the deleter's own copy, so its address can
    // be given.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// Names the curve whose end parameter is used. With a single end, the point on the other curve
// comes from projection.
enum EndMode { END_OF_A, END_OF_B, END_OF_BOTH };

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The search's record field by field: the two records are separate types.
AX_CURVE_INTERSECTION_POINT st_FromSearch(const IT_CC_RESULT& z)
{
    AX_CURVE_INTERSECTION_POINT r{};
    for (int k = 0; k < 3; ++k) {
        r.adPnt1[k] = z.pnt1[k];
        r.adPnt2[k] = z.pnt2[k];
    }
    r.dParam1 = z.t1;
    r.dParam2 = z.t2;
    // The search's marks are copied as they are, 1 or 2; the main function reduces them to 2 or 0
    // afterwards.
    r.iEnd1 = z.end1;
    r.iEnd2 = z.end2;
    r.dDist = z.dist;
    return r;
}

// The order of the three values is kept. In this file [1] is compared with parameter lengths and
// [2] with distances.
ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The record at the end of A (projected onto B), of B (projected onto A),
// or of both.
int st_SetClosestPointAtEnd(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, EndMode eMode,
                            AX_CURVE_INTERSECTION_POINT* pz)
{
    // "Not B" covers both A and BOTH, so each condition below reads as: the end of this curve is
    // needed.
    double tA = 0.0, tB = 0.0;
    if (eMode != END_OF_B && ac_GetNbcEndParam(pzA, &tA) != 0)
        return ax_Fail(NAME_END, 32, "ac_GetNbcEndParam");
    if (eMode != END_OF_A && ac_GetNbcEndParam(pzB, &tB) != 0)
        return ax_Fail(NAME_END, 42, "ac_GetNbcEndParam");
    if (eMode != END_OF_B && ax_gtptvc(adTol, 0, tA, pzA, pz->adPnt1, nullptr, nullptr) != 0)
        return ax_Fail(NAME_END, 33, "ax_gtptvc");
    if (eMode != END_OF_A && ax_gtptvc(adTol, 0, tB, pzB, pz->adPnt2, nullptr, nullptr) != 0)
        return ax_Fail(NAME_END, 43, "ax_gtptvc");
    pz->iEnd1 = pz->iEnd2 = 0;
    if (eMode == END_OF_A) {
        pz->dParam1 = tA;
        pz->iEnd1 = 2;
        // The projection fills the other side and the distance. That side's end mark stays 0 even
        // if the foot falls on an end of B.
        if (ax_cvprp0(adTol, adTol[2], pzB, pz->adPnt1, &pz->dParam2, pz->adPnt2, &pz->dDist) != 0)
            return ax_Fail(NAME_END, 34, "ax_cvprp0");
    } else if (eMode == END_OF_B) {
        pz->dParam2 = tB;
        pz->iEnd2 = 2;
        if (ax_cvprp0(adTol, adTol[2], pzA, pz->adPnt2, &pz->dParam1, pz->adPnt1, &pz->dDist) != 0)
            return ax_Fail(NAME_END, 44, "ax_cvprp0");
    } else {
        // Nothing is projected here, so the distance can exceed the gap between the curves. For A
        // from (0, 0) to (1, 0) and B from (0, 1) to (3, 1) it is that from (1, 0) to (3, 1),
        // about 2.24, whereas the end of A alone would give 1.
        pz->dParam1 = tA;
        pz->dParam2 = tB;
        pz->iEnd1 = pz->iEnd2 = 2;
        pz->dDist = st_Dist(pz->adPnt1, pz->adPnt2);
    }
    return 0;
}

// The spread of the distance from A to B and the stretch of B that A faces.
// 0, or the code of the failed measurement.
int st_Spread(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, double* pdMin, double* pdMax, double adRange[2])
{
    // The range that comes with the minimum is dropped; the caller gets the one from the maximum.
    // No record is written here, as the callers log the failure themselves.
    double adRangeMin[2];
    if (gm_CalcDistBetweenTwoNbc(adTol, pzA, pzB, GM_DIST_MINIMUM, pdMin, nullptr, nullptr, adRangeMin) != 0)
        return 1;
    if (gm_CalcDistBetweenTwoNbc(adTol, pzA, pzB, GM_DIST_MAXIMUM, pdMax, nullptr, nullptr, adRange) != 0)
        return 2;
    return 0;
}

// The distance must hardly vary, must not be close to zero, and must hold over more than a tiny
// stretch. With dCoinc = 0.1, distances from 0.5 to 0.55 pass and 0.5 to 0.7 do not. Touching or
// coincident curves fail the second condition and so reach the searches. The range may run either
// way, hence fabs.
bool st_IsOffsetPair(double dMin, double dMax, const double adRange[2], double dCoinc, double dTol0, double dShort)
{
    return dMax - dMin < dCoinc && dMin > dTol0 && std::fabs(adRange[1] - adRange[0]) > dShort;
}

// Parallel curves fill the record with the end points of their facing
// stretch. 0, or a failure code after a record.
int st_IsParallelCurve(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, AX_CURVE_INTERSECTION_POINT* pz,
                       bool* pbParallel)
{
    if (pz == nullptr)
        return ax_Fail(NAME_PARALLEL, 1, "NULL pointer");
    *pbParallel = false;
    double dTol0 = 0.0, dCoinc = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME_PARALLEL, 2, "ax_GetTolByIndex");
    if (ax_CalcCoincTol4ParallelCheckOfCCI(adTol, pzA, pzB, &dCoinc) != 0)
        return ax_Fail(NAME_PARALLEL, 3, "ax_CalcCoincTol4ParallelCheckOfCCI");

    double dMin = 0.0, dMax = 0.0, adRangeB[2] = {0.0, 0.0}, adRangeA[2] = {0.0, 0.0};
    // The distance depends on the side it is taken from. For A from (0, 0) to (1, 0) and B from
    // (0, 1) to (3, 1) it is 1 all along A, but grows to about 2.24 at the far end of B. The
    // shorter curve is the one that shows the constant gap, so both directions are tried.
    if (st_Spread(adTol, pzA, pzB, &dMin, &dMax, adRangeB) != 0)
        return ax_Fail(NAME_PARALLEL, 31, "gm_CalcDistBetweenTwoNbc");
    if (st_IsOffsetPair(dMin, dMax, adRangeB, dCoinc, dTol0, adTol[1])) {
        *pbParallel = true;
        return st_SetClosestPointAtEnd(adTol, pzA, pzB, END_OF_A, pz) == 0 ? 0 : ax_Fail(NAME_PARALLEL, 32, NAME_END);
    }
    // With the curves swapped, the range returned is one on A.
    if (st_Spread(adTol, pzB, pzA, &dMin, &dMax, adRangeA) != 0)
        return ax_Fail(NAME_PARALLEL, 41, "gm_CalcDistBetweenTwoNbc");
    if (st_IsOffsetPair(dMin, dMax, adRangeA, dCoinc, dTol0, adTol[1])) {
        *pbParallel = true;
        // The curves go in as A, B again, so that the first point of the record still belongs to
        // A.
        return st_SetClosestPointAtEnd(adTol, pzA, pzB, END_OF_B, pz) == 0 ? 0 : ax_Fail(NAME_PARALLEL, 43, NAME_END);
    }

    // Curves that face each other only over part of their length: compare
    // the facing parts alone.
    int bShortA = 0, bShortB = 0;
    // A range can come out reversed, for instance when the curves run against each other; the
    // calls below get it in rising order.
    const double adA[2] = {std::min(adRangeA[0], adRangeA[1]), std::max(adRangeA[0], adRangeA[1])};
    const double adB[2] = {std::min(adRangeB[0], adRangeB[1]), std::max(adRangeB[0], adRangeB[1])};
    // The distance to another curve changes by no more than the length walked, so a piece shorter
    // than dCoinc would pass as parallel whatever its direction. Twice that length is asked for
    // before the facing parts are compared.
    if (gm_IsShortCurve(adTol, 2.0 * dCoinc, pzA, 0, adA[0], adA[1], &bShortA, nullptr, nullptr) != 0)
        return ax_Fail(NAME_PARALLEL, 42, "gm_IsShortCurve");
    if (gm_IsShortCurve(adTol, 2.0 * dCoinc, pzB, 0, adB[0], adB[1], &bShortB, nullptr, nullptr) != 0)
        return ax_Fail(NAME_PARALLEL, 52, "gm_IsShortCurve");
    if (bShortA != 0 || bShortB != 0)
        return 0;
    const ZB_TOL zTol = st_ZbTol(adTol);
    NW_CURVE* pzCut = nullptr;
    // A cut that cannot be made is no error: the library's error stack is cleared and the pair
    // counts as not parallel.
    if (nwTrmNbs(&zTol, adA[0], adA[1], pzA, &pzCut) != 0 || pzCut == nullptr) {
        erClear();
        return 0;
    }
    CurvePtr pzPartA(pzCut);
    // Cleared so that A's piece, now owned by pzPartA, cannot be taken for the result of B's cut.
    pzCut = nullptr;
    CurvePtr pzPartB;
    if (nwTrmNbs(&zTol, adB[0], adB[1], pzB, &pzCut) == 0 && pzCut != nullptr) {
        pzPartB.reset(pzCut);
    } else {
        // Unlike for A, a failed cut of B is bridged by using the whole curve.
        erClear();
    }
    NW_CURVE* pzUseB = pzPartB ? pzPartB.get() : pzB;
    double adRangeCut[2];
    if (st_Spread(adTol, pzPartA.get(), pzUseB, &dMin, &dMax, adRangeCut) != 0)
        return ax_Fail(NAME_PARALLEL, 51, "gm_CalcDistBetweenTwoNbc");
    if (st_IsOffsetPair(dMin, dMax, adRangeCut, dCoinc, dTol0, adTol[1])) {
        *pbParallel = true;
        // The record takes the ends of the uncut curves. For A from (0, 0) to (2, 0) and B from
        // (1, 1) to (3, 1), whose facing parts lie between x = 1 and x = 2, these are (2, 0) and
        // (3, 1).
        return st_SetClosestPointAtEnd(adTol, pzA, pzB, END_OF_BOTH, pz) == 0 ? 0
                                                                              : ax_Fail(NAME_PARALLEL, 53, NAME_END);
    }
    return 0;
}

// The part of the curve before the foot of the other curve's start,
// re-parameterised to [0, 1], with the range it came from. False when that
// start lies farther than dTol from the curve.
bool st_PartBeforeFoot(const double adTol[3], double dTol, NW_CURVE* pzCurve, NW_CURVE* pzOther, CurvePtr* ppzPart,
                       double adRange[2], int* piRc)
{
    double t0 = 0.0, t1 = 0.0, tOther = 0.0, adStart[3], t = 0.0, d = 0.0;
    // False has two meanings, told apart by *piRc: a code after a failure, or the caller's 0 when
    // the curves are merely too far apart.
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0 || ac_GetNbcStartParam(pzOther, &tOther) != 0) {
        *piRc = ax_Fail(NAME_SAME, 11, "gm_GetCurveParamRange");
        return false;
    }
    if (ax_gtptvc(adTol, 0, tOther, pzOther, adStart, nullptr, nullptr) != 0) {
        *piRc = ax_Fail(NAME_SAME, 12, "ax_gtptvc");
        return false;
    }
    if (ax_cvprp0(adTol, adTol[2], pzCurve, adStart, &t, nullptr, &d) != 0) {
        *piRc = ax_Fail(NAME_SAME, 13, "ax_cvprp0");
        return false;
    }
    if (d > dTol)
        return false;
    const ZB_TOL zTol = st_ZbTol(adTol);
    NW_CURVE *pzFirst = nullptr, *pzSecond = nullptr;
    adRange[0] = t0;
    adRange[1] = t;
    // The piece up to the foot is kept and the rest freed at once.
    if (nwBrkNb3(&zTol, t, pzCurve, &pzFirst, &pzSecond) == 0 && pzFirst != nullptr) {
        nwFreNbs(&pzSecond);
    } else {
        erClear();
        // Whatever the failed split left behind is freed before pzFirst is used again; a copy of
        // the whole curve then stands in, and the range is widened to match.
        nwFreNbs(&pzFirst);
        nwFreNbs(&pzSecond);
        if (nwCpyNbs(pzCurve, &pzFirst) != 0 || pzFirst == nullptr) {
            *piRc = ax_Fail(NAME_SAME, 14, "nwCpyNbs");
            return false;
        }
        adRange[1] = t1;
    }
    // Ownership passes on before the next call, so a failure there cannot leak the piece.
    ppzPart->reset(pzFirst);
    if (ax_NormalizeCurve(pzFirst) != 0) {
        *piRc = ax_Fail(NAME_SAME, 15, "ax_NormalizeCurve");
        return false;
    }
    return true;
}

// Whether the curves overlap near their meeting point; then the record
// takes a point of the common stretch on each. 0 or a failure code.
int st_CheckSameCurve(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB,
                      AX_CURVE_INTERSECTION_POINT* pz, bool* pbFound)
{
    *pbFound = false;
    CurvePtr pzPartA, pzPartB;
    double adRangeA[2], adRangeB[2];
    int iRc = 0;
    // Each curve's start must lie within dTol of the other curve. For A from x = 0 to 2 and B from
    // x = 1.5 to -1 on the same line, the parts are 0 to 1.5 of A and 1.5 to 0 of B: the common
    // stretch, run through in opposite directions.
    if (!st_PartBeforeFoot(adTol, dTol, pzA, pzB, &pzPartA, adRangeA, &iRc) ||
        !st_PartBeforeFoot(adTol, dTol, pzB, pzA, &pzPartB, adRangeB, &iRc))
        return iRc;

    // s on a part in [0, 1] back to the curve's own parameter.
    auto fnOwn = [](const double adRange[2], double s) { return adRange[0] + s * (adRange[1] - adRange[0]); };
    // First asks whether A's part lies on B's, then the reverse, since one part can lie on the
    // other without the opposite being true. The first hit ends the search.
    for (int iPass = 0; iPass < 2; ++iPass) {
        NW_CURVE* pzOn = iPass == 0 ? pzPartA.get() : pzPartB.get();
        NW_CURVE* pzBase = iPass == 0 ? pzPartB.get() : pzPartA.get();
        int bOn = 0;
        double s0 = 0.0, s1 = 0.0;
        if (gm_CheckOnNbs2(adTol, dTol, pzOn, pzBase, &bOn, &s0, &s1) != 0)
            return ax_Fail(NAME_SAME, 21, "gm_CheckOnNbs2");
        if (bOn == 0)
            continue;
        // The middle of the matching range keeps the point clear of the ends of the common
        // stretch.
        const double sBase = 0.5 * (s0 + s1);
        double adBase[3], adOn[3], sOn = 0.0, d = 0.0;
        if (ax_gtptvc(adTol, 0, sBase, pzBase, adBase, nullptr, nullptr) != 0)
            return ax_Fail(NAME_SAME, 22, "ax_gtptvc");
        if (ax_cvprp0(adTol, adTol[2], pzOn, adBase, &sOn, adOn, &d) != 0)
            return ax_Fail(NAME_SAME, 23, "ax_cvprp0");
        // In the second pass the roles are swapped, so the values are sorted back to A first, B
        // second.
        const double sA = iPass == 0 ? sOn : sBase;
        const double sB = iPass == 0 ? sBase : sOn;
        // All calls that can fail are behind us here, so after an error the record still holds the
        // earlier meeting point.
        std::memcpy(pz->adPnt1, iPass == 0 ? adOn : adBase, sizeof(adOn));
        std::memcpy(pz->adPnt2, iPass == 0 ? adBase : adOn, sizeof(adOn));
        // The parts run over [0, 1], the record needs the curves' own parameters: for a part cut
        // from [2, 5], s = 0.5 becomes 3.5.
        pz->dParam1 = fnOwn(adRangeA, sA);
        pz->dParam2 = fnOwn(adRangeB, sB);
        pz->dDist = d;
        *pbFound = true;
        return 0;
    }
    return 0;
}

} // namespace

// The tolerance is a tenth of the shorter length, at most 1 but at least tolerance 5, which wins
// if the two limits clash. Lengths 4 and 30 give 0.4; 50 and 80 give 5, cut to 1.
int ax_CalcCoincTol4ParallelCheckOfCCI(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, double* pdTol)
{
    static const char* const NAME_TOL = "ax_CalcCoincTol4ParallelCheckOfCCI";
    if (pdTol == nullptr)
        return ax_Fail(NAME_TOL, 1, "NULL pointer");
    double dTol5 = 0.0;
    if (ax_GetTolByIndex(5, &dTol5) != 0)
        return ax_Fail(NAME_TOL, 2, "ax_GetTolByIndex");
    // The exact lengths: the tolerance scales with them.
    int bShort = 0;
    double dLenA = 0.0, dLenB = 0.0;
    // Called for the length; the answer whether the curve is short is not used.
    if (gm_IsShortCurve2(adTol, dTol5, pzA, 1, 0.0, 1.0, 1, &bShort, &dLenA, nullptr) != 0)
        return ax_Fail(NAME_TOL, 11, "gm_IsShortCurve");
    if (gm_IsShortCurve2(adTol, dTol5, pzB, 1, 0.0, 1.0, 1, &bShort, &dLenB, nullptr) != 0)
        return ax_Fail(NAME_TOL, 12, "gm_IsShortCurve");
    *pdTol = std::max(dTol5, std::min(1.0, 0.1 * std::min(dLenA, dLenB)));
    return 0;
}

// Returns 0 or an AX_CCI_RC code after a record. The three flags are optional and may be null; the
// curves and pzOut may not.
int ax_CalculateIntersectionPointBetween2Nbc(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB,
                                             AX_CURVE_INTERSECTION_POINT* pzOut, int* pbNotParallel,
                                             int* pbSeparateAlike, int* pbSameDirection)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pzA == nullptr || pzB == nullptr || pzOut == nullptr)
            return ax_Fail(NAME, AX_CCI_RC_PARALLEL, "NULL pointer");
        double dTol5 = 0.0;
        if (ax_GetTolByIndex(5, &dTol5) != 0)
            return ax_Fail(NAME, AX_CCI_RC_TOL5, "ax_GetTolByIndex");

        // Collects the result until every step that can fail is over.
        AX_CURVE_INTERSECTION_POINT zRec{};
        bool bParallel = false;
        if (st_IsParallelCurve(adTol, pzA, pzB, &zRec, &bParallel) != 0)
            return ax_Fail(NAME, AX_CCI_RC_PARALLEL, NAME_PARALLEL);

        const ZB_TOL zTol = st_ZbTol(adTol);
        if (!bParallel) {
            // Goes in as 1, in step with adPair, which has room for the two parameters of one
            // meeting point.
            int n = 1;
            double adPair[2] = {0.0, 0.0};
            const int iRc = gm_ItNbNb(adTol, dTol, pzA, pzB, &n, adPair);
            // Both 0 and -1 are accepted, but a pair is used only if n says that there is one.
            if ((iRc == 0 || iRc == -1) && n > 0) {
                // Needed if the refinement below fails; when it succeeds, the whole record is
                // replaced.
                if (ax_gtptvc(adTol, 0, adPair[0], pzA, zRec.adPnt1, nullptr, nullptr) != 0)
                    return ax_Fail(NAME, AX_CCI_RC_POINT_A, "ax_gtptvc");
                IT_CC_RESULT zRes;
                itInitCCResult(&zRes);
                // Refines the pair found. If that fails, the unrefined pair is still good enough
                // for the record and its distance is measured directly.
                if (itCCbisrch(&zTol, pzA, pzB, adPair[0], adPair[1], &zRes) == 0) {
                    zRec = st_FromSearch(zRes);
                } else {
                    erClear();
                    if (ax_gtptvc(adTol, 0, adPair[1], pzB, zRec.adPnt2, nullptr, nullptr) != 0)
                        return ax_Fail(NAME, AX_CCI_RC_POINT_B, "ax_gtptvc");
                    zRec.dParam1 = adPair[0];
                    zRec.dParam2 = adPair[1];
                    zRec.iEnd1 = zRec.iEnd2 = 0;
                    zRec.dDist = st_Dist(zRec.adPnt1, zRec.adPnt2);
                }
            } else {
                if (iRc > 0)
                    erClear();
                IT_CC_RESULT zRes;
                itInitCCResult(&zRes);
                // Without a starting pair the general search looks for the closest approach. If
                // that fails as well, the two end points are the last resort, so a pair of curves
                // gets an answer in any case where its ends can be evaluated.
                if (itCrvCrv(&zTol, 0.0, 0, pzA, pzB, &zRes) == 0) {
                    zRec = st_FromSearch(zRes);
                } else {
                    erClear();
                    if (st_SetClosestPointAtEnd(adTol, pzA, pzB, END_OF_BOTH, &zRec) != 0)
                        return ax_Fail(NAME, AX_CCI_RC_POINT_A, NAME_END);
                }
            }
            // The searches mark ends with 1 and 2; the record keeps 2 for an
            // end and 0 otherwise.
            zRec.iEnd1 = zRec.iEnd1 == 2 ? 2 : 0;
            zRec.iEnd2 = zRec.iEnd2 == 2 ? 2 : 0;
        }

        double adPA[3], adPB[3], adTA[3], adTB[3];
        if (ax_gtptvc(adTol, 1, zRec.dParam1, pzA, adPA, adTA, nullptr) != 0)
            return ax_Fail(NAME, AX_CCI_RC_TANGENT_A, "ax_gtptvc");
        if (ax_gtptvc(adTol, 1, zRec.dParam2, pzB, adPB, adTB, nullptr) != 0)
            return ax_Fail(NAME, AX_CCI_RC_TANGENT_B, "ax_gtptvc");
        double dDot = adTA[0] * adTB[0] + adTA[1] * adTB[1] + adTA[2] * adTB[2];
        // Written as "not greater" so that a NaN also lands here, along with right angles,
        // vanishing tangents and opposed directions. The start tangents then decide instead, so
        // curves that bend can count as running the same way although they do not at the meeting
        // point.
        if (!(dDot > 0.0)) {
            double adS[3], adE[3], adDs[3], adDe[3], adSB[3], adEB[3], adDsB[3], adDeB[3];
            if (gm_GetNbcTerminals(adTol, pzA, 1, adS, adE, adDs, adDe) != 0)
                return ax_Fail(NAME, AX_CCI_RC_START_TANGENT_A, "gm_GetNbcTerminals");
            if (gm_GetNbcTerminals(adTol, pzB, 1, adSB, adEB, adDsB, adDeB) != 0)
                return ax_Fail(NAME, AX_CCI_RC_START_TANGENT_B, "gm_GetNbcTerminals");
            dDot = adDs[0] * adDsB[0] + adDs[1] * adDsB[1] + adDs[2] * adDsB[2];
        }
        const int bSame = dDot > 0.0 ? 1 : 0;
        int bSeparateAlike = bSame;
        // Curves that touch are not separate, so that flag is dropped whatever their direction. A
        // failed overlap test gives just a warning, because the meeting point already found
        // remains usable.
        if (zRec.dDist < adTol[2]) {
            bool bOverlap = false;
            if (st_CheckSameCurve(adTol, dTol, pzA, pzB, &zRec, &bOverlap) != 0)
                ax_Warn(NAME, 0, NAME_SAME);
            bSeparateAlike = 0;
        }
        *pzOut = zRec;
        if (pbNotParallel != nullptr)
            *pbNotParallel = bParallel ? 0 : 1;
        if (pbSameDirection != nullptr)
            *pbSameDirection = bSame;
        if (pbSeparateAlike != nullptr)
            *pbSeparateAlike = bSeparateAlike;
        return 0;
    });
}
