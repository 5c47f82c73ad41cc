/*
 * Classifies a curve as a conic with nwCvNbCo and then corrects the answer for circles and
 * ellipses. Nearly equal radii turn an ellipse into a circle, a radius too large for the point
 * tolerance rejects the conic, and a collapsed angle range is checked against the curve's real
 * length. Centre, axes and angles stay in locals until the end, so a failing length computation
 * leaves the caller's values as they were.
 */
#include "gr_geometry/routines/evaluation/gr_cvnbco.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gr_cvnbco";
const double s_dTwoPi = 2.0 * M_PI;

double st_Len(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

} // namespace

int gr_cvnbco(const double adTol[3], NW_CURVE* pzCurve, int* piType, double adCentre[3], double adAxis1[3],
              double adAxis2[3], double* pdStart, double* pdEnd)
{
    const char* const acName = "gr_cvnbco";
    if (piType == nullptr || adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *piType = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double e = adTol[0];
    int32_t iKind = 0;
    double adO[3] = {0, 0, 0}, adU[3] = {0, 0, 0}, adV[3] = {0, 0, 0};
    double a0 = pdStart != nullptr ? *pdStart : 0.0, a1 = pdEnd != nullptr ? *pdEnd : 0.0;
    // A failed recognition is an ordinary answer here: type 0 with return 0, the error stack
    // cleared and the other outputs unwritten.
    if (nwCvNbCo(&zTol, pzCurve, &iKind, adO, adU, adV, &a0, &a1) != 0) {
        erClear();
        return 0;
    }
    // Also used for a rejected radius, where the centre, axes and angles are still written; only
    // the type 0 tells the caller not to use them.
    const auto Hand = [&](int iType) {
        *piType = iType;
        for (int i = 0; i < 3; ++i) {
            if (adCentre != nullptr)
                adCentre[i] = adO[i];
            if (adAxis1 != nullptr)
                adAxis1[i] = adU[i];
            if (adAxis2 != nullptr)
                adAxis2[i] = adV[i];
        }
        if (pdStart != nullptr)
            *pdStart = a0;
        if (pdEnd != nullptr)
            *pdEnd = a1;
        return 0;
    };
    // Other kinds pass through as the library gave them, since the radius and range steps below
    // apply to circles and ellipses only.
    if (iKind != 4 && iKind != 5)
        return Hand(iKind);
    const double r1 = st_Len(adU), r2 = st_Len(adV);
    if (iKind == 5 && std::fabs(r1 - r2) < 0.5 * e)
        iKind = 4;
    // The larger radius drives the checks below. At a point tolerance of 1e-6 the limit 1e15 on
    // the squared ratio is reached at a radius of about 31.6.
    const double dR = std::max(r1, r2);
    // With no positive point tolerance only a radius that is no number is absurd.
    if (!std::isfinite(dR) || (e > 0.0 && (dR / e) * (dR / e) > 1e15))
        return Hand(0);
    // Angle range times radius approximates the arc length; an end angle below the start gives a
    // negative product and comes in here too.
    if ((a1 - a0) * dR < e) {
        // The range may have collapsed on a closed conic: a curve of real
        // length is a full turn.
        double dLen = 0.0;
        if (const int iRc = gr_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLen)) {
            gr_ErrorPush(acName, iRc, "gr_CalculateCurveLengthByPassPoints", s_acFile, __LINE__);
            return iRc;
        }
        // Chords between coinciding pass points add up to nothing even on a real curve, so the
        // length over the whole parameter range decides.
        if (dLen < e) {
            double t0 = 0.0, t1 = 0.0;
            if (const int iRc = ac_GetNbcParamRange(pzCurve, &t0, &t1)) {
                gr_ErrorPush(acName, iRc, "ac_GetNbcParamRange", s_acFile, __LINE__);
                return iRc;
            }
            if (const int iRc = nwLenNbs(&zTol, t0, t1, pzCurve, &dLen)) {
                gr_ErrorPush(acName, iRc, "nwLenNbs", s_acFile, __LINE__);
                return iRc;
            }
        }
        if (dLen > e) {
            a1 = a0 + s_dTwoPi;
            if (a1 > s_dTwoPi) {
                a0 -= s_dTwoPi;
                a1 -= s_dTwoPi;
            }
            if (a0 * dR < 0.5 * e || a1 * dR < 0.5 * e) {
                a0 = 0.0;
                a1 = s_dTwoPi;
            }
        }
    }
    return Hand(iKind);
}
