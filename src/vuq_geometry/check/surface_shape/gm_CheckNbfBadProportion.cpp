/*
 * Measures three iso-curves in each parameter direction and reports a bad aspect when the sampled
 * curves of one family are all longer than those of the other by more than the given ratio. One
 * helper does the measuring and notes where the extremes lie; the aspect check runs it once per
 * family, compares the results and turns those parameters into a (u, v) spot. Families whose
 * length ranges overlap are good at any accepted ratio.
 */
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"

#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

#include <initializer_list>

namespace {

const char* const NAME_MINMAX = "gm_CalcMinMaxOfIsoparaLength";
const char* const NAME_ASPECT = "gm_CheckNbfBadAspect";

// The shortest and longest iso-curve of a family with their parameters.
int st_CalcMinMaxOfIsoparaLength2(const double adTol[3], NF_SURFACE* pz, int iDir, double* pdShort,
                                  double* pdShortAt, double* pdLong, double* pdLongAt)
{
    if (pdShort == nullptr || pdLong == nullptr || adTol == nullptr || pz == nullptr) {
        ax_ErrorPush(NAME_MINMAX, 0, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    if (iDir != 0 && iDir != 1)
        return ax_Fail(NAME_MINMAX, 13, "invalid UorV");
    double r[2][2];
    if (gm_GetSurfParamRange(pz, &r[0][0], &r[0][1], &r[1][0], &r[1][1]) != 0)
        return ax_Fail(NAME_MINMAX, 11 + iDir, "gm_GetSurfParamRange");
    const double s = r[iDir][0], e = r[iDir][1];
    double dShort = 0.0, dLong = 0.0, dShortAt = s, dLongAt = s;
    int k = 0;
    // Only these three parameters are measured, so an extreme lying between them goes unseen.
    for (double t : {s, 0.5 * (s + e), e}) {
        NW_CURVE* pzIso = nullptr;
        if (ax_nbsuvv(adTol, iDir == 0 ? 1 : 2, t, pz, &pzIso) != 0)
            return ax_Fail(NAME_MINMAX, 21, "nfNbsUvv");
        double dLen = 0.0;
        const int iLen = ax_CalculateCurveLengthByPassPoints(adTol, pzIso, &dLen);
        // Freed before the status is looked at, so a failed measurement does not leak the curve.
        nwFreNbs(&pzIso);
        if (iLen != 0)
            return ax_Fail(NAME_MINMAX, 22, "ax_CalculateCurveLengthByPassPoints");
        // The first curve sets both extremes, so dShort <= dLong from then on and a later length
        // can replace only one of them; a tie keeps the earlier parameter.
        if (k++ == 0)
            dShort = dLong = dLen;
        else if (dLen < dShort)
            dShort = dLen, dShortAt = t;
        else if (dLen > dLong)
            dLong = dLen, dLongAt = t;
    }
    *pdShort = dShort;
    *pdLong = dLong;
    if (pdShortAt != nullptr)
        *pdShortAt = dShortAt;
    if (pdLongAt != nullptr)
        *pdLongAt = dLongAt;
    return 0;
}

} // namespace

int gm_CalcMinMaxOfIsoparaLength(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, double* pdShortest,
                                 double* pdLongest)
{
    return st_CalcMinMaxOfIsoparaLength2(adTol, pzSurface, iDirection, pdShortest, nullptr, pdLongest, nullptr);
}

int gm_CheckNbfBadAspect(const double adTol[3], NF_SURFACE* pzSurface, double dRatio, int* piResult,
                         int* piLongDirection, double* pdAspect, double adSpot[2])
{
    if (piResult == nullptr || piLongDirection == nullptr || pdAspect == nullptr) {
        ax_ErrorPush(NAME_ASPECT, 0, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piResult = 0;
    // Written as a negation so that NaN is refused too.
    if (!(dRatio >= 1.0)) {
        ax_ErrorPush(NAME_ASPECT, 0, "invalid threshold ratio", __FILE__, __LINE__);
        return 2;
    }
    // Family 1 runs along u (A), family 0 along v (B).
    double aMin, aMinAt, aMax, aMaxAt, bMin, bMinAt, bMax, bMaxAt;
    if (st_CalcMinMaxOfIsoparaLength2(adTol, pzSurface, 1, &aMin, &aMinAt, &aMax, &aMaxAt) != 0)
        return ax_Fail(NAME_ASPECT, 11, "st_CalcMinMaxOfIsoparaLength2");
    if (st_CalcMinMaxOfIsoparaLength2(adTol, pzSurface, 0, &bMin, &bMinAt, &bMax, &bMaxAt) != 0)
        return ax_Fail(NAME_ASPECT, 12, "st_CalcMinMaxOfIsoparaLength2");
    // A 100 by 1 sheet long in u has aMin = 100 and bMax = 1: the quotient 0.01 is below 1/10 but
    // not below 1/200, so ratio 10 reports it and ratio 200 does not. Being greater than a length,
    // aMin cannot be zero as divisor.
    if (aMin > bMax) {
        if (bMax / aMin < 1.0 / dRatio) {
            *piResult = bMin < adTol[2] ? 2 : 1;
            *piLongDirection = 1;
            *pdAspect = bMax / aMin;
            // Family 0 is fixed in u and family 1 in v, so bMaxAt is the spot's u and aMinAt its
            // v: the two compared curves cross there.
            if (adSpot != nullptr)
                adSpot[0] = bMaxAt, adSpot[1] = aMinAt;
        }
    } else if (bMin > aMax) {
        if (aMax / bMin < 1.0 / dRatio) {
            *piResult = aMin < adTol[2] ? 2 : 1;
            *piLongDirection = 0;
            *pdAspect = aMax / bMin;
            if (adSpot != nullptr)
                adSpot[0] = bMinAt, adSpot[1] = aMaxAt;
        }
    }
    return 0;
}

int gm_CheckNbfBadAspect(const double adTol[3], NF_SURFACE* pzSurface, double dRatio, int* piResult,
                         int* piLongDirection, double* pdAspect)
{
    return gm_CheckNbfBadAspect(adTol, pzSurface, dRatio, piResult, piLongDirection, pdAspect, nullptr);
}
