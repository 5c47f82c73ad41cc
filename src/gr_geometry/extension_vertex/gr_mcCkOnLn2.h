// Whether a curve stays within the fitting tolerance of the segment between
// its end points.
#ifndef GR_MC_CK_ON_LN2_H
#define GR_MC_CK_ON_LN2_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dAngle in radians: when
// positive, both end derivatives must also lie within it of the segment.
// adParam: n >= 2 ascending parameters, the first and last the ends of the
// piece tested; each interval is sampled in eighths. A piece whose ends
// coincide is straight only when its middle lies at its start. *pbStraight
// 1 or 0. 0; 1 a null argument or n < 2; otherwise the failing
// evaluation's code (the flag then still 1).
int mcCkOnLn2(const double adTol[3], double dAngle, int n, const double* adParam, NW_CURVE* pzCurve,
              int* pbStraight);

// mcCkOnLn2 without the end-tangent test.
int mcCkOnLn(const double adTol[3], int n, const double* adParam, NW_CURVE* pzCurve, int* pbStraight);

#endif
