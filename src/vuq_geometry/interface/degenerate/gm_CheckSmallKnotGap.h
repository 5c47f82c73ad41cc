// Knot spans shorter than a threshold, closed by snapping knots together in
// a repaired copy.
#ifndef GM_CHECK_SMALL_KNOT_GAP_H
#define GM_CHECK_SMALL_KNOT_GAP_H

#include "nurbs/zb/zb_types.h"

// A span 0 < t(i) - t(i-1) < dThreshold is small. Walking the knots in
// order, a knot within the threshold of the last knot becomes the last
// knot, else one within it of its (already moved) predecessor becomes the
// predecessor; the first knot stays. *piFound 1 when something moved, set
// on success only. *ppzRepaired (optional) is nulled on entry and gets a
// new curve (nwFreNbs) with the moved knots when something moved. 0; 1
// "NULL pointer"; 11 sizes; 12 work array; 13 knots; 21 the knot check; 31
// copy; 32 setting knots; 41 dropping the polynomial form; 42 dropping the
// analytic form.
int gm_CheckNbcSmallKnotGap(double dThreshold, const NW_CURVE* pzCurve, int* piFound, NW_CURVE** ppzRepaired);

// The same on both knot vectors of a surface; found when either moved. 0;
// 1 "NULL pointer"; 11 sizes; 12, 13 work arrays; 14 knots; 21 u knots; 22
// v knots; 31 copy; 32 setting knots; 41 dropping cached data.
int gm_CheckNbfSmallKnotGap(double dThreshold, const NF_SURFACE* pzSurface, int* piFound,
                            NF_SURFACE** ppzRepaired);

#endif
