/*
 * Compares two NURBS curves as stored data rather than as shapes, so two descriptions of the same
 * path with different knots count as different. Cheap tests come first: orders and counts, then
 * the end control points, which also settle the direction, then the knots and finally the control
 * points. A mismatch ends the comparison with return value 0 and *piSame 0, while a failing
 * library call returns a failure code. The short overload fetches the current tolerances and
 * accepts the forward direction alone.
 */
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cmath>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int32_t gr_AreCompletelySameNbc(const double adTol[3], double dTol, int32_t bAllowReversed, const NW_CURVE* pzCurve1,
                                const NW_CURVE* pzCurve2, int32_t* piSame, int32_t* piDir)
{
    const char* const acName = "gr_AreCompletelySameNbc";
    if (piSame == nullptr || adTol == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *piSame = 0;
    if (piDir != nullptr)
        *piDir = 0;
    const double w = adTol[1];
    int32_t aiOrd[2], aiCpt[2], aiKnt[2];
    if (nwGetInt(pzCurve1, &aiOrd[0], &aiCpt[0], &aiKnt[0]) != 0)
        return GR_FAIL(acName, 11, "nwGetInt");
    if (nwGetInt(pzCurve2, &aiOrd[1], &aiCpt[1], &aiKnt[1]) != 0)
        return GR_FAIL(acName, 12, "nwGetInt");
    // Counts below 1 are turned away here because n - 1 is used as an index further down.
    if (aiOrd[0] != aiOrd[1] || aiCpt[0] != aiCpt[1] || aiKnt[0] != aiKnt[1] || aiCpt[0] < 1)
        return 0;
    const int32_t n = aiCpt[0];
    double aadEnd[2][2][3];
    if (ac_GetNbcCptOrd(w, pzCurve1, 0, aadEnd[0][0]) != 0)
        return GR_FAIL(acName, 21, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(w, pzCurve1, n - 1, aadEnd[0][1]) != 0)
        return GR_FAIL(acName, 22, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(w, pzCurve2, 0, aadEnd[1][0]) != 0)
        return GR_FAIL(acName, 23, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(w, pzCurve2, n - 1, aadEnd[1][1]) != 0)
        return GR_FAIL(acName, 24, "ac_GetNbcCptOrd");
    int32_t iDir = 0;
    // Forward is tried first, so two closed curves that start at the same point are taken as
    // forward. The comparison is strict: a gap of exactly dTol is no match.
    if (st_Dist(aadEnd[0][0], aadEnd[1][0]) < dTol && st_Dist(aadEnd[0][1], aadEnd[1][1]) < dTol)
        iDir = 1;
    else if (st_Dist(aadEnd[0][0], aadEnd[1][1]) < dTol && st_Dist(aadEnd[0][1], aadEnd[1][0]) < dTol)
        iDir = -1;
    if (iDir == 0 || (iDir == -1 && bAllowReversed == 0))
        return 0;
    // The knots index by index in either orientation: a reverse match needs
    // a symmetric knot vector, as the record-for-record test means it.
    for (int32_t i = 0; i < aiKnt[0]; ++i) {
        double k1 = 0.0, k2 = 0.0;
        if (ac_GetNbcKnot(pzCurve1, i, &k1) != 0)
            return GR_FAIL(acName, 13, "ac_GetNbcKnot");
        if (ac_GetNbcKnot(pzCurve2, i, &k2) != 0)
            return GR_FAIL(acName, 14, "ac_GetNbcKnot");
        if (std::fabs(k1 - k2) > w)
            return 0;
    }
    // In the reverse case with n = 4, points 0, 1, 2, 3 of the first curve meet 3, 2, 1, 0 of the
    // second.
    for (int32_t i = 0; i < n; ++i) {
        double a1[3], a2[3];
        if (ac_GetNbcCptOrd(w, pzCurve1, i, a1) != 0)
            return GR_FAIL(acName, 15, "ac_GetNbcCptOrd");
        if (ac_GetNbcCptOrd(w, pzCurve2, iDir == 1 ? i : n - 1 - i, a2) != 0)
            return GR_FAIL(acName, 16, "ac_GetNbcCptOrd");
        if (st_Dist(a1, a2) >= dTol)
            return 0;
    }
    *piSame = 1;
    // Written after the last test, so *piDir stays 0 unless the curves match.
    if (piDir != nullptr)
        *piDir = iDir;
    return 0;
}

int32_t gr_AreCompletelySameNbc(double dTol, const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2, int32_t* piSame)
{
    double adPair[2] = {0.0, 0.0}, dFit = 0.0;
    nfGetTol(adPair, &dFit);
    const double adTol[3] = {adPair[0], adPair[1], dFit};
    return gr_AreCompletelySameNbc(adTol, dTol, 0, pzCurve1, pzCurve2, piSame, nullptr);
}
