// Global interpolation of a point row by a non-rational NURBS curve of a
// given order, and the chord-length parameters of a point row. Failures
// push one error-stack record and return its code.
#ifndef NW_INTERP_H
#define NW_INTERP_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Chord-length parameters of n points (three doubles each) in [0, 1]: the
// first 0, the last 1. 1 null output; 11 "no length" when more than two
// points span less than the underflow tolerance. iOrder is not used.
int nwParamPnts(const ZB_TOL* pzTol, int32_t iOrder, int32_t n, const double* adPoints, double* adParams);

// The curve of order k through n points at their chord-length parameters,
// knots by averaging; the out pointer is written only on success and the
// caller frees the curve with nwFreNbs. 1 null input; 2 order below 2; 3
// fewer than 2 points; 10, 11 no memory; 21 nwParamPnts; 22, 23 no memory
// or fewer points than the order; 31 knot span; 33 the linear solve.
int nwCvInterp(const ZB_TOL* pzTol, int32_t k, int32_t n, const double* adPoints, NW_CURVE** ppzCurve);

} // extern "C"

#endif
