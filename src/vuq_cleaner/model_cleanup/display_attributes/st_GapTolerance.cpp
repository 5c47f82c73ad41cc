/*
 * Reads the calculation tolerances into the caller's array and picks the larger of two model
 * tolerances as the gap tolerance. *pdGapTol is written only after the three reads have succeeded.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/st_GapTolerance.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <algorithm>

int st_GapTolerance(double adTol[3], double* pdGapTol)
{
    if (ax_GetTol(adTol) != 0)
        return 1;
    double dMax = 0.0;
    double dPoint = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 8, &dMax) != 0)
        return 2;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dPoint) != 0)
        return 3;
    *pdGapTol = std::max(dMax, dPoint);
    return 0;
}
