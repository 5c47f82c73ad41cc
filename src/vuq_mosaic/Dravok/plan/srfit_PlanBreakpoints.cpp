/*
 * Turns a point count, two ranges and a measure of bending into degrees, breakpoint limits and
 * breakpoint positions for both directions of a surface. srfitPlanDegrees settles degrees and
 * limits. The two breakpoint planners wrap their curvature source in a callback and pass it to
 * st_Plan, which validates, averages radii of curvature, turns them into span counts, balances
 * these and then places the breakpoints. No state is kept between calls, and results go into
 * buffers owned by the caller.
 */
#include "vuq_mosaic/Dravok/plan/srfit_PlanBreakpoints.h"

#include "vuq_mosaic/Dravok/height/fs_HeightFit.h"
#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool st_Positive(double d)
{
    return d > 0.0 && std::isfinite(d);
}

// trunc(d) for non-negative d, saturated far below the int32 limit so that
// huge estimates stay comparable.
int32_t st_Trunc(double d)
{
    // Written as a negation so that NaN also gives 0 instead of reaching the integer cast.
    if (!(d > 0.0))
        return 0;
    // Casting a double beyond the int32 range is undefined; the 1e9 ceiling also leaves room for
    // the small additions made to the result.
    return d >= 1e9 ? 1000000000 : int32_t(d);
}

void st_PlanDirection(int32_t nPoint, double dLength, double dRatio, double dMinSpan, int32_t* piDegree,
                      int32_t* piContinuity, int32_t* pnMinBp, int32_t* pnMaxBp)
{
    const int32_t iDegree = *piDegree, iCont = *piContinuity;
    const int32_t e = st_Trunc(std::sqrt(double(nPoint) * dRatio));
    // The degree must exceed the continuity, as their difference is the divisor. With 200 points,
    // a ratio of 0.2, degree 3 and continuity 2, e = trunc(sqrt 40) = 6, d = 3 and cap = 5.
    const int32_t d = (std::max(e, iDegree + 1) - iDegree) / (iDegree - iCont);
    const int32_t cap = std::min(std::max(d + 2, 2), 13);
    *pnMaxBp = std::min(st_Trunc(std::max(dLength, 0.0) / dMinSpan) + 2, cap);
    *pnMinBp = std::min(*pnMaxBp, 2);
}

// Drops the sign and keeps the radius within 0.1 to 10000, so a flat spot gives a large finite
// radius instead of a division by zero.
double st_Radius(double dCurvature)
{
    const double k = std::fabs(dCurvature);
    if (k < 1e-4)
        return 10000.0;
    if (k > 10.0)
        return 0.1;
    return 1.0 / k;
}

using st_CurvatureFn = std::function<double(int iDir, double x, double y)>;

// The length cap comes last and so wins over nMinBp. For length 10, radius 5, dB 0.05, degree 3
// and limits 2 and 9, the estimate 10 / 0.75 * 5 = 66.7 gives 67 spans, lowered to 8 and then to 1
// + trunc(5) = 6.
int32_t st_SpanCount(double dLength, double dRadius, double dB, int32_t iDegree, int32_t nMinBp, int32_t nMaxBp)
{
    const double dEstimate = dLength / (dRadius * dB * iDegree) * double((nMinBp + nMaxBp) / 2);
    int32_t n = st_Trunc(dEstimate) + 1;
    n = std::max(n, nMinBp - 1);
    n = std::min(n, nMaxBp - 1);
    return std::min(n, 1 + st_Trunc(dLength / 2.0));
}

// Spacing 2 along one direction; false when a scaled span falls below 2.
bool st_AdaptedBreakpoints(int iDir, const double adRange[2], double dOtherMid, int32_t nSpan, double dB,
                           int32_t iDegree, const st_CurvatureFn& curvature, double* adBp)
{
    const double L = adRange[1] - adRange[0], delta = L / nSpan;
    double dSum = 0.0;
    for (int32_t j = 0; j < nSpan; ++j) {
        const double t = adRange[0] + (j + 0.5) * delta;
        const double r = std::clamp(st_Radius(iDir == 0 ? curvature(0, t, dOtherMid) : curvature(1, dOtherMid, t)),
                                    0.1 * delta, 10.0 * delta);
        // Slots 1 to nSpan hold raw span widths for now. The factor dB * iDegree is common to them
        // all and cancels when they are scaled to L.
        adBp[j + 1] = r * dB * iDegree;
        dSum += adBp[j + 1];
    }
    // A zero-length range has a zero sum and ends here. Raw widths are already in the array, so
    // the caller must refill it after a false.
    if (!st_Positive(dSum))
        return false;
    for (int32_t j = 1; j <= nSpan; ++j)
        if (adBp[j] * L / dSum < 2.0)
            return false;
    adBp[0] = adRange[0];
    // Works in place: slot j still holds its width when read, slot j - 1 already its position. Raw
    // widths 1 and 3 over a length of 20 become spans of 5 and 15.
    for (int32_t j = 1; j <= nSpan; ++j)
        adBp[j] = adBp[j - 1] + adBp[j] * L / dSum;
    // The running sum carries rounding errors, so the end is set exactly.
    adBp[nSpan] = adRange[1];
    return true;
}

int st_Plan(const st_CurvatureFn& curvature, double dSpanScale, int32_t iSpacing, int32_t iDegreeU,
            int32_t iDegreeV, const double adRangeX[2], const double adRangeY[2], int32_t nMinBpU, int32_t nMaxBpU,
            int32_t* pnBpU, double* adBpU, int32_t nMinBpV, int32_t nMaxBpV, int32_t* pnBpV, double* adBpV)
{
    // Lowering the maxima first bounds the later counts to 63 spans, which fit the buffers, and
    // makes a minimum above 64 an error.
    nMaxBpU = std::min(nMaxBpU, SRFIT_MAX_BREAKPOINTS);
    nMaxBpV = std::min(nMaxBpV, SRFIT_MAX_BREAKPOINTS);
    if (nMinBpU < 2 || nMinBpV < 2 || nMinBpU > nMaxBpU || nMinBpV > nMaxBpV)
        return 1;
    const double Lu = adRangeX[1] - adRangeX[0], Lv = adRangeY[1] - adRangeY[0];
    if (!(Lu >= 0.0) || !(Lv >= 0.0) || !std::isfinite(Lu) || !std::isfinite(Lv))
        return 2;
    if (iDegreeU < 1 || iDegreeV < 1 || !st_Positive(dSpanScale) || (iSpacing != 1 && iSpacing != 2))
        return 3;
    const double B = 0.05 * dSpanScale;
    double Ru = 0.0, Rv = 0.0;
    // Radii are averaged, not curvatures, so flat spots weigh heavily: 16 samples of 10 and one of
    // 10000 give a mean of about 598.
    for (int k = 0; k <= 16; ++k) {
        Ru += st_Radius(curvature(0, adRangeX[0] + k * Lu / 16.0, 0.0));
        Rv += st_Radius(curvature(1, 0.5 * (adRangeY[0] + adRangeY[1]), adRangeY[0] + k * Lv / 16.0));
    }
    Ru /= 17.0;
    Rv /= 17.0;
    int32_t nu = st_SpanCount(Lu, Ru, B, iDegreeU, nMinBpU, nMaxBpU);
    int32_t nv = st_SpanCount(Lv, Rv, B, iDegreeV, nMinBpV, nMaxBpV);
    // A zero-length direction has no span length to balance against.
    if (Lu > 0.0 && Lv > 0.0) {
        // A ratio of exactly four is left alone. The direction with the longer spans gains spans
        // and never loses any, since Lu / (4 dv) then exceeds nu; its maximum still holds, so some
        // imbalance can remain.
        const double du = Lu / nu, dv = Lv / nv;
        if (du > dv && dv / du < 0.25)
            nu = std::clamp(st_Trunc(Lu / (4.0 * dv)) + 1, nMinBpU - 1, nMaxBpU - 1);
        else if (du <= dv && du / dv < 0.25)
            nv = std::clamp(st_Trunc(Lv / (4.0 * du)) + 1, nMinBpV - 1, nMaxBpV - 1);
    }
    const double midX = 0.5 * (adRangeX[0] + adRangeX[1]), midY = 0.5 * (adRangeY[0] + adRangeY[1]);
    // Each direction falls back to uniform positions on its own, so one may be adapted and the
    // other uniform, still with a return of 0.
    if (iSpacing != 2 || !st_AdaptedBreakpoints(0, adRangeX, midY, nu, B, iDegreeU, curvature, adBpU)) {
        for (int32_t j = 0; j <= nu; ++j)
            adBpU[j] = adRangeX[0] + j * Lu / nu;
        adBpU[nu] = adRangeX[1];
    }
    if (iSpacing != 2 || !st_AdaptedBreakpoints(1, adRangeY, midX, nv, B, iDegreeV, curvature, adBpV)) {
        for (int32_t j = 0; j <= nv; ++j)
            adBpV[j] = adRangeY[0] + j * Lv / nv;
        adBpV[nv] = adRangeY[1];
    }
    *pnBpU = nu + 1;
    *pnBpV = nv + 1;
    return 0;
}

} // namespace

int srfitPlanDegrees(int32_t nPoint, const double adRangeX[2], const double adRangeY[2], double dRatio,
                     double dMinSpanLength, int32_t* piDegreeU, int32_t* piContinuityU, int32_t* pnMinBpU,
                     int32_t* pnMaxBpU, int32_t* piDegreeV, int32_t* piContinuityV, int32_t* pnMinBpV,
                     int32_t* pnMaxBpV)
{
    if (!st_Positive(dRatio) || !st_Positive(dMinSpanLength) || adRangeX == nullptr || adRangeY == nullptr)
        return 1;
    // With a ratio of 0.2 the bounds are 45 and 80 points: 44 points get degree 2, 79 get degree 3
    // with a single span.
    if (double(nPoint) < std::trunc(9.0 / dRatio)) {
        *piDegreeU = *piDegreeV = 2;
        *piContinuityU = *piContinuityV = 1;
        *pnMinBpU = *pnMaxBpU = *pnMinBpV = *pnMaxBpV = 2;
        return 0;
    }
    *piDegreeU = *piDegreeV = 3;
    *piContinuityU = *piContinuityV = 2;
    if (double(nPoint) < std::trunc(16.0 / dRatio)) {
        *pnMinBpU = *pnMaxBpU = *pnMinBpV = *pnMaxBpV = 2;
        return 0;
    }
    // The degree and continuity are read through these same pointers, so they must be set before
    // the calls.
    st_PlanDirection(nPoint, adRangeX[1] - adRangeX[0], dRatio, dMinSpanLength, piDegreeU, piContinuityU, pnMinBpU,
                     pnMaxBpU);
    st_PlanDirection(nPoint, adRangeY[1] - adRangeY[0], dRatio, dMinSpanLength, piDegreeV, piContinuityV, pnMinBpV,
                     pnMaxBpV);
    return 0;
}

int srfitPolyCurvatureU(const double adXY[2], int32_t iKind, const double* adCoef, double* pdCurvature,
                        double adVector[3])
{
    switch (iKind) {
    case 1: fs_CalcPlaneCurvatureX(adXY, adCoef, pdCurvature, adVector); return 0;
    case 2: fs_CalcQuadraticCurvatureX(adXY, adCoef, pdCurvature, adVector); return 0;
    case 3: fs_CalcCubicCurvatureX(adXY, adCoef, pdCurvature, adVector); return 0;
    case 4: fs_CalcQuarticCurvatureX(adXY, adCoef, pdCurvature, adVector); return 0;
    default: return 1;
    }
}

int srfitPolyCurvatureV(const double adXY[2], int32_t iKind, const double* adCoef, double* pdCurvature,
                        double adVector[3])
{
    switch (iKind) {
    case 1: fs_CalcPlaneCurvatureY(adXY, adCoef, pdCurvature, adVector); return 0;
    case 2: fs_CalcQuadraticCurvatureY(adXY, adCoef, pdCurvature, adVector); return 0;
    case 3: fs_CalcCubicCurvatureY(adXY, adCoef, pdCurvature, adVector); return 0;
    case 4: fs_CalcQuarticCurvatureY(adXY, adCoef, pdCurvature, adVector); return 0;
    default: return 1;
    }
}

int srfitPlanBreakpoints(int32_t iPolyKind, const double* adPolyCoef, double dSpanScale, int32_t iSpacing,
                         int32_t iDegreeU, int32_t iDegreeV, const double adRangeX[2], const double adRangeY[2],
                         int32_t nMinBpU, int32_t nMaxBpU, int32_t* pnBpU, double* adBpU, int32_t nMinBpV,
                         int32_t nMaxBpV, int32_t* pnBpV, double* adBpV)
{
    if (iPolyKind < 1 || iPolyKind > 4 || adPolyCoef == nullptr)
        return 4;
    // Capturing by reference works because st_Plan uses the callback only during this call. The
    // kind was checked above, so the return code can be dropped.
    const st_CurvatureFn curvature = [&](int iDir, double x, double y) {
        const double xy[2] = {x, y};
        double k = 0.0, v[3];
        (iDir == 0 ? srfitPolyCurvatureU : srfitPolyCurvatureV)(xy, iPolyKind, adPolyCoef, &k, v);
        return k;
    };
    return st_Plan(curvature, dSpanScale, iSpacing, iDegreeU, iDegreeV, adRangeX, adRangeY, nMinBpU, nMaxBpU, pnBpU,
                   adBpU, nMinBpV, nMaxBpV, pnBpV, adBpV);
}

int srfitPlanUniformBreakpoints(const double adCurvature[2], double dSpanScale, int32_t iDegreeU, int32_t iDegreeV,
                                const double adRangeX[2], const double adRangeY[2], int32_t nMinBpU,
                                int32_t nMaxBpU, int32_t* pnBpU, double* adBpU, int32_t nMinBpV, int32_t nMaxBpV,
                                int32_t* pnBpV, double* adBpV)
{
    const double ku = adCurvature[0], kv = adCurvature[1];
    // The position is ignored, so all sampled radii are equal and their mean is the radius of the
    // given curvature itself.
    const st_CurvatureFn curvature = [ku, kv](int iDir, double, double) { return iDir == 0 ? ku : kv; };
    return st_Plan(curvature, dSpanScale, 1, iDegreeU, iDegreeV, adRangeX, adRangeY, nMinBpU, nMaxBpU, pnBpU, adBpU,
                   nMinBpV, nMaxBpV, pnBpV, adBpV);
}
