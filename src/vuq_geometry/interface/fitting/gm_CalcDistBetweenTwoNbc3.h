// How far a curve A lies from a curve B: in minimum mode the smallest
// distance between them, in maximum mode the largest distance from a point
// of A to B (A's one-sided deviation from B). A is sampled over its knot
// spans (order samples per span, three times as many for a rational or
// undecided curve) and each sample projected onto B.
#ifndef GM_CALC_DIST_BETWEEN_TWO_NBC3_H
#define GM_CALC_DIST_BETWEEN_TWO_NBC3_H

#include "nurbs/zb/zb_types.h"

enum : int { GM_DIST_MINIMUM = 0, GM_DIST_MAXIMUM = 1 };

// adTol: point coincidence, underflow, fitting. With bEarlyStop and a
// positive limit the search ends once the answer is decided (maximum mode:
// a distance above the limit; minimum mode: one below it). Every output may
// be null and is written only on success: the distance, the parameter on A
// where it occurs, its foot parameter on B, and the smallest and largest
// foot parameter met on B. 0; 1 null arguments; 2 A's knots; 11 evaluating
// A; 12 projecting onto B.
int gm_CalcDistBetweenTwoNbc3(const double adTol[3], double dLimit, int bEarlyStop, NW_CURVE* pzCurveA,
                              NW_CURVE* pzCurveB, int iMode, double* pdDist, double* pdParamA, double* pdParamB,
                              double adRangeB[2]);

// No limit, no early stop.
int gm_CalcDistBetweenTwoNbc(const double adTol[3], NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int iMode, double* pdDist,
                             double* pdParamA, double* pdParamB, double adRangeB[2]);
// The limit without early stop.
int gm_CalcDistBetweenTwoNbc2(const double adTol[3], double dLimit, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int iMode,
                              double* pdDist, double* pdParamA, double* pdParamB, double adRangeB[2]);

#endif
