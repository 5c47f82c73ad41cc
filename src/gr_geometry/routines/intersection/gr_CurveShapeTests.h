// Shape tests of curves and vectors: record-for-record equality, parallel
// vectors, circles and helices. adTol: point coincidence, underflow, fitting.
#ifndef GR_CURVE_SHAPE_TESTS_H
#define GR_CURVE_SHAPE_TESTS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// *piSame 1 when order, counts, knots (within the underflow value) and
// control points (closer than dTol) agree, curve 2 read backwards for a
// reverse match (allowed only with bAllowReversed). *piDir 1 same, -1
// reverse, 0 not the same. 0; 1 "NULL pointer"; 11, 12 counts; 13, 14
// knots; 15, 16 control points; 21 to 24 end control points.
int32_t gr_AreCompletelySameNbc(const double adTol[3], double dTol, int32_t bAllowReversed, const NW_CURVE* pzCurve1,
                                const NW_CURVE* pzCurve2, int32_t* piSame, int32_t* piDir = nullptr);
// The thread's underflow value, no reversal.
int32_t gr_AreCompletelySameNbc(double dTol, const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2, int32_t* piSame);

// *piParallel 1 when the vectors are parallel or antiparallel within
// dAngleDeg, 0 when not, -1 when one is shorter than the underflow value.
int32_t gr_chkpar(const double adTol[3], double dAngleDeg, const double adV1[3], const double adV2[3],
                  int32_t* piParallel);

// The circle the library recognises within the fitting value; the outputs
// are written when *piCircle is 1. 0; 1 "Input curve is NULL"; else the
// recognition's or the read-out's code.
int32_t gr_CrvIsCircle(const double adTol[3], const NW_CURVE* pzCurve, int32_t* piCircle, double adCentre[3],
                       double adU[3], double adV[3], double* pdRadius, double* pdEndAngle);

// A helix fitted by the library and verified both ways within the fitting
// value. A fit that fails means no helix. 0; 1 "NULL input"; 2 counts; 4
// the verification failed.
int32_t gr_CrvIsHelical(const double adTol[3], NW_CURVE* pzCurve, int32_t* piHelix, double adOrigin[3],
                        double adU[3], double adV[3], double* pdRadius, double* pdSweep, double* pdPitch);

#endif
