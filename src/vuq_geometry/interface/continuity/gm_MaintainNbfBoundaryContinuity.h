// Moves the control rows of a bicubic surface next to one boundary so that
// the surface meets a reference surface there in position, tangent or
// curvature.
#ifndef GM_MAINTAIN_NBF_BOUNDARY_CONTINUITY_H
#define GM_MAINTAIN_NBF_BOUNDARY_CONTINUITY_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (the row fits' tolerance and
// the largest move of a boundary point; a boundary further from R stays and
// only its inner rows turn). pzSurface: non-rational, order 4 both ways, at
// least 4 control points each way, knots clamped; it is not changed.
// pzReference is only evaluated and projected onto. iBoundary 1 u-min,
// 2 u-max, 3 v-min, 4 v-max; iOrder 0 position (row 0), 1 tangent (rows 0,
// 1), 2 curvature (rows 0 to 2). *ppzNew (nulled on entry) receives a new
// surface (nfFreNbf) on success only.
// 0; 1 null argument; 11 parameter range; 12 control net (also a surface
// that is not bicubic with four points each way); 14 .. 21 work arrays; 22
// the boundary curve; 31 invalid boundary flag; 32 new row points; 41 row
// 0 fit; 42 row 1 or 2 fit; 51 the new surface; 99 an exception.
int gm_MaintainNbfBoundaryContinuity(const double adTol[3], NF_SURFACE* pzReference, const NF_SURFACE* pzSurface,
                                     int iBoundary, int iOrder, NF_SURFACE** ppzNew);

#endif
