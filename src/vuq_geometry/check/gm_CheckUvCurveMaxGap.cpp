#include "vuq_geometry/check/gm_CheckUvCurveMaxGap.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamplesPerPoint = 8;
constexpr int kMinSamples = 16;

// The foot of the point on the surface, marching from (u, v) when known.
bool st_Foot(NF_SURFACE* pzSurface, const double adP[3], bool* pbKnown, double* pu, double* pv, double adFoot[3])
{
    double dDist = 0.0;
    int iStatus = 0;
    if (*pbKnown)
        return gm_SfPrp1(pzSurface, adP, *pu, *pv, adFoot, pu, pv, &dDist, &iStatus) == 0;
    const int iRc = nfSfPrp0(pzSurface, adP, adFoot, pu, pv, &dDist, &iStatus);
    if (iRc != 0 && iRc != -1)
        return false;
    *pbKnown = true;
    return true;
}

} // namespace

int gm_CheckUvCurveMaxGap(const double adTol[3], double /*dGapTol*/, NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                          NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2], double* pdGap,
                          double* pdParam)
{
    static const char* const acName = "gm_CheckUvCurveMaxGap";
    if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr || pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 2, "ac_GetNbcParamRange");
    bool abKnown[2] = {adStart1 != nullptr, adStart2 != nullptr};
    double au[2] = {adStart1 != nullptr ? adStart1[0] : 0.0, adStart2 != nullptr ? adStart2[0] : 0.0};
    double av[2] = {adStart1 != nullptr ? adStart1[1] : 0.0, adStart2 != nullptr ? adStart2[1] : 0.0};
    NF_SURFACE* apzSurface[2] = {pzSurface1, pzSurface2};
    const int n = std::max(kMinSamples, kSamplesPerPoint * pzCurve->ncpnt);
    double dGap = 0.0, dAt = t0;
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        double adP[3];
        if (ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 2, "ax_gtptvc");
        double aadFoot[2][3];
        for (int k = 0; k < 2; ++k)
            if (!st_Foot(apzSurface[k], adP, &abKnown[k], &au[k], &av[k], aadFoot[k]))
                return ax_Fail(acName, 3, "gm_SfPrp1");
        const double d = std::sqrt((aadFoot[0][0] - aadFoot[1][0]) * (aadFoot[0][0] - aadFoot[1][0]) +
                                   (aadFoot[0][1] - aadFoot[1][1]) * (aadFoot[0][1] - aadFoot[1][1]) +
                                   (aadFoot[0][2] - aadFoot[1][2]) * (aadFoot[0][2] - aadFoot[1][2]));
        if (d > dGap) {
            dGap = d;
            dAt = t;
        }
    }
    *pdGap = dGap;
    if (pdParam != nullptr)
        *pdParam = dAt;
    return 0;
}
