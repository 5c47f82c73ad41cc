// Whether a curve reaches beyond a distance above a plane, and whether it
// reaches beyond it below.
#ifndef GM_CLASSIFY_NBC_OVER_PLANE_H
#define GM_CLASSIFY_NBC_OVER_PLANE_H

#include "nurbs/zb/zb_types.h"

// Signed distance (P - adPlanePnt) . adNormal (the normal as given, 0 when
// it is null). dDist must exceed the underflow tolerance. *piAbove 1 when
// the curve itself lies farther than dDist above, *piBelow likewise below;
// an inner control point beyond the distance is only a hint, settled by
// sampling the curve. Outputs optional, written on success only. 0; 99 on
// any failure (logged).
int gm_ClassifyNbcOverPlane(const double adTol[3], double dDist, NW_CURVE* pzCurve, const double adPlanePnt[3],
                            const double adNormal[3], int* piAbove, int* piBelow);

#endif
