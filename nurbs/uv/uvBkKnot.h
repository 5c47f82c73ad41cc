// Two curve utilities of the parameter-curve construction: the part of a
// curve between two parameters, and its distinct knot values.
#ifndef UV_BK_KNOT_H
#define UV_BK_KNOT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// New curve over [a, b] (a < b, inside the curve's first to last knot),
// owned by the caller; *ppzPart must be null. 1 null curve or output,
// 2 a >= b, 3 a and b closer than the parameter tolerance, 4 out of range,
// 5 / 6 a break failed, 11 / 12 a copy failed.
int uvPrtCv1(const NW_CURVE* pzCurve, double a, double b, NW_CURVE** ppzPart);

// The first knot of every cluster of knots closer together than the
// parameter tolerance, in order; the array (std::free) belongs to the caller.
// Both outputs zeroed on entry. 1 null input, 3 memory.
int uvBkKnot(const NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot);

} // extern "C"

#endif
