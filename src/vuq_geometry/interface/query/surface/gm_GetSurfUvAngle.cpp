/*
 * Takes the two first derivatives from ax_sfvect and gets their angle from the dot product divided
 * by both lengths.
 */
#include "vuq_geometry/interface/query/surface/gm_GetSurfUvAngle.h"

#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include <algorithm>
#include <cmath>

int gm_GetSurfUvAngle(const double adTol[2], double u, double v, const NF_SURFACE* pzSurface, double* pdDeg)
{
    double adP[3], adSu[3], adSv[3];
    // The evaluator only reads the surface.
    if (const int iRc = ax_sfvect(adTol, 1, u, v, const_cast<NF_SURFACE*>(pzSurface), adP, adSu, adSv))
        return iRc;
    const double dLu = std::sqrt(adSu[0] * adSu[0] + adSu[1] * adSu[1] + adSu[2] * adSu[2]);
    const double dLv = std::sqrt(adSv[0] * adSv[0] + adSv[1] * adSv[1] + adSv[2] * adSv[2]);
    // This comes before the division, which has no meaning for a derivative of zero length.
    if (dLu < adTol[0] || dLv < adTol[0]) {
        *pdDeg = -1.0;
        return 0;
    }
    // Rounding can carry the quotient of parallel vectors just past 1 or -1, where acos would
    // return NaN.
    const double dCos =
        std::clamp((adSu[0] * adSv[0] + adSu[1] * adSv[1] + adSu[2] * adSv[2]) / (dLu * dLv), -1.0, 1.0);
    *pdDeg = std::acos(dCos) * 57.29577951308232;
    return 0;
}
