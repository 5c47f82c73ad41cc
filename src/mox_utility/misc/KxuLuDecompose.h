// Dense n x n LU decomposition and inversion of row-major doubles.
#ifndef KXU_LU_DECOMPOSE_H
#define KXU_LU_DECOMPOSE_H

#include <cstdint>

// Scaled partial pivoting; adA is overwritten by its L (unit lower, below the
// diagonal) and U factors, rows addressed through aiPermutation (n entries).
// Returns 0 on success, 1 when singular at dTolerance (or n is negative or
// above 32767), 2 when the work array cannot be allocated.
int LuDecompose(double dTolerance, int32_t n, double* adA, int32_t* aiPermutation, double* pdDeterminant);

// adDestination := inverse(adSource); the two may be the same array.
// Returns 0 on success, 1 when memory runs out, 2 when singular.
int InvertMatrix(double dTolerance, int32_t n, const double* adSource, double* adDestination);

#endif
