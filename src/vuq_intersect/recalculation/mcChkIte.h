// Whether a cubic interpolated through points on two surfaces stays on
// both of them between its points.
#ifndef MC_CHK_ITE_H
#define MC_CHK_ITE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The curve is the clamped
// cubic on adKnots (nKnot = m + 6 for m points); adParams, adUvPairs (four
// per point: u, v on the first surface, u, v on the second) and aiSpanFlags
// (1: the span to the next point is not checked) go with its points.
// adRefUv1, adRefUv2 (may be null) are the start point's (u, v).
// 0 every checked span lies within the fitting tolerance of both
// surfaces; -1 with *piWorstSpan and *pdSplitParam (the middle of the
// span's two point parameters) to insert a point; -2 stop: the surfaces
// only touch there, or the worst span cannot be split; else a code (1 null
// output, 11 to 13 the start point, 21 to 23 a sample).
int mcChkIte2(const double adTol[3], int nKnot, const double* adKnots, const double* adParams,
              const double* adUvPairs, const int* aiSpanFlags, NW_CURVE* pzCurve, NF_SURFACE* pzSurf1,
              NF_SURFACE* pzSurf2, const double* adRefUv1, const double* adRefUv2, int* piWorstSpan,
              double* pdSplitParam);
// Without reference (u, v).
int mcChkIte(const double adTol[3], int nKnot, const double* adKnots, const double* adParams,
             const double* adUvPairs, const int* aiSpanFlags, NW_CURVE* pzCurve, NF_SURFACE* pzSurf1,
             NF_SURFACE* pzSurf2, int* piWorstSpan, double* pdSplitParam);

#endif
