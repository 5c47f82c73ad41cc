// The Euclidean distance of two points.
#ifndef GM_CALC_POINT_DISTANCE_H
#define GM_CALC_POINT_DISTANCE_H

// 0 when either pointer is null.
double gm_CalcPointDistance(const double adA[3], const double adB[3]);

#endif
