// Whether two 3D triangles intersect and, when they do not, how far apart
// they are and where their nearest points lie.
//
// A point of a triangle V0, V1, V2 is given by its triangle parameters
// (u, v): P = V0 + u (V1 - V0) + v (V2 - V0). Pair arrays hold two (u, v)
// pairs (u1, v1, u2, v2); pair k on A and pair k on B belong together (the
// two ends of one nearest pair, or one intersection point). The first pair
// is snapped to exact 0, 0 or u + v = 1 within 1e-6.
//
// Outputs, on every path that reaches the end (failures included):
// distance 0 when they intersect, +inf when nothing was measured (boxes
// farther apart than dTol, a degenerate triangle, nothing within a positive
// dTol, or a failure); within (dTol > 0) 1 when dTol exceeds the distance,
// else 0, and 1 with dTol <= 0; intersect set to 1 only when they intersect
// (never cleared: callers initialise it); count 0 at first, 1 or 2
// intersection points, 1 after a measurement, 2 when the second-pair flag
// found a second nearest pair at least the point tolerance away on A.
// Pairs not found are zero. The tolerances are the current model's.
#ifndef GM_CALC_DIST_BETWEEN_TWO_TRIANGLES_H
#define GM_CALC_DIST_BETWEEN_TWO_TRIANGLES_H

// dTol > 0 limits the measurement to closeness within dTol (piWithin then
// required); <= 0 means no limit. With bSecondPair, pnCount and both pair
// arrays are required. Other outputs may be null.
// 0; 1 null within flag; 2 null count or pairs; 5 tolerances; 11, 12 the
// box or plane crossing of A, B; 21 the overlap of the crossings; 31 the
// edge measurement; 32 the vertex measurement; 99 an exception.
int gm_CheckDistBetweenTwoTriangles3(double dTol, const double adA[9], const double adB[9], int bSecondPair,
                                     int* pnCount, double* adPairsA, double* adPairsB, double* pdDistance,
                                     int* piWithin, int* piIntersect);
int gm_CheckDistBetweenTwoTriangles2(double dTol, const double adA[9], const double adB[9], int* pnCount,
                                     double* adPairsA, double* adPairsB, double* pdDistance, int* piWithin,
                                     int* piIntersect);
// Only the first pair: adUvA and adUvB are two doubles each (may be null).
int gm_CheckDistBetweenTwoTriangles(double dTol, const double adA[9], const double adB[9], double* adUvA,
                                    double* adUvB, double* pdDistance, int* piWithin);
// No limit.
int gm_CalcDistBetweenTwoTriangles(const double adA[9], const double adB[9], double* adUvA, double* adUvB,
                                   double* pdDistance);

#endif
