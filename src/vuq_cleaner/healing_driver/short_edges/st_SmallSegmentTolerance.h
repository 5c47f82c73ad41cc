// The tolerances of the short-segment and small-patch removals.
#ifndef ST_SMALL_SEGMENT_TOLERANCE_H
#define ST_SMALL_SEGMENT_TOLERANCE_H

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

// The calculation tolerances, the third (fitting) one raised to model
// tolerance 7 when that is larger. ax_GetTol's code.
inline int st_GetSmallSegmentTolerance(double adTol[3])
{
    if (const int iRc = ax_GetTol(adTol))
        return iRc;
    double dSegment = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 7, &dSegment) == 0 && dSegment > adTol[2])
        adTol[2] = dSegment;
    return 0;
}

#endif
