// The largest curvature of a NURBS curve and where it occurs.
#ifndef GM_CALC_NBC_MAX_CURVATURE_H
#define GM_CALC_NBC_MAX_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// The geometry routine gr_CalcNbcMaxCurvature with the same arguments and
// its codes: a line (type 1 or two control points) has curvature 0 at its
// start; otherwise samples per span and a finer look around the largest.
int gm_CalcNbcMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, double dLimit, double* pdMaxCurvature,
                           double* pdParam);

#endif
