// Exact parameter curve of a 3D curve on a plane whose NURBS form is one
// bilinear parallelogram patch: the control points in the plane's frame.
#ifndef UV_UV_ON_PLANE_H
#define UV_UV_ON_PLANE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// pzTol the thread's tolerance triple. *ppzUv is set to null first and on
// success holds a new 2D curve with the curve's order, knots and weights.
// -1 when the shortcut does not apply (not such a plane, or a control point
// outside the unit square by more than half the underflow tolerance): the
// caller takes the general path. 1 not a plane form, 2 out of memory, 5 a
// null argument; a callee's code as it is. Nothing is logged here. The
// curve's rational flag may be settled (nwStRatF).
int uvUVOnPlane(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, NW_CURVE** ppzUv);

} // extern "C"

#endif
