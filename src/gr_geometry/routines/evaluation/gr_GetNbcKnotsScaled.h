// Distinct knots of a curve, optionally as arc lengths from its first knot.
#ifndef GR_GET_NBC_KNOTS_SCALED_H
#define GR_GET_NBC_KNOTS_SCALED_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The list of gr_GetNbcKnots2; with iMode 1 each value v becomes
// (v - a) L / (b - a), L the curve's length over [a, b], the first and
// last values. The plain list stays (result 0, a warning record) when the
// range, or the smallest spacing in length, is below dTol, or the length
// cannot be measured. 0; 11 the list could not be built.
int gr_GetNbcKnotsScaled(const double adTol[3], double dTol, const NW_CURVE* pzCurve, int iMode, int32_t* pnCount,
                         double** ppdValue, int32_t** ppiMult);

#endif
