// One march of a curve against a surface: from a curve parameter and a
// surface (u, v) it steps toward a parameter limit, predicting each next
// surface point from the curve's tangent line and the surface's tangent
// plane inside a local box of one sampling step, shortening the step where
// the candidate jumps a crossing, and reports the nearest approach closer
// than pnttol met on the way.
#ifndef IT_FIND_NBF_NBC_NEXT_POINT_H
#define IT_FIND_NBF_NBC_NEXT_POINT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

// dOnSurf: a distance counted as lying on the surface (the caller's pnttol).
// adBox: the search box (u0, v0, u1, v1). *pdReached: the largest parameter
// evaluated. The found outputs are written only with *piFound 1 (adFoundS
// and adFoundQ may be null). 0; -1 when the budget was used up; > 0 failure.
// May attach cached data to the surface (projection).
int itFindNbfNbcNextPoint(const ZB_TOL* pzTol, double dOnSurf, NF_SURFACE* pzSrf, const double adUV[2],
                          const double adBox[4], const NW_CURVE* pzCrv, double ts, double b, int32_t nBudget,
                          double* pdReached, int32_t* piFound, double adFoundUV[2], double adFoundS[3],
                          double* pdFoundT, double adFoundQ[3]);

#endif
