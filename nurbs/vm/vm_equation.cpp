/*
 * Finds the real roots in closed form, taking the first of c0, c1 and c2 above the tolerance as
 * the leading coefficient and leaving through that branch. If none is above it, no root is
 * reported, whatever c3 is.
 */
#include "nurbs/vm/vm_equation.h"

#include <algorithm>
#include <cmath>

namespace {

const double c_dPi = 3.14159265358979323846;

} // namespace

// Cardano for one real root, the trigonometric form for three: the latter
// avoids complex cube roots when the discriminant is negative.
extern "C" int vmSolEqu3(double dTol, const double adCoef[4], int* pnRoot, double adRoot[3])
{
    if (adCoef == nullptr || pnRoot == nullptr || adRoot == nullptr)
        return 0;
    const double c0 = adCoef[0], c1 = adCoef[1], c2 = adCoef[2], c3 = adCoef[3];
    if (std::fabs(c0) > dTol) {
        // Putting x = y - a/3 removes the square term and leaves y^3 + 3 p3 y + q = 0; each root
        // is shifted back by a/3 at the end.
        const double a = c1 / c0;
        const double p3 = (c2 / c0 - a * a / 3.0) / 3.0;
        const double q = c3 / c0 - a * a * a / 27.0 - p3 * a;
        double D = q * q + 4.0 * p3 * p3 * p3;
        const double h = -q / 2.0;
        if (D > 0.0) {
            const double dScale = std::max(q * q, std::fabs(4.0 * p3 * p3 * p3));
            if (D / dScale < dTol) {
                D = 0.0;
            } else {
                const double s = std::sqrt(D / 4.0);
                adRoot[0] = std::cbrt(h + s) + std::cbrt(h - s) - a / 3.0;
                *pnRoot = 1;
                return 0;
            }
        }
        const double r = std::sqrt(std::max(h * h - D / 4.0, 0.0));
        double dPhi = 0.0;
        // A triple root, with r and h both 0, is caught by this test, which avoids dividing 0 by
        // 0.
        if (r <= h)
            dPhi = std::acos(1.0) / 3.0;
        else
            dPhi = std::acos(std::max(-1.0, std::min(1.0, h / r))) / 3.0;
        const double dAmp = 2.0 * std::cbrt(r);
        for (int k = 0; k < 3; ++k)
            adRoot[k] = dAmp * std::cos(dPhi + 2.0 * c_dPi * k / 3.0) - a / 3.0;
        std::sort(adRoot, adRoot + 3);
        int n = 3;
        if (adRoot[2] - adRoot[1] < dTol)
            n = 2;
        // Roots -1, -1, 2 become -1, 2, -1 with a count of 2; a triple root passes both tests and
        // counts once.
        if (adRoot[1] - adRoot[0] < dTol) {
            const double d0 = adRoot[0];
            adRoot[0] = adRoot[1];
            adRoot[1] = adRoot[2];
            adRoot[2] = d0;
            --n;
        }
        *pnRoot = n;
        return 0;
    }
    if (std::fabs(c1) > dTol) {
        double D = c2 * c2 - 4.0 * c1 * c3;
        if (D < 0.0) {
            if (-D / std::max(c2 * c2, std::fabs(4.0 * c1 * c3)) < dTol) {
                D = 0.0;
            } else {
                *pnRoot = 0;
                return 0;
            }
        }
        const double m = -c2 / (2.0 * c1);
        // The absolute value keeps the roots ascending for a negative c1.
        const double w = std::fabs(std::sqrt(D) / (2.0 * c1));
        adRoot[0] = m - w;
        adRoot[1] = m + w;
        *pnRoot = adRoot[1] - adRoot[0] < dTol ? 1 : 2;
        return 0;
    }
    if (std::fabs(c2) > dTol) {
        adRoot[0] = -c3 / c2;
        *pnRoot = 1;
        return 0;
    }
    *pnRoot = 0;
    return 0;
}
