// Replacing a surface by a non-rational B-spline approximation (cubic or
// linear per direction), built up to four times with other knot-division
// options until the result neither folds nor intersects itself where the
// source does not.
#ifndef GR_MKAPNB38_H
#define GR_MKAPNB38_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// pzCtx may be null (defaults). adTol: point coincidence, underflow,
// fitting. dDistTol, dAngleTol (degrees): the model's distance and angle
// tolerances (self-intersection and fold tests). dTol: the approximation
// tolerance (<= 0: the fitting tolerance), times the context's tolerance
// factor when that is positive. dStraightAngle: the straightness angle of
// the knot division. bBoundaryCheck: a self-intersecting result of a
// self-intersecting source is accepted only with no more self-intersecting
// boundary curves, and failures hand out nothing. iLimitFlag: the Bezier
// count limit (piLimitExceeded then required). nPassCap > 0 caps the pass
// points per direction; *piWithinTol (optional) is 0 when a direction
// stopped at that cap, else 1. The result is on [0, 1] in both directions
// (nfFreNbf).
// Each try's result is measured against the source both ways, between
// the pass parameters too, and the spans where it leaves the source by more
// than the tolerance are halved and the result rebuilt, a few rounds and
// within twice the pass count (four times while it closes in fast or is
// near the tolerance), stopping when a round takes it farther off; a try
// that stays out of tolerance is rejected (with a pass cap that stopped
// it, it is kept and *piWithinTol is 0).
// 0 with *ppzResult the accepted surface, or the last rejected one within
// tolerance when a later try failed; 0 with *piLimitExceeded 1 and no
// surface; -1 with a copy of the input (the tolerance is below the
// context's lower bound with APPROXIMATE_SRF_LIMIT set) or of the cleaned
// surface (no try built a surface); 1 "null pointer"; 11 gr_mkRmvSeg, 12
// nfCpyNbf, 13 nfGetInt (nothing handed out); 21 a copy failed; 31 no try
// came within tolerance (nothing handed out); 99 a failure with
// bBoundaryCheck (nothing handed out).
int gr_mkApNb39(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol, double dTol,
             double dStraightAngle, int bBoundaryCheck, int iLimitFlag, int nPassCap, const NF_SURFACE* pzSurface,
             NF_SURFACE** ppzResult, int* piWithinTol, int* piLimitExceeded);

// gr_mkApNb39 with no explicit tolerance, no limit, no pass cap; the first
// form with no straightness angle and the first two without the boundary
// check.
int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);
int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             double dStraightAngle, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);
int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             double dStraightAngle, int bBoundaryCheck, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
