// Start values of the point projection without a start value, through a
// per-thread cache of the surface's coarse sample grid: the grid's points
// depend only on the surface, so later projections onto the same surface
// measure distances to stored points instead of evaluating the surface.
#ifndef NF_PROJECT_START_H
#define NF_PROJECT_START_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

namespace nf {

// The outputs of st_nfStatPtStarts, equal to them bit for bit. A surface
// the cache does not take (too large, a zero weight, a refused knot vector)
// and any failure go through st_nfStatPtStarts, with its results and
// errors.
int ProjectionStarts(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                     double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart);

// Drops the calling thread's cached grids (tests; a thread's cache is also
// dropped when the thread ends).
void ClearProjectionStartCache();
// Grids built by the calling thread since it began (tests).
int64_t ProjectionStartGridsBuilt();

} // namespace nf

#endif
