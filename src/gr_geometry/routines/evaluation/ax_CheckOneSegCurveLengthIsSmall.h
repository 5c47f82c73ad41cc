// Polyline lengths of a curve or a piece of it.
#ifndef AX_CHECK_ONE_SEG_CURVE_LENGTH_IS_SMALL_H
#define AX_CHECK_ONE_SEG_CURVE_LENGTH_IS_SMALL_H

#include "nurbs/zb/zb_types.h"

// The polyline through the curve points at t0 and nStep equal steps to t1.
// With dLimit > 0 it stops as soon as the length exceeds the limit (small
// flag 0) and sets the flag 1 otherwise; pbSmall is needed then. A range
// below the underflow tolerance has length 0. 0; 1 a missing output; 2
// nStep below 1; else the evaluation's code.
int ax_CheckOneSegCurveLengthIsSmall(const double adTol[3], double dLimit, NW_CURVE* pzCurve, double t0, double t1,
                                     int nStep, int* pbSmall, double* pdLength);
// Measure only (limit -1).
int gr_CalculatePartCurveLengthByPassPoints(const double adTol[3], NW_CURVE* pzCurve, double t0, double t1,
                                            int nStep, double* pdLength);
// The length over the curve's whole range (nwLenNbs2); the failing callee's code.
int gr_CalculateCurveLengthByPassPoints(const double adTol[3], const NW_CURVE* pzCurve, double* pdLength);

#endif
