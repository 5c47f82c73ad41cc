// Parameter lines of 3D curves along a surface's boundary edges, and the
// mapping of a parameter curve from the unit square into a surface's own
// parameter ranges.
#ifndef UV_UV_EDG2_H
#define UV_UV_EDG2_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The straight parameter line of a 3D curve lying along boundary iBnd (1 u
// = first u knot, 2 u = last, 3 v = first, 4 v = last) of the surface,
// over the curve's whole knot range. *ppzLine is cleared first; *pdDev the
// larger distance of the curve's end control points from the edge when it
// exceeds the fitting tolerance, else 0. The surface is left unchanged.
// 0 or a code logged under "uvUVEdg2".
int uvUVEdg2(NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t iBnd, NW_CURVE** ppzLine, double* pdDev);

// Maps a parameter curve given in unit-square coordinates onto the
// surface's full knot ranges; a rational curve keeps its weights.
// *ppzMapped is cleared first. 0 or a code logged under "uvInvCTP".
int uvInvCTP(const NF_SURFACE* pzSurface, const NW_CURVE* pzUv, NW_CURVE** ppzMapped);

} // extern "C"

#endif
