// Quick verdict on surface self-intersection from the rows and columns of
// the control net (the first and last are the boundaries) and the surface's
// iso-curves through them: 0 no sign, 1 possible (check further), 2 proven,
// with the two parameter points that meet.
#ifndef GR_PREDICT_SELF_INT_SURF_FROM_BOUNDARY_H
#define GR_PREDICT_SELF_INT_SURF_FROM_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// pzCtx may be null (defaults). adTol: point, underflow, fitting tolerance.
// dModelTol0, dModelTol3 (degrees): handed to the curve intersection. dDist:
// points closer than it coincide. iPoleMode goes to gr_CheckNbfPole2.
// bVariant switches the variant tests; bQuick stops with 1 at the first
// possible self-intersection. *piResult is required; adUV (u1, v1, u2, v2)
// is optional and written only with result 2. Returns 0, or the failing
// step's code (then *piResult is not meaningful); a null piResult,
// surface or tolerance returns 1.
int gr_PredictSelfIntSurfFromBoundary(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                      double dModelTol3, double dDist, NF_SURFACE* pzSurface, int iPoleMode,
                                      int bVariant, int bQuick, int* piResult, double* adUV);

// As above; *pnFailed (optional) counts the sub-tests that failed and were
// taken as negative, so that a caller can tell "not fully checked".
int gr_PredictSelfIntSurfFromBoundary2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                       double dModelTol3, double dDist, NF_SURFACE* pzSurface, int iPoleMode,
                                       int bVariant, int bQuick, int* piResult, double* adUV, int32_t* pnFailed);

// Whether the surface points at adUV (u1, v1, u2, v2) are a true
// self-intersection: closer than dDist in space but farther apart over the
// surface, by both measures, than SelfIntSurfFactor times their distance.
// 0; 1 null argument; 11 evaluation; 13 the second surface distance.
int gr_ArePoints4SelfIntersection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                                  NF_SURFACE* pzSurface, const double adUV[4], int* pbFlag);

#endif
