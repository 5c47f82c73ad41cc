// The algebraic least-squares sphere through 3D points.
#ifndef GM_CALC_SPHERE_FROM_POINTS_H
#define GM_CALC_SPHERE_FROM_POINTS_H

// x^2 + y^2 + z^2 + D x + E y + F z + G = 0 fitted to n packed triples;
// adTol[1] bounds the pivots of the normal matrix. Centre and radius are
// written only on success. 0; 1 fewer than 4 points; 2 null output or
// points; 11 singular normal matrix (coplanar points); 12 the product; 13
// "square of radius is negative".
int gm_CalcSphereFromPoints(const double adTol[3], int n, const double* adPoints, double adCentre[3],
                            double* pdRadius);

#endif
