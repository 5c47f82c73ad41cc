// Shortest distances between infinite lines, segments and straight NURBS
// curves, with the parameters and points where they are reached.
// Parameters: a point is start + t vector (lines), or runs from 0 at the
// first end to 1 at the second (segments). Every out argument may be null.
#ifndef GR_CALC_DIST_BETWEEN_TWO_LINES_H
#define GR_CALC_DIST_BETWEEN_TWO_LINES_H

#include "nurbs/zb/zb_types.h"

// dTol: the zero length. 0; 1 "adVec0 is too small", 2 "adVec1 is too
// small"; 10 the vector library failed. *piParallel 1 for parallel lines
// (then t0 is 0 and t1 the foot of P0 on line 1).
int gr_CalcDistBetweenTwoInfLines(double dTol, const double adP0[3], const double adVec0[3], const double adP1[3],
                                  const double adVec1[3], int* piParallel, double* pdT0, double* pdT1,
                                  double* adQ0, double* adQ1, double* pdDistance);
// 0; 10 the vector library failed.
int gr_CalcDistBetweenTwoSegments(double dTol, const double adA0[3], const double adA1[3], const double adB0[3],
                                  const double adB1[3], double* pdS, double* pdT, double* adQA, double* adQB,
                                  double* pdDistance);
// The segments (A0, A0 + vector A) and (B0, B0 + vector B) under the
// underflow value of adTol (point coincidence, underflow, fitting).
int gr_CalcDistBetweenTwoLines2(const double adTol[3], const double adA0[3], const double adVecA[3],
                                const double adB0[3], const double adVecB[3], double* pdS, double* pdT,
                                double* pdDistance, double* adQA, double* adQB);
// 0; 1 "adVec0 is too small"; 10 the vector library failed.
int gr_CalcDistInfLineToSegment(double dTol, const double adP[3], const double adVec[3], const double adA0[3],
                                const double adA1[3], double* pdLineParam, double* pdSegParam, double* adQLine,
                                double* adQSeg, double* pdDistance);
// Two straight NURBS curves: the curve parameters of the nearest points and
// their distance. 0; 1 null curve; 11, 12 end points of curve 1, 2; 13 the
// segment distance; 21, 23 projection onto curve 1, 2; 22, 24 "sample point
// on the line is not on the curve" (a curve that is not straight).
int gr_CalcDistBetweenTwoLines(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                               double* pdT1, double* pdT2, double* pdDistance);

// A point against a curve carrying the line form: the parameter clamped to
// [tbgn, tend], *piPos 0 inside, 1 before the start, 2 after the end. 0; 1
// "NULL pointer" (point, an output, a curve without the line form); 11 nwGetLin.
int gr_CalcDistFromPointToLine(const double adTol[3], const NW_CURVE* pzLine, const double adPoint[3], double* pdT,
                               double adFoot[3], int* piPos, double* pdDistance);
// A point against the segment P0-P1, the parameter normalised to 0..1; a
// segment shorter than dTol counts as its start. Every output optional; 0.
int gr_CalcDistFromPointToLine2(double dTol, const double adP0[3], const double adP1[3], const double adPoint[3],
                                double* pdT, double adFoot[3], int* piPos, double* pdDistance);

#endif
