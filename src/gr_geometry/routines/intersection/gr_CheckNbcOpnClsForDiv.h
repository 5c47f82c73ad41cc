// Whether a curve must be treated as closed when it is divided, and which
// boundaries of a surface's control net collapse to a point.
#ifndef GR_CHECK_NBC_OPN_CLS_FOR_DIV_H
#define GR_CHECK_NBC_OPN_CLS_FOR_DIV_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// *piFlag (optional, written on success): 0 open, 1 closed, 2 periodic. A
// curve flagged open counts as closed when its start lies near its last
// third and its end near its first third (dX the distance). 0; 1 the flag
// decision; 2 knots; 3 cone test; 4, 5 interior points; 11 to 14 end
// boxes; 21 terminals; 22 range; 23, 24 projections.
int gr_CheckNbcOpnClsForDiv(const GrgGeometryRoutines* pzContext, const double adTol[3], double dX,
                            NW_CURVE* pzCurve, int* piFlag);

// Each flag 1 when that boundary line of the control net (u-index 0, last
// u-index, v-index 0, last v-index) lies within the fitting tolerance of
// its first point. 0; 1 no memory or a null argument; 100 c + 2 counts,
// 100 c + 3 points unreadable. Flags valid on 0 only.
int gr_mkCkDgNf(const double adTol[3], const NF_SURFACE* pzSurface, int* piU0, int* piU1, int* piV0, int* piV1);

#endif
