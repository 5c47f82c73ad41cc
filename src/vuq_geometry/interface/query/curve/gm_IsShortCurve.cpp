/*
 * Puts the three tolerances into a ZB_TOL record and lets nwIsShortCurve2 decide whether the curve
 * is short; the entry without a mode runs through the other one with mode 0. Of the pointers,
 * adTol alone is checked here, because it is read before the call.
 */
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"

#include "nurbs/analysis/nwIsShortCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_IsShortCurve2(const double adTol[3], double dLength, NW_CURVE* pzCurve, int bWhole, double t0, double t1,
                     int iMode, int* pbShort, double* pdLength, int* piPrecise)
{
    if (adTol == nullptr)
        return ax_Fail("gm_IsShortCurve2", 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwIsShortCurve2(&zTol, dLength, pzCurve, bWhole, t0, t1, iMode, pbShort, pdLength, piPrecise);
}

int gm_IsShortCurve(const double adTol[3], double dLength, NW_CURVE* pzCurve, int bWhole, double t0, double t1,
                    int* pbShort, double* pdLength, int* piPrecise)
{
    return gm_IsShortCurve2(adTol, dLength, pzCurve, bWhole, t0, t1, 0, pbShort, pdLength, piPrecise);
}
