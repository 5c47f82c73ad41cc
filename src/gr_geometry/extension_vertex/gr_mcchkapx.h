// How far an approximating curve departs from the curve it replaces, span
// by span, and where a pass point must be added when it departs too far.
#ifndef GR_MCCHKAPX_H
#define GR_MCCHKAPX_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adK1: nK1 ascending knot
// values of the source curve pzC1 (they set the sampling density); adP2 and
// adP1: n >= 2 ascending parameters on the approximation pzC2 and on pzC1,
// span i pairing adP2[i]..adP2[i+1] with adP1[i]..adP1[i+1]. Either curve
// may run over any range. pdMaxDist and the list outputs may be null; the
// lists (ts_free, n - 1 entries) are written only with iWantList set.
// 0 within tolerance (*piSplitIndex -1, *pdSplitParam 0); -1 a span to split
// at *pdSplitParam on pzC1 (also a single span that closes on itself); -2
// the worst span is too short to split; 1 a null input; 11, 12 no memory;
// 21, 22 the forward, reverse pass failed.
int mcChkApx2(const double adTol[3], int nK1, const double* adK1, NW_CURVE* pzC1, int n, const double* adP2,
              const double* adP1, NW_CURVE* pzC2, int iWantList, int* piSplitIndex, double* pdSplitParam,
              double* pdMaxDist, int* pnList, int** ppiListIndex, double** ppdListParam);

// The form for a clamped cubic approximation of nK2 knots adK2: its
// breakpoints adK2[3 .. nK2 - 4] pair with adP1. mcChkApx2's result.
int mcChkApx(const double adTol[3], int nK1, const double* adK1, NW_CURVE* pzC1, int nK2, const double* adK2,
             const double* adP1, NW_CURVE* pzC2, int* piSplitIndex, double* pdSplitParam);
// The name the curve approximation of edges calls the check by: the
// arguments and result of mcChkApx2, unchanged.
int mcChkApx(const double adTol[3], int nK1, const double* adK1, NW_CURVE* pzC1, int n, const double* adP2,
             const double* adP1, NW_CURVE* pzC2, int iWantList, int* piSplitIndex, double* pdSplitParam,
             double* pdMaxDist, int* pnList, int** ppiListIndex, double** ppdListParam);

#endif
