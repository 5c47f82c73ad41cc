#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <cmath>

namespace {

// Exact powers of ten, so that two places scale by exactly 100 as before.
constexpr double s_adPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int s_nPow10 = static_cast<int>(sizeof(s_adPow10) / sizeof(s_adPow10[0]));

} // namespace

// The scaled value is rounded in double, never through a 32-bit integer
// that the coordinates of a large part would overflow; where that integer
// did not overflow, the result is the same: there it is formed as
// r * 10^-digits, as before, so that it equals the old one bit for bit.
double st_RoundValue(int nDigit, double dValue)
{
    if (nDigit <= 0)
        return dValue;
    const double dScale = nDigit < s_nPow10 ? s_adPow10[nDigit] : std::pow(10.0, nDigit);
    const double dScaled = dValue * dScale;
    // From 2^52 on every double is whole: there is nothing finer to drop,
    // and scaling back would only add the products' errors.
    if (!std::isfinite(dScaled) || std::fabs(dScaled) >= 4503599627370496.0)
        return dValue;
    const double dRounded = std::trunc(dScaled > 0.0 ? dScaled + 0.5 : dScaled - 0.5);
    // + 0.0: a zero comes out as +0, as the integer gave it. Within the
    // 32-bit range the product with 10^-n gives what the integer form gave;
    // beyond it the quotient by the exact power is the nearest value.
    if (std::fabs(dRounded) <= 2147483647.0)
        return dRounded * std::pow(10.0, -nDigit) + 0.0;
    return dRounded / dScale + 0.0;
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
