// The signed distance of a point from a plane through a point along a
// normal (taken as unit length after scaling); 0 without a normal or with
// a zero one.
#ifndef ST_CALC_DIST_2_PLANE_H
#define ST_CALC_DIST_2_PLANE_H

double st_CalcDist2Plane(const double adPoint[3], const double adPlanePoint[3], const double* adNormal);

#endif
