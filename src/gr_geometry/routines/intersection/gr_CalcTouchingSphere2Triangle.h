// The sphere through a point, centred on the ray from it along a direction,
// that just touches a triangle: its plane inside the triangle, else the
// nearest of its edges.
#ifndef GR_CALC_TOUCHING_SPHERE_2_TRIANGLE_H
#define GR_CALC_TOUCHING_SPHERE_2_TRIANGLE_H

// dTol: the zero length; dAngle (degrees): an edge within that angle of
// perpendicular to adDir is touched at the foot of adPoint. adDir need not
// be unit. Each out argument may be null. 0 with the radius, centre and
// touching point; 1 a null input or "0 normal vector" (logged); -1 no vertex
// in front of adPoint, or no sphere touches the plane; -2 a degenerate
// triangle; -3 no edge gives a sphere; 11 a line computation failed (logged).
int gr_CalcTouchingSphere2Triangle(double dTol, double dAngle, const double adPoint[3], const double adDir[3],
                                   const double adV0[3], const double adV1[3], const double adV2[3],
                                   double* pdRadius, double* adCentre, double* adTouch);

#endif
