/*
 * Estimates the distance between two points measured along a surface. A path is laid between them
 * in the parameter plane, a cubic for mode 0 and a straight segment otherwise, and the 3D chords
 * between samples on it are added up. A point on a seam has more than one parameter pair, so the
 * entry routine measures each combination of pairs and keeps the shortest. The result belongs to
 * the best path tried, not to a true geodesic.
 */
#include "gr_geometry/routines/intersection/gr_CalcShortestDistOnSurface.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/nfUVStep.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gr_CheckSelfIntSurf";

double st_Len2(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

// The parameter step of a 3D vector at a point; the chord of the two points
// when the tangents cannot carry it.
int st_MapVector3DTo2D(const double* /*adTol*/, const double adVec[3], const double adSu[3], const double adSv[3],
                       const double adP0[2], const double adP1[2], double adStep[2])
{
    double du = 0.0, dv = 0.0;
    if (nfUVStep2(adVec, adSu, adSv, &du, &dv) != 0) {
        // A failed mapping is no error for the caller: the straight parameter step stands in, so
        // both paths return 0 and the call sites need not test it.
        gr_ErrorClear("st_MapVector3DTo2D", 1, "nfUVStep2", s_acFile, __LINE__);
        adStep[0] = adP1[0] - adP0[0];
        adStep[1] = adP1[1] - adP0[1];
        return 0;
    }
    adStep[0] = du;
    adStep[1] = dv;
    return 0;
}

int st_CalcDistOnSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adP0[2], const double adP1[2],
                         int iMode, double* pdLength)
{
    static const char* const acName = "st_CalcDistOnSurface";
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) {
        gr_ErrorPush(acName, iRc, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return iRc;
    }
    double S0[3], S0u[3], S0v[3], S1[3], S1u[3], S1v[3];
    if (const int iRc = gr_sfvect(3, adP0[0], adP0[1], pzSurface, S0, S0u, S0v)) {
        gr_ErrorPush(acName, iRc, "gr_sfvect", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = gr_sfvect(3, adP1[0], adP1[1], pzSurface, S1, S1u, S1v)) {
        gr_ErrorPush(acName, iRc, "gr_sfvect", s_acFile, __LINE__);
        return iRc;
    }
    const double c[3] = {(S1[0] - S0[0]) / 3.0, (S1[1] - S0[1]) / 3.0, (S1[2] - S0[2]) / 3.0};
    double T0[2], T1[2];
    if (iMode != 0) {
        T0[0] = T1[0] = adP1[0] - adP0[0];
        T0[1] = T1[1] = adP1[1] - adP0[1];
    } else {
        st_MapVector3DTo2D(adTol, c, S0u, S0v, adP0, adP1, T0);
        st_MapVector3DTo2D(adTol, c, S1u, S1v, adP0, adP1, T1);
    }
    const double L = st_Len2(adP1[0] - adP0[0], adP1[1] - adP0[1]);
    if (L > adTol[1]) {
        // R is the longer side of the parameter rectangle. One factor shortens both end slopes,
        // which keeps their ratio. With L = R = 1 and slopes of length 5 and 1 the limit is 3, so
        // f is 3 / 6 = 0.5, then 2 / 5 = 0.4, leaving 2 and 0.4.
        const double R = std::max(u1 - u0, v1 - v0);
        const double dLimit = std::min(3.0 * L, 3.0 * R);
        const double n0 = st_Len2(T0[0], T0[1]), n1 = st_Len2(T1[0], T1[1]);
        if (n0 + n1 > dLimit) {
            double f = dLimit / (n0 + n1);
            if (n0 > 2.0 * R)
                f = std::min(f, 2.0 * R / n0);
            if (n1 > 2.0 * R)
                f = std::min(f, 2.0 * R / n1);
            for (int k = 0; k < 2; ++k) {
                T0[k] *= f;
                T1[k] *= f;
            }
        }
    }
    // uv(t) = A t^3 + B t^2 + T0 t + P0 starts at P0 with slope T0 and ends at P1 with slope T1.
    // In the straight mode A and B stay zero, and P1 is reached because T0 is the whole step; the
    // limit above leaves it alone while both points lie in the range, as 2L is then below 3R.
    double A[2] = {0, 0}, B[2] = {0, 0};
    if (iMode == 0)
        for (int k = 0; k < 2; ++k) {
            A[k] = 2.0 * adP0[k] + T0[k] - 2.0 * adP1[k] + T1[k];
            B[k] = 3.0 * adP1[k] - 2.0 * T0[k] - 3.0 * adP0[k] - T1[k];
        }
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUK = 0, nVK = 0;
    if (const int iRc = nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, &nUK, &nVK)) {
        gr_ErrorPush(acName, iRc, "nfGetInt", s_acFile, __LINE__);
        return iRc;
    }
    // The higher order sets the number of chords: orders 4 and 3 give samples at t = 0.25, 0.5,
    // 0.75 and 1.
    const int n = std::max(iUOrd, iVOrd);
    if (n < 1) {
        gr_ErrorPush(acName, 1, "illegal surface", s_acFile, __LINE__);
        return 1;
    }
    double dLength = 0.0, prev[3] = {S0[0], S0[1], S0[2]};
    for (int i = 1; i <= n; ++i) {
        const double t = i == n ? 1.0 : static_cast<double>(i) / n;
        double uv[2];
        for (int k = 0; k < 2; ++k)
            uv[k] = ((A[k] * t + B[k]) * t + T0[k]) * t + adP0[k];
        // The cubic can swing out of the parameter rectangle between its ends, so each sample is
        // adjusted before it is evaluated.
        uvAdjustParamBySurfParamRange(pzSurface, &uv[0], &uv[1]);
        double P[3];
        if (const int iRc = gr_sfvect(0, uv[0], uv[1], pzSurface, P, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_sfvect", s_acFile, __LINE__);
            return iRc;
        }
        dLength += std::sqrt((P[0] - prev[0]) * (P[0] - prev[0]) + (P[1] - prev[1]) * (P[1] - prev[1]) +
                             (P[2] - prev[2]) * (P[2] - prev[2]));
        std::copy(P, P + 3, prev);
    }
    *pdLength = dLength;
    return 0;
}

} // namespace

int gr_CalcShortestDistOnSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adUV[4], int iMode,
                                 double* pdLength)
{
    static const char* const acName = "gr_CalcShortestDistOnSurface";
    if (adTol == nullptr || pzSurface == nullptr || adUV == nullptr || pdLength == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    // Up to three seam alternatives per point, then the point itself.
    double au[2][4], av[2][4];
    int an[2] = {0, 0};
    for (int p = 0; p < 2; ++p)
        if (nfCheckPntOnSeam(pzSurface, adUV[2 * p], adUV[2 * p + 1], adTol[1], &an[p], au[p], av[p], nullptr) != 0) {
            gr_ErrorPush(acName, 11, "nfCheckPntOnSeam", s_acFile, __LINE__);
            return 11;
        }
    // The pair as given is measured first; when neither point has a seam alternative this is the
    // answer.
    double dBest = 0.0;
    if (st_CalcDistOnSurface(adTol, pzSurface, adUV, adUV + 2, iMode, &dBest) != 0) {
        gr_ErrorPush(acName, 12, "st_CalcDistOnSurface", s_acFile, __LINE__);
        return 12;
    }
    if (an[0] > 0 || an[1] > 0) {
        for (int p = 0; p < 2; ++p) {
            au[p][an[p]] = adUV[2 * p];
            av[p][an[p]] = adUV[2 * p + 1];
        }
        // With u closed over 0 .. 1, points at u = 0 and u = 0.9 are 0.9 apart as given, but only
        // 0.1 apart from the alternative u = 1. The last combination is the given pair, already
        // measured above.
        for (int i = 0; i <= an[0]; ++i)
            for (int j = 0; j <= an[1]; ++j) {
                if (i == an[0] && j == an[1])
                    continue;
                const double a[2] = {au[0][i], av[0][i]}, b[2] = {au[1][j], av[1][j]};
                double d = 0.0;
                // One failed combination fails the whole call, and the caller's length is left
                // unwritten.
                if (st_CalcDistOnSurface(adTol, pzSurface, a, b, iMode, &d) != 0) {
                    gr_ErrorPush(acName, 13, "st_CalcDistOnSurface", s_acFile, __LINE__);
                    return 13;
                }
                dBest = std::min(dBest, d);
            }
    }
    *pdLength = dBest;
    return 0;
}
