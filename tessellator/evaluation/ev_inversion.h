// Point inversion on the tessellator's curves and surfaces: Newton
// iterations from a start parameter, and closest points found by sampling
// first, with caches the caller keeps per curve or surface. Every iteration
// is capped by the settings' iteration limit.
#ifndef EV_INVERSION_H
#define EV_INVERSION_H

#include "tessellator/evaluation/ev_records.h"

// Samples of a curve for repeated closest-point queries; segment j is the
// j-th non-empty knot span, evaluated on first use. Empty: k -1, no arrays.
struct EvCurveSampleCache {
    int32_t k;                // segments
    int32_t q;                // interior samples per segment
    double*** pppdBox;        // [k][2][3]: minimum and maximum x, y, z of the segment's control points
    double* adStart;          // [k + 1]: segment starts, then the end of the domain
    EvPoint3* pzCentroid;     // [k]
    EvPoint3* pzSample;       // [(q + 1)k + 1]; segment j owns (q + 1)j .. (q + 1)(j + 1)
    int16_t* aiEvaluated;     // [k]
};
void EvInitCurveSampleCache(EvCurveSampleCache* pzCache);

// The Bezier patches of a surface, [i][j] for the i-th u span and the j-th v
// span. Empty: no patches.
struct EvSurfacePatchCache {
    EvSurface*** pppzPatch;
    int32_t nLastU;
    int32_t nLastV;
};
void EvInitSurfacePatchCache(EvSurfacePatchCache* pzCache);

// Newton inversion of P from u0: stops when the point is within dEps1 of P,
// or the cosine between the derivative and C - P is within dEps2, or the
// step is within dEps1. Code 12 when it does not converge, or after three
// steps of a hundred periods or more on a closed curve; *pu and *pzPoint
// then hold the nearest point met.
EvStatus N_GPRPIN(const EvCurve* pzCurve, const EvPoint3* pzP, double u0, double dEps1, double dEps2, double* pu,
                  EvPoint3* pzPoint);
// The surface counterpart; closedness from the surface's net.
EvStatus N_GPRSIN(const EvSurface* pzSurface, const EvPoint3* pzP, double u0, double v0, double dEps1, double dEps2,
                  double* pu, double* pv, EvPoint3* pzPoint);
// The same with the closedness from the caller: a non-zero flag wraps that
// parameter around.
EvStatus N_GPRSIN(const EvSurface* pzSurface, int16_t bClosedU, int16_t bClosedV, const EvPoint3* pzP, double u0,
                  double v0, double dEps1, double dEps2, double* pu, double* pv, EvPoint3* pzPoint);

// Closest point on a curve. dRadius >= 0 limits the search to segments
// whose box widened by it holds P, and *pbFound is 1 only for a point within
// it; a negative radius always finds. pzCache (may be null) is filled from
// pzCachePool on first use.
EvStatus N_GPRGCP(const EvCurve* pzCurve, const EvPoint3* pzP, double dRadius, double dEps1, double dEps2,
                  EvCurveSampleCache* pzCache, EvBlockPool* pzCachePool, double* pu, EvPoint3* pzPoint,
                  int16_t* pbFound);
// Closest point on a surface. A start (*pu, *pv) with both members >= 0
// skips the search; otherwise the surface's Bezier patches (kept in
// pzCache, may be null, from pzCachePool) are sampled. The final Newton
// refinement wraps the parameters the flags mark closed.
EvStatus N_GPRSCP(const EvSurface* pzSurface, const EvPoint3* pzP, int16_t bClosedU, int16_t bClosedV, double dEps1,
                  double dEps2, double* pu, double* pv, EvSurfacePatchCache* pzCache, EvBlockPool* pzCachePool,
                  EvPoint3* pzPoint);

#endif
