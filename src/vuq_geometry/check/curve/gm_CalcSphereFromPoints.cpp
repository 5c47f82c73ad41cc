/*
 * Fits a sphere to 3D points by solving 4 by 4 normal equations for D, E, F and G, accumulated
 * point by point, and converting the solution to centre and radius.
 */
#include "vuq_geometry/check/curve/gm_CalcSphereFromPoints.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_matrix.h"

#include <cmath>

int gm_CalcSphereFromPoints(const double adTol[3], int n, const double* adPoints, double adCentre[3],
                            double* pdRadius)
{
    static const char* const NAME = "gm_CalcSphereFromPoints";
    if (n < 4)
        return ax_Fail(NAME, 1, "Point number is less than 4");
    if (adTol == nullptr || adPoints == nullptr || adCentre == nullptr || pdRadius == nullptr)
        return ax_Fail(NAME, 2, "NULL pointer");
    double adM[16] = {}, adB[4] = {};
    for (int i = 0; i < n; ++i) {
        const double* p = adPoints + 3 * i;
        const double u[4] = {p[0], p[1], p[2], 1.0};
        const double s = -(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c)
                adM[4 * r + c] += u[r] * u[c];
            adB[r] += s * u[r];
        }
    }
    double adInv[16], adX[4];
    if (const int iRc = hxMtxInv(adTol[1], 4, adM, adInv))
        return ax_Fail(NAME, 11, iRc == 9 ? "hxMtxInv (singular)" : "hxMtxInv");
    if (hxMtxPrd(4, 4, 1, adInv, adB, adX) != 0)
        return ax_Fail(NAME, 12, "hxMtxPrd");
    // Completing the square, with adX holding D, E, F, G: the values 0, 0, -4, 3 give 16/4 - 3 =
    // 1, so radius 1 about (0, 0, 2). The test comes before the writes so that a refused fit
    // leaves the outputs untouched.
    const double r2 = (adX[0] * adX[0] + adX[1] * adX[1] + adX[2] * adX[2]) / 4.0 - adX[3];
    if (r2 < 0.0)
        return ax_Fail(NAME, 13, "square of radius is negative");
    for (int k = 0; k < 3; ++k)
        adCentre[k] = -adX[k] / 2.0;
    *pdRadius = std::sqrt(r2);
    return 0;
}
