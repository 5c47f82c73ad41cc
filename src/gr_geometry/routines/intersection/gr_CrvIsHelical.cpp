/*
 * Recognises a helical NURBS curve and returns its origin, two axes, radius, sweep and pitch.
 * ap_CheckNbcHelical proposes a helix, which is then tested both ways: curve samples have to lie
 * near the helix, and helix samples have to project back near the curve. A curve that fails either
 * test gives flag 0 with return code 0, while null input or a failed evaluation gives a nonzero
 * code.
 */
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/ap_CheckNbcHelical.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// B is the sweep in radians and H the rise per full turn, so with H = 2 a half turn climbs 1. W is
// not set by the recogniser; st_CheckNbs2HelixApx derives it from U and V before Point is used.
struct st_Helix {
    double O[3], U[3], V[3], W[3];
    double R, B, H;

    void Point(double dTheta, double adOut[3]) const
    {
        const double c = R * std::cos(dTheta), s = R * std::sin(dTheta), h = dTheta * H / (2.0 * M_PI);
        for (int k = 0; k < 3; ++k)
            adOut[k] = O[k] + c * U[k] + s * V[k] + h * W[k];
    }
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Whether the curve point at t lies on the helix, in its turn or the next.
int st_CheckPointOnHelix(const ZB_TOL& zTol, double a, const st_Helix& h, const NW_CURVE* pzCurve, double t, int* piOn)
{
    const char* const acName = "st_CheckPointOnHelix";
    const double w = zTol.undflw;
    *piOn = 0;
    double P[3];
    if (nwGtPtVc(&zTol, 0, t, pzCurve, P, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 2, "nwGtPtVc");
    double D[3] = {P[0] - h.O[0], P[1] - h.O[1], P[2] - h.O[2]};
    const double g = hxVecDot(D, h.W);
    double adRad[3] = {D[0] - g * h.W[0], D[1] - g * h.W[1], D[2] - g * h.W[2]}, adDir[3];
    if (hxVecUnt(w, adRad, adDir) != 0)
        return GR_FAIL(acName, 3, "hxVecUnt");
    const double x = hxVecDot(adDir, h.U), y = hxVecDot(adDir, h.V);
    double phi = std::atan2(y, x);
    if (phi < -w)
        phi += 2.0 * M_PI;
    // A zero pitch leaves every point in turn 0.
    const double n = std::fabs(h.H) > w ? std::trunc(g / h.H + w) : 0.0;
    // Whole turns plus the part of a turn given by phi. With H = 2 and g = 5, n is 2 and phi is pi
    // for a point on the helix, which gives 4 + 1 = 5.
    const double dHeight = n * h.H + phi * h.H / (2.0 * M_PI);
    double Q[3];
    for (int k = 0; k < 3; ++k)
        Q[k] = h.O[k] + h.R * x * h.U[k] + h.R * y * h.V[k] + dHeight * h.W[k];
    // Just below a turn boundary the angle may already read 0 while n still counts the lower turn.
    // With H = 2, g = 3.999 and phi = 0, Q sits at height 2 and this point at 4, the right one.
    double Q2[3] = {Q[0] + h.H * h.W[0], Q[1] + h.H * h.W[1], Q[2] + h.H * h.W[2]};
    *piOn = (st_Dist(P, Q) < a || st_Dist(P, Q2) < a) ? 1 : 0;
    return 0;
}

int st_CheckNbs2HelixApx(const ZB_TOL& zTol, double t, const st_Helix& hIn, NW_CURVE* pzCurve, int* piOk)
{
    const char* const acName = "st_CheckNbs2HelixApx";
    const double w = zTol.undflw;
    *piOk = 0;
    st_Helix h = hIn;
    const double adCross[3] = {h.U[1] * h.V[2] - h.U[2] * h.V[1], h.U[2] * h.V[0] - h.U[0] * h.V[2],
                               h.U[0] * h.V[1] - h.U[1] * h.V[0]};
    if (hxVecNrm(w, adCross, h.W) < w)
        return GR_FAIL(acName, 2, "1st and 2nd vector is illegal");
    int32_t nOrd = 0, nCpt = 0, nKnt = 0;
    if (nwGetInt(pzCurve, &nOrd, &nCpt, &nKnt) != 0 || nKnt < 2 * nOrd)
        return GR_FAIL(acName, 4, "nwGetInt");
    // Samples per knot span: order 4 gives 8 for a polynomial curve and 32 for a rational one.
    const int nSample = nOrd * (pzCurve->ratflg != 0 ? 8 : 2);
    std::vector<double> vdK(static_cast<size_t>(nKnt));
    for (int32_t i = 0; i < nKnt; ++i)
        if (ac_GetNbcKnot(pzCurve, i, &vdK[i]) != 0)
            return GR_FAIL(acName, 11, "ac_GetNbcKnot");
    for (int32_t i = nOrd - 1; i < nCpt; ++i) {
        const double k0 = vdK[i], k1 = vdK[i + 1];
        // Repeated knots make spans of no length, which have nothing to sample.
        if (k1 - k0 < w)
            continue;
        // The samples stop short of k1 because the next span starts there; the end of the last
        // span is tested after the loop.
        for (int m = 0; m < nSample; ++m) {
            int iOn = 0;
            if (st_CheckPointOnHelix(zTol, t, h, pzCurve, k0 + m * (k1 - k0) / nSample, &iOn) != 0)
                return GR_FAIL(acName, 5, "st_CheckPointOnHelix");
            if (iOn == 0)
                return 0;
        }
    }
    const double dStart = vdK[nOrd - 1], dEnd = vdK[nCpt];
    int iOn = 0;
    if (st_CheckPointOnHelix(zTol, t, h, pzCurve, dEnd, &iOn) != 0)
        return GR_FAIL(acName, 7, "st_CheckPointOnHelix");
    if (iOn == 0)
        return 0;
    // The other way: helix points back onto the curve.
    const int n = 2 + static_cast<int>(std::floor(h.B / (M_PI / 3.0)));
    // Steps stay below about 60 degrees: a sweep of 3.5 gives n = 5 and angles 0.875 apart. n is
    // at least 2 for a sweep of zero or more, so n - 1 can be divided by. This pass catches a
    // curve that covers only part of the proposed helix.
    for (int j = 0; j < n; ++j) {
        const double dTheta = std::min(j * h.B / (n - 1), h.B);
        double P[3], F[3], dT = 0.0, dDist = 0.0;
        h.Point(dTheta, P);
        // The starting guess advances in proportion to the angle, which steers the projection
        // towards the matching turn.
        const double t0 = std::min(dStart + j * (dEnd - dStart) / (n - 1), dEnd);
        if (nwCvPrp1(pzCurve, P, t0, F, &dT, &dDist, nullptr) != 0) {
            erClear();
            return 0;
        }
        if (dDist > t)
            return 0;
    }
    *piOk = 1;
    return 0;
}

} // namespace

int32_t gr_CrvIsHelical(const double adTol[3], NW_CURVE* pzCurve, int32_t* piHelix, double adOrigin[3],
                        double adU[3], double adV[3], double* pdRadius, double* pdSweep, double* pdPitch)
{
    const char* const acName = "gr_CrvIsHelical";
    if (adTol == nullptr || pzCurve == nullptr || piHelix == nullptr || adOrigin == nullptr || adU == nullptr ||
        adV == nullptr || pdRadius == nullptr || pdSweep == nullptr || pdPitch == nullptr)
        return GR_FAIL(acName, 1, "NULL input");
    *piHelix = 0;
    int32_t nOrd = 0, nCpt = 0, nKnt = 0;
    if (nwGetInt(pzCurve, &nOrd, &nCpt, &nKnt) != 0)
        return GR_FAIL(acName, 2, "nwGetInt");
    // Two control points make a straight segment.
    if (nCpt == 2)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    st_Helix h;
    // A failure here counts as "not a helix", so its errors are cleared.
    if (ap_CheckNbcHelical(&zTol, pzCurve, h.O, h.U, h.V, &h.R, &h.B, &h.H) != 0) {
        erClear();
        return 0;
    }
    int iOk = 0;
    if (st_CheckNbs2HelixApx(zTol, adTol[2], h, pzCurve, &iOk) != 0)
        return GR_FAIL(acName, 4, "st_CheckNbs2HelixApx");
    // The values are copied even when the check rejected the helix, so a caller has to read
    // *piHelix before using them.
    for (int k = 0; k < 3; ++k) {
        adOrigin[k] = h.O[k];
        adU[k] = h.U[k];
        adV[k] = h.V[k];
    }
    *pdRadius = h.R;
    *pdSweep = h.B;
    *pdPitch = h.H;
    *piHelix = iOk;
    return 0;
}
