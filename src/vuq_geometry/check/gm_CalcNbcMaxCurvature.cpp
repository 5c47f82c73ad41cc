#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// |d1 x d2| / |d1|^3; false when the curve cannot be evaluated.
bool st_Curvature(const ZB_TOL& zTol, const NW_CURVE* pzCurve, double t, double* pdK)
{
    double adP[3], adD1[3], adD2[3];
    if (nwCvDiff(&zTol, 2, t, pzCurve, adP, adD1, adD2) != 0)
        return false;
    const double adC[3] = {adD1[1] * adD2[2] - adD1[2] * adD2[1], adD1[2] * adD2[0] - adD1[0] * adD2[2],
                           adD1[0] * adD2[1] - adD1[1] * adD2[0]};
    const double dLen = std::sqrt(adD1[0] * adD1[0] + adD1[1] * adD1[1] + adD1[2] * adD1[2]);
    if (dLen < zTol.undflw) {
        *pdK = 0.0;
        return true;
    }
    *pdK = std::sqrt(adC[0] * adC[0] + adC[1] * adC[1] + adC[2] * adC[2]) / (dLen * dLen * dLen);
    return true;
}

} // namespace

int gm_CalcNbcMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, double /*dLimit*/,
                           double* pdMaxCurvature, double* pdParam)
{
    static const char* const acName = "gm_CalcNbcMaxCurvature";
    if (adTol == nullptr || pzCurve == nullptr || pzCurve->knot == nullptr || pzCurve->mord < 2)
        return ax_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int iOrder = pzCurve->mord;
    const double t0 = pzCurve->knot[iOrder - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
    int iType = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(acName, 1, "ac_GetNbcType");
    double dMax = 0.0, dAt = t0;
    if (iType != 1 && pzCurve->ncpnt != 2) {
        std::vector<double> vKnot;
        for (int i = iOrder - 1; i <= pzCurve->ncpnt; ++i)
            if (vKnot.empty() || pzCurve->knot[i] > vKnot.back())
                vKnot.push_back(pzCurve->knot[i]);
        const int d = pzCurve->ratflg != 0 ? 3 * iOrder : iOrder;
        double dLow = t0, dHigh = t1, dPrev = t0;
        bool bFound = false, bNext = false;
        for (size_t s = 0; s + 1 < vKnot.size(); ++s) {
            const bool bLast = s + 2 == vKnot.size();
            const int n = bLast ? d + 1 : d;
            const double h = (vKnot[s + 1] - vKnot[s]) / d;
            for (int k = 0; k < n; ++k) {
                const double t = std::min(vKnot[s] + k * h, t1);
                double dK = 0.0;
                if (!st_Curvature(zTol, pzCurve, t, &dK))
                    return ax_Fail(acName, 11, "st_GuessFromSamplePoint");
                if (bNext) {
                    dHigh = t;
                    bNext = false;
                }
                if (!bFound || dK > dMax) {
                    dMax = dK;
                    dAt = t;
                    dLow = dPrev;
                    dHigh = t1;
                    bFound = true;
                    bNext = true;
                }
                dPrev = t;
            }
        }
        const int m = 2 * iOrder;
        const double h = (dHigh - dLow) / m;
        for (int k = 0; k < m; ++k) {
            const double t = dLow + k * h;
            double dK = 0.0;
            if (!st_Curvature(zTol, pzCurve, t, &dK))
                return ax_Fail(acName, 12, "st_RefineMaxCurvature");
            if (dK > dMax) {
                dMax = dK;
                dAt = t;
            }
        }
    }
    if (pdMaxCurvature != nullptr)
        *pdMaxCurvature = dMax;
    if (pdParam != nullptr)
        *pdParam = dAt;
    return 0;
}
