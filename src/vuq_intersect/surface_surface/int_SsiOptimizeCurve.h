// Thinning of a traced intersection polyline before a B-spline is fitted
// through it. Both passes work in place on nPnt contiguous points: the kept
// points move to the front, *pnOut receives their number and the points past
// it stay as they were. A caller repeats a pass until the count stops
// changing.
#ifndef INT_SSI_OPTIMIZE_CURVE_H
#define INT_SSI_OPTIMIZE_CURVE_H

#include <cstdint>

// Drops every point within dTol of the last kept one; the first and the
// last point always survive (the last replaces the last kept point when it
// is too close to it). 0; 1 "Illegal input" (nPnt < 2, dTol < 0 or a null
// pointer; nothing is touched); 11 "ax_calloc".
int int_SsiOptimizeCurve1(double dTol, int32_t nPnt, double (*aadPnt)[3], int32_t* pnOut);

// Drops each odd-numbered point that lies within dTol of the chord of its
// two even-numbered neighbours and projects inside it; even-numbered points
// and the last point stay, so one call at most halves the polyline. A chord
// not longer than dTol gives no direction: its middle point is then judged
// by its distance to the chord's start. adTol[1] is the zero length of the
// chord. 0; 11 "Illegal input" (as above, or a null adTol); 15 "ax_calloc";
// 21 "ax_PntProjLin".
int int_SsiOptimizeCurve2(const double adTol[3], double dTol, int32_t nPnt, double (*aadPnt)[3], int32_t* pnOut);

#endif
