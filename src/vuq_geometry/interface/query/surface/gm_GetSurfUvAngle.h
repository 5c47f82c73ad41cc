// The angle between a surface's u and v derivatives at a parameter point,
// the measure of a patch folding onto one direction.
#ifndef GM_GET_SURF_UV_ANGLE_H
#define GM_GET_SURF_UV_ANGLE_H

#include "nurbs/zb/zb_types.h"

// *pdDeg in [0, 180] degrees, or -1 when either derivative is shorter than
// adTol[0]. 0, or ax_sfvect's code (*pdDeg then untouched).
int gm_GetSurfUvAngle(const double adTol[2], double u, double v, const NF_SURFACE* pzSurface, double* pdDeg);

#endif
