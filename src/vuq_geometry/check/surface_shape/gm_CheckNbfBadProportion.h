// Whether a NURBS surface is much longer in one parameter direction than in
// the other, judged by iso-curves at the start, middle and end of each
// range; and the shortest and longest of those iso-curves.
#ifndef GM_CHECK_NBF_BAD_PROPORTION_H
#define GM_CHECK_NBF_BAD_PROPORTION_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting. *piResult 0 good, 1 bad aspect, 2
// bad with the short side collapsing below fitting; for a bad surface
// *piLongDirection 1 when long in u, 0 when long in v, *pdAspect the longest
// curve of the short direction over the shortest of the long direction and
// adSpot (may be null) a (u, v) where it shows. 0; 1 "NULL pointer"; 2
// "invalid threshold ratio" (below 1); 11, 12 a family not measured.
int gm_CheckNbfBadAspect(const double adTol[3], NF_SURFACE* pzSurface, double dRatio, int* piResult,
                         int* piLongDirection, double* pdAspect, double adSpot[2]);
int gm_CheckNbfBadAspect(const double adTol[3], NF_SURFACE* pzSurface, double dRatio, int* piResult,
                         int* piLongDirection, double* pdAspect);

// Direction 0: the curves at fixed u (running along v), 1 at fixed v. The
// shortest and longest length of the three. 0; 1 a null output; 11, 12 the
// parameter range; 13 "invalid UorV"; 21 iso-curve; 22 length.
int gm_CalcMinMaxOfIsoparaLength(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, double* pdShortest,
                                 double* pdLongest);

#endif
