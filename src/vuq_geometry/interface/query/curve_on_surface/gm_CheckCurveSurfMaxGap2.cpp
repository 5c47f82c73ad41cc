/*
 * Measures how far a curve strays from a surface by brute sampling: each sample is evaluated,
 * projected, and its distance folded into a running maximum. The outputs are written only after
 * the last sample, so a failure leaves them untouched.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>

namespace {

const char* const NAME = "gm_CheckCurveSurfMaxGap2";
constexpr int SAMPLES_PER_POINT = 8;
constexpr int MIN_SAMPLES = 16;

}  // namespace

int gm_CheckCurveSurfMaxGap2(const double adTol[3], double /*dMaxGapSoFar*/, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                             const double /*adRef*/[2], double* pdGap, double adEndRef[2])
{
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || pdGap == nullptr || adEndRef == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbcParamRange");
    // These are steps, with both ends sampled: 3 control points give max(16, 24) = 24 steps and 25
    // samples.
    const int n = std::max(MIN_SAMPLES, SAMPLES_PER_POINT * pzCurve->ncpnt);
    double dGap = 0.0;
    double u = 0.0, v = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        double adP[3], adFoot[3], dDist = 0.0;
        int iStatus = 0;
        if (ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 2, "ax_gtptvc");
        // Code -1 does not end the walk; its distance still enters the maximum.
        const int iRc = nfSfPrp0(pzSurface, adP, adFoot, &u, &v, &dDist, &iStatus);
        if (iRc != 0 && iRc != -1)
            return ax_Fail(NAME, 3, "nfSfPrp0");
        dGap = std::max(dGap, dDist);
    }
    *pdGap = dGap;
    // The last pass has i = n, so u and v belong to t1.
    adEndRef[0] = u;
    adEndRef[1] = v;
    return 0;
}
