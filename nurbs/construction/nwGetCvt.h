// Radius-of-curvature vector of a curve.
#ifndef NW_GET_CVT_H
#define NW_GET_CVT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adVec points from the curve point at t towards the centre of curvature;
// its length is the radius of curvature. -1 on a straight piece (adVec is
// then (1/undflw, 1/undflw, 1/undflw)); 10 k + 1 when the span search fails
// with k, 10 k + 2 when the derivatives fail with k.
int nwGetCvt(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, double adVec[3]);

} // extern "C"

#endif
