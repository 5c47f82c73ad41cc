// The intersection curve of two NURBS surfaces recalculated from an old
// curve that approximates it: samples of the old curve are moved onto both
// surfaces, interpolated by a cubic B-spline, and points are inserted where
// the spline leaves the surfaces.
#ifndef INT_RE_CALC_INT_SPL_SPL_H
#define INT_RE_CALC_INT_SPL_SPL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dModLimit: the largest
// movement of a point (<= 0: the model's limit of modification).
// adRefUv1, adRefUv2 (may be null): the old start point's (u, v) on each
// surface. bFitEnds: ends that lie on both surfaces stay there; bFixedEnds:
// the old ends must lie on both surfaces and the new curve ends exactly at
// them; bKeepEndTangents: always the old end directions;
// bTangentPlaneStep: passed to the point iteration. *ppzNew is null on
// entry and receives a new order-4 curve (caller frees with nwFreNbs) on 0
// and -400. *pdMaxDev (may be null): the largest distance of an iterated
// point from a surface in the last try, at least the fitting tolerance.
// 0; -1 gave up; -400 two points closer than the fitting tolerance; 1 the
// rational flag or memory; 16 "too small segment"; 17 "vector length is
// zero"; else 100 x the callee's code + the step.
int int_ReCalcIntSplSpl3(const double adTol[3], double dModLimit, NW_CURVE* pzOld, NF_SURFACE* pzSurf1,
                         NF_SURFACE* pzSurf2, const double* adRefUv1, const double* adRefUv2, int bFitEnds,
                         int bFixedEnds, int bKeepEndTangents, int bTangentPlaneStep, NW_CURVE** ppzNew,
                         double* pdMaxDev);
// The model's limit, end tangents only where they agree with the points,
// no tangent-plane step.
int int_ReCalcIntSplSpl2(const double adTol[3], NW_CURVE* pzOld, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                         const double* adRefUv1, const double* adRefUv2, int bFitEnds, int bFixedEnds,
                         NW_CURVE** ppzNew, double* pdMaxDev);
// Free ends, no deviation.
int int_ReCalcIntSplSpl(const double adTol[3], NW_CURVE* pzOld, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                        const double* adRefUv1, const double* adRefUv2, NW_CURVE** ppzNew);

#endif
