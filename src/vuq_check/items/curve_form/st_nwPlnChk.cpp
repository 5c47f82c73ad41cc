/*
 * Decides whether a curve is planar, trying a cheap test on four control points before the full
 * library test. The code is -1 for two or fewer control points, 0 when the cheap test proves the
 * curve non-planar, and otherwise whatever nwPlnChk reports. The point and normal are left
 * untouched on the two early exits.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_planar.h"
#include "vecmath/hx_vector.h"

#include <cmath>

// Four control points spread over the net settle most non-planar curves
// without the full test.
int st_nwPlnChk(const double adTol[3], const NW_CURVE* pzCurve, int* piCode, double adPoint[3], double adNormal[3])
{
    static const char* const acName = "st_nwPlnChk";
    int n = 0;
    if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcNumCpt");
    if (n <= 2) {
        *piCode = -1;
        return 0;
    }
    if (n >= 4) {
        // With 10 control points q is 2, so points 0, 2, 4 and 6 are sampled.
        const int q = n / 4;
        double aadP[4][3];
        for (int i = 0; i < 4; ++i)
            if (ac_GetNbcCptOrd(adTol[1], pzCurve, i * q, aadP[i]) != 0)
                return ax_Fail(acName, 13, "ac_GetNbcCptOrd");
        double aadU[3][3];
        bool bOpen = false;
        for (int i = 0; i < 3 && !bOpen; ++i) {
            const double ad[3] = {aadP[i][0] - aadP[3][0], aadP[i][1] - aadP[3][1], aadP[i][2] - aadP[3][2]};
            // A sample too close to the fourth has no reliable direction, so the cheap test is
            // dropped and the full one decides.
            bOpen = hxVecNrm(adTol[1], ad, aadU[i]) < adTol[0];
        }
        if (!bOpen) {
            const double* a = aadU[0];
            const double* b = aadU[1];
            const double* c = aadU[2];
            const double dTriple = (a[1] * b[2] - a[2] * b[1]) * c[0] + (a[2] * b[0] - a[0] * b[2]) * c[1] +
                                   (a[0] * b[1] - a[1] * b[0]) * c[2];
            // The triple product of unit vectors vanishes when they share a plane. A small value
            // proves nothing about the points not sampled, so only a large one settles the matter.
            if (std::fabs(dTriple) > adTol[0]) {
                *piCode = 0;
                return 0;
            }
        }
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iCode = 0;
    if (nwPlnChk(&zTol, pzCurve, &iCode, adPoint, adNormal) != 0)
        return ax_Fail(acName, 31, "nwPlnChk");
    *piCode = iCode;
    return 0;
}
