// The largest distance between the two surfaces of an edge along the
// edge's curve: each curve point is projected onto both surfaces and the
// distance between the two feet is the gap there.
#ifndef GM_CHECK_UV_CURVE_MAX_GAP_H
#define GM_CHECK_UV_CURVE_MAX_GAP_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (also the thread's NURBS
// tolerances for the call). dGapTol negative: model tolerance 0. A UV pair
// record is (u, v) on the first surface, then (u, v) on the second;
// adStartUv (may be null: a search over each surface) starts the
// projections. With bRetryExtended, a gap above the tolerance is measured
// again on the two surfaces extended over all boundaries by 0.08; a
// smaller gap found so replaces the largest gap (parameter and UV record
// stay those of the first measurement). iRecoveryMode selects the re-check
// of a foot that jumped. The outputs are written on success only; pdParam
// and adUvAtGap may be null. 0; 1 NURBS tolerances not set; 2 sampling
// failed; 3 refinement failed; 21 a surface copy failed; 1 also for a null
// input.
int gm_CheckUvCurveMaxGap2_opt(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* apzSurface[2],
                               const double adStartUv[4], int bRetryExtended, int iRecoveryMode, double* pdGap,
                               double* pdParam, double adUvAtGap[4]);
// Recovery mode 0.
int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* apzSurface[2],
                          const double adStartUv[4], int bRetryExtended, double* pdGap, double* pdParam,
                          double adUvAtGap[4]);
// No retry.
int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* apzSurface[2],
                          const double adStartUv[4], double* pdGap, double* pdParam, double adUvAtGap[4]);
// The two surfaces and their (u, v) starts apart (a start pair is used
// only when both are given); no retry.
int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                          NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2], double* pdGap,
                          double* pdParam);

#endif
