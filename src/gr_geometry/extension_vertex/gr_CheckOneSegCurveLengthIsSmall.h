// Whether a piece of a curve is shorter than the fitting tolerance.
#ifndef GR_CHECK_ONE_SEG_CURVE_LENGTH_IS_SMALL_H
#define GR_CHECK_ONE_SEG_CURVE_LENGTH_IS_SMALL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The polyline through
// nStep + 1 points over t0..t1 against the fitting tolerance: *pbSmall 1
// when shorter. ax_CheckOneSegCurveLengthIsSmall's result.
int gr_CheckOneSegCurveLengthIsSmall(const double adTol[3], NW_CURVE* pzCurve, int nStep, double t0, double t1,
                                     int* pbSmall);

#endif
