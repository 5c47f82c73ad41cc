/*
 * Packs the three tolerances into a ZB_TOL and passes the curve to nwMakeC0ConWithFillGap.
 */
#include "vuq_geometry/interface/utility/gm_MakeNbcC0ConWithFillGap.h"

#include "nurbs/nw/nw_join.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_MakeNbcC0ConWithFillGap(const double adTol[3], double dGapTol, const NW_CURVE* pzCurve, int* piChanged,
                               NW_CURVE** ppzCurve)
{
    // Tested here because adTol is read before the call.
    if (adTol == nullptr)
        return ax_Fail("gm_MakeNbcC0ConWithFillGap", 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwMakeC0ConWithFillGap(&zTol, dGapTol, pzCurve, piChanged, ppzCurve);
}
