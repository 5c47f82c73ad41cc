/*
 * Decides whether two vectors are parallel or opposed within an angle in degrees. The cross
 * product of the unit vectors gives the sine, and the angle itself is computed only near the
 * limit.
 */
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"

#include "vecmath/hx_vector.h"

#include <cmath>

int32_t gr_chkpar(const double adTol[3], double dAngleDeg, const double adV1[3], const double adV2[3],
                  int32_t* piParallel)
{
    if (piParallel == nullptr || adTol == nullptr || adV1 == nullptr || adV2 == nullptr)
        return 0;
    const double w = adTol[1];
    const double dA = dAngleDeg * M_PI / 180.0;
    double aU1[3], aU2[3];
    if (hxVecNrm(w, adV1, aU1) < w || hxVecNrm(w, adV2, aU2) < w) {
        *piParallel = -1;
        return 0;
    }
    const double adC[3] = {aU1[1] * aU2[2] - aU1[2] * aU2[1], aU1[2] * aU2[0] - aU1[0] * aU2[2],
                           aU1[0] * aU2[1] - aU1[1] * aU2[0]};
    const double s = std::sqrt(hxVecDot(adC, adC));
    int32_t iPar = 0;
    // A sine never exceeds its angle, so a larger s rules parallelism out. For 1 degree dA is
    // about 0.01745, and s below about 0.0115 is accepted directly.
    if (s <= dA) {
        if (s < 0.66 * dA) {
            iPar = 1;
        } else {
            double dAng = 0.0;
            if (hxVecRad(w, aU1, aU2, &dAng) == 0 && (dAng < dA || std::fabs(dAng - M_PI) < dA))
                iPar = 1;
        }
    }
    *piParallel = iPar;
    return 0;
}
