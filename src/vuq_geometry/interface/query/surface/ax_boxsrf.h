// The 3D box of a surface over a parameter rectangle: the box of the
// control points of the surface cut to the rectangle, which holds the
// surface there.
#ifndef AX_BOXSRF_H
#define AX_BOXSRF_H

#include "nurbs/zb/zb_types.h"

// 0; 1 a null argument; 2 the cut (a rectangle outside the surface's range
// or narrower than the underflow tolerance); 3 the box (a weight too close
// to 0). Failures are pushed.
int ax_boxsrf(const double adTol[3], const NF_SURFACE* pzSurface, double dU0, double dU1, double dV0, double dV1,
              double adMin[3], double adMax[3]);

#endif
