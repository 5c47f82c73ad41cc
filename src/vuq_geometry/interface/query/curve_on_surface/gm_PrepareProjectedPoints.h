// The projected-point tables of a curve against a surface with the current
// model's tolerances 0 and 3 and UV tolerance 0 in front of the geometry
// routines of the same names (gr_PrepareProjectedPoints, 2, 3 and
// gr_ProjectPointsOnCrvOntoSrf, 2). Each returns the failing tolerance
// accessor's code (st_GetTol), else the routine's.
#ifndef GM_PREPARE_PROJECTED_POINTS_H
#define GM_PREPARE_PROJECTED_POINTS_H

#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// A nonzero code has two possible sources: the tolerance reading, in which case no output has been
// written, or the routine, whose own rules then hold for the outputs.
int gm_PrepareProjectedPoints3(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               const double adStartUv[2], double dSmallestGap, int bPrecise, GR_GAP_TABLE* pzEarlier,
                               GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                               double** ppdUv, double* pdLargest);
// Form 3 without bPrecise. The argument after dSmallestGap is therefore pzEarlier, and a call
// moved between the forms must drop or add the flag at that place.
int gm_PrepareProjectedPoints2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               const double adStartUv[2], double dSmallestGap, GR_GAP_TABLE* pzEarlier,
                               GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                               double** ppdUv, double* pdLargest);
// The shortest form: pzOutTable is the only table, and no smallest gap can be given.
int gm_PrepareProjectedPoints(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                              const double adStartUv[2], GR_GAP_TABLE* pzOutTable, int32_t** ppiTag,
                              double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest);
// The start is passed by value as u0 and v0, so unlike adStartUv it cannot be null. The table goes
// in as the address of the caller's pointer. aiDensity is only read, whereas pdRunning is
// writable.
int gm_ProjectPointsOnCrvOntoSrf2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0,
                                  double v0, GR_GAP_TABLE** ppzTable, const int32_t aiDensity[2], double* pdRunning,
                                  int32_t* pnCount, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                                  double** ppdUv, double* pdLargest, int32_t* piLargest);
// Form 2 without aiDensity; the remaining arguments keep their order.
int gm_ProjectPointsOnCrvOntoSrf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0,
                                 double v0, GR_GAP_TABLE** ppzTable, double* pdRunning, int32_t* pnCount,
                                 int32_t** ppiTag, double** ppdParam, double** ppdPoint, double** ppdUv,
                                 double* pdLargest, int32_t* piLargest);

#endif
