// Helpers of the parameter-curve construction: knots where a curve is only
// position-continuous, the largest number of divisions a curve on a surface
// needs, and chord-length interpolation parameters of a passing-point table.
#ifndef NA_PCURVE_SUPPORT_H
#define NA_PCURVE_SUPPORT_H

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Distinct knot values inside the parameter range whose multiplicity is
// exactly order - 1 (knots closer than undflw are one value).
int ap_CountKnotWithMultiplicityOfCurveDegree(const NW_CURVE* pzCrv, int32_t* pnCount);

// From the knot spans the passing points cross, the orders and the pole
// spans they touch; at most 10000. The surface is not written (its pole
// flags are computed aside when unknown). iPerPoint 0 multiplies by the
// curve's control-point count.
int ap_GetMaxDiv(const NW_CURVE* pzCrv, NF_SURFACE* pzSrf, const UV_PASS_TABLE* pzTable, int iPerPoint,
                 int32_t* pnDiv);

// Sets `s` of every point: chord lengths (iMode 1 in space, else in the
// parameter plane) mapped onto the first and last point's t, strictly rising
// by the parameter tolerance; else t's range spread evenly.
int ap_SetCodeLength(UV_PASS_TABLE* pzTable, int iMode);

} // extern "C"

#endif
