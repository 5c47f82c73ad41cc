// The largest distance between a curve and a surface, searched along the
// curve from a reference point on the surface.
//
// This form samples the curve densely and projects every sample onto the
// surface without using the reference point (the projection finds its own
// start); it gives the gap and the (u, v) of the curve's end point.
#ifndef GM_CHECK_CURVE_SURF_MAX_GAP2_H
#define GM_CHECK_CURVE_SURF_MAX_GAP2_H

#include "nurbs/zb/zb_types.h"

// dMaxGapSoFar is the caller's running maximum (the search may stop early
// once it is exceeded in a refined form; this one measures all). 0; 1 null
// argument ("NULL pointer"); 2 the curve cannot be evaluated; 3 a sample
// cannot be projected.
int gm_CheckCurveSurfMaxGap2(const double adTol[3], double dMaxGapSoFar, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                             const double adRef[2], double* pdGap, double adEndRef[2]);

#endif
