/*
 * Builds an interpolating cubic in steps: the knots come from the chord lengths, the end
 * derivatives from the two end chords, and both feed the solve for the control points. The n
 * points and the two end derivatives give n + 2 conditions, hence n + 2 control points and, at
 * order 4, n + 6 knots.
 */
#include "vuq_intersect/recalculation/int_RecalcCubic.h"

#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vec3_internal.h"
#include "vuq_apx/mcCrNb00.h"

#include <algorithm>
#include <cmath>

bool int_ChordKnots(const double* adP, int n, double dCoin, bool bCentripetal, std::vector<double>* pvKnot)
{
    std::vector<double> s(n, 0.0);
    for (int j = 1; j < n; ++j) {
        const double d = hx::Dist(&adP[3 * j], &adP[3 * (j - 1)]);
        // The test uses the plain distance even when the knots use its square root. With a
        // positive dCoin it also keeps s[n - 1] above zero for the division below.
        if (d < dCoin)
            return false;
        s[j] = s[j - 1] + (bCentripetal ? std::sqrt(d) : d);
    }
    // Four points with chords 1, 2, 1 and no square roots give s = 0, 1, 3, 4 and the knots 0 0 0
    // 0 0.25 0.75 1 1 1 1.
    pvKnot->assign(n + 6, 0.0);
    for (int j = 1; j <= n - 2; ++j)
        (*pvKnot)[3 + j] = s[j] / s[n - 1];
    for (int k = n + 2; k < n + 6; ++k)
        (*pvKnot)[k] = 1.0;
    return true;
}

void int_EndDerivatives(const double* adP, int n, const double adU0[3], const double adU1[3], double adD0[3],
                        double adD1[3])
{
    // Needs at least two points; with exactly two, both lengths are the same chord.
    const double dFirst = hx::Dist(&adP[3], &adP[0]), dLast = hx::Dist(&adP[3 * (n - 1)], &adP[3 * (n - 2)]);
    for (int c = 0; c < 3; ++c) {
        adD0[c] = adU0[c] * dFirst;
        adD1[c] = adU1[c] * dLast;
    }
}

int int_CubicThroughPoints(int n, const double* adKnot, const double* adP, const double adD0[3],
                           const double adD1[3], NW_CURVE** ppzOut)
{
    // The fill value 1.0 stays in every fourth slot as the weight, because the copy below writes
    // x, y and z only.
    std::vector<double> vCtrl(3 * (n + 2)), vCtrl4(4 * (n + 2), 1.0);
    if (const int iRc = mcCrNb00(n, adKnot, adP, adD0, adD1, vCtrl.data()))
        return 100 * iRc + 7;
    for (int i = 0; i < n + 2; ++i)
        std::copy(&vCtrl[3 * i], &vCtrl[3 * i] + 3, &vCtrl4[4 * i]);
    if (const int iRc = nwStNURB2(4, n + 2, vCtrl4.data(), adKnot, 3, 0, ppzOut))
        return 100 * iRc + 8;
    return 0;
}
