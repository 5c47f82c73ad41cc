// A piece of a curve replaced by the cubic Hermite polynomial with the same
// end points and end derivatives, and the foot of a point on it.
#ifndef GR_MC_CALC_POLYNOMIAL_1SEG_H
#define GR_MC_CALC_POLYNOMIAL_1SEG_H

#include "nurbs/zb/zb_types.h"

// The segment X(s) = K3 s^3 + K2 s^2 + K1 s + K0, s in [0, 1].

// adTol: point coincidence, underflow, fitting. The piece of the curve over
// [a, b] (any range of the curve). 0; -1 the end points lie closer than the
// fitting tolerance (outputs untouched); 1 a null argument; 11, 12 the
// evaluation at a, at b failed.
int mcCalcPolynomial1Seg(const double adTol[3], NW_CURVE* pzCurve, double a, double b, double adK3[3],
                         double adK2[3], double adK1[3], double adK0[3]);

// Coefficients from X(0) = P0, X'(0) = D0, X(1) = P1, X'(1) = D1. 0.
int gr_mcMkPoSg(const double adP0[3], const double adD0[3], const double adP1[3], const double adD1[3],
                double adK3[3], double adK2[3], double adK1[3], double adK0[3]);

// X(s) and X'(s); either output may be null. 0.
int gr_mcEvPoSg(double s, const double adK3[3], const double adK2[3], const double adK1[3], const double adK0[3],
                double adX[3], double adDX[3]);

// The foot of Q: where the tangential component (Q - X(s)) . T(s) changes
// sign, found over eleven samples and refined by bisection. The outputs
// (each may be null) get s, X(s), X'(s) of the foot. 0 found; 1 no foot
// inside the segment; 2 a null input; 3 the bisection did not converge.
int gr_mcPrPtPo(const double adTol[3], const double adQ[3], const double adK3[3], const double adK2[3],
                const double adK1[3], const double adK0[3], double* pdS, double adFoot[3], double adDFoot[3]);

#endif
