// Projection of a point onto a NURBS curve without a start value: every
// knot span is sampled, feet are refined where the dot-sine changes sign or
// the tangent turns, and the end control points compete. Conventions as in
// na_curve_projection.h.
#ifndef NA_CURVE_PROJECTION_GLOBAL_H
#define NA_CURVE_PROJECTION_GLOBAL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

int nwCvPrp0(const NW_CURVE* pzCrv, const double adPnt[3], double adFoot[3], double* pdT, double* pdDist,
             int* piEndFlag);
int nwCvPrp0WithTol(const double adPair[2], double dNear, const NW_CURVE* pzCrv, const double adPnt[3],
                    double adFoot[3], double* pdT, double* pdDist, int* piEndFlag);

// nwCvPrp0 under temporary tolerances, as gn_cvprp1 (na_curve_projection.h).
int gn_cvprp0(const double adPair[2], double dFitTol, NW_CURVE* pzCrv, const double adPnt[3], double* pdT,
              double adFoot[3], double* pdDist);

} // extern "C"

#endif
