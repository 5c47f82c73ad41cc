// The projected samples of a curve on a surface with the current model's
// distance, angle and UV tolerances.
#ifndef GM_PREPARE_PROJECTED_POINTS3_H
#define GM_PREPARE_PROJECTED_POINTS3_H

#include "gr_geometry/routines/evaluation/gr_PrepareProjectedPoints.h"

// ppzCache: null, or the address of the curve's earlier table (may hold
// null); a table with samples seeds the projection. Outputs as
// gr_PrepareProjectedPoints3 (the arrays are the caller's, ax_free). The
// reader's code when a model tolerance cannot be read, else the routine's.
int gm_PrepareProjectedPoints3(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               const double adStartUv[2], double dDistTol, int iCheckSwitch, GR_GAP_TABLE** ppzCache,
                               GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                               double** ppdUv, double* pdLargest);

#endif
