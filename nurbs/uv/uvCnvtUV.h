// Small questions about one point of a parameter curve: on which pole or
// seam side a parameter pair lies, which (u, v) a 3D point has on a surface,
// and which of two images of a point across a seam is the right one.
#ifndef UV_CNVT_UV_H
#define UV_CNVT_UV_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Side codes as in the passing-point table: 0 none, 1 low u, 2 high u, 3 low
// v, 4 high v.

// Pole side of (u, v): pole codes 0 none, 1 low end, 2 high end, 3 both; a
// direction without a pole must hold its value within its range. Inclusive
// comparisons; a later rule (v after u) overrides an earlier one.
int uvByPole(double u, double v, int32_t iUPole, int32_t iVPole, const double adURange[2], const double adVRange[2],
             int32_t* piSide);
// Seam side of (u, v): seam flags 0 open, 1 closed; a point beyond the seam
// range of a closed direction is on that side (strict; v overrides u).
int uvBySeam(double u, double v, int32_t iUSeam, int32_t iVSeam, const double adURange[2], const double adVRange[2],
             int32_t* piSide);

// (u, v) and distance of the curve point at t on the surface. iContif 1: the
// given (u, v) is the start of the search; 0: a fresh search (analytic
// shortcut, then the rough search and refinement). 0; -1 when the iteration
// did not converge (best values written, nothing pushed); else a code.
int uvCnvtUV(int32_t iContif, double t, NW_CURVE* pzCrv, NF_SURFACE* pzSrf, double* pdU, double* pdV,
             double* pdDist);
// The same for a given point.
int uvCnvtUV2(int32_t iContif, const double adPnt[3], NF_SURFACE* pzSrf, double* pdU, double* pdV, double* pdDist);

// Chooses between (u, v) and its image across the seam (iSeam 1: at the last
// u knot, 2: the first u knot, 3: the last v knot, 4: the first v knot) for
// the curve point at t: the image only when its projection is strictly
// nearer. The outputs are the pair or its image, not projected feet.
int uvTuvTry(double t, NW_CURVE* pzCrv, NF_SURFACE* pzSrf, double u, double v, int32_t iSeam, double* pdU,
             double* pdV);

} // extern "C"

#endif
