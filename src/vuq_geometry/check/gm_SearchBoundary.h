// The side of a surface's parameter range that a curve runs along.
#ifndef GM_SEARCH_BOUNDARY_H
#define GM_SEARCH_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

// Of the surface's boundary curves that are not degenerate (1 u-min, 2
// u-max, 3 v-min, 4 v-max), the one with the smallest sum of the distances
// of the curve's start, middle and end points; *piBoundary its number
// (-1 when every boundary is degenerate) and *pdDist the largest of its
// three distances. 0; 1 "No input NURBS surface ?"; 2 "No input NURBS
// curve ?"; 3 a boundary could not be built; 4 "err in ap_CheckApxDist().".
int gm_SearchBoundary(const double adTol[3], NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piBoundary,
                      double* pdDist);

#endif
