/*
 * Grows an axis-aligned box over a point array in a single pass, after refusing a null box, an
 * empty count and a null array.
 */
#include "vuq_geometry/check/gm_CalcMMBoxFromPolygon.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int gm_CalcMMBoxFromPolygon(int nPoint, const double* adPoints, double adBox[6])
{
    const char* const acName = "gm_CalcMMBoxFromPolygon";
    if (adBox == nullptr)
        return ax_Fail(acName, 1, "NULL output pointer");
    if (nPoint < 1)
        return ax_Fail(acName, 2, "no vertex");
    if (adPoints == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Both corners start at point 0, so no sentinel extremes are needed and a single point gives a
    // box of zero size.
    for (int k = 0; k < 3; ++k)
        adBox[k] = adBox[k + 3] = adPoints[k];
    for (int i = 1; i < nPoint; ++i)
        for (int k = 0; k < 3; ++k) {
            adBox[k] = std::min(adBox[k], adPoints[3 * i + k]);
            adBox[k + 3] = std::max(adBox[k + 3], adPoints[3 * i + k]);
        }
    return 0;
}
