// Scaling of curves and surfaces about a centre, in place.
#ifndef NW_SCALE_H
#define NW_SCALE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Every control point p becomes centre + s (p - centre) with the factor of
// its coordinate (adScale: x, y, z), weights kept; the control-point box is
// dropped, every other part of the record kept (the caller decides about
// the analytic and polynomial forms). 0; 1 for a null argument (one
// error-stack entry), the record unchanged.
int nwSclNbs(const ZB_TOL* pzTol, NW_CURVE* pzCurve, const double adCentre[3], const double adScale[3]);
// The same for a surface; its control-point boxes are dropped.
int nfSclNbf(const ZB_TOL* pzTol, NF_SURFACE* pzSurface, const double adCentre[3], const double adScale[3]);

} // extern "C"

#endif
