/*
 * Measures how far curve B lies from curve A. The end measure reads only the first and last
 * control points, so no curve is evaluated; the middle measure evaluates points at mid-parameter
 * and, in two of its three modes, projects one of them onto the other curve. Both functions write
 * their results only after every call has succeeded, so a failure leaves the caller's outputs as
 * they were.
 */
#include "gr_geometry/extension_vertex/gr_CalcTerminalMovement.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"

#include <cmath>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int gr_CalcTerminalMovement(double dWTol, const NW_CURVE* pzA, const NW_CURVE* pzB, double* pdStart, double* pdEnd)
{
    static const char* const acName = "gr_CalcTerminalMovement";
    int nA = 0, nB = 0;
    // A count below 1 is refused here because nA - 1 and nB - 1 later serve as indices of the last
    // control points.
    if (ac_GetNbcNumCpt(pzA, &nA) != 0 || nA < 1)
        return GR_FAIL(acName, 11, "ac_GetNbcNumCpt");
    if (ac_GetNbcNumCpt(pzB, &nB) != 0 || nB < 1)
        return GR_FAIL(acName, 12, "ac_GetNbcNumCpt");
    double a0[3], b0[3], a1[3], b1[3];
    if (ac_GetNbcCptOrd(dWTol, pzA, 0, a0) != 0)
        return GR_FAIL(acName, 13, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(dWTol, pzB, 0, b0) != 0)
        return GR_FAIL(acName, 14, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(dWTol, pzA, nA - 1, a1) != 0)
        return GR_FAIL(acName, 15, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(dWTol, pzB, nB - 1, b1) != 0)
        return GR_FAIL(acName, 16, "ac_GetNbcCptOrd");
    if (pdStart != nullptr)
        *pdStart = st_Dist(a0, b0);
    if (pdEnd != nullptr)
        *pdEnd = st_Dist(a1, b1);
    return 0;
}

int gr_CalcMidMovement(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, int iMode, double* pdMove)
{
    static const char* const acName = "gr_CalcMidMovement";
    if (iMode < 0 || iMode > 2)
        return GR_FAIL(acName, 1, "Invalid Flag");
    if (adTol == nullptr || pdMove == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
    if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0)
        return GR_FAIL(acName, 3, "gr_GetCurveParamRange");
    if (gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return GR_FAIL(acName, 4, "gr_GetCurveParamRange");
    // This is the middle of the parameter range, not of the arc length: a range of 0 to 2 gives 1,
    // wherever the halfway length falls.
    const double mA = 0.5 * (a0 + a1), mB = 0.5 * (b0 + b1);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double PA[3] = {0, 0, 0}, PB[3] = {0, 0, 0};
    // Mode 2 never uses PA and mode 1 never uses PB, so each of them skips the evaluation it does
    // not need.
    if (iMode != 2 && nwGtPtVc(&zTol, 0, mA, pzA, PA, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 5, "nwGtPtVc");
    if (iMode != 1 && nwGtPtVc(&zTol, 0, mB, pzB, PB, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 6, "nwGtPtVc");
    double F[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    switch (iMode) {
    case 0:
        d = st_Dist(PA, PB);
        break;
    case 1:
        if (nwCvPrp1(pzB, PA, mB, F, &t, &d, &iEnd) != 0)
            return GR_FAIL(acName, 7, "nwCvPrp1");
        break;
    // Only mode 2 arrives here, since the check at the top limits iMode to 0 to 2.
    default:
        if (nwCvPrp1(pzA, PB, mA, F, &t, &d, &iEnd) != 0)
            return GR_FAIL(acName, 8, "nwCvPrp1");
        break;
    }
    *pdMove = d;
    return 0;
}
