/*
 * Decides whether a curve is a circle or an ellipse by classifying it as a conic, then splitting
 * the two axis vectors into unit directions and radii and converting the two range values to
 * angles. The answer flag is cleared early and set only after the last step, so the other outputs
 * count as a result only when it is 1.
 */
#include "vuq_geometry/interface/query/analytic/gm_CrvIsEllipse.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvnbco.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_conic.h"
#include "vecmath/hx_vector.h"

namespace {

// Conic kinds of the classification that are elliptic.
enum : int { GM_CONIC_CIRCLE = 4, GM_CONIC_ELLIPSE = 5 };

// The conversion needs both radii, so it can run only once they are measured. Failures are
// reported here, and the caller just passes the code on.
int st_ConvertAngle(const ZB_TOL& zTol, double dR1, double dR2, double t, double* pdAngle)
{
    if (const int iRc = nwCvElag(&zTol, 1, dR1, dR2, t, pdAngle))
        return ax_Fail("st_ConvertAngle", iRc, "nwCvElag");
    return 0;
}

} // namespace

int gm_CrvIsEllipse(const double adTol[3], NW_CURVE* pzCurve, int* pbEllipse, double adCentre[3], double adAxis1[3],
                    double adAxis2[3], double* pdRadius1, double* pdRadius2, double* pdStart, double* pdEnd)
{
    static const char* const acName = "gm_CrvIsEllipse";
    if (pzCurve == nullptr)
        return ax_Fail(acName, 1, "Input curve is NULL");
    if (adTol == nullptr || pbEllipse == nullptr || adCentre == nullptr || adAxis1 == nullptr ||
        adAxis2 == nullptr || pdRadius1 == nullptr || pdRadius2 == nullptr || pdStart == nullptr ||
        pdEnd == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbEllipse = 0;
    double dTol0 = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    int iKind = 0;
    double adC[3], adA1[3], adA2[3], t1 = 0.0, t2 = 0.0;
    if (const int iRc = ax_cvnbco(adTol, pzCurve, &iKind, adC, adA1, adA2, &t1, &t2))
        return ax_Fail(acName, iRc, "ax_cvnbco");
    // Another kind of curve is an answer, not an error: code 0 with the flag still 0.
    if (iKind != GM_CONIC_CIRCLE && iKind != GM_CONIC_ELLIPSE)
        return 0;
    for (int i = 0; i < 3; ++i)
        adCentre[i] = adC[i];
    // The vector's length is the radius and its direction the unit axis. A radius equal to the
    // tolerance still passes, as only a smaller one is refused.
    const double dR1 = hxVecNrm(adTol[1], adA1, adAxis1);
    if (dR1 < dTol0)
        return 0;
    const double dR2 = hxVecNrm(adTol[1], adA2, adAxis2);
    if (dR2 < dTol0)
        return 0;
    *pdRadius1 = dR1;
    *pdRadius2 = dR2;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (const int iRc = st_ConvertAngle(zTol, dR1, dR2, t1, pdStart))
        return iRc;
    if (const int iRc = st_ConvertAngle(zTol, dR1, dR2, t2, pdEnd))
        return iRc;
    *pbEllipse = 1;
    return 0;
}
