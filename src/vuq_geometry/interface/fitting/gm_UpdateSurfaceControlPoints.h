// A surface with the orders and knots of another and new control points.
#ifndef GM_UPDATE_SURFACE_CONTROL_POINTS_H
#define GM_UPDATE_SURFACE_CONTROL_POINTS_H

#include "nurbs/zb/zb_types.h"

// adPoint: N = nu nv points, v fastest, of iDim doubles: (x, y, z) with
// weight 1 for iDim 3 (rational flags 0), homogeneous (w x, w y, w z, w) for
// iDim 4 (rational flags 1). *ppzOut (nfFreNbf) carries no other flag or
// analytic form of pzSurface; a non-null *ppzOut is logged and overwritten.
// 0; 1 null input; 2 reading the surface; 3 memory; 4 "Illegal Dim"; 5
// building the surface.
int gm_UpdateSurfaceControlPoints(const NF_SURFACE* pzSurface, int iDim, const double* adPoint, NF_SURFACE** ppzOut);

#endif
