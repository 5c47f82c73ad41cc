// The side of a surface's parameter range that a curve runs along.
#ifndef GM_SEARCH_BOUNDARY_H
#define GM_SEARCH_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

// Of the surface's boundary curves that are not degenerate (1 u-min, 2
// u-max, 3 v-min, 4 v-max), the one with the smallest sum of the distances
// of the curve's start, middle and end points (the first on a tie);
// *piBoundary its number and *pdDist the largest of its three distances.
// 0; 1 "No input NURBS surface ?"; 2 "No input NURBS curve ?"; 3, 5, 7, 9
// boundary 1 to 4 could not be built; 4, 6, 8, 10 "err in
// ap_CheckApxDist()."; 11 every boundary is degenerate ("Internal error").
int gm_SearchBoundary(const double adTol[3], NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piBoundary,
                      double* pdDist);

// The points of curve A at its start, middle and end parameter projected
// onto curve B: *pdSum the sum of the three distances, *pdMax the largest.
// The thread's NURBS tolerances are the given ones for the call.
// 0; 1, 2 a null output; 3 tolerances not set; 4, 5 parameters; 6
// evaluation; 7 projection.
int ap_CheckApxDist(const double adTol[3], const NW_CURVE* pzCurveA, const NW_CURVE* pzCurveB, double* pdSum,
                    double* pdMax);

#endif
