// Giving a uv-curve that has no uv geometry yet a new one, with the 2D
// curve given. A uv-curve that has one keeps it: its 2D curve is replaced
// in place instead (through its uv geometry).
#ifndef AX_ATTACH_UV_GEOM_H
#define AX_ATTACH_UV_GEOM_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The uv geometry holds a copy of pz2DCurve (the caller keeps its record),
// no 3D curve and no computed 3D length. 0; 1 a null curve, a null handle
// or one of no live uv-curve ("NULL pointer"); 2 the uv-curve has a uv
// geometry already ("uv geometry exists"); the code of the failing
// allocation or copy; 99. Nothing is left behind on failure.
int ax_AttachUvGeom(AX_ELEMENT* pzUvc, const NW_CURVE* pz2DCurve);

#endif
