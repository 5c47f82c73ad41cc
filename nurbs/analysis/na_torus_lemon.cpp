/*
 * Classifies the tube-angle range of a torus against the two angles where the tube meets the axis.
 * Both C entry points end in st_TorusIsLemon, which tries the cases in order and stops at the
 * first that fits. The point tolerance is divided by the minor radius so that it can be compared
 * with angles.
 */
#include "nurbs/analysis/na_torus_lemon.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"

#include <cmath>

namespace {

const double kTwoPi = 6.283185307179586;

// x moved by whole turns into [0, 2 pi].
double IntoTurn(double x)
{
    // Rounding down also lifts negative angles: -pi/2 becomes 3 pi/2.
    return x - kTwoPi * std::floor(x / kTwoPi);
}

} // namespace

namespace na {

int st_TorusIsLemon(const double adPair[2], double R, double r, double dLower, double dUpper, int iFullCircle,
                    int* piType)
{
    if (piType == nullptr)
        return zb::Fail("st_TorusIsLemon", 1, "NULL pointer");
    if (R > r) {
        *piType = 0;
        return 0;
    }
    // With R > r already gone, positive radii keep the argument at -1 or above; equal radii give
    // alpha = pi.
    const double alpha = std::acos(-R / r);
    const double g = IntoTurn(dLower), h = IntoTurn(dUpper);
    const double eps = adPair[0] / r;
    const double m = kTwoPi - alpha;
    // A full turn folds onto one angle: 0 to 2 pi gives g = h = 0 although the bounds differ.
    if (eps > std::fabs(h - g) && eps < std::fabs(dUpper - dLower)) {
        *piType = iFullCircle != 0 ? 3 : 2;
        return 0;
    }
    // For R = 1 and r = 2, alpha is 2 pi/3 and m is 4 pi/3, so the range 2.5 to 3.5 passes.
    if (h > g && alpha - eps < g && m + eps > h) {
        *piType = 1;
        return 0;
    }
    // h < g means the range runs through angle 0. With the same radii, 1 to 3 crosses alpha and
    // gives 3 when iFullCircle is set, otherwise 2.
    const bool bTwo = iFullCircle == 0 || (h > g && (eps + alpha > h || m - eps < g)) ||
                      (h < g && eps + alpha > h && g > m - eps);
    *piType = bTwo ? 2 : 3;
    return 0;
}

} // namespace na

extern "C" int nfTorusIsLemon2(const double adPair[2], const NF_TORUS* pzTorus, int iFullCircle, int* piType)
{
    static const char* const acName = "nfTorusIsLemon2";
    if (adPair == nullptr || pzTorus == nullptr || piType == nullptr)
        return zb::Fail(acName, 1, "NULL pointer");
    if (na::st_TorusIsLemon(adPair, pzTorus->majrad, pzTorus->minrad, pzTorus->botang, pzTorus->topang,
                            iFullCircle, piType) != 0)
        return zb::Fail(acName, 11, "st_TorusIsLemon");
    return 0;
}

extern "C" int nfTorusIsLemon(const double adPair[2], const NF_TORUS* pzTorus, int* piType)
{
    return nfTorusIsLemon2(adPair, pzTorus, 0, piType);
}
