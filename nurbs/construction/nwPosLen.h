// The parameter reached by walking an arc length along a curve, and the
// removal of one interior knot occurrence.
#ifndef NW_POS_LEN_H
#define NW_POS_LEN_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The parameter at arc length dLen from t0 (span lengths, then bisection of
// the span where the length is reached, to 0.1 pnttol). 0; 1 negative
// length; 2 t0 outside the curve; 3, 5 a length failed; 4 the length runs
// past the end; 6 no convergence.
int nwPosLen(const ZB_TOL* pzTol, double t0, double dLen, const NW_CURVE* pzCurve, double* pdT);

// Removes one occurrence of the interior knot x (within undflw) without a
// removability test: the control points round it are recomputed from both
// sides; the curve at *ppzCurve is replaced by the new one (the old one is
// freed). *piIndex gets the index of the last knot of x's run. 0; 1 no
// curve, x not a knot or not interior; 2 allocation; 3 a zero denominator
// (the old curve then stays). Nothing is pushed.
int nwRmvNt(const ZB_TOL* pzTol, double x, int32_t* piIndex, NW_CURVE** ppzCurve);

} // extern "C"

#endif
