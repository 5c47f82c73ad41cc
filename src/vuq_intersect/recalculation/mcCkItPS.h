// Whether a cubic interpolated through points on a plane and a surface
// stays on both of them between its points.
#ifndef MC_CK_IT_PS_H
#define MC_CK_IT_PS_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The curve is the clamped
// cubic on adKnots (nKnot = n + 6 for n points); adParams (old-curve
// parameters), adUvs (two per point, on the surface) and aiSpanFlags (1:
// the span to the next point is not checked) go with its points.
// 0 every checked span lies within the fitting tolerance of plane and
// surface; -1 with *piWorstSpan and *pdSplitParam to insert a point; -2 the
// worst span cannot be split; else a code: 1 "NULL Input", 2 and 3 the
// plane, 11 and 12 the start point, 21 to 23 a sample.
int mcCkItPS(const double adTol[3], int nKnot, const double* adKnots, const double* adParams, const double* adUvs,
             const int* aiSpanFlags, NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NF_SURFACE* pzSurface,
             int* piWorstSpan, double* pdSplitParam);

#endif
