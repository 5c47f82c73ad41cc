// Closedness for face division as the boundary and uv-curve routines need
// it, served by the geometry layer's decision until the routine of that name
// exists here.
#ifndef GR_UVC_STAND_INS_H
#define GR_UVC_STAND_INS_H

#include "vuq_geometry/gm_CheckNbfOpnClsForDiv.h"

#include <cstdint>

class GrgGeometryRoutines;

// Codes 0 open, 1 closed, 2 periodic; either out may be null. The pole mode
// does not change the decision here. 0 or the decision's code.
inline int st_OpnClsForDiv(const GrgGeometryRoutines* /*pzCtx*/, const double adTol[3], double dTol0,
                           double /*dTol3*/, NF_SURFACE* pzSurface, int32_t /*iPoleMode*/, int32_t* piU,
                           int32_t* piV)
{
    const double adT[3] = {adTol[0], adTol[1], dTol0 > 0.0 ? dTol0 : adTol[2]};
    int iU = -1, iV = -1;
    const int iRc = gm_CheckNbfOpnClsForDiv_opt(adT, pzSurface, 1, &iU, &iV);
    if (piU != nullptr)
        *piU = iRc == 0 ? iU : -1;
    if (piV != nullptr)
        *piV = iRc == 0 ? iV : -1;
    return iRc;
}

#endif
