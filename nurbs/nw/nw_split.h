// Splitting, trimming and reversal of curves. Results are new records the
// caller frees; inputs are never changed. Functions return 0 or a positive
// code after one error-stack entry; undflw of the tolerance record compares
// parameters.
#ifndef NW_SPLIT_H
#define NW_SPLIT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The parts before and after t, each clamped at the cut; both result pointers
// must hold null. t must lie inside the range by at least undflw.
int nwBrkNb2(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst, NW_CURVE** ppzSecond);
int nwBrkNbs(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst, NW_CURVE** ppzSecond);

// The part between ts and te; *ppzResult must hold null.
int nwTrmNbs(const ZB_TOL* pzTol, double ts, double te, const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

// The curve run backwards over [0, b - a]: the result at s is the input at b - s.
int nwRevNbs(const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

} // extern "C"

#endif
