// Sweep direction of a tabulated-cylinder surface under the current
// model's angle tolerance.
#ifndef GM_CHECK_SWEEP_DIR_ENTRY_H
#define GM_CHECK_SWEEP_DIR_ENTRY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// *piDir 0 when the iso-curves along u are straight (the sweep runs along
// u), 1 for v, -1 when neither was found. The geometry routine's result
// with model tolerance 3, or the reader's code when that cannot be read.
int32_t gm_CheckSweepDir(const double adTol[3], NF_SURFACE* pzSurface, int32_t* piDir);

#endif
