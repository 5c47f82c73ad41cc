/*
 * Fits a circle to 2D points by a linear least-squares solve: the points are summed into 3 by 3
 * normal equations for D, E and F, the matrix is inverted, and centre and radius are read off the
 * solution.
 */
#include "vuq_geometry/check/curve/gm_CalcCircleFromPoints.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_matrix.h"

#include <cmath>

int gm_CalcCircleFromPoints(const double adTol[3], int n, const double* adPoints, double adCentre[2],
                            double* pdRadius)
{
    static const char* const NAME = "gm_CalcCircleFromPoints";
    if (n < 3)
        return ax_Fail(NAME, 1, "Point number is less than 3");
    if (adTol == nullptr || adPoints == nullptr || adCentre == nullptr || pdRadius == nullptr)
        return ax_Fail(NAME, 2, "NULL pointer");
    double adM[9] = {}, adB[3] = {};
    for (int i = 0; i < n; ++i) {
        const double* p = adPoints + 2 * i;
        const double u[3] = {p[0], p[1], 1.0};
        const double s = -(p[0] * p[0] + p[1] * p[1]);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                adM[3 * r + c] += u[r] * u[c];
            adB[r] += s * u[r];
        }
    }
    double adInv[9], adX[3];
    if (const int iRc = hxMtxInv(adTol[1], 3, adM, adInv)) {
        // Collinear points: no circle, which the callers expect to meet.
        if (iRc == 9)
            return -1;
        return ax_Fail(NAME, 11, "hxMtxInv");
    }
    if (hxMtxPrd(3, 3, 1, adInv, adB, adX) != 0)
        return ax_Fail(NAME, 12, "hxMtxPrd");
    // Completing the square gives centre (-D/2, -E/2) and squared radius (D^2 + E^2)/4 - F: D =
    // -2, E = F = 0 gives centre (1, 0) and radius 1. The clamp turns a negative radicand into
    // radius 0 instead of NaN.
    adCentre[0] = -adX[0] / 2.0;
    adCentre[1] = -adX[1] / 2.0;
    *pdRadius = std::sqrt(std::fmax(0.0, (adX[0] * adX[0] + adX[1] * adX[1]) / 4.0 - adX[2]));
    return 0;
}
