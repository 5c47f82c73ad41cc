// Scaling of curves and surfaces about a centre, in place.
#ifndef NW_SCALE_H
#define NW_SCALE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Every control point p becomes centre + s (p - centre) with the factor of
// its coordinate (adScale: x, y, z), weights kept, each change through the
// change header; the tolerance pair is not used (may be null). The curve's
// cached data (de Boor area, polynomial form, boxes) is freed, and its
// analytic form unless all factors are 1. 0; 1 for a null curve, centre or factors, 2 when freeing the
// cached data fails (one error-stack entry each).
int nwSclNbs(const ZB_TOL* pzTol, NW_CURVE* pzCurve, const double adCentre[3], const double adScale[3]);
// The same for a surface; only its control-point boxes are dropped, the
// other cached data is the caller's to free.
int nfSclNbf(const ZB_TOL* pzTol, NF_SURFACE* pzSurface, const double adCentre[3], const double adScale[3]);

} // extern "C"

#endif
