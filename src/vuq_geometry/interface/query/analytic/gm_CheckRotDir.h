// Which parameter direction of a revolved or helical surface turns about its
// axis, under the current model's angle tolerance (model tolerance 3).
#ifndef GM_CHECK_ROT_DIR_H
#define GM_CHECK_ROT_DIR_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// *piDir 0 rotation along u, 1 along v, -1 undecided; the surface's own
// rotation parameter is not stored. The accessor's code when the tolerance
// is unreadable, else gr_CheckRotDir's (0 decided; 1 undecided; 2 "not
// revolved surface"; else the failing step's code).
int gm_CheckRotDir(const double adTol[3], NF_SURFACE* pzSurface, int32_t* piDir);

#endif
