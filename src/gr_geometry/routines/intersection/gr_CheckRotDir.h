// Which parameter direction of a revolved or helical surface turns about
// its axis.
#ifndef GR_CHECK_ROT_DIR_H
#define GR_CHECK_ROT_DIR_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// *piDir 0 rotation along u, 1 along v, -1 undecided. The analytic-form
// type chooses the test (cylinder, cone, sphere, torus, revolution,
// helix); dAngleDeg is the angular tolerance of the axis tests. 0 decided;
// 1 undecided; 2 "not revolved surface"; else the failing step's code.
int32_t gr_CheckRotDir(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, int32_t* piDir);

#endif
