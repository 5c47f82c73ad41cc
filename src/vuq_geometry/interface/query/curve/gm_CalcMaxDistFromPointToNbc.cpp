/*
 * Finds the point of a curve farthest from a given point in two sampling passes.
 * st_GuessFromSamplePoint walks the whole parameter range coarsely and returns the largest
 * distance, its parameter and the parameters of the samples before and after it. st_RefineDist
 * takes these as its starting value and search interval and samples that interval more densely.
 * gm_CalcMaxDistFromPointToNbc runs the two in this order and hands results to the caller only
 * when both succeed.
 */
#include "vuq_geometry/interface/query/curve/gm_CalcMaxDistFromPointToNbc.h"

#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>

namespace {

double st_Distance(const double* a, const double* b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Owns the knot array filled in by gm_GetNbcKnots, so that the early returns of the coarse search
// release it too.
struct st_KnotBlock {
    double* ad = nullptr;
    ~st_KnotBlock()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

// Keeps the previous parameter in tLast while walking, so a new maximum knows its lower neighbour
// at once; the upper one is filled in by the next sample. With order 2, a non-rational curve,
// knots 0 and 1 and distances 1, 1.5, 2 at 0, 0.5, 1, the result is parameter 1 with neighbours
// 0.5 and 1.
int st_GuessFromSamplePoint(const double adTol[3], const NW_CURVE* pzCurve, const double adPoint[3], double* pdMax,
                            double* pdParam, double* pdPrev, double* pdNext)
{
    static const char* const acName = "st_GuessFromSamplePoint";
    if (pdMax == nullptr || pdParam == nullptr || pdPrev == nullptr || pdNext == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iOrder = 0, nCpnt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &iOrder, &nCpnt, &nKnot) != 0 || iOrder < 1)
        return ax_Fail(acName, 11, "nwGetInt");
    st_KnotBlock zKnot;
    int n = 0;
    if (gm_GetNbcKnots(zTol.undflw, pzCurve, &n, &zKnot.ad) != 0 || n < 1)
        return ax_Fail(acName, 12, "gm_GetNbcKnots");
    int iRational = 0;
    if (ac_GetNbcRational(pzCurve, &iRational) != 0)
        return ax_Fail(acName, 21, "ac_GetNbcRational");
    // An undecided flag is sampled as rational: denser, never coarser.
    const int c = iRational != 0 ? 3 * iOrder : iOrder;
    const double* t = zKnot.ad;
    const double tEnd = t[n - 1];

    double p[3] = {0.0, 0.0, 0.0};
    if (nwGtPtVc(&zTol, 0, t[0], pzCurve, p, nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "nwGtPtVc");
    // A null adPoint is accepted: the distances are then all 0, and the first parameter is
    // reported.
    double dMax = adPoint != nullptr ? st_Distance(p, adPoint) : 0.0;
    double tBest = t[0], tPrev = t[0], tNext = t[0];
    bool bNextPending = true; // t0 holds the maximum so far
    double tLast = t[0];
    // Knots collapsed to one value still give one span to sample.
    const int nSpan = std::max(1, n - 1);
    for (int i = 0; i < nSpan; ++i) {
        const double t0 = t[std::min(i, n - 1)], t1 = t[std::min(i + 1, n - 1)];
        const double s = (t1 - t0) / c;
        // A knot shared by two spans is sampled once, as the start of the later span; t[0] was
        // already measured above. Two spans with c = 3 give 1 + 2 + 4 = 7 samples.
        const int jFirst = i == 0 ? 1 : 0;
        const int jLast = i == nSpan - 1 ? c : c - 1;
        for (int j = jFirst; j <= jLast; ++j) {
            // Rounding in t0 + j * s must not carry the last sample beyond the curve's end.
            const double tj = std::min(t0 + j * s, tEnd);
            if (bNextPending) {
                tNext = tj;
                bNextPending = false;
            }
            if (nwGtPtVc(&zTol, 0, tj, pzCurve, p, nullptr, nullptr) != 0)
                return ax_Fail(acName, 21, "nwGtPtVc");
            const double d = adPoint != nullptr ? st_Distance(p, adPoint) : 0.0;
            // The strict comparison keeps the smallest parameter among equally distant samples.
            if (d > dMax) {
                dMax = d;
                tBest = tj;
                tPrev = tLast;
                bNextPending = true;
            }
            tLast = tj;
        }
    }
    // The maximum was the last sample, so no later one could supply its upper neighbour.
    if (bNextPending)
        tNext = tEnd;
    *pdMax = dMax;
    *pdParam = tBest;
    *pdPrev = tPrev;
    *pdNext = tNext;
    return 0;
}

// Starts from the coarse result and replaces it only by a larger distance, so the outcome is never
// below the guess. The interval is cut into 10 * iOrder equal steps: order 3 gives 31 samples,
// both ends included.
int st_RefineDist(const double adTol[3], const NW_CURVE* pzCurve, const double adPoint[3], double dGuess,
                  double tGuess, double tLow, double tHigh, double* pdDist, double* pdParam, double adCurvePoint[3])
{
    static const char* const acName = "st_RefineDist";
    if (pdDist == nullptr || pdParam == nullptr || adCurvePoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || iOrder < 1)
        return ax_Fail(acName, 1, "ac_GetNbcOrder");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    *pdDist = dGuess;
    *pdParam = tGuess;
    // The point must be filled in here, because when no fine sample beats the guess the copy in
    // the loop never runs.
    if (nwGtPtVc(&zTol, 0, tGuess, pzCurve, adCurvePoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nwGtPtVc");
    const int nStep = 10 * iOrder;
    for (int i = 0; i <= nStep; ++i) {
        const double ti = i == nStep ? tHigh : tLow + (tHigh - tLow) * i / nStep;
        double p[3] = {0.0, 0.0, 0.0};
        if (nwGtPtVc(&zTol, 0, ti, pzCurve, p, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "nwGtPtVc");
        const double d = adPoint != nullptr ? st_Distance(p, adPoint) : 0.0;
        if (d > *pdDist) {
            *pdDist = d;
            *pdParam = ti;
            std::copy(p, p + 3, adCurvePoint);
        }
    }
    return 0;
}

} // namespace

int gm_CalcMaxDistFromPointToNbc(const double adTol[3], const NW_CURVE* pzCurve, const double adPoint[3],
                                 double* pdDist, double* pdParam, double adCurvePoint[3])
{
    static const char* const acName = "gm_CalcMaxDistFromPointToNbc";
    // Both helpers read adTol without testing it, so a null one has to be stopped before the first
    // call.
    if (adTol == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    double dGuess = 0.0, tGuess = 0.0, tPrev = 0.0, tNext = 0.0;
    if (st_GuessFromSamplePoint(adTol, pzCurve, adPoint, &dGuess, &tGuess, &tPrev, &tNext) != 0)
        return ax_Fail(acName, 11, "st_GuessFromSamplePoint");
    double d = 0.0, t = 0.0, p[3] = {0.0, 0.0, 0.0};
    if (st_RefineDist(adTol, pzCurve, adPoint, dGuess, tGuess, tPrev, tNext, &d, &t, p) != 0)
        return ax_Fail(acName, 12, "st_RefineDist");
    if (pdDist != nullptr)
        *pdDist = d;
    if (pdParam != nullptr)
        *pdParam = t;
    if (adCurvePoint != nullptr)
        std::copy(p, p + 3, adCurvePoint);
    return 0;
}
