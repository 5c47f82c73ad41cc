/*
 * Walks the projected points in order, drops each one onto the curve and compares the largest
 * distance found with the fitting tolerance. Each foot is the starting guess for the next point,
 * so the points must follow the curve's direction for the local search to stay on the right
 * stretch. Pass points are measured at their own knots instead. The verdict goes out through
 * *piAccepted, separately from the return code.
 */
#include "gr_geometry/extension_vertex/gr_CheckProjectedCurve.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cmath>

namespace {

const char* const s_acFile = "src/gr_geometry/gr_CheckProjectedCurve";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int gr_CheckProjectedCurve(const double adTol[3], int32_t n, const double* adPoints, int32_t iCoincident,
                           NW_CURVE* pzCurve, int32_t nPass, const double* adPass, const int32_t* piPassIndex,
                           int32_t* piAccepted, int32_t* piWorst)
{
    static const char* const acName = "gr_CheckProjectedCurve";
    if (piAccepted == nullptr || piWorst == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *piAccepted = 0;
    if (adTol == nullptr || pzCurve == nullptr || (n > 0 && adPoints == nullptr) ||
        (nPass > 0 && (adPass == nullptr || piPassIndex == nullptr)))
        return GR_FAIL(acName, 1, "NULL pointer");
    // Built before SetTolerances so that it saves the caller's values and not adTol.
    const grh::SavedTolerances zKeep;
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(acName, 2, "nfSetTol");
    // A failure here is recorded but does not end the check.
    if (const int iRc = ac_PrepareNbcPolynomial(pzCurve))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbcPolynomial", s_acFile, __LINE__);
    double dStart = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &dStart) != 0)
        return GR_FAIL(acName, 11, "ac_GetNbcStartParam");
    if (n < 1)
        return GR_FAIL(acName, 27, "Internal error");

    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Order plus control points: a cubic with five control points has 4 + 5 = 9 knots, indices 0
    // to 8.
    const int32_t nKnot = pzCurve->mord + pzCurve->ncpnt;
    // Point j measured at knot 3 + i, where pass point i sits.
    const auto AtPassKnot = [&](int32_t i, const double* P, int iKnotCode, double* pdT, double* pdD) -> int {
        double Q[3];
        if (3 + i >= nKnot || ac_GetNbcKnot(pzCurve, 3 + i, pdT) != 0)
            return GR_FAIL(acName, iKnotCode, "ac_GetNbcKnot");
        if (nwGtPtVc(&zTol, 0, *pdT, pzCurve, Q, nullptr, nullptr) != 0)
            return GR_FAIL(acName, iKnotCode + 1, "nwGtPtVc");
        *pdD = st_Dist(P, Q);
        return 0;
    };

    // Starting below zero lets even a distance of exactly 0 count as a maximum, so iWorst is set
    // by the first point measured.
    double dMax = -1.0, dPrev = dStart, dSeed = dStart;
    int32_t iWorst = -1, i = 0;
    for (int32_t j = 0; j < n; ++j) {
        const double* P = adPoints + 3 * j;
        double F[3], t = 0.0, d = 0.0;
        int iEnd = 0;
        if (nwCvPrp1(pzCurve, P, dSeed, F, &t, &d, &iEnd) != 0)
            return GR_FAIL(acName, 21, "nwCvPrp1");
        // i is the next pass point still to be met and moves on only when its index equals j,
        // which is why piPassIndex must be increasing.
        const bool bIsPass = i < nPass && piPassIndex[i] == j;
        if (bIsPass) {
            // The knot's parameter and distance replace the projection's, so the next search also
            // starts from the knot.
            if (const int iRc = AtPassKnot(i, P, 22, &t, &d))
                return iRc;
        } else if (i < nPass && iCoincident != 0 && st_Dist(adPass + 3 * i, P) < adTol[1]) {
            if (const int iRc = AtPassKnot(i, P, 24, &t, &d))
                return iRc;
        }
        // A new maximum found behind the previous point may be a foot on
        // the wrong arc: the global search settles it.
        if (d > dMax && t < dPrev) {
            if (nwCvPrp0(pzCurve, P, F, &t, &d, &iEnd) != 0)
                return GR_FAIL(acName, 26, "nwCvPrp0");
        }
        // Tested again because the global search may have lowered d below the current maximum.
        if (d > dMax) {
            dMax = d;
            iWorst = j;
        }
        dSeed = dPrev = t;
        if (bIsPass)
            ++i;
    }
    if (dMax < 0.0)
        return GR_FAIL(acName, 27, "Internal error");
    // A distance equal to the tolerance is still accepted.
    if (dMax > adTol[2]) {
        *piWorst = iWorst;
        return 0;
    }
    *piAccepted = 1;
    return 0;
}
