// Whether one curve lies on another.
#ifndef GM_CHECK_ON_NBS_H
#define GM_CHECK_ON_NBS_H

#include "nurbs/zb/zb_types.h"

// *pbOn 1 when every sample of pzC1 (its knots and points between them)
// lies closer than d to pzC2. 0; 1 a null argument; 2 an evaluation or
// projection failed.
int gm_CheckOnNbs(const double adTol[3], double d, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbOn);

// The same-curve test of the geometry routines (gr_CheckOnNbs2 to 4, whose
// codes they return): *pbOn 1 when A lies within dTol of B, with the
// B-parameters of A's ends, the largest distance, and restricted to a range
// of A (adARange: start, end) with the B-range met and where A leaves B.
// Every output but pbOn may be null.
int gm_CheckOnNbs2(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int* pbOn, double* pdBStart,
                   double* pdBEnd);
int gm_CheckOnNbs3(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int* pbOn, double* pdBStart,
                   double* pdBEnd, double* pdMaxDist);
int gm_CheckOnNbs4(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const double* adARange,
                   int* pbOn, double* pdBStart, double* pdBEnd, double* pdMaxDist, double* adBRange,
                   double* pdLeave);

#endif
