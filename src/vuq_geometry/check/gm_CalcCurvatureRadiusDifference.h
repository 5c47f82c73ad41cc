// How much two curvatures differ, measured on their radii.
#ifndef GM_CALC_CURVATURE_RADIUS_DIFFERENCE_H
#define GM_CALC_CURVATURE_RADIUS_DIFFERENCE_H

#include "nurbs/zb/zb_types.h"

// Both curvatures above dUnderflow in size: |1/a - 1/b| over the mean of
// |1/a| and |1/b| (0 when that mean is not above dUnderflow); one above
// it: 2; neither: 0. The value is also written to *pdMeasure when given.
double gm_CalcCurvatureRadiusDifference(double dUnderflow, double dA, double dB, double* pdMeasure);
// The kernel interface's name of the same measure.
double gm_CalcCurvatureRadiusDiff(double dUnderflow, double dA, double dB, double* pdMeasure);
// The check items' name of it: the G2 gap of two curvatures at a joint.
double gm_CalcG2Gap(double dUnderflow, double dA, double dB, double* pdGap);

// The curvature of the curve at t from its first two derivatives; 0 on a
// straight stretch. 0; 1 null argument; 2 the evaluation.
int gm_CalcNbcCurvatureValue(const double adTol[3], const NW_CURVE* pzCurve, double t, double* pdCurvature);

#endif
