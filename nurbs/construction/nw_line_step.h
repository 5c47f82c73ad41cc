// Straight two-point curves and the parameter step that moves a curve by
// about the point-coincidence tolerance. Failures push one error-stack
// record and return its code.
#ifndef NW_LINE_STEP_H
#define NW_LINE_STEP_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The order-2 line from adStart to adEnd over [0, 1] (weights 1). The out
// pointer must hold null; the code of nwStNURB on failure.
int nwCreateLinearNbc(const double adStart[3], const double adEnd[3], NW_CURVE** ppzCurve);

// The step at parameter t: span length x pnttol / L, L the three-chord
// length through the span's points at 0, 1/3, 2/3 and 1 (1 when L is not
// above undflw), at least undflw. 1 no span holds t;
// 2 to 5 an evaluation failed.
int nwStEPST(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, double* pdStep);

} // extern "C"

#endif
