// A point of a plane from its origin and two axes: origin + a axis1 + b axis2.
#ifndef GM_CALC_POINT_ON_PLANE_H
#define GM_CALC_POINT_ON_PLANE_H

void gm_CalcPointOnPlane(const double adOrigin[3], double a, const double adAxis1[3], double b,
                         const double adAxis2[3], double adPoint[3]);

#endif
