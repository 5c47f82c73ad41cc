/*
 * Passes a request for the plane data of a surface unchanged to gr_CalcPlaneData and returns that
 * routine's code as it is.
 */
#include "vuq_geometry/interface/triangulation/gm_CalcPlaneData.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneData.h"

int32_t gm_CalcPlaneData(const double adTol[3], NF_SURFACE* pzSurface, double adOrigin[3], double adU[3],
                         double adV[3], double adN[3], double* pdULen, double* pdVLen)
{
    return gr_CalcPlaneData(adTol, pzSurface, adOrigin, adU, adV, adN, pdULen, pdVLen);
}
