// Parameter steps of the local surface projection: from one candidate (its
// (u, v), residual r = P - S and derivatives) the next (u, v), by a Newton
// step, a first-derivative (Gauss-Newton) step or a step for parallel
// tangents, with guards against overshooting, large jumps and leaving the
// domain, and a step across poles by projecting onto iso-parameter curves.
// Tolerances are the calling thread's. 0 or a code after one entry.
#ifndef NA_SURFACE_PROJECTION_STEP_H
#define NA_SURFACE_PROJECTION_STEP_H

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// One candidate of the search.
typedef struct NF_PRP_CANDIDATE {
    double u;
    double v;
    NF_DIFF_DATA z;  // S and its derivatives at (u, v)
    double r[3];     // P - S
    double d;        // |r|
} NF_PRP_CANDIDATE;

// Tangent type: 1 both usable, 2 Su degenerate, 3 Sv degenerate, 4 both
// (shorter than twice pnttol). Method for type 1: 1 first derivatives,
// 2 Newton, 3 parallel tangents; -1 for the other types.
int st_DecideEvaluateStep(int iNearBoundary, const double adSu[3], const double adSv[3], const double adSuu[3],
                          const double adSvv[3], const double adSuv[3], int* piType, int* piMethod);
int nfEvaluateStepByFirstDeriv(int iType, const double adR[3], const double adSu[3], const double adSv[3],
                               double* pdDu, double* pdDv);
int st_EvaluateStepBySecondDeriv(int iType, const double adR[3], const double adSu[3], const double adSv[3],
                                 const double adSuu[3], const double adSvv[3], const double adSuv[3],
                                 const double adSvu[3], double* pdDu, double* pdDv);
int st_EvaluateStepParallelUVSameDir(const double adR[3], const double adSu[3], const double adSv[3], double* pdDu,
                                     double* pdDv);
// *piUseFirst 1 when the first-derivative step should replace the Newton step.
int st_CompareResult(const NF_SURFACE* pzSrf, double u, double v, double du, double dv, double du1, double dv1,
                     int* piUseFirst);
// Tangent types 2 to 4: the next (u, v) from projections onto two
// iso-parameter curves.
int st_CalculateNextUVAroundPole(const NF_SURFACE* pzSrf, const double adPnt[3], const NF_PRP_CANDIDATE* pzCand,
                                 int iType, double* pdU, double* pdV);
// The next (u, v). The differences (previous minus current (u, v), previous
// minus current surface point) are given only after an overshoot; the
// damping counter is decremented when it damps.
int st_CalculateNextUV(const NF_SURFACE* pzSrf, const double adPnt[3], const NF_PRP_CANDIDATE* pzCand,
                       int iNearBoundary, const double adDiffUV[2], const double adDiffS[3], int* piDamping,
                       double* pdU, double* pdV);

} // extern "C"

#endif
