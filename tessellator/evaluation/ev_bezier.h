// Knot insertion, curve pieces and Bezier tools of the evaluation
// routines: a parameter inserted several times, the piece of a curve
// between two parameters, the Bezier pieces of curves and surfaces, the
// Bernstein polynomials and de Casteljau subdivision.
#ifndef EV_BEZIER_H
#define EV_BEZIER_H

#include "tessellator/evaluation/ev_records.h"

// 0 when U[0] < u < U[m], else code 6 under acTag.
EvStatus EvStrictlyInside(const EvKnotVector* pzKnot, double u, const char* acTag);
// pzTarget (may be pzCurve: then the curve must live in pzInPlacePool) gets
// the curve with u inserted r times.
EvStatus N_TOOCKI(const EvCurve* pzCurve, double u, int r, EvCurve* pzTarget, EvBlockPool* pzInPlacePool,
                  EvBlockPool* pzTargetPool);
// pzTarget gets the piece [a, b] with knots clamped at both ends.
EvStatus N_TOOCSG(const EvCurve* pzCurve, double a, double b, EvCurve* pzTarget, EvBlockPool* pzInPlacePool,
                  EvBlockPool* pzTargetPool);

// Non-empty spans of [U[p], U[m - p]].
int EvSpanCount(const EvKnotVector* pzKnot, int16_t p);
// One Bezier curve per non-empty span, in the curve's own parameters; *pnLast
// the last index.
EvStatus N_TOOCDC(const EvCurve* pzCurve, EvCurve*** pppzPiece, int32_t* pnLast, EvBlockPool* pzPool);
// Patch [i][j] for the i-th u span and the j-th v span.
EvStatus N_TOOSDC(const EvSurface* pzSurface, EvSurface**** ppppzPatch, int32_t* pnLastU, int32_t* pnLastV,
                  EvBlockPool* pzPool);
// adB[0..n], the Bernstein polynomials of degree n at t in [0, 1].
EvStatus B_ALLBER(int16_t n, double t, double* adB);
// The Bezier polygon P[0..n] split at t into left[0..n] and right[0..n].
EvStatus B_CSPLIT(const EvWeightedPoint* P, int16_t n, double t, EvWeightedPoint* pzLeft, EvWeightedPoint* pzRight);

#endif
