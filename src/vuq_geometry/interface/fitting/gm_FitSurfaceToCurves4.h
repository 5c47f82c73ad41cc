// Fitting a NURBS surface to a closed chain of boundary curves: trials of
// measuring the gaps, inserting knots where runs of points miss, choosing
// targets and deforming the control points by a tension-regularised least
// squares, until the largest gap falls below the target tolerance or a
// limit stops it.
#ifndef GM_FIT_SURFACE_TO_CURVES4_H
#define GM_FIT_SURFACE_TO_CURVES4_H

#include "nurbs/zb/zb_types.h"

// Why a fitting stopped (see gm_FitSurfaceToCurves4).
enum {
    GM_FIT_CONVERGED = 0,
    GM_FIT_NOTHING_TO_DO = -1,
    GM_FIT_SMALL_PATCH = -2,
    GM_FIT_RIPPLED = -3,
    GM_FIT_INTERRUPTED = -99,
    GM_FIT_NOT_CONVERGED = -100,
};

// dA target tolerance; dB a looser one: with dB > dA the best surface whose
// gap falls below dB is remembered (ppzBest may be null). Neither the
// surface nor the curves change. dTension <= 0 means 1. bInteractive: bend
// limit 90 degrees instead of 40, a looser control-point budget, no
// per-curve test for the best surface. bBendCheck: bend and curvature
// checks on every trial. bRaiseOrder: orders below 4 raised to 4 and the
// thin-plate deformation. iSelect 2 thins the gap table as a whole, 1 curve
// by curve, else every point is a target. bKeepMid, dJoint: to the knot
// insertion and the gap-table join. *ppzOut must hold null.
// Results: 0 converged (the surface handed out lies within dA); -1 already
// within dA at the first measurement, or no trial allowed (nothing handed
// out); -2 small patch, control-point budget, or a deformation failed; -3
// rippled; -100 time out or did not converge (trials used up, or the
// tension above 15); these hand out a surface and, when there is one and
// ppzBest is given, the best surface. -99 interrupted; 1 null argument; 2 to
// 5, 11 to 18 preparation; 21, 31 to 34, 41 to 43, 51 to 54 a trial step
// (nothing handed out).
int gm_FitSurfaceToCurves4(const double adTol[3], double dA, double dB, const NF_SURFACE* pzSurface, int nCount,
                           NW_CURVE* const* apzCurves, double dTension, int bInteractive, int bBendCheck,
                           int bRaiseOrder, int iSelect, int bKeepMid, double dJoint, NF_SURFACE** ppzOut,
                           NF_SURFACE** ppzBest, double* pdFirstGap, double* pdFinalGap, double* pdBestGap);

// Bend check by switch 261, no order raising, targets curve by curve, knots
// at span midpoints, every curve's first point dropped.
int gm_FitSurfaceToCurves3(const double adTol[3], double dA, double dB, const NF_SURFACE* pzSurface, int nCount,
                           NW_CURVE* const* apzCurves, int iUnused, double dTension, int bInteractive,
                           NF_SURFACE** ppzOut, NF_SURFACE** ppzBest, double* pdFirstGap, double* pdFinalGap,
                           double* pdBestGap);
// No best surface, not interactive.
int gm_FitSurfaceToCurves2(const double adTol[3], double dA, const NF_SURFACE* pzSurface, int nCount,
                           NW_CURVE* const* apzCurves, int iUnused, double dTension, NF_SURFACE** ppzOut,
                           double* pdFirstGap, double* pdFinalGap);
int gm_FitSurfaceToCurves(const double adTol[3], double dA, const NF_SURFACE* pzSurface, int nCount,
                          NW_CURVE* const* apzCurves, int iUnused, double dTension, NF_SURFACE** ppzOut,
                          double* pdFinalGap);

#endif
