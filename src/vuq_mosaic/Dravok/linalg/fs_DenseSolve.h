// Dense solvers of the fitting library, in place on caller-owned arrays.
// The general solver takes column-major matrices and right-hand-side blocks;
// the fixed-size solvers take row-major matrices. Magnitudes below 1e-100
// count as zero.
#ifndef FS_DENSE_SOLVE_H
#define FS_DENSE_SOLVE_H

#include <cstdint>

// Gaussian elimination with row equilibration and partial pivoting; the
// nRhs columns of adRhs become the solutions, the matrix is destroyed.
// 1 a zero row, 2 no usable pivot in a column, 3 the chosen pivot below the
// threshold, 4 n < 1 or nRhs < 0 (nothing touched); else 0.
int fs_SolveLinearSystem(int32_t n, double* adMatrix, int32_t nRhs, double* adRhs);
// Cramer's rule on a row-major 3 x 3 system; 1 (solution zero) when the
// determinant is below the threshold.
int fs_Solve3x3(const double adMatrix[9], const double adRhs[3], double adSol[3]);
double fs_Det3x3(const double adMatrix[9]);
// Row and column equilibration, partial pivoting; matrix and right-hand side
// are destroyed. 1 a zero row, 2 a zero column, 3 no usable pivot in some
// column, the last one included; else 0.
int fs_Solve6x6(double adMatrix[36], double adRhs[6], double adSol[6]);
int fs_Solve10x10(double adMatrix[100], double adRhs[10], double adSol[10]);
int fs_Solve15x15(double adMatrix[225], double adRhs[15], double adSol[15]);

double fs_DotProduct(int32_t n, const double* a, const double* b);
// 0 when the sum of squares is <= 1e-100.
double fs_VectorNorm(int32_t n, const double* a);
// 1 (a zeroed) when the sum of squares is below 1e-100; else 0.
int fs_NormalizeVector(int32_t n, double* a);

#endif
