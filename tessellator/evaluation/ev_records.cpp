#include "tessellator/evaluation/ev_records.h"

#include <cfloat>
#include <cmath>

namespace {

// Per thread, so that a run on one thread never reads another's tolerances
// or error.
thread_local EvSettings tzSettings;
thread_local EvLastError tzLastError = {EV_OK, " "};

} // namespace

const EvPoint3 kEvZeroVector = {0.0, 0.0, 0.0};

EvSettings& EvGetSettings()
{
    return tzSettings;
}

void EvSetError(int32_t iCode, const char* acTag)
{
    tzLastError.iCode = iCode;
    tzLastError.acTag = acTag != nullptr ? acTag : " ";
}

int32_t EvGetError()
{
    return tzLastError.iCode;
}

EvLastError EvGetLastError()
{
    return tzLastError;
}

void EvClearError()
{
    tzLastError = {EV_OK, " "};
}

int EvOverflowCheck(double a, double b, int iOp)
{
    const double sa = a > 0.0 ? 1.0 : -1.0;
    const double sb = b > 0.0 ? 1.0 : -1.0;
    const double fa = std::fabs(a), fb = std::fabs(b);
    // Both within 1e-150 to 1e150: their decimal exponents add or subtract
    // to at most 300, so a product or quotient cannot leave the range and
    // the logarithms below need not be taken.
    const auto Moderate = [](double d) { return d >= 1e-150 && d <= 1e150; };
    // Decimal exponents: the double range ends near 1e308 and 1e-307.
    switch (iOp) {
    case 1:
        return sa == sb && DBL_MAX - fa <= fb ? 1 : 0;
    case 2:
        return sa * sb <= 0.0 && DBL_MAX - fa <= fb ? 1 : 0;
    case 3: {
        if (a == 0.0 || b == 0.0 || (Moderate(fa) && Moderate(fb)))
            return 0;
        const double e = std::log10(fa) + std::log10(fb);
        return e >= 308.0 || e <= -307.0 ? 1 : 0;
    }
    case 4: {
        if (b == 0.0)
            return 1;
        if (a == 0.0 || (Moderate(fa) && Moderate(fb)))
            return 0;
        const double ea = std::log10(fa), eb = std::log10(fb);
        return ea >= eb + 308.0 || ea <= eb - 307.0 ? 1 : 0;
    }
    default:
        return 1;
    }
}

EvPoint3 EvToCartesian(const EvWeightedPoint& z)
{
    const bool bPlanar = z.z == kEvNoZ;
    if (z.w == kEvNoWeight)
        return {z.x, z.y, bPlanar ? 0.0 : z.z};
    return {z.x / z.w, z.y / z.w, bPlanar ? 0.0 : z.z / z.w};
}
