// Whether one curve lies on another.
#ifndef GM_CHECK_ON_NBS_H
#define GM_CHECK_ON_NBS_H

#include "nurbs/zb/zb_types.h"

// *pbOn 1 when every sample of pzC1 (its knots and points between them)
// lies closer than d to pzC2. 0; 1 a null argument; 2 an evaluation or
// projection failed.
int gm_CheckOnNbs(const double adTol[3], double d, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbOn);

#endif
