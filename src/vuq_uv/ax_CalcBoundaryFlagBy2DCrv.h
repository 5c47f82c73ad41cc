// The boundary flag of a UV curve decided from its geometry alone: UV
// samples lifted onto the surface and tested against its poles and the
// boundary curves of its four sides (1 u-min, 2 u-max, 3 v-min, 4 v-max).
// Flags: 1 v-min, 2 v-max, 3 u-min, 4 u-max covered wholly, 11 to 14 in
// part, 0 on no side.
#ifndef AX_CALC_BOUNDARY_FLAG_BY_2D_CRV_H
#define AX_CALC_BOUNDARY_FLAG_BY_2D_CRV_H

#include "nurbs/zb/zb_types.h"

// nSample records of three doubles (u, v first). dDist: the distance within
// which a point lies on a side. bBest 0 takes the first side found, else
// the side with the smallest largest distance. *pdT0, *pdT1 (optional): the
// first and last samples' parameters along the side (the boundary curve's
// foot parameters for a side, the samples' u or v at a pole). A pole that
// every sample lies at gives its side's flag before any side test; on a
// direction closed or periodic only the side on the first sample's half
// is tested. 0; 1 null flag; 2 null samples; 3 evaluation; 4 pole test; 11
// a skip test; 12 a boundary curve; 13 "close flag is not set"; 14 the
// flag table.
int ax_CheckPointsOnBoundary(const double adTol[3], double dDist, int bBest, int iPoleMode, int nSample,
                             const double* adSample, NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1);
int ax_CheckPointsOnBoundary(const double adTol[3], double dDist, int bBest, int nSample, const double* adSample,
                             NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1);

// The same for a 2D curve, sampled at its knots and between them; dDist
// not positive: model tolerance 2. The surface's closed flags (and, with
// iPoleMode 0, its pole flags) are decided first and stored. The thread's
// NURBS tolerances are restored on every path. No output is written on
// failure. 0; 1 null flag; 2 model tolerance; 3 thread tolerances; 11
// samples; 12 the point test; 14, 15 closed and pole flags.
int ax_CalcBoundaryFlagBy2DCrv(const double adTol[3], double dDist, int bBest, int iPoleMode, const NW_CURVE* pz2D,
                               NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1);
int ax_CalcBoundaryFlagBy2DCrv(const double adTol[3], double dDist, int bBest, const NW_CURVE* pz2D,
                               NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1);

#endif
