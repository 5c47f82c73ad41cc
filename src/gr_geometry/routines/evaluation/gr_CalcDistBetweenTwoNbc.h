// Distance between two curves: the smallest distance (mode 0), or the
// largest distance from a point of curve A to curve B (mode 1).
#ifndef GR_CALC_DIST_BETWEEN_TWO_NBC_H
#define GR_CALC_DIST_BETWEEN_TWO_NBC_H

#include "nurbs/zb/zb_types.h"

// Samples A on its knot spans, projects each sample onto B (globally again
// where a local foot lies beyond the fitting tolerance), then refines
// between the neighbours of the best sample. dLimit > 0 sharpens the
// search; with bEarly the search stops once the answer is known to be below
// (mode 0) or above (mode 1) it. Curves shorter than the point tolerance
// are answered by their start point. Outputs (each optional, written only
// on success): the distance, its parameter on A, the foot parameter on B
// and the interval of B's parameters met. 0; 1, 2 the length test of A, B;
// 3 to 6 terminals or range of a short A, B; 9 a mode other than 0 and 1;
// 11 the sampling search; 12 the refinement; 21 the projection of a short
// curve's point.
int gr_CalcDistBetweenTwoNbc3(const double adTol[3], double dLimit, int bEarly, NW_CURVE* pzA, NW_CURVE* pzB,
                              int iMode, double* pdDist, double* pdTA, double* pdTB, double adBRange[2]);
// No limit, no early stop.
int gr_CalcDistBetweenTwoNbc(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, int iMode, double* pdDist,
                             double* pdTA, double* pdTB, double adBRange[2]);
// The limit without early stop.
int gr_CalcDistBetweenTwoNbc2(const double adTol[3], double dLimit, NW_CURVE* pzA, NW_CURVE* pzB, int iMode,
                              double* pdDist, double* pdTA, double* pdTB, double adBRange[2]);

#endif
