// Turning a 2D parameter curve with the surface it lives on (gm_TurnNbf):
// u and v exchanged, or u or v mirrored inside the surface's range. The
// knots, the order, the open/closed, planar and rational flags and the
// analytic type are those of the input, which is not changed.
#ifndef GM_TURN_2D_NBC_H
#define GM_TURN_2D_NBC_H

#include "nurbs/zb/zb_types.h"

// iTurnType as gm_TurnNbf. *ppzTurned must hold null and receives a new
// curve (nwFreNbs) only on success. 0; 1 turning the control points (also
// null arguments and "Invalid Turn Direction"); 5 to 9 copying the flags.
int gm_Turn2DNbc(const NF_SURFACE* pzSurface, int iTurnType, const NW_CURVE* pzCurve, NW_CURVE** ppzTurned);

#endif
