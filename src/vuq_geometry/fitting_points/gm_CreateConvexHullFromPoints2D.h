// Convex hull of points in the plane as indices of the hull vertices.
#ifndef GM_CREATE_CONVEX_HULL_FROM_POINTS_2D_H
#define GM_CREATE_CONVEX_HULL_FROM_POINTS_2D_H

#include <cstdint>

// Counter-clockwise from the lexicographically smallest point, first vertex
// not repeated, collinear points dropped; of coincident points the lowest
// index. The index array comes from ax_calloc and the caller frees it with
// ax_free. 0 (also count 0 and a null array for n <= 0); 99 when an exception
// was caught: null output pointers, no points for n > 0, a coordinate that
// is not finite.
int gm_CalculateConvexHullOfPoints2D(int32_t n, const double* adPoints, int32_t* pnHull, int32_t** paiHullIdx);

#endif
