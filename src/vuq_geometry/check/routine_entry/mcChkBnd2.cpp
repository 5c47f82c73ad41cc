#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"

#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int mcChkBnd2(const double adTol[3], NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piFlag)
{
    if (adTol == nullptr)
        return ax_Fail("mcChkBnd2", 1, "NULL pointer");
    return mcCkBdTl2_opt(adTol, std::min(5.0 * adTol[2], 0.01), -1.0, pzSurface, pzCurve, 0, piFlag);
}

int mcCkBdTl2(const double adTol[3], double dTol, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piFlag)
{
    return mcCkBdTl2_opt(adTol, dTol, -1.0, pzSurface, pzCurve, 0, piFlag);
}
