// The number of corners of a surface at which its U and V directions are
// parallel within dTol degrees on the given side of 90 degrees: side -1
// counts angles of at most dTol, side +1 angles of at least 180 - dTol.
// Cones and spheres, whose apex and poles are part of their form, give 0;
// so does a corner where a derivative vanishes (no direction to compare).
#ifndef AX_CHECK_SURFACE_UV_PARALLEL_AT_CORNER_H
#define AX_CHECK_SURFACE_UV_PARALLEL_AT_CORNER_H

#include "nurbs/zb/zb_types.h"

// aiCorner (may be null) the flags of the corners (u0, v0), (u1, v0),
// (u0, v1), (u1, v1): 1 where a counted point lies within 0.1 in u and in
// v. 0; 1 null argument or a side other than -1 and +1; 11 tolerances; 12
// form type; 13 range; 14 evaluation; 99 exception.
int ax_CheckSurfaceUvParallelAtCorner(double dTol, int iSide, const NF_SURFACE* pzSurface, int* pnCount,
                                      int aiCorner[4] = nullptr);

#endif
