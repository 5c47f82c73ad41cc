// One intersection of two curve pieces, each a parameter interval inside
// one knot span, by recursive halving and box pruning.
#ifndef GR_IT_SG_SG_H
#define GR_IT_SG_SG_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting. d: the intersection
// distance; min(a, d): the tiny-box size; c: the acceptance size of the
// caching search (below the underflow value: pieces are accepted by
// projection instead). adRefLen: a piece is small below a tenth of its
// curve's value. iSpan1, iSpan2: knot index k with knot[k] <= t < knot[k+1].
// bDepthFirst selects the plain search. 0 found (adResult = parameters on
// the first and second curve), -1 none, positive on failure (error stack).
// *piCounter counts the nesting (limit 1000).
int gr_ItSgSg(const double adTol[3], double a, double d, double c, const double adRefLen[2], NW_CURVE* pzCurve1,
              int32_t iSpan1, double t0, double t1, NW_CURVE* pzCurve2, int32_t iSpan2, double s0, double s1,
              int bDepthFirst, double adResult[2], int* piCounter);

#endif
