// The first-generation intersection of two NURBS surfaces. Not built yet:
// the call refuses and reports nothing.
#ifndef INT_SURF_SURF_INTERSECT_H
#define INT_SURF_SURF_INTERSECT_H

#include "nurbs/zb/zb_types.h"

// The intersection curves (*papzCurve, may be null) and their count
// (*pnCurve, may be null). AX_RC_NOT_AVAILABLE (pushed; nothing written);
// 1 a null surface.
int int_SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          NW_CURVE*** papzCurve, int* pnCurve);

#endif
