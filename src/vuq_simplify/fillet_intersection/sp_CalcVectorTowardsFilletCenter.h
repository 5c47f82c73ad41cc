// The direction from a point of a fillet surface to its centre of
// curvature.
#ifndef SP_CALC_VECTOR_TOWARDS_FILLET_CENTER_H
#define SP_CALC_VECTOR_TOWARDS_FILLET_CENTER_H

#include "nurbs/zb/zb_record.h"

// adVector = the centre of the cross-section circle through (u, v) minus
// the surface point there (not normalised); the cross-section runs in u
// (constant v) for direction 0, in v (constant u) for direction 1. 0; -1
// when the cross-section is shorter than the fit tolerance (adTol[2]); 99
// on any failure, adVector then untouched.
int sp_CalcVectorTowardsFilletCenter(const double adTol[3], NF_SURFACE* pzSurface, int iDirection,
                                     const double adUv[2], double adVector[3]);

#endif
