/*
 * Shifts a new angle by whole turns when it is more than dJump from the previous one, then, far
 * outside the span, picks the turn that widens the span less.
 */
#include "vuq_geometry/check/surface_shape/gm_UpdateAngleSpan.h"

#include <cmath>

void gm_UpdateAngleSpan(double dBase, double dWidth, double dJump, double d, double* pdPrevious, double* pdMin,
                        double* pdMax)
{
    if (pdPrevious == nullptr || pdMin == nullptr || pdMax == nullptr)
        return;
    const double dTurn = 2.0 * M_PI;
    // The comparison is strict, so a start value of exactly -dWidth needs dBase above 0 to be
    // recognised.
    if (dBase - dWidth > *pdPrevious)
        *pdPrevious = *pdMin = *pdMax = d;
    for (int i = 0; i < 2; ++i)
        if (std::fabs(d - *pdPrevious) > dJump)
            d += *pdPrevious > d ? dTurn : -dTurn;
    const double m = dTurn - dJump;
    if (d < *pdMin - m) {
        // Keeping d would give a span of max - d, moving it d + turn - min; the shorter one wins.
        if (*pdMax > d + dTurn || std::fabs(*pdMax - d) > std::fabs(d + dTurn - *pdMin))
            d += dTurn;
    }
    if (d > *pdMax + m) {
        if (d - dTurn > *pdMin || std::fabs(d - *pdMin) > std::fabs(*pdMax - (d - dTurn)))
            d -= dTurn;
    }
    *pdMin = std::fmin(*pdMin, d);
    *pdMax = std::fmax(*pdMax, d);
    *pdPrevious = d;
}
