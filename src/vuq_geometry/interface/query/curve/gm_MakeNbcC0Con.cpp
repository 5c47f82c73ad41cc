/*
 * Packs the tolerances into a ZB_TOL record and leaves the work to nwMakeC0Con; a null adTol gives
 * code 1 before that call.
 */
#include "vuq_geometry/interface/query/curve/gm_MakeNbcC0Con.h"

#include "nurbs/nw/nw_join.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_MakeNbcC0Con(const double adTol[3], const NW_CURVE* pzCurve, int* piChanged, NW_CURVE** ppzCurve)
{
    if (adTol == nullptr)
        return ax_Fail("gm_MakeNbcC0Con", 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwMakeC0Con(&zTol, pzCurve, piChanged, ppzCurve);
}
