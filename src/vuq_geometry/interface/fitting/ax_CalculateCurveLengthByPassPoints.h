// The length of a NURBS curve summed over the chords between pass points:
// the curve's points at its distinct knots and at the order's number of
// evenly spaced parameters inside each knot span.
#ifndef AX_CALCULATE_CURVE_LENGTH_BY_PASS_POINTS_H
#define AX_CALCULATE_CURVE_LENGTH_BY_PASS_POINTS_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. 0; 1 null arguments; 2 the
// curve's knots; 3 evaluation failed.
int ax_CalculateCurveLengthByPassPoints(const double adTol[3], const NW_CURVE* pzCurve, double* pdLength);

// The length between t0 and t1 (nwLenNbs2, whose code it returns).
int ax_CalculatePartCurveLengthByPassPoints(const double adTol[3], const NW_CURVE* pzCurve, double t0, double t1,
                                            double* pdLength);
// The polyline length of [t0, t1] through nPass pass points
// (ax_CheckOneSegCurveLengthIsSmall without a limit, whose codes it returns).
int ax_CalculateOneSegCurveLength(const double adTol[3], NW_CURVE* pzCurve, double t0, double t1, int nPass,
                                  double* pdLength);

#endif
