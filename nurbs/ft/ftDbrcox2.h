// Numeric kernels of the least-squares curve fit: B-spline basis values by
// the de Boor-Cox recursion and a dense solver without row exchanges (the
// fit's normal matrices are symmetric positive definite).
// All return 0 or a positive code after one error-stack entry.
#ifndef FT_DBRCOX2_H
#define FT_DBRCOX2_H

#include <cstdint>

extern "C" {

// Basis functions of order r (1 <= r <= k) at t for a curve of order k with n
// control points: adNf gets n values, zero outside the r that can be non-zero
// at t; *piFirst (may be null) the index of the first of those.
int ftDbrcox2(int32_t k, int32_t n, const double* adKnot, double t, int32_t r, double* adNf, int32_t* piFirst);
int ftDbrcoxNf(int32_t k, int32_t n, const double* adKnot, double t, int32_t r, double* adNf);

// Solves A x = b (n x n, row-major) by elimination without pivoting; A and b
// are left unchanged and x is written only on success.
int ftSimultNoPivot(int32_t n, const double* adA, const double* adB, double* adX);

} // extern "C"

#endif
