// The largest distance between the two surfaces of an edge along the
// edge's curve: each curve point is projected onto both surfaces and the
// distance between the two feet is the gap there.
#ifndef GM_CHECK_UV_CURVE_MAX_GAP_H
#define GM_CHECK_UV_CURVE_MAX_GAP_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The projections march from
// the start (u, v) pairs (may be null: a search over each surface). pdGap
// required; pdParam (the curve parameter of the largest gap) may be null.
// dGapTol is accepted for the callers' sake. 0; 1 null argument; 2 the
// curve cannot be evaluated; 3 a projection failed.
int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                          NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2], double* pdGap,
                          double* pdParam);

#endif
