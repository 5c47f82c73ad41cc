// The projected samples of a curve on a surface made dense enough for a
// parameter curve to be fitted through them: samples are added where
// neighbours fall into different surface knot spans, where foot points lie
// far apart and where their spacing changes abruptly.
#ifndef GR_PREPARE_PROJECTED_POINTS_H
#define GR_PREPARE_PROJECTED_POINTS_H

#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"

#include <cstdint>

// pzOutTable required: only its count is set. The four arrays (ts_free) are
// the caller's on success (each out may be null). bPrecise selects the
// precise span lookup. 0; 1 missing output table; 2 thread tolerances; 21
// to 23 start (u, v); 30 curve length; 31 first sequence; 32, 33 knot
// insertion in u, v; 34 density; 35 interval change; 41 to 44 validation;
// 101 to 104 the sequence became unreasonably dense after the pass.
int gr_PrepareProjectedPoints3(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                               NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2], double dSmallestGap,
                               int bPrecise, GR_GAP_TABLE* pzEarlier, GR_GAP_TABLE* pzOutTable, int32_t** ppiTag,
                               double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest);
int gr_PrepareProjectedPoints2(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                               NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2], double dSmallestGap,
                               GR_GAP_TABLE* pzEarlier, GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam,
                               double** ppdPoint, double** ppdUv, double* pdLargest);
int gr_PrepareProjectedPoints(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                              NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                              GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                              double** ppdUv, double* pdLargest);

// Inserts samples between neighbours whose u (iDir 0) or v (iDir 1) lie in
// different surface knot spans. The output arrays are new. 0; 17 bad
// direction; 11 order; 13 to 16 memory; 21, 22, 41, 43 span lookup; 23 an
// inserted sample; 24, 25 capacity.
int gr_InsertCurveSamplePointsBySurface(const double adTol[3], double dDistTol, double dAngleTol, NW_CURVE* pzCurve,
                                        NF_SURFACE* pzSurface, int iDir, int bPrecise, int32_t nIn,
                                        const int32_t* piTag, const double* pdParam, const double* pdPoint,
                                        const double* pdUv, double* pdRunning, int32_t* pnOut, int32_t** ppiTag,
                                        double** ppdParam, double** ppdPoint, double** ppdUv);

// Whether nCount foot points make an unreasonably dense sequence for a curve
// of length dLength: 5000 or more whose polyline exceeds 10 times the length
// (for a curve longer than 10 times the fitting tolerance).
bool st_ValidateTooManyPoints(const double adTol[3], int64_t nCount, const double* pdPoint, double dLength);

#endif
