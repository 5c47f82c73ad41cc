// A NURBS surface changed so that up to four of its boundaries follow given
// 3D curves, one boundary at a time, keeping the surface's poles and its
// original smoothness. The model is never touched.
#ifndef HL_FIT_SURF_TO_BND_CRV_H
#define HL_FIT_SURF_TO_BND_CRV_H

#include "nurbs/zb/zb_types.h"

// apzCurve: index 0 the v-minimum boundary, 1 v-maximum, 2 u-minimum, 3
// u-maximum, any null. *ppzNew (must hold null) a new surface the caller
// frees with nfFreNbf; with no curve it is a copy of analytic type 0.
// 0; -1 a boundary not fitted within the fitting tolerance even after the
// retry ("Failed to fit"); 1 null argument ("NULL pointer"); 2 the copy;
// 3, 4 the orders; 11 the poles; 12 an index outside 0 .. 3; 13 the
// present boundary; 14 the pole-flag update; 15 the rational test; 16 the
// non-rational approximation; 17, 18 the type and orders; 19, 20 the
// orders before the fit; 21 ftSfCvFt; 22, 24 ftSfCvF5 (first try, retry);
// 23, 25 the fit test; 26 keeping the degenerate boundary; 27 the type;
// 31 refreshing the pole flags. Nothing is handed out on failure.
int hl_FitSurfToBndCrv(const double adTol[3], const NF_SURFACE* pzSurface, NW_CURVE* const apzCurve[4],
                       NF_SURFACE** ppzNew);

#endif
