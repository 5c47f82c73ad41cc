// Where a curve that should lie on a surface runs off the surface's
// parameter boundaries, and how far the surface would have to be extended
// there. The curve is walked at 2 x order samples per knot span; every
// sample is projected onto the surface, and a foot held at a boundary with
// the point beyond it asks for an extension of twice the distance, scaled
// by how squarely the point lies beyond the boundary (at least a tenth).
// With a second, neighbouring surface, points that lie on the first one are
// also tested through the point where the two tangent planes meet.
//
// Boundaries: 1 u minimum, 2 u maximum, 3 v minimum, 4 v maximum, 0 none.
// Extension flags: four ints, 1 where the surface must be extended.
// Extension amounts: four doubles, -1 where nothing is needed, else the
// largest extension found.
//
// adTol: point coincidence, underflow, fitting; the calling thread's NURBS
// tolerances are set from them for the walk and restored on every exit.
#ifndef GM_CRV_IS_OUT_OF_SURF_BND_H
#define GM_CRV_IS_OUT_OF_SURF_BND_H

#include "nurbs/zb/zb_types.h"

// adStartPoint, adEndPoint (may be null): points before and after the curve
// (an edge's vertices) evaluated as well when they lie farther than the
// point tolerance from the curve's ends. Start (u, v) per surface may be
// null (the curve's first point is projected). dOffset1, dOffset2: the
// expected distances from the surfaces. adLastUv, pdLastDist: the running
// (u, v) on the first surface and the last distance from it; pdMaxDist the
// largest distance from it (-1 before any point). Each of them may be null.
// 0; 1 null flags, amounts, curve or surface ("NULL pointer"); 2 the thread
// tolerances; 11 knots; 12 starting parameters; 14 order; 18, 19 the start
// point; 20, 21 a sample; 22, 23 the end point (the curve point, then its
// evaluation); 30 the surface's box. Outputs written before a failure stay.
int gm_CrvIsOutOfSurfBnd2(const double adTol[3], const NW_CURVE* pzCurve, const double* adStartPoint,
                          const double* adEndPoint, NF_SURFACE* pzSurface1, const double* adStartUv1,
                          double dOffset1, int bSecondSurface, NF_SURFACE* pzSurface2, const double* adStartUv2,
                          double dOffset2, int aiFlags[4], double adAmounts[4], double* adLastUv,
                          double* pdLastDist, double* pdMaxDist);
// No end points, no second surface, offsets -1.
int gm_CrvIsOutOfSurfBnd(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         const double* adStartUv, int aiFlags[4], double adAmounts[4], double* adLastUv,
                         double* pdLastDist, double* pdMaxDist);

// Whether (u, v) at boundary iBnd (1 to 4) lies at a corner: within model
// tolerance 1 of the other parameter's limit. *piCorner 1 and
// *piSecondBnd that limit's boundary, else 0 and -1.
// 0; 1 null argument; 2 parameter range; 3 tolerance; 4 "Illegal value for fBnd".
int gm_CheckNbfParamCorner(const NF_SURFACE* pzSurface, double u, double v, int iBnd, int* piCorner,
                           int* piSecondBnd);

#endif
