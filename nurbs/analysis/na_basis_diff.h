// B-spline basis functions by the de Boor-Cox recursion, and the homogeneous
// point with its first and second partial derivatives of a surface from
// them: the evaluation for surfaces without a polynomial form.
#ifndef NA_BASIS_DIFF_H
#define NA_BASIS_DIFF_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adOut[0 .. n-1] = N(i, r)(t), the basis functions of order r (1 .. k) over
// the n + k knots; zero outside the span of t. A t at an inner knot belongs to
// the span starting there, the range end to the last span.
int nfDbrCox(int32_t k, int32_t n, const double* adKnot, double t, int32_t r, double* adOut);
// The same at t = knot(s + k - 1) + tt (knot(s + k) - knot(s + k - 1)) of span
// s (0 .. n - k), without a search; tt is clamped to [0, 1].
int nfDbrCoxIs(int32_t k, int32_t n, const double* adKnot, int32_t s, double tt, int32_t r, double* adOut);

// Homogeneous Q, Qu, Qv, Quu, Qvv, Quv (four numbers each) at (u, v). Every
// output is zeroed first and stays zero on failure.
int nfDBdiff(const NF_SURFACE* pzSrf, double u, double v, double adQ[4], double adQu[4], double adQv[4],
             double adQuu[4], double adQvv[4], double adQuv[4]);
// The same at local (uu, vv) in [0, 1] of knot span (iu, iv); derivatives
// with respect to the global parameters.
int nfDBdiffPatch(const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, double uu, double vv, double adQ[4],
                  double adQu[4], double adQv[4], double adQuu[4], double adQvv[4], double adQuv[4]);

} // extern "C"

#endif
