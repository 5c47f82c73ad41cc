/*
 * Tests whether a NURBS curve is a circle within tolerance and, if it is, unpacks the recognised
 * form into centre, axes, radius and end angle.
 */
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/nw/nw_recognize.h"

int32_t gr_CrvIsCircle(const double adTol[3], const NW_CURVE* pzCurve, int32_t* piCircle, double adCentre[3],
                       double adU[3], double adV[3], double* pdRadius, double* pdEndAngle)
{
    const char* const acName = "gr_CrvIsCircle";
    if (pzCurve == nullptr || adTol == nullptr || piCircle == nullptr)
        return GR_FAIL(acName, 1, "Input curve is NULL");
    *piCircle = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iCircle = 0;
    NW_CIRCLE* pzForm = nullptr;
    if (const int iRc = nwApNbCr(&zTol, adTol[2], pzCurve, &iCircle, &pzForm)) {
        nwFreGeo(reinterpret_cast<void**>(&pzForm));
        return GR_FAIL(acName, iRc, "nwApNbCr");
    }
    int iRc = 0;
    if (iCircle == 1 && pzForm != nullptr) {
        double dBgn = 0.0;
        iRc = nwGetCir(pzForm, adCentre, adU, adV, pdRadius, &dBgn, pdEndAngle);
        // The flag is raised only after nwGetCir succeeds. A return of 0 with the flag at 0 means
        // the curve is not a circle, and the geometry outputs were not written.
        if (iRc == 0)
            *piCircle = 1;
        else
            GR_FAIL(acName, iRc, "nwGetCir");
    }
    nwFreGeo(reinterpret_cast<void**>(&pzForm));
    return iRc;
}
