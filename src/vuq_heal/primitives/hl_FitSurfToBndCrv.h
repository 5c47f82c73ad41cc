// A NURBS surface changed so that its boundaries follow given 3D curves.
// Least form: only boundaries to be collapsed onto one point (every
// control point of the curve at one place) are done, by moving the
// boundary row of control points there; any other curve is refused with
// AX_RC_NOT_AVAILABLE (90) and an error record naming this function.
#ifndef HL_FIT_SURF_TO_BND_CRV_H
#define HL_FIT_SURF_TO_BND_CRV_H

#include "nurbs/zb/zb_types.h"

// apzCurve: index 0 the v-minimum boundary, 1 v-maximum, 2 u-minimum, 3
// u-maximum, any null. *ppzNew (must hold null) a new surface the caller
// frees with nfFreNbf; with no curve it is a copy of analytic type 0. 0; 1
// null output ("NULL pointer"); 2 the copy (nfCpyNbf); 90 a curve that is
// no point.
int hl_FitSurfToBndCrv(const double adTol[3], const NF_SURFACE* pzSurface, NW_CURVE* const apzCurve[4],
                       NF_SURFACE** ppzNew);

#endif
