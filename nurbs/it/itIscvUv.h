// Parameters at which a curve of a surface's parameter plane crosses an
// iso-parameter line u = x or v = x, span by span on the curve's polynomial
// form.
#ifndef IT_ISCV_UV_H
#define IT_ISCV_UV_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adTol: point, underflow and fitting tolerance (roots are taken within a
// tenth of the point tolerance). iDir 0 tests u, 1 tests v. *pnCount: on
// entry the room of adParam, on exit the parameters found, in curve order.
// The curve gains its polynomial form when it has none. 0; 1 bad direction;
// 2 no curve or count; 3 the polynomial form cannot be made; 4 order above
// 25; 5 no memory; 6 the end knots are not repeated to the order.
int itIscvUv(const double adTol[3], int iDir, double x, NW_CURVE* pzCrv, int32_t* pnCount, double* adParam);

} // extern "C"

#endif
