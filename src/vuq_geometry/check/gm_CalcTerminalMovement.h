// How far the ends of a curve moved between two versions of it, at the
// current model's tolerance.
#ifndef GM_CALC_TERMINAL_MOVEMENT_H
#define GM_CALC_TERMINAL_MOVEMENT_H

#include "nurbs/zb/zb_types.h"

// gr_CalcTerminalMovement with model tolerance 1 as the weight tolerance:
// the distances between the first and between the last control points.
// Each out may be null. 0; the tolerance reader's code; 11 to 16.
int gm_CalcTerminalMovement(const NW_CURVE* pzBefore, const NW_CURVE* pzAfter, double* pdStart, double* pdEnd);

#endif
