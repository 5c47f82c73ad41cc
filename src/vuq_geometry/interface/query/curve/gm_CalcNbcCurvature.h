// Curvature of a curve at a parameter.
#ifndef GM_CALC_NBC_CURVATURE_H
#define GM_CALC_NBC_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Point, first derivative,
// unit principal normal (zero on a straight stretch) and curvature at t;
// outputs may be null. gr_CalcNbcCurvature's codes: 0; 1 the evaluation
// failed; 3 "zero tangent" when the curvature is asked there.
int gm_CalcNbcCurvature(const double adTol[3], const NW_CURVE* pzCurve, double t, double adPoint[3],
                        double adFirst[3], double adNormal[3], double* pdCurvature);

#endif
