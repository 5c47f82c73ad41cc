// The pole points of a surface with the boundary flag each carries, with
// the current model's settings and tolerances 0 and 3.
#ifndef AX_GET_SURFACE_DEGEN_POINTS_H
#define AX_GET_SURFACE_DEGEN_POINTS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// iUPole, iVPole: 0 or -1 none, 1 at the start, 2 at the end, 3 both. Up to
// four points, the u poles first. 0, the tolerance reader's code (logged)
// or the routine's.
int ax_GetSurfaceDegenPoints2(const double adTol[3], NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole,
                              int32_t iPoleMode, int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3]);
// Pole mode 0.
int ax_GetSurfaceDegenPoints(const double adTol[3], NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole,
                             int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3]);

#endif
