// Clamped B-spline curve kernels of the domain extension: continuing a curve
// beyond its start by the polynomial of its first span, and reversing its
// parameterisation. Control points are (x, y, z) triples.
#ifndef FS_CURVE_EXTEND_H
#define FS_CURVE_EXTEND_H

#include <cstdint>

// Moves the first k knots to t[k-1] - x and the first k - 1 control points
// so that the curve is unchanged on its old domain. 0; 1 x not a positive
// finite length; 2 order below 2 or counts that do not fit (nKnot must be
// nCtrl + k); nothing is changed on a failure.
int fs_ExtendCurveStart(double x, int32_t iOrder, int32_t nKnot, double* adKnot, int32_t nCtrl, double* adCtrl);

// Reverses the control points, the weights (when nWeight > 0) and the knots,
// negating the knots: the new curve at u is the old one at -u. 0; 1 a
// negative count or a missing array.
int fs_ReverseCurve(int32_t nCtrl, double* adCtrl, int32_t nWeight, double* adWeight, int32_t nKnot, double* adKnot);

#endif
