/*
 * Fits a circle to a curve through nwClNbCr and derives the normal from the two in-plane axes that
 * the library returns.
 */
#include "gr_geometry/routines/intersection/gr_GetCircleParams.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/analysis/na_circle.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_GetCircleParams";

} // namespace

int gr_GetCircleParams(const double adTol[3], const NW_CURVE* pzCurve, double adCentre[3], double adU[3],
                       double adNormal[3], double* pdAngle, double* pdRadius)
{
    const char* const acName = "gr_GetCircleParams";
    if (adTol == nullptr || pzCurve == nullptr || adCentre == nullptr || adU == nullptr || adNormal == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    const double adPair[2] = {adTol[0], adTol[1]};
    // The caller's centre and axis arrays stay untouched when the fit fails; pdRadius and pdAngle
    // go straight to the library.
    double c[3], u[3], v[3];
    if (const int iRc = nwClNbCr(adPair, pzCurve, c, u, v, pdRadius, pdAngle)) {
        gr_ErrorPush(acName, iRc, "nwClNbCr", s_acFile, __LINE__);
        return iRc;
    }
    for (int k = 0; k < 3; ++k) {
        adCentre[k] = c[k];
        adU[k] = u[k];
    }
    // u x v: u = (1, 0, 0) and v = (0, 1, 0) give (0, 0, 1).
    adNormal[0] = u[1] * v[2] - u[2] * v[1];
    adNormal[1] = u[2] * v[0] - u[0] * v[2];
    adNormal[2] = u[0] * v[1] - u[1] * v[0];
    return 0;
}
