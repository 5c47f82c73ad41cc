/*
 * Chooses by bFill between two repairs of a broken curve, both given the same ZB_TOL record built
 * from adTol; a null adTol gives code 1 before either is called.
 */
#include "vuq_geometry/interface/query/curve/gm_RepairGapCurve.h"

#include "nurbs/nw/nw_join.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_RepairGapCurve(const double adTol[3], int bFill, double dGapTol, const NW_CURVE* pzCurve, int* piChanged,
                      NW_CURVE** ppzCurve)
{
    if (adTol == nullptr)
        return ax_Fail("gm_RepairGapCurve", 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const ZB_TOL* pzTol = &zTol;
    return bFill != 0 ? nwMakeC0ConWithFillGap(pzTol, dGapTol, pzCurve, piChanged, ppzCurve)
                      : nwMakeC0Con(pzTol, pzCurve, piChanged, ppzCurve);
}
