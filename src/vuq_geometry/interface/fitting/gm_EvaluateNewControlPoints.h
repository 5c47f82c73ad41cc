// The regularised least-squares step of a surface fitting: control points X
// that minimise |S X - B|^2 + lambda |X - X0|^2, each coordinate alone.
#ifndef GM_EVALUATE_NEW_CONTROL_POINTS_H
#define GM_EVALUATE_NEW_CONTROL_POINTS_H

#include "vecmath/hx_sparse.h"

#include <cstdint>

// Sample matrix pzS of dimension M >= N; adB and adX0 hold nDim columns of
// M rows; adX receives N points of nDim doubles. Up to 2500 control points
// the normal equations are solved densely (LAPACK), above that by BiCGSTAB
// per coordinate (tolerance 1e-7). n is not used. 0; 1 null input; 11
// transpose; 12 product; 13 identity; 14 sum; 21 to 24 memory; 31 resize;
// 51 dense copy; 60 memory; 61 transpose; 53 copy; 54 Gauss solve; -100 the
// iterative solve did not converge; -99 interrupted.
int gm_EvaluateNewControlPoints(double dTension, int32_t n, int32_t N, int32_t M, int32_t nDim, const HX_SMTX* pzS,
                                const double* adB, const double* adX0, double* adX);

#endif
