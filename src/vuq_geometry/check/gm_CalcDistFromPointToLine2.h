// Distance of a point from a segment, with the foot point and its parameter.
#ifndef GM_CALC_DIST_FROM_POINT_TO_LINE2_H
#define GM_CALC_DIST_FROM_POINT_TO_LINE2_H

// The parameter along A -> B of the foot (0 to 1), its position flag (0 on
// the segment; 1 before A or a segment shorter than dTol, foot at A; 2
// beyond B, foot at B) and the distance. Every output may be null. 1 for a
// null point.
int gm_CalcDistFromPointToLine2(double dTol, const double adA[3], const double adB[3], const double adP[3],
                                double* pdParam, double adFoot[3], int* piFlag, double* pdDist);

#endif
