// Whether a curve has collapsed to a point: all its control points within a
// fixed absolute box. Returns 0 or a positive code after one error-stack entry.
#ifndef NW_BREAK_H
#define NW_BREAK_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piDegenerate 1 when the Cartesian control points span less than 1e-4 in
// each of x, y and z, else 0. Weights near zero are refused, negative ones not.
int nwCvDegn(const NW_CURVE* pzCurve, int* piDegenerate);

} // extern "C"

#endif
