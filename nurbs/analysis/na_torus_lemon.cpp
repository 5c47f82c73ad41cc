#include "nurbs/analysis/na_torus_lemon.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest cosine over the angle interval [a, b] (either order).
double st_MaxCosine(double a, double b)
{
    const double dLow = std::min(a, b);
    const double dHigh = std::max(a, b);
    const double dTwoPi = 2.0 * M_PI;
    // A full turn inside the interval reaches cos 0 = 1.
    if (std::ceil(dLow / dTwoPi) * dTwoPi <= dHigh)
        return 1.0;
    return std::max(std::cos(dLow), std::cos(dHigh));
}

} // namespace

extern "C" int nfTorusIsLemon(const ZB_TOL* pzTol, const NF_TORUS* pzTorus, int* pbIsLemon)
{
    if (pzTol == nullptr || pzTorus == nullptr || pbIsLemon == nullptr) {
        erPush("nfTorusIsLemon", 1, "NULL pointer");
        return 1;
    }
    const double dMajor = pzTorus->majrad;
    const double dMinor = pzTorus->minrad;
    int bLemon = 0;
    if (dMinor > dMajor + pzTol->pnttol) {
        const double dFarthest = dMajor + dMinor * st_MaxCosine(pzTorus->botang, pzTorus->topang);
        bLemon = dFarthest <= pzTol->pnttol ? 1 : 0;
    }
    *pbIsLemon = bLemon;
    return 0;
}
