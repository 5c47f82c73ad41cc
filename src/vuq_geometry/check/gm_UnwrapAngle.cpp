/*
 * Keeps a running angle continuous by adding or taking off whole turns, choosing by the window
 * around the last angle first and by the range walked so far second.
 */
#include "vuq_geometry/check/gm_UnwrapAngle.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

double DistToRange(double a, double lo, double hi)
{
    return a < lo ? lo - a : (a > hi ? a - hi : 0.0);
}

} // namespace

int gm_UnwrapAngle(double dTol, double dRestart, double dWindow, double dAngle, double* pdCur, double* pdMin,
                   double* pdMax)
{
    if (pdCur == nullptr || pdMin == nullptr || pdMax == nullptr)
        return ax_Fail("gm_UnwrapAngle", 1, "NULL pointer");
    const double TWO_PI = 2.0 * M_PI;
    if (*pdCur < dTol - dRestart) {
        *pdCur = *pdMin = *pdMax = dAngle;
        return 0;
    }
    double a = dAngle;
    for (int i = 0; i < 2; ++i) {
        if (a < *pdCur - dWindow)
            a += TWO_PI;
        else if (a > *pdCur + dWindow)
            a -= TWO_PI;
    }
    // A window wider than half a turn holds two candidates: the one nearer
    // the range walked so far.
    const double d = DistToRange(a, *pdMin, *pdMax);
    // With the running angle 0, range -0.1 to 0.1 and window 1.5 pi, the angle 1.4 pi is already
    // inside. One turn less, -0.6 pi, is inside too and nearer the range, so it wins.
    for (double s : {-TWO_PI, TWO_PI})
        if (DistToRange(a + s, *pdMin, *pdMax) < d && std::fabs(a + s - *pdCur) <= dWindow) {
            a += s;
            break;
        }
    *pdCur = a;
    *pdMin = std::min(*pdMin, a);
    *pdMax = std::max(*pdMax, a);
    return 0;
}
