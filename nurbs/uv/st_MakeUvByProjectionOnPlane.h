// The planar shortcut of the parameter-curve construction: on a plane the
// parameter curve is the 3D curve's control net expressed in the plane's
// frame, when the curve's knots and weights allow it.
#ifndef ST_MAKE_UV_BY_PROJECTION_ON_PLANE_H
#define ST_MAKE_UV_BY_PROJECTION_ON_PLANE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piUse 1 when the curve may be projected: the surface is a plane form, its
// parameter range has no knot span shorter than the underflow tolerance
// (unless iPrjKnt is 1) and it is not rational (unless iPrjRat is 1); the
// rational flag is settled first. 0; 1 nwStRatF failed, 2 a null argument.
int ap_IsUseUvOnPlane(const ZB_TOL* pzTol, int32_t iPrjRat, int32_t iPrjKnt, const NF_SURFACE* pzSurface,
                      NW_CURVE* pzCurve, int32_t* piUse);

// Projects the curve when ap_IsUseUvOnPlane allows it; *ppzUv stays null
// when the shortcut does not apply (the entries of a declined attempt are
// dropped). 0 with or without a curve; 1 null ppzUv, 11 the projection
// failed.
int st_MakeUvByProjectionOnPlane(const ZB_TOL* pzTol, int32_t iPrjRat, int32_t iPrjKnt, const NF_SURFACE* pzSurface,
                                 NW_CURVE* pzCurve, NW_CURVE** ppzUv);

} // extern "C"

#endif
