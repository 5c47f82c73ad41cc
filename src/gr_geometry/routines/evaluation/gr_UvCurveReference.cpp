/*
 * Finds a start (u, v) for a curve point by way of the uv curve. The curve parameter is carried
 * over to the uv curve, the point found there is evaluated on the surface, and the result is kept
 * if it lies near the given point or is offset from it roughly along the normal. A return of 0
 * only means that nothing failed; *pbTaken tells whether adUv and *pdDist were written.
 */
#include "gr_geometry/routines/evaluation/gr_UvCurveReference.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"

#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry\\gr_UvCurveReference";

double st_Len(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

} // namespace

int st_UpdateRefParamFromUVCurve(const double adTol[3], double dDistTol, double dAngleTol, const NW_CURVE* pzCurve,
                                 double t, const NW_CURVE* pzUvCurve, const NF_SURFACE* pzSurface,
                                 const double adPoint[3], double adUv[2], double* pdDist, int* pbTaken)
{
    static const char* const acName = "st_UpdateRefParamFromUVCurve";
    // Cleared before the argument check, so error returns leave it at 0 as well.
    if (pbTaken != nullptr)
        *pbTaken = 0;
    if (adTol == nullptr || pzCurve == nullptr || pzUvCurve == nullptr || pzSurface == nullptr ||
        adPoint == nullptr || adUv == nullptr || pdDist == nullptr || pbTaken == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    // Turns the angle from the normal into a bound on the cosine against the tangents: 5 degrees
    // gives cos 85, about 0.087.
    const double dCos = std::cos((90.0 - dAngleTol) * 0.017453292519943295);
    double s0 = 0.0, s1 = 0.0, w0 = 0.0, w1 = 0.0;
    if (const int iRc = gr_GetCurveParamRange(pzCurve, &s0, &s1)) {
        gr_ErrorPush(acName, iRc, "gr_GetCurveParamRange", s_acFile, __LINE__);
        return 2;
    }
    // The mapping below divides by this range, so a degenerate curve offers no start value, which
    // is no error.
    if (s1 - s0 < adTol[1])
        return 0;
    if (const int iRc = gr_GetCurveParamRange(pzUvCurve, &w0, &w1)) {
        gr_ErrorPush(acName, iRc, "gr_GetCurveParamRange", s_acFile, __LINE__);
        return 3;
    }
    // For t = 3 in a range 2 to 6 and a uv range 0 to 1 this gives 0.25. The min and max of w0 and
    // w1 keep the clamp valid whichever is larger.
    const double w = std::min(std::max(w0 + (w1 - w0) * (t - s0) / (s1 - s0), std::min(w0, w1)), std::max(w0, w1));
    double adW[3] = {0.0, 0.0, 0.0};
    if (const int iRc = nwCvVect(pzUvCurve, w, 0, adW, nullptr)) {
        gr_ErrorPush(acName, iRc, "nwCvVect", s_acFile, __LINE__);
        return 4;
    }
    double uS0 = 0.0, uS1 = 1.0, vS0 = 0.0, vS1 = 1.0;
    if (const int iRc = gr_GetSurfParamRange(pzSurface, &uS0, &uS1, &vS0, &vS1)) {
        gr_ErrorPush(acName, iRc, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return 3;
    }
    const double u = std::min(std::max(adW[0], uS0), uS1), v = std::min(std::max(adW[1], vS0), vS1);
    double adS[3], adSu[3], adSv[3];
    if (const int iRc = nfSfVect(pzSurface, u, v, 3, adS, adSu, adSv)) {
        gr_ErrorPush(acName, iRc, "nfSfVect", s_acFile, __LINE__);
        return 5;
    }
    double adD[3] = {adS[0] - adPoint[0], adS[1] - adPoint[1], adS[2] - adPoint[2]};
    const double D = st_Len(adD);
    bool bTake = D < dDistTol;
    if (!bTake && D > adTol[1]) {
        const double lu = st_Len(adSu), lv = st_Len(adSv);
        // A vanishing derivative has no direction to measure against, so the normal test cannot
        // accept the point.
        if (lu < adTol[1] || lv < adTol[1])
            return 0;
        // The absolute value makes both sides of the surface equal. With tangents along x and y,
        // an offset (0, 0, 2) gives 0 and 0 and is taken; (1, 0, 1) gives 0.71 against u and is
        // refused at 5 degrees.
        const double cu = std::fabs(adD[0] * adSu[0] + adD[1] * adSu[1] + adD[2] * adSu[2]) / (D * lu);
        const double cv = std::fabs(adD[0] * adSv[0] + adD[1] * adSv[1] + adD[2] * adSv[2]) / (D * lv);
        bTake = cu < dCos && cv < dCos;
    }
    if (bTake) {
        adUv[0] = u;
        adUv[1] = v;
        *pdDist = D;
        *pbTaken = 1;
    }
    return 0;
}
