// Whether a curve is a circle, with its centre, axes, radius and end angle.
#ifndef GM_CRV_IS_CIRCLE_H
#define GM_CRV_IS_CIRCLE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// As the geometry routines decide it: the outputs are written only when
// *piCircle is 1.
int gm_CrvIsCircle(const double adTol[3], const NW_CURVE* pzCurve, int32_t* piCircle, double adCentre[3],
                   double adU[3], double adV[3], double* pdRadius, double* pdEndAngle);

#endif
