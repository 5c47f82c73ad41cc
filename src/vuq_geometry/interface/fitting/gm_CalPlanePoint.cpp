/*
 * Projects a point onto a plane by taking off its signed distance along the normal.
 */
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int gm_CalPlanePoint(const double adPoint[3], const double adOrigin[3], const double adNormal[3], double adFoot[3],
                     double* pdDist)
{
    if (adPoint == nullptr || adOrigin == nullptr || adNormal == nullptr || adFoot == nullptr)
        return ax_Fail("gm_CalPlanePoint", 1, "NULL pointer");
    // Point (1, 2, 5), origin 0 and normal (0, 0, 1) give s = 5 and foot (1, 2, 0). The sum is
    // complete before adFoot is written, which is what lets both share storage.
    const double s = (adPoint[0] - adOrigin[0]) * adNormal[0] + (adPoint[1] - adOrigin[1]) * adNormal[1] +
                     (adPoint[2] - adOrigin[2]) * adNormal[2];
    for (int c = 0; c < 3; ++c)
        adFoot[c] = adPoint[c] - s * adNormal[c];
    if (pdDist != nullptr)
        *pdDist = std::fabs(s);
    return 0;
}
