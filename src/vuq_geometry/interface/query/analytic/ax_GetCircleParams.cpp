/*
 * Reads the current model's tolerances and hands the curve to gr_GetCircleParams with them,
 * logging and passing on the code of whichever call fails. When the tolerances cannot be read, the
 * outputs are not touched.
 */
#include "vuq_geometry/interface/query/analytic/ax_GetCircleParams.h"

#include "gr_geometry/routines/intersection/gr_GetCircleParams.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_GetCircleParams(const NW_CURVE* pzCurve, double adCentre[3], double adU[3], double adNormal[3],
                       double* pdAngle, double* pdRadius)
{
    static const char* const acName = "ax_GetCircleParams";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    if (const int iRc = gr_GetCircleParams(adTol, pzCurve, adCentre, adU, adNormal, pdAngle, pdRadius))
        return ax_Fail(acName, iRc, "gr_GetCircleParams");
    return 0;
}
