// Whether a NURBS record holds only values a model can hold: no NaN, no
// infinity and no magnitude beyond AC_GEOMETRY_VALUE_BOUND in its control
// points (weights included) and knots. Searches over boxes and conversions
// to counts are not made for such numbers (a NaN box never shrinks).
#ifndef AC_FINITE_H
#define AC_FINITE_H

#include "nurbs/zb/zb_types.h"

#include <cstddef>

// Coordinates, weights and knots larger in magnitude than this are taken
// as broken: a few of them summed or multiplied already overflow.
constexpr double AC_GEOMETRY_VALUE_BOUND = 1e100;

extern "C" {

// 1 when the value is finite and within the bound, else 0 (NaN too).
int ac_IsGeometryValueFinite(double dValue);
// 1 when each of the n values is (none when n is 0); a null array with n > 0
// gives 0.
int ac_AreGeometryValuesFinite(const double* adValue, size_t n);
// 1 when every control point value and knot of the record is, else 0; a
// null record, or one whose counts are not positive, gives 0. The record
// is only read.
int ac_IsNbfFinite(const NF_SURFACE* pzSrf);
int ac_IsNbcFinite(const NW_CURVE* pzCrv);

} // extern "C"

#endif
