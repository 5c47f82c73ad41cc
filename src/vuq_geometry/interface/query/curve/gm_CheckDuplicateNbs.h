// Whether two NURBS curves coincide within a tolerance: each lies within it
// of the other everywhere sampled.
#ifndef GM_CHECK_DUPLICATE_NBS_H
#define GM_CHECK_DUPLICATE_NBS_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. *pbDuplicate 1 or 0. 0; 1
// null arguments; 2 the distance could not be measured.
int gm_CheckDuplicateNbs(const double adTol[3], double dTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int* pbDuplicate);

// A lies on B and B lies on A (gr_CheckDuplicateNbs2, whose codes it returns).
int gm_CheckDuplicateNbs2(const double adTol[3], double dTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB,
                          int* pbDuplicate);

#endif
