// Eigenpairs of small real matrices with real eigenvalues (column-major,
// element (r, c) at r + c * n), and the principal axes of 2D points.
#ifndef FS_EIGEN_GENERAL_H
#define FS_EIGEN_GENERAL_H

#include <cstdint>

// Householder reduction to upper Hessenberg form, in place; n <= 2 is left
// as it is. Always 0.
int fs_ReduceToHessenberg(int32_t n, double* adMatrix);

// Estimates from 2 n^2 unshifted QR sweeps of the Hessenberg form, vectors by
// inverse iteration on the given matrix; pairs by ascending absolute
// eigenvalue, vector i at adVectors + i * n (unit, sign free). A shift that
// is an exact eigenvalue makes the shifted matrix singular; it is then moved
// slightly and the solve retried, the estimate being reported unchanged.
// *pnFound = min(nWanted, n) (0 for nWanted < 1). 1 n < 1 or a missing
// array (nothing found); else 0. Work arrays come from srfitAlloc.
int fs_CalcEigenPairs(int32_t n, const double* adMatrix, int32_t nWanted, int32_t* pnFound, double* adValues,
                      double* adVectors);

// Ascending heap sort of the keys, the companion integers permuted alike.
void fs_HeapSortDoubles(int32_t nCount, double* adKeys, int32_t* anCompanion);

// Centroid and the scatter's axes, the larger spread first and the pair
// counter-clockwise; with no points the origin and the unit axes.
void fs_CalcPrincipalAxes2D(int32_t n, const double* adPoints, double adCentroid[2], double adAxes[4]);

#endif
