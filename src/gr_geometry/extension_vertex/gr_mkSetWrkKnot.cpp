/*
 * Turns the spacing of a curve's pass points into a cubic knot vector on [0, 1]. The points are
 * evaluated first, each leg between neighbours then gets an increment from its chord and, for
 * Foley-Nielsen, from the turns at its ends, and the running sums divided by the total become the
 * interior knots.
 */
#include "gr_geometry/extension_vertex/gr_mkSetWrkKnot.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const c_acFile = "src/gr_geometry/gr_mkSetWrkKnot";
const double c_dHalfPi = 1.5707963267948966;
const double c_dPi = 3.141592653589793;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int gr_mkSetWrkKnot(const double adTol[3], int n, const double* adParam, NW_CURVE* pzCurve, int iType,
                    double* adKnot)
{
    const char* const acName = "gr_mkSetWrkKnot";
    if (adTol == nullptr || adParam == nullptr || pzCurve == nullptr || adKnot == nullptr || n < 2)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    if (iType != GR_PARAM_CHORD && iType != GR_PARAM_CENTRIPETAL && iType != GR_PARAM_FOLEY_NIELSEN)
        return GR_FAIL_IN(c_acFile, acName, 2, "illegal parameterisation type");
    // Written before the early return, so n = 2 already has its complete vector of 8 values.
    for (int i = 0; i < 4; ++i) {
        adKnot[i] = 0.0;
        adKnot[n + 2 + i] = 1.0;
    }
    if (n < 3)
        return 0;
    const double dCoinc = adTol[0], dUnd = adTol[1];
    std::vector<double> vPt, vChord, vInc;
    try {
        vPt.assign(3 * static_cast<size_t>(n), 0.0);
        vChord.assign(static_cast<size_t>(n), 0.0);
        vInc.assign(static_cast<size_t>(n), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 1, "no memory");
    }
    for (int i = 0; i < n; ++i)
        if (const int iRc = gr_gtptvc(adTol, 0, adParam[i], pzCurve, &vPt[3 * i], nullptr, nullptr))
            return GR_FAIL_IN(c_acFile, acName, gr_ComposeCode(iRc, 10, 1), "gr_gtptvc");
    // vChord[i]: the raw chord from point i - 1 to point i.
    for (int i = 1; i < n; ++i)
        vChord[i] = st_Dist(&vPt[3 * i], &vPt[3 * (i - 1)]);
    // Turning term at interior point k (Foley-Nielsen).
    const auto Angle = [&](int k) {
        double adA[3], adB[3];
        for (int m = 0; m < 3; ++m) {
            adA[m] = vPt[3 * (k - 1) + m] - vPt[3 * k + m];
            adB[m] = vPt[3 * k + m] - vPt[3 * (k + 1) + m];
        }
        // Both vectors point backwards along the row: going straight on gives angle 0 and pi is
        // capped to pi / 2, a right angle gives pi / 2, a full turn-back gives 0.
        return std::min(c_dPi - hxVecAng(dUnd, adA, adB), c_dHalfPi);
    };
    double dTotal = 0.0;
    for (int i = 1; i < n; ++i) {
        // Coincident points still get an increment of dCoinc, which with a positive tolerance
        // keeps the knots increasing and the divisors below above zero.
        const double c = std::max(dCoinc, vChord[i]);
        double dInc = c;
        if (iType == GR_PARAM_CENTRIPETAL) {
            dInc = std::sqrt(c);
        } else if (iType == GR_PARAM_FOLEY_NIELSEN) {
            const double dBefore = i == 1 ? c_dHalfPi * c / (c + c) : Angle(i - 1) * vChord[i - 1] / (vChord[i - 1] + c);
            const double dAfter = i == n - 1 ? c_dHalfPi * c / (c + c) : Angle(i) * vChord[i + 1] / (c + vChord[i + 1]);
            // First leg of a straight row with chords 1, 3, 6: dBefore = 0.785, dAfter = 1.571 * 3
            // / 4 = 1.178, so dInc = 1 + 1.178 + 1.767 = 3.945.
            dInc = c * (1.0 + 1.5 * dBefore + 1.5 * dAfter);
        }
        vInc[i] = dInc;
        dTotal += dInc;
    }
    double dSum = 0.0;
    // Knot 3 + i belongs to pass point i; the last increment counts only in dTotal. Chords 1, 3, 6
    // by chord length give 0.1 and 0.4.
    for (int i = 1; i + 1 < n; ++i) {
        dSum += vInc[i];
        adKnot[3 + i] = dSum / dTotal;
    }
    return 0;
}
