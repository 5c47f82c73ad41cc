/*
 * Projects a point onto the line through A and B, clamps the result to the segment, and measures
 * the distance from the clamped foot.
 */
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int gm_CalcDistFromPointToLine2(double dTol, const double adA[3], const double adB[3], const double adP[3],
                                double* pdParam, double adFoot[3], int* piFlag, double* pdDist)
{
    if (adA == nullptr || adB == nullptr || adP == nullptr)
        return ax_Fail("gm_CalcDistFromPointToLine2", 1, "NULL pointer");
    double d[3], w[3];
    for (int c = 0; c < 3; ++c) {
        d[c] = adB[c] - adA[c];
        w[c] = adP[c] - adA[c];
    }
    const double dLen = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double s = 0.0;
    // These starting values are the result for a segment that is too short, and they also serve a
    // point before A.
    int iFlag = 1;
    // With dTol at zero or below, coincident ends pass the first test, so the second keeps a zero
    // length out of the divisions.
    if (dLen >= dTol && dLen > 0.0) {
        // Signed length along the segment: with A at x = 0 and B at x = 4, a point at x = 3 gives
        // 3 and s = 0.75, while x = 6 gives s = 1 and flag 2.
        const double dAlong = (w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / dLen;
        if (dAlong < 0.0) {
            s = 0.0;
        } else if (dAlong > dLen) {
            s = 1.0;
            iFlag = 2;
        } else {
            s = dAlong / dLen;
            iFlag = 0;
        }
    }
    double f[3];
    for (int c = 0; c < 3; ++c)
        f[c] = adA[c] + s * d[c];
    if (pdParam != nullptr)
        *pdParam = s;
    if (adFoot != nullptr)
        for (int c = 0; c < 3; ++c)
            adFoot[c] = f[c];
    if (piFlag != nullptr)
        *piFlag = iFlag;
    if (pdDist != nullptr)
        *pdDist = std::sqrt((adP[0] - f[0]) * (adP[0] - f[0]) + (adP[1] - f[1]) * (adP[1] - f[1]) +
                            (adP[2] - f[2]) * (adP[2] - f[2]));
    return 0;
}
