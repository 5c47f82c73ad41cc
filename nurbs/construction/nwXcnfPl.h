// Polynomial (power-basis) forms of curves and surfaces made from their
// knots and control points, and the arithmetic steps of the conversion.
#ifndef NW_XCNF_PL_H
#define NW_XCNF_PL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The polynomial form of a curve: one segment per non-zero knot span,
// coefficients of the homogeneous point lowest power first in the span's
// local parameter. *ppzPoly is cleared first and set on success; the
// caller frees it (nwFreCrP). Marks the curve changed. 1 no curve; 2 order
// above 25; 3, 4 work areas; 5 allocation; 31 knots decrease; 32 a
// non-zero span outside the parameter range.
int nwXcnfPl(NW_CURVE* pzCurve, NW_POLYCURVE** ppzPoly);

// Coefficient iCoef of segment iSeg: the sum over control points i = a .. b
// of adColumn[(i - a) * nStride] times homogeneous control point i.
void st_CalcSegCoef(const NW_CURVE* pzCurve, NW_POLYCURVE* pzPoly, int32_t a, int32_t b, const double* adColumn,
                    int32_t nStride, int32_t iSeg, int32_t iCoef);

// The k x k matrix adM (row j, column d at j * k + d): the coefficient of
// s^d of basis function i - k + 1 + j of order k on span [knot i, knot i+1],
// s the span's local parameter. Knot differences of 0 count as 0.
void st_SpanPowerMatrix(const double* adKnot, int32_t i, int32_t k, double* adM);

} // extern "C"

#endif
