// The start-value search of the point projection (st_nfStatPt and
// st_nfStatPtStarts) in two parts, so that a cache can keep the first: the
// level-1 sample grid, which depends only on the surface and the
// tolerances, and the search on it for one point. Private to the nurbs
// library; nothing here pushes an error.
#ifndef NA_SURFACE_PROJECTION_START_H
#define NA_SURFACE_PROJECTION_START_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

namespace na {

// Result codes, as st_nfStatPtStarts reports them.
enum StartCode : int {
    NA_START_OK = 0,
    NA_START_BAD_INPUT = 1,
    NA_START_NO_INTERVAL = 2,  // no knot interval longer than the parameter tolerance
    NA_START_U_KNOTS = 3,      // more distinct u knots than intervals + 1
    NA_START_V_KNOTS = 4,      // the same in v
    NA_START_NO_MEMORY = 5,
    NA_START_NO_WORK = 6,       // no memory for the sampler's work space
    NA_START_SAMPLER = 7,       // nfGenerateSamplePointInSurf failed
    NA_START_NOTHING_NEAR = 8,  // no level-1 sample has a distance
    NA_START_ZERO_WEIGHT = 11,  // a sample's weight below undflw
};

// What the search samples with: (pnttol, undflw) of the calling thread,
// undflw 1e-12 while unset, and the parameter tolerance.
struct StartTolerances {
    double adPair[2];
    double dPrm;
};
StartTolerances GetStartTolerances();

// The level-1 samples: the values of both directions, range ends included,
// and the points, one array per coordinate (v outer, u inner, one spare
// entry so that distances go two at a time). Reach: a point's distance to
// its farthest neighbour's point, stored only when asked for.
struct StartGrid {
    std::vector<double> vu, vv;
    std::vector<double> vX, vY, vZ;
    std::vector<double> vReach;
};

// NA_START_OK; NA_START_NO_INTERVAL, _U_KNOTS, _V_KNOTS, _NO_MEMORY,
// _NO_WORK, _SAMPLER or _ZERO_WEIGHT.
int MakeStartGrid(const NF_SURFACE* pzSrf, const StartTolerances& zTol, bool bReach, StartGrid& g);

// The search for P on the grid of pzSrf: the nearest sample of three levels
// and up to nMax further starts (see st_nfStatPtStarts). vDist is scratch.
// NA_START_OK, outputs written; else NA_START_NO_MEMORY, _SAMPLER,
// _NOTHING_NEAR or _ZERO_WEIGHT, nothing written. May throw std::bad_alloc.
int StartsOnGrid(const StartGrid& g, const NF_SURFACE* pzSrf, const StartTolerances& zTol, const double adPnt[3],
                 double adS0[3], double* pdU0, double* pdV0, double* pdD0, int32_t nMax, double* adU, double* adV,
                 double* adLow, int32_t* pnStart, std::vector<double>& vDist);

} // namespace na

#endif
