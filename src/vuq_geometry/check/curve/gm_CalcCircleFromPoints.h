// The algebraic least-squares circle through 2D points.
#ifndef GM_CALC_CIRCLE_FROM_POINTS_H
#define GM_CALC_CIRCLE_FROM_POINTS_H

// x^2 + y^2 + D x + E y + F = 0 fitted to n packed pairs; it minimises the
// sum of the squared residuals of that equation, not the geometric
// distances. adTol[1] bounds the pivots. Centre and radius are written
// only on success. 0; -1 collinear points (singular, not logged); 1 fewer
// than 3 points; 2 null output or points; 11 the inversion otherwise; 12
// the product.
int gm_CalcCircleFromPoints(const double adTol[3], int n, const double* adPoints, double adCentre[2],
                            double* pdRadius);

#endif
