// Surface approximation for callers without a geometry-routine context:
// each entry builds one from the current model and hands the model's
// coincidence tolerance and tolerance 3 to the geometry layer.
#ifndef AX_APPROXIMATE_NBF_H
#define AX_APPROXIMATE_NBF_H

#include "nurbs/zb/zb_types.h"

// adTol: fine, parameter, distance. dTol > 0 overrides the approximation
// tolerance; dStraightAngle the straightness angle of the knot division
// (< 0 none); bBoundaryCheck, iLimitFlag and nPassCap as the geometry
// layer's approximation takes them; piWithinTol, piLimitExceeded optional.
// 0 a new surface in *ppzResult (nfFreNbf); -1 no better surface, *ppzResult
// a copy of the input or of it without its short segments (the caller frees
// it too); a positive code on failure (the tolerance read's own code, logged
// as "ax_GetTolByIndex").
int ax_ApproximateNbf(const double adTol[3], double dTol, double dStraightAngle, int bBoundaryCheck, int iLimitFlag,
                      int nPassCap, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult, int* piWithinTol,
                      int* piLimitExceeded);

// The defaults: no override, no straightness angle, no checks, no limit.
int mkApNb38(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);
// With a straightness angle.
int mkApNb39(const double adTol[3], double dStraightAngle, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);
// With a straightness angle and the boundary check.
int mkApNb40(const double adTol[3], double dStraightAngle, int bBoundaryCheck, const NF_SURFACE* pzSurface,
             NF_SURFACE** ppzResult);

#endif
