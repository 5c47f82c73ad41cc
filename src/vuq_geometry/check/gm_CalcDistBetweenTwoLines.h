// Line distances of the geometry layer: each form passes its arguments to
// the geometry routine of the same name (gr_) and returns its result.
// Parameters: a point is start + t vector (lines), or runs from 0 at the
// first end to 1 at the second (segments). Every out argument may be null.
#ifndef GM_CALC_DIST_BETWEEN_TWO_LINES_H
#define GM_CALC_DIST_BETWEEN_TWO_LINES_H

#include "nurbs/zb/zb_types.h"

// Two straight NURBS curves: curve parameters of the nearest points.
int gm_CalcDistBetweenTwoLines(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                               double* pdT1, double* pdT2, double* pdDistance);
// Segments (P1, P1 + d1) and (P2, P2 + d2) under the underflow tolerance.
int gm_CalcDistBetweenTwoLines2(const double adTol[3], const double adP1[3], const double adD1[3],
                                const double adP2[3], const double adD2[3], double* pdS, double* pdT,
                                double* pdDistance, double* adQ1, double* adQ2);
int gm_CalcDistBetweenTwoInfLines(double dTol, const double adP1[3], const double adD1[3], const double adP2[3],
                                  const double adD2[3], int* piParallel, double* pdT1, double* pdT2, double* adQ1,
                                  double* adQ2, double* pdDistance);
int gm_CalcDistBetweenTwoSegments(double dTol, const double adA1[3], const double adB1[3], const double adA2[3],
                                  const double adB2[3], double* pdS, double* pdT, double* adQ1, double* adQ2,
                                  double* pdDistance);
int gm_CalcDistInfLineToSegment(double dTol, const double adP[3], const double adD[3], const double adA[3],
                                const double adB[3], double* pdLineParam, double* pdSegParam, double* adQ1,
                                double* adQ2, double* pdDistance);

#endif
