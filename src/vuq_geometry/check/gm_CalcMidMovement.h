// How far the middle of a curve moved between two versions of it, at the
// current model's tolerances.
#ifndef GM_CALC_MID_MOVEMENT_H
#define GM_CALC_MID_MOVEMENT_H

#include "nurbs/zb/zb_types.h"

// gr_CalcMidMovement with the current model's calculation tolerances: mode
// 0 between the middle points, 1 from the first curve's middle point to the
// second curve, 2 the other way. 0; the tolerance reader's code; 1
// "Invalid Flag"; 3 to 8.
int gm_CalcMidMovement(const NW_CURVE* pzBefore, const NW_CURVE* pzAfter, int iMode, double* pdMove);

#endif
