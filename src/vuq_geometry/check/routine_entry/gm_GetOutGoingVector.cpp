/*
 * Forwards to gr_GetOutGoingVector; test the code before reading adOut. On a plane with v along
 * +y, boundary 1 gives -y.
 */
#include "vuq_geometry/check/routine_entry/gm_GetOutGoingVector.h"

#include "gr_geometry/routines/intersection/gr_GetOutGoingVector.h"

int gm_GetOutGoingVector(const double adTol[3], const NF_SURFACE* pzSurface, int32_t fBnd, double dParam,
                         double adOut[3], double adTangent[3])
{
    return gr_GetOutGoingVector(adTol, pzSurface, fBnd, dParam, adOut, adTangent);
}
