// The whole intersection curve of two surfaces through one point, traced both
// ways from it, and the exact line or circle of an intersection curve.
#ifndef INT_SSI_CRV_2_DIR_H
#define INT_SSI_CRV_2_DIR_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting; dTol the marching tolerance,
// dAngle (radians) the angle under which the normals count as parallel,
// adStartUv the point's (u, v) on both surfaces, adRefDir (may be null) the
// preferred sense of the curve. A trace that stays short is retried from
// the seam images of the start parameters. *ppzSsiCurve (required) is null
// on entry and gets the joined curve (the caller's, nwFreNbs), its exact
// line or circle when it is one. 0; -1 no direction gave a curve; 99 an
// error, logged under the function's name.
int int_SsiCrv2Dir(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                   const double adStartPnt[3], const double adStartUv[4], const double* adRefDir,
                   NW_CURVE** ppzSsiCurve);

// *pbSimplified 1 and *ppzExact (the caller's) the exact NURBS when the
// curve follows a line or a circle within adTol[2]; a curve shorter than
// adTol[2] is left as it is. 0; 1 a null argument; 10 gm_IsShortCurve; 11
// nwApNbAn; 12 gm_nwCvAnalNb.
int int_SimplifyIntersectionCurve(const double adTol[3], NW_CURVE* pzCurve, int* pbSimplified,
                                  NW_CURVE** ppzExact);

#endif
