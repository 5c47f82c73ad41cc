/*
 * Finds places where a NURBS curve meets itself, and tests whether its control polygon reverses.
 * The search first drops curves that stay in a narrow cone around their chord, then cuts the rest
 * where the control polygon turns back, and intersects the pieces with one another. Cutting is
 * done either recursively, one break at a time, or in one pass over all breaks; both fill a list
 * that owns the pieces. The reversal test is independent of this and looks only at angles between
 * polygon legs. Throughout, adTol[0] decides whether points coincide, adTol[1] is the underflow
 * value and adTol[2] the fitting value.
 */
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"

#include "gr_geometry/routines/intersection/gr_CheckIntersectionInConnectedCrvs2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/analysis/nwGetRangeOfVector.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_array.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <limits>

namespace {

const double s_dPi = 3.14159265358979323846;
// Cosine of 45 degrees; a cosine below its negative means a turn of more than 135 degrees.
const double s_dCos45 = 0.7071067811865475;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Sub(const double* a, const double* b, double* r)
{
    for (int i = 0; i < 3; ++i)
        r[i] = a[i] - b[i];
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

template <class T>
void st_Free(T** pp)
{
    ts_free(reinterpret_cast<void**>(pp));
}

// The pieces a curve is cut into; owns them.
struct st_CurveList {
    // Pieces in use; slots 0 to n - 1 hold them in order along the curve.
    int32_t n = 0;
    // Allocated slots, which may exceed n.
    int32_t nCap = 0;
    NW_CURVE** apz = nullptr;
    st_CurveList() = default;
    // Copying is barred because two lists would free the same curves.
    st_CurveList(const st_CurveList&) = delete;
    st_CurveList& operator=(const st_CurveList&) = delete;
    ~st_CurveList()
    {
        // Runs to nCap rather than n, so pieces written by a break that failed before n was set
        // are released as well. Unused slots must therefore hold null.
        for (int32_t i = 0; i < nCap; ++i)
            nwFreNbs(&apz[i]);
        st_Free(&apz);
    }
};

// Takes the curve over: the caller's pointer is nulled.
int st_AddCrvToArray(NW_CURVE** ppzCurve, st_CurveList* pzList)
{
    const char* const acName = "st_AddCrvToArray";
    if (ppzCurve == nullptr || *ppzCurve == nullptr || pzList == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    // Capacity starts at 2 and doubles when full: 2, 4, 8. If an allocation fails, the caller's
    // pointer is left alone and the caller still owns the curve.
    if (pzList->apz == nullptr) {
        if (ts_calloc(2, sizeof(NW_CURVE*), reinterpret_cast<void**>(&pzList->apz)) != 0)
            return GR_FAIL(acName, 11, "ts_calloc");
        pzList->nCap = 2;
    } else if (pzList->n >= pzList->nCap) {
        // Checked first so that doubling nCap cannot overflow.
        if (pzList->nCap > std::numeric_limits<int32_t>::max() / 2 ||
            ts_realloc(pzList->nCap, sizeof(NW_CURVE*), 2 * pzList->nCap, reinterpret_cast<void**>(&pzList->apz)) !=
                0)
            return GR_FAIL(acName, 12, "ts_realloc");
        pzList->nCap *= 2;
    }
    pzList->apz[pzList->n++] = *ppzCurve;
    *ppzCurve = nullptr;
    return 0;
}

// One walk of the control polygon from index s (see the scans below).
struct st_Walk {
    // Set when no later point lies farther than adTol[0] from point s.
    bool bDegenerate = false;
    bool bTurnBack = false;
    int32_t iLastRef = -1;   // last point that became the reference after the first one
    // Index just before the point that turned back; it may be a near duplicate of the reference
    // point.
    int32_t iBeforeTurn = -1;
    // Position of the corner itself, filled only together with bTurnBack.
    double adRef[3] = {0, 0, 0};
};

// Every leg is compared with the first one from s: a leg with a negative
// dot product turns back. Legs within the point tolerance do not count.
int st_WalkControlPolygon(const double adTol[3], const NW_CURVE* pzCurve, int32_t nCpt, int32_t s, st_Walk* pz,
                          int iCodeFirst, int iCodeLater)
{
    // For points at x = 0, 2, 3, 1 and s = 0, the first leg is +2 and the leg to 3 goes forward,
    // so iLastRef becomes 2. The leg to 1 is -2, its product with the first leg is -4, and the
    // walk stops with iBeforeTurn 2 and adRef at 3.
    const char* const acName = "st_WalkControlPolygon";
    double aS[3], aRef[3], aD1[3], aP[3];
    if (ac_GetNbcCptOrd(adTol[1], pzCurve, s, aS) != 0)
        return GR_FAIL(acName, iCodeFirst, "ac_GetNbcCptOrd");
    int32_t i = s + 1;
    // Points coinciding with the start are passed over until one gives the first leg a usable
    // direction.
    for (; i < nCpt; ++i) {
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, aP) != 0)
            return GR_FAIL(acName, iCodeFirst + 1, "ac_GetNbcCptOrd");
        if (st_Dist(aP, aS) > adTol[0])
            break;
    }
    // Also reached when s is the last control point, which is how a repeated scan comes to its
    // end.
    if (i >= nCpt) {
        pz->bDegenerate = true;
        return 0;
    }
    st_Sub(aP, aS, aD1);
    for (int c = 0; c < 3; ++c)
        aRef[c] = aP[c];
    for (int32_t m = i + 1; m < nCpt; ++m) {
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, m, aP) != 0)
            return GR_FAIL(acName, iCodeLater, "ac_GetNbcCptOrd");
        // The reference stays put here, so several tiny steps add up until together they exceed
        // the tolerance.
        if (st_Dist(aP, aRef) <= adTol[0])
            continue;
        double aLeg[3];
        st_Sub(aP, aRef, aLeg);
        if (st_Dot(aLeg, aD1) < 0.0) {
            pz->bTurnBack = true;
            pz->iBeforeTurn = m - 1;
            for (int c = 0; c < 3; ++c)
                pz->adRef[c] = aRef[c];
            return 0;
        }
        for (int c = 0; c < 3; ++c)
            aRef[c] = aP[c];
        pz->iLastRef = m;
    }
    return 0;
}

// Leg i: control points i and i + 1; degenerate when shorter than dMin.
int st_GetControlPointLineSegment(const double adTol[3], const NW_CURVE* pzCurve, int32_t i, double dMin,
                                  double* adStart, double* adEnd, double* adLeg, bool* pbDegenerate)
{
    const char* const acName = "st_GetControlPointLineSegment";
    if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, adStart) != 0)
        return GR_FAIL(acName, 11, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(adTol[1], pzCurve, i + 1, adEnd) != 0)
        return GR_FAIL(acName, 12, "ac_GetNbcCptOrd");
    st_Sub(adEnd, adStart, adLeg);
    *pbDegenerate = std::sqrt(st_Dot(adLeg, adLeg)) < dMin;
    return 0;
}

// A polygon that folds back along one line (every leg still forward of the
// first) is found here: a leg turning by more than 90 degrees whose end lies
// on the line of the previous leg, or the other way round.
int st_CheckSharpAngleOfControlPointPolyline(const double adTol[3], const NW_CURVE* pzCurve, int32_t s, int* pbFound,
                                             int32_t* piIndex, double* adPoint)
{
    const char* const acName = "st_CheckSharpAngleOfControlPointPolyline";
    // Legs shorter than twice the fitting value are ignored, as their direction would be
    // unreliable against a distance test of that size.
    const double dMin = 2.0 * adTol[2];
    *pbFound = 0;
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return GR_FAIL(acName, 1, "ac_GetNbcNumCpt");
    // A fold needs two legs, hence three control points.
    if (nCpt < 3)
        return 0;
    double aPs[3], aPe[3], aPv[3], aS[3], aE[3], aV[3];
    bool bDeg = true;
    int32_t i = s;
    // Looks for the first usable leg, which becomes the previous leg of the loop below.
    for (; i <= nCpt - 2; ++i) {
        if (st_GetControlPointLineSegment(adTol, pzCurve, i, dMin, aPs, aPe, aPv, &bDeg) != 0)
            return GR_FAIL(acName, 2, "st_GetControlPointLineSegment");
        if (!bDeg)
            break;
    }
    if (i > nCpt - 2)
        return 0;
    for (++i; i <= nCpt - 2; ++i) {
        if (st_GetControlPointLineSegment(adTol, pzCurve, i, dMin, aS, aE, aV, &bDeg) != 0)
            return GR_FAIL(acName, 11, "st_GetControlPointLineSegment");
        // The previous leg is kept, so a fold is still seen across a run of very short legs.
        if (bDeg)
            continue;
        double dAng = 0.0;
        if (hxVecRad(adTol[1], aPv, aV, &dAng) != 0)
            return GR_FAIL(acName, 12, "hxVecRad");
        if (dAng > 0.5 * s_dPi) {
            double aFoot[3], dDist = 0.0;
            // Measures the end of this leg against the line of the previous one. With a previous
            // leg from (0, 0) to (10, 0) and this leg returning to (4, 0), the distance is 0 and
            // the fold is at (10, 0).
            if (hxVecPtL(adTol[1], aE, aPs, aPv, aFoot, &dDist) != 0)
                return GR_FAIL(acName, 13, "hxVecPtL");
            // Second chance for a leg that overshoots: the start of the previous leg is measured
            // against this leg's line, and the new distance replaces the first.
            if (dDist > adTol[2] && hxVecPtL(adTol[1], aPs, aS, aV, aFoot, &dDist) != 0)
                return GR_FAIL(acName, 14, "hxVecPtL");
            // The reported index and point are the start of the current leg, that is the corner of
            // the fold.
            if (dDist < adTol[2]) {
                *pbFound = 1;
                *piIndex = i;
                for (int c = 0; c < 3; ++c)
                    adPoint[c] = aS[c];
                return 0;
            }
        }
        for (int c = 0; c < 3; ++c) {
            aPs[c] = aS[c];
            aPe[c] = aE[c];
            aPv[c] = aV[c];
        }
    }
    return 0;
}

// The control points where the polygon turns back, in increasing order.
int st_GetControlPointForBreak(const double adTol[3], const NW_CURVE* pzCurve, int32_t nCpt, int32_t* pnBreak,
                               int32_t* aiBreak)
{
    // Each pass starts at the last break, so the comparison direction is renewed there. Points at
    // x = 0, 2, 3, 1, 0, 4 give break 2 (x = 3) and, from there, break 4 (x = 0). The caller must
    // provide nCpt slots in aiBreak.
    const char* const acName = "st_GetControlPointForBreak";
    if (pnBreak == nullptr || aiBreak == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pnBreak = 0;
    int32_t s = 0;
    for (;;) {
        st_Walk z;
        if (st_WalkControlPolygon(adTol, pzCurve, nCpt, s, &z, 12, 14) != 0)
            return GR_FAIL(acName, 12, "st_WalkControlPolygon");
        // A tail that shrinks to one point ends the scan normally; breaks already found stay
        // valid.
        if (z.bDegenerate) {
            gr_ErrorClear(acName, 0, "Degenerated curve", __FILE__, __LINE__);
            return 0;
        }
        int32_t iBreak = -1;
        if (z.bTurnBack) {
            // The last reference is preferred, as points behind it may only be near duplicates of
            // the corner. It is -1 when the turn follows the first leg directly, and then the
            // point before the turn is used.
            iBreak = z.iLastRef >= 0 ? z.iLastRef : z.iBeforeTurn;
        } else {
            int bFound = 0;
            double aP[3];
            // The walk found no leg against the first one, but a fold between two neighbouring
            // legs may still exist.
            if (st_CheckSharpAngleOfControlPointPolyline(adTol, pzCurve, s, &bFound, &iBreak, aP) != 0)
                return GR_FAIL(acName, 15, "st_CheckSharpAngleOfControlPointPolyline");
            if (!bFound)
                return 0;
        }
        // Indices grow with every pass; anything else would loop for ever.
        if (*pnBreak >= nCpt || iBreak <= s || iBreak >= nCpt)
            return GR_FAIL(acName, 51, "internal error");
        aiBreak[(*pnBreak)++] = iBreak;
        if (*pnBreak >= nCpt)
            return GR_FAIL(acName, 51, "internal error");
        s = iBreak;
    }
}

int st_BreakCrvByCntrlsRecursive(const double adTol[3], const NW_CURVE* pzCurve, int* pbBroken, st_CurveList* pzList,
                                 int* pnRecursion)
{
    // Cuts at the first break, stores the front part and recurses on the rest, so pieces arrive in
    // curve order. A curve without a break adds nothing to the list; the calling level notices
    // that and stores the part whole.
    const char* const acName = "st_BreakCrvByCntrlsRecursive";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return GR_FAIL(acName, 11, "ac_GetNbcNumCpt");
    st_Walk z;
    if (st_WalkControlPolygon(adTol, pzCurve, nCpt, 0, &z, 12, 21) != 0)
        return GR_FAIL(acName, 12, "st_WalkControlPolygon");
    if (z.bDegenerate) {
        gr_ErrorClear(acName, 0, "Degenerate curve", __FILE__, __LINE__);
        return 0;
    }
    int32_t iBreak = -1;
    double aP[3];
    if (z.bTurnBack) {
        iBreak = z.iBeforeTurn;
        for (int c = 0; c < 3; ++c)
            aP[c] = z.adRef[c];
    } else {
        int bFound = 0;
        if (st_CheckSharpAngleOfControlPointPolyline(adTol, pzCurve, 0, &bFound, &iBreak, aP) != 0)
            return GR_FAIL(acName, 22, "st_CheckSharpAngleOfControlPointPolyline");
        if (!bFound)
            return 0;
    }
    if (pbBroken != nullptr)
        *pbBroken = 1;
    // Without a list the routine merely answers whether a break exists.
    if (pzList == nullptr)
        return 0;
    double g = 0.0;
    // The Greville abscissa of the control point is the start value for the projection and the
    // fallback cut parameter.
    if (nwGetGreville(pzCurve, iBreak, &g) != 0)
        return GR_FAIL(acName, 31, "nwGetGreville");
    double t = g, aFoot[3], dDist = 0.0;
    // A control point generally lies off the curve, so the cut is made at its projection. If the
    // projection fails, the Greville value is used.
    if (gr_cvprp1(adTol, adTol[2], const_cast<NW_CURVE*>(pzCurve), aP, g, &t, aFoot, &dDist) != 0) {
        gr_ErrorClear(acName, 0, "gr_cvprp1", __FILE__, __LINE__);
        t = g;
    }
    NW_CURVE* pzFirst = nullptr;
    NW_CURVE* pzSecond = nullptr;
    if (nwBrkNb3(&zTol, t, pzCurve, &pzFirst, &pzSecond) != 0) {
        // Drops the errors of the first attempt before retrying at the Greville value.
        erClear();
        if (nwBrkNb3(&zTol, g, pzCurve, &pzFirst, &pzSecond) != 0) {
            gr_ErrorClear(acName, 0, "nwBrkNb3", __FILE__, __LINE__);
            // No piece has been added, so an enclosing call keeps this part uncut.
            return 0;
        }
    }
    // Frees whichever half is still held here on every return; a half moved into the list has been
    // nulled and is not freed twice.
    struct Halves {
        NW_CURVE** a;
        NW_CURVE** b;
        ~Halves()
        {
            nwFreNbs(a);
            nwFreNbs(b);
        }
    } zHalves{&pzFirst, &pzSecond};
    if (st_AddCrvToArray(&pzFirst, pzList) != 0)
        return GR_FAIL(acName, 32, "st_AddCrvToArray");
    ++*pnRecursion;
    // Bounds the recursion depth. The 301st cut stores its remainder uncut, so at most 302 pieces
    // result.
    if (*pnRecursion > 300) {
        gr_ErrorClear(acName, 0, "too many recursive call -> stop breaking the curve", __FILE__, __LINE__);
        if (st_AddCrvToArray(&pzSecond, pzList) != 0)
            return GR_FAIL(acName, 34, "st_AddCrvToArray");
        return 0;
    }
    // Remembered to detect a recursion that added nothing, in which case the second half still
    // belongs here and is appended whole.
    const int32_t nBefore = pzList->n;
    if (st_BreakCrvByCntrlsRecursive(adTol, pzSecond, nullptr, pzList, pnRecursion) != 0)
        return GR_FAIL(acName, 33, "st_BreakCrvByCntrlsRecursive");
    if (pzList->n == nBefore && st_AddCrvToArray(&pzSecond, pzList) != 0)
        return GR_FAIL(acName, 34, "st_AddCrvToArray");
    return 0;
}

// Cuts at the feet of the break control points; *pnPiece stays 0 when no
// break parameter survives.
int st_BreakAtControlPoints(const double adTol[3], NW_CURVE* pzCurve, int32_t nCpt, st_CurveList* pzList)
{
    const char* const acName = "gr_IsSelfIntersectingCurve3";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t* aiBreak = nullptr;
    if (ts_calloc(static_cast<size_t>(nCpt), sizeof(int32_t), reinterpret_cast<void**>(&aiBreak)) != 0)
        return GR_FAIL(acName, 5, "ts_calloc");
    // Releases the index array on every way out, including the error returns.
    struct IdxFree {
        int32_t** pp;
        ~IdxFree() { st_Free(pp); }
    } zIdx{&aiBreak};
    int32_t nBreak = 0;
    if (st_GetControlPointForBreak(adTol, pzCurve, nCpt, &nBreak, aiBreak) != 0)
        return GR_FAIL(acName, 11, "st_GetControlPointForBreak");
    if (nBreak == 0)
        return 0;
    double t0 = 0.0, t1 = 0.0;
    if (gr_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return GR_FAIL(acName, 21, "gr_GetCurveParamRange");
    double* adParam = nullptr;
    if (ts_calloc(static_cast<size_t>(nBreak), sizeof(double), reinterpret_cast<void**>(&adParam)) != 0)
        return GR_FAIL(acName, 22, "ts_calloc");
    struct ParamFree {
        double** pp;
        ~ParamFree() { st_Free(pp); }
    } zParam{&adParam};
    int32_t m = 0;
    // Start of the piece being formed; it moves only when a cut is accepted.
    double tLast = t0;
    for (int32_t b = 0; b < nBreak; ++b) {
        double aP[3], g = 0.0, t = 0.0, aFoot[3], dDist = 0.0;
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, aiBreak[b], aP) != 0)
            return GR_FAIL(acName, 23, "ac_GetNbcCptOrd");
        if (nwGetGreville(pzCurve, aiBreak[b], &g) != 0)
            return GR_FAIL(acName, 24, "nwGetGreville");
        // Unlike in the recursive variant, a projection that fails ends the whole operation with
        // an error.
        if (gr_cvprp1(adTol, adTol[2], pzCurve, aP, g, &t, aFoot, &dDist) != 0)
            return GR_FAIL(acName, 25, "gr_cvprp1");
        // Keeps the parameters strictly increasing: a projection landing on or before the last
        // accepted cut is skipped.
        if (t < tLast + adTol[1])
            continue;
        // A foot at the curve's end leaves no room for another piece, so the remaining breaks are
        // dropped too.
        if (t > t1 - adTol[1])
            break;
        double dLen = 0.0;
        if (nwLenNbs(&zTol, tLast, t, pzCurve, &dLen) != 0)
            return GR_FAIL(acName, 26, "nwLenNbs");
        // A piece shorter than the point tolerance is avoided by skipping this cut; the next
        // length is again measured from tLast.
        if (adTol[0] > dLen)
            continue;
        adParam[m++] = t;
        tLast = t;
    }
    if (m == 0)
        return 0;
    // m cuts yield m + 1 pieces. The list must be empty on entry, because its array pointer is
    // overwritten.
    if (ts_calloc(static_cast<size_t>(m) + 1, sizeof(NW_CURVE*), reinterpret_cast<void**>(&pzList->apz)) != 0)
        return GR_FAIL(acName, 31, "ts_calloc");
    // Set before the break so that the list's destructor also frees pieces from a partly failed
    // call; n follows only after success.
    pzList->nCap = m + 1;
    if (nwBreakNbcIntoParts(&zTol, pzCurve, m, adParam, pzList->apz) != 0)
        return GR_FAIL(acName, 32, "nwBreakNbcIntoParts");
    pzList->n = m + 1;
    return 0;
}

// The open-curve scan of the reversal test.
int st_CptReversalOpen(const double adTol[3], const NW_CURVE* pzCurve, int* pbReversed, int32_t* pnCount)
{
    // Holds the direction before a reversal in aDp and waits for a leg that returns to it. Without
    // a counter only such a there-and-back pattern is reported, while with one a single reversal
    // suffices. Points at x = 0, 5, 2 count 1; adding x = 6 counts 2, and only then does the call
    // without a counter report a reversal.
    const char* const acName = "gr_IsNbcWithCptReversal2";
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return GR_FAIL(acName, 11, "ac_GetNbcNumCpt");
    double aRef[3], aP[3], aDp[3];
    if (nCpt < 1 || ac_GetNbcCptOrd(adTol[1], pzCurve, 0, aRef) != 0)
        return GR_FAIL(acName, 12, "ac_GetNbcCptOrd");
    int32_t i = 1;
    for (; i < nCpt; ++i) {
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, aP) != 0)
            return GR_FAIL(acName, 13, "ac_GetNbcCptOrd");
        if (st_Dist(aP, aRef) > adTol[0])
            break;
    }
    // A curve whose control points all coincide is an error here, not a curve without reversal.
    if (i >= nCpt)
        return GR_FAIL(acName, 14, "Degenerate curve?");
    st_Sub(aP, aRef, aDp);
    for (int c = 0; c < 3; ++c)
        aRef[c] = aP[c];
    bool bReversed = false;
    for (++i; i < nCpt; ++i) {
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, aP) != 0)
            return GR_FAIL(acName, 13, "ac_GetNbcCptOrd");
        double aD[3];
        st_Sub(aP, aRef, aD);
        const double dLen = std::sqrt(st_Dot(aD, aD));
        // Skipping short legs also keeps the divisor below away from zero.
        if (dLen <= adTol[0])
            continue;
        const double dLenP = std::sqrt(st_Dot(aDp, aDp));
        const double c = st_Dot(aD, aDp) / (dLen * dLenP);
        bool bTake = false;
        if (!bReversed) {
            // aDp is deliberately not replaced, so the following legs are compared with the
            // direction before the turn.
            if (c < -s_dCos45) {
                bReversed = true;
                if (pnCount != nullptr)
                    ++*pnCount;
            } else {
                bTake = true;
            }
        } else if (c > s_dCos45) {
            if (pnCount == nullptr) {
                *pbReversed = 1;
                return 0;
            }
            ++*pnCount;
            bReversed = false;
            bTake = true;
        } else if (c > 0.0) {
            bReversed = false;
            bTake = true;
        }
        if (bTake)
            for (int k = 0; k < 3; ++k)
                aDp[k] = aD[k];
        // The reference point advances even when the comparison direction is held.
        for (int k = 0; k < 3; ++k)
            aRef[k] = aP[k];
    }
    if (pnCount != nullptr && *pnCount > 0)
        *pbReversed = 1;
    return 0;
}

} // namespace

int gr_CheckNbcMaySelfInt(const double adTol[3], NW_CURVE* pzCurve, int* pbMay)
{
    const char* const acName = "gr_CheckNbcMaySelfInt";
    if (adTol == nullptr || pzCurve == nullptr || pbMay == nullptr)
        return GR_FAIL(acName, 1, "null pointer");
    *pbMay = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int bInRange = 0;
    // The cone's half angle is 45 degrees. Directions inside it differ by at most 90 degrees and
    // all advance along the chord, so such a curve cannot come back to itself.
    const int iRc = nwGetRangeOfVector(&zTol, 0.25 * s_dPi, 1, pzCurve, &bInRange, nullptr, nullptr);
    if (iRc == -1) {
        // First and last control points coincide: the chord gives no direction.
        erClear();
        *pbMay = 1;
        return 0;
    }
    if (iRc == 11) {
        // The measure gives up when it stopped at a leg exactly at a right
        // angle to the chord before any leg had a direction along it; such
        // a leg leaves the cone, so the curve may meet itself.
        erClear();
        *pbMay = 1;
        return 0;
    }
    if (iRc != 0)
        return GR_FAIL(acName, 3, "nwGetRangeOfVector");
    *pbMay = bInRange ? 0 : 1;
    return 0;
}

int gr_IsSelfIntersectingCurve4(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                double dModelTol3, NW_CURVE* pzCurve, double d, double /*dDist2*/,
                                int bLocalResolution, int bRecursive, int32_t nLimit, int32_t* pn,
                                double** ppdPairs, int32_t* pnFailed)
{
    // Callers can read *pn as zero after any return that stops before the intersection. On success
    // the pair array passes to the caller through ppdPairs, or is freed here when that is null.
    const char* const acName = "gr_IsSelfIntersectingCurve3";
    if (pnFailed != nullptr)
        *pnFailed = 0;
    if (pn == nullptr || adTol == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pn = 0;
    int bMay = 0;
    if (gr_CheckNbcMaySelfInt(adTol, pzCurve, &bMay) != 0)
        return GR_FAIL(acName, 2, "gr_CheckNbcMaySelfInt");
    // Saves the cutting and intersecting for curves that cannot meet themselves.
    if (!bMay)
        return 0;
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 || nCpt < 1)
        return GR_FAIL(acName, 4, "ac_GetNbcNumCpt");
    st_CurveList zPieces;
    // The recursive way tolerates failed projections and cuts, whereas the single pass returns an
    // error for them.
    if (bRecursive) {
        int nRecursion = 0;
        if (st_BreakCrvByCntrlsRecursive(adTol, pzCurve, nullptr, &zPieces, &nRecursion) != 0)
            return GR_FAIL(acName, 10, "st_BreakCrvByCntrlsRecursive");
    } else if (int iRc = st_BreakAtControlPoints(adTol, pzCurve, nCpt, &zPieces)) {
        return iRc;
    }
    // Pieces are only compared with one another, so a curve that was not cut yields no
    // intersections.
    if (zPieces.n < 2)
        return 0;
    int iOpnCls = 0;
    if (gr_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iOpnCls) != 0)
        return GR_FAIL(acName, 41, "gr_CheckNbcOpnCls");
    // In a closed curve the first and last pieces also share an end point, which the intersection
    // routine has to be told.
    const int bClosed = iOpnCls == 1 || iOpnCls == 2;
    int32_t n = 0;
    double* adPairs = nullptr;
    if (gr_CheckIntersectionInConnectedCrvs3(pzCtx, adTol, dModelTol0, dModelTol3, d, d, zPieces.n, zPieces.apz, 1,
                                             pzCurve, bClosed, bLocalResolution, nLimit, &n, nullptr, &adPairs,
                                             pnFailed) != 0)
        return GR_FAIL(acName, 42, "gr_CheckIntersectionInConnectedCrvs2");
    *pn = n;
    if (ppdPairs != nullptr)
        *ppdPairs = adPairs;
    else
        st_Free(&adPairs);
    return 0;
}

int gr_IsSelfIntersectingCurve3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                double dModelTol3, NW_CURVE* pzCurve, double d, double dDist2, int bLocalResolution,
                                int bRecursive, int32_t nLimit, int32_t* pn, double** ppdPairs)
{
    // Same search for callers that do not need the failure count.
    return gr_IsSelfIntersectingCurve4(pzCtx, adTol, dModelTol0, dModelTol3, pzCurve, d, dDist2, bLocalResolution,
                                       bRecursive, nLimit, pn, ppdPairs, nullptr);
}

int gr_IsSelfIntersectingCurve(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                               double dModelTol3, NW_CURVE* pzCurve, double d, int32_t* pn, double** ppdPairs)
{
    // Breaks in a single pass, without local resolution and with a limit of 100.
    return gr_IsSelfIntersectingCurve3(pzCtx, adTol, dModelTol0, dModelTol3, pzCurve, d, d, 0, 0, 100, pn, ppdPairs);
}

int gr_IsSelfIntersectingCurve(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                               double dModelTol3, NW_CURVE* pzCurve, double d, int bRecursive, int32_t* pn,
                               double** ppdPairs)
{
    // As the shorter overload, but the caller chooses between recursive and single-pass breaking.
    return gr_IsSelfIntersectingCurve3(pzCtx, adTol, dModelTol0, dModelTol3, pzCurve, d, d, 0, bRecursive, 100, pn,
                                       ppdPairs);
}

int gr_IsNbcWithCptReversal2(const double adTol[3], NW_CURVE* pzCurve, int* pbReversed, int32_t* pnCount)
{
    const char* const acName = "gr_IsNbcWithCptReversal2";
    if (pbReversed == nullptr || adTol == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pbReversed = 0;
    if (pnCount != nullptr)
        *pnCount = 0;
    int iOpnCls = 0;
    if (gr_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iOpnCls) != 0)
        return GR_FAIL(acName, 3, "gr_CheckNbcOpnCls");
    // Values 1 and 2 mean closed; an open curve is scanned in one go.
    if (iOpnCls != 1 && iOpnCls != 2)
        return st_CptReversalOpen(adTol, pzCurve, pbReversed, pnCount);
    double t0 = 0.0, t1 = 0.0;
    if (gr_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return GR_FAIL(acName, 4, "gr_GetCurveParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* apzHalf[2] = {nullptr, nullptr};
    // Both halves are temporary and are freed on every return from here on.
    struct Halves {
        NW_CURVE** a;
        ~Halves()
        {
            nwFreNbs(&a[0]);
            nwFreNbs(&a[1]);
        }
    } zHalves{apzHalf};
    // A closed curve is cut at the middle of its parameter range, and each half is scanned as an
    // open curve with its own first leg.
    if (nwBrkNb3(&zTol, 0.5 * (t0 + t1), pzCurve, &apzHalf[0], &apzHalf[1]) != 0)
        return GR_FAIL(acName, 5, "nwBrkNb3");
    ac_SetNbcOpnCls(apzHalf[0], 0);
    ac_SetNbcOpnCls(apzHalf[1], 0);
    for (int h = 0; h < 2; ++h) {
        // Without a counter one positive half settles the answer; with a counter both halves must
        // be scanned to complete the sum.
        if (h == 1 && *pbReversed != 0 && pnCount == nullptr)
            break;
        int bRev = 0;
        int32_t nHalf = 0;
        // Each half gets a counter starting at zero, since the scan only increments it. A failure
        // returns 6 for the first half and 7 for the second.
        if (st_CptReversalOpen(adTol, apzHalf[h], &bRev, pnCount != nullptr ? &nHalf : nullptr) != 0)
            return GR_FAIL(acName, 6 + h, "st_CptReversalOpen");
        if (bRev)
            *pbReversed = 1;
        if (pnCount != nullptr)
            *pnCount += nHalf;
    }
    return 0;
}

int gr_IsNbcWithCptReversal(const double adTol[3], NW_CURVE* pzCurve, int* pbReversed)
{
    // Passing no counter selects the stricter test, in which the polygon must turn back and then
    // return to its earlier direction.
    return gr_IsNbcWithCptReversal2(adTol, pzCurve, pbReversed, nullptr);
}
