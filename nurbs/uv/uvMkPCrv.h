// Parameter curve of a 3D curve through a copy of the surface whose
// parameter ranges are normalised to [0, 1]: the curve is cut at every
// distinct knot, degenerate spans are dropped and the gaps between the
// others closed, each span gets its parameter curve, and these are
// aligned across seams, joined and mapped back into the surface's ranges.
// No chain state is kept: the UV-space geometry calls it curve by curve.
// Surfaces whose net is an affine patch or a revolution of circle arcs
// (uvMkPCrvByForm) are answered in closed form first; on a closed one the
// curve runs on across the seam, leaving the range by a period.
#ifndef UV_MK_PCRV_H
#define UV_MK_PCRV_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// iBnd 0 to 4 (1 to 4: the curve lies on that boundary, answered by the
// boundary line). *ppzUv must be null; the result is the caller's.
// *pdAccuracy the largest deviation of the pieces (the boundary gap), as
// measured at dense samples of each piece's image against its span, when
// it exceeds the fitting tolerance, else 0 (a piece measured beyond the
// tolerance is built once more under a tighter one). *piPole, *piSeam the
// summary codes over the spans; a curve across a seam meets both its sides
// (14, 24). 0 or a code logged under "uvMkPCrv".
int uvMkPCrv(NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t iBnd, NW_CURVE** ppzUv, double* pdAccuracy,
             int32_t* piPole, int32_t* piSeam);

} // extern "C"

#endif
