// The kernel's entry to the touching sphere of a point and a triangle.
#ifndef GM_CALC_TOUCHING_SPHERE_2_TRIANGLE_H
#define GM_CALC_TOUCHING_SPHERE_2_TRIANGLE_H

// As gr_CalcTouchingSphere2Triangle: same arguments, same result.
int gm_CalcTouchingSphere2Triangle(double dTol, double dAngle, const double adPoint[3], const double adDir[3],
                                   const double adV0[3], const double adV1[3], const double adV2[3],
                                   double* pdRadius, double* adCentre, double* adTouch);

#endif
