#include "vuq_simplify/cuboid_utilities/st_Round3DCod.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <cmath>

// The scaled value is rounded in double, never through a 32-bit cast that
// a large value (or many places) would overflow; a value that does not
// scale to a finite number stays as it is.
double st_RoundValue(int nDigit, double dValue)
{
    if (nDigit <= 0)
        return dValue;
    const double dScale = std::pow(10.0, nDigit);
    const double dScaled = dValue * dScale;
    if (!std::isfinite(dScaled))
        return dValue;
    const double dRounded = dScaled < 0.0 ? -std::floor(-dScaled + 0.5) : std::floor(dScaled + 0.5);
    return dRounded / dScale;
}

int st_Round3DCod(int nDigit, double adCod[3])
{
    return KXU_GUARD_RC("st_Round3DCod", 99, [&] {
        AX_CHECK(adCod);
        if (nDigit <= 0)
            return 0;
        for (int i = 0; i < 3; ++i)
            adCod[i] = st_RoundValue(nDigit, adCod[i]);
        return 0;
    });
}
