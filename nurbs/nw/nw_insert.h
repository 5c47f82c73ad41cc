// Knot insertion on curves: knots are added and the control points recomputed
// so that shape and parametrisation stay the same. Functions return 0 or a
// positive code after one error-stack entry; nwInsNtsToBreak also returns the
// warning -1. Curves made here are fresh records (type and flags -1).
#ifndef NW_INSERT_H
#define NW_INSERT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Inserts t once (Boehm); on success the caller's curve is freed and replaced
// and *piIndex is the index of the new knot.
int nwInsNt(const ZB_TOL* pzTol, double t, int32_t* piIndex, NW_CURVE** ppzCurve);

// New curve with t inserted r times (r at most mord - 1).
int nwInsNts(const ZB_TOL* pzTol, double t, int32_t r, const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

// Fills the caller's target (ncpnt + r points, same order) with the source and
// t inserted r times.
int nwInsNts2(const ZB_TOL* pzTol, double t, int32_t r, const NW_CURVE* pzSource, NW_CURVE* pzTarget);

// New curve with every value inserted its count times, in one pass. Values
// ascend; counts are at most mord - 1. *ppzResult must hold null.
int nwInsNts3(const ZB_TOL* pzTol, int32_t n, const double* adValue, const int32_t* anCount,
              const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

// Piecewise Bezier form: every distinct knot raised to multiplicity mord - 1.
// When something was inserted the caller's curve is replaced and *piChanged 1.
int nwMdfKnt(const ZB_TOL* pzTol, int32_t* piChanged, NW_CURVE** ppzCurve);

// New curve in which every value has multiplicity at least mord - 1; -1 when
// two values are closer than undflw.
int nwInsNtsToBreak(const ZB_TOL* pzTol, int32_t n, const double* adValue, const NW_CURVE* pzCurve,
                    NW_CURVE** ppzResult);

} // extern "C"

#endif
