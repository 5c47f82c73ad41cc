// Least-squares control points of a polynomial B-spline through samples, and
// the deviation of samples from a fitted curve with the spans that fail.
// All return 0 or a positive code after one error-stack entry.
#ifndef FT_CTRL_PT_H
#define FT_CTRL_PT_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

// m samples (x, y, z) at parameters adT; order k, knot vector adU (nKnot is
// not read), n control points written to adOut as n triples.
int ftCtrlPt(int32_t m, const double* adPnt, const double* adT, int32_t k, int32_t nKnot, const double* adU,
             int32_t n, double* adOut);

// Feet of the samples on the curve (searched from their parameters); the
// ascending distinct spans where a foot lies farther than dEps, in a new
// array (null when none; free with std::free), and the largest distance.
int ftApxEr2(int32_t m, const double* adPnt, const double* adT, const NW_CURVE* pzCurve, double dEps,
             int32_t* pnSpan, int32_t** ppiSpan, double* pdMaxDev);

// Appends the span of tau to the list unless it is there; always 0.
int ap_outseg(double dTau, int32_t k, int32_t n, const double* adU, int32_t* pnList, int32_t* aiList);

} // extern "C"

#endif
