// Intersection curves of two surfaces by the first-generation surface-
// surface intersection. Until its marching is built, the pairs served are
// two planes and a plane with a cylinder, whose curves are the exact
// lines, circles and ellipses on both surfaces; other pairs are refused
// (90, "not available yet").
#ifndef INT_SURF_SURF_INTERSECT2_H
#define INT_SURF_SURF_INTERSECT2_H

#include "nurbs/zb/zb_types.h"

// dAngle, the start point (bUseStartPnt, adStartPnt, adStartUv) and
// iPlaneTrimMode steer the marching and are not needed by the exact
// curves. The outputs (may be null) are null and 0 on entry: *pnCurve
// curves in *papzCurve (ax_calloc; each curve nwFreNbs). 0; 11 "Illegal
// input"; 90 a pair not served yet; 99 a failure.
int int_SurfSurfIntersect2(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1,
                           NF_SURFACE* pzSurf2, int bUseStartPnt, int iPlaneTrimMode, const double adStartPnt[3],
                           const double adStartUv[4], NW_CURVE*** papzCurve, int* pnCurve);

#endif
