// Compressed-row symmetric matrices of the fitting library and their
// preconditioned conjugate gradient solve, with an incomplete LDL^T factor
// on the matrix's own pattern as preconditioner.
#ifndef FS_SPARSE_MATRIX_H
#define FS_SPARSE_MATRIX_H

#include <cstdint>

constexpr int32_t FS_SPARSE_ROWS = 1; // the only storage kind

struct FsSparseMatrix {
    int32_t storageKind = 0;
    int32_t dim = 0;
    int32_t* rowCounts = nullptr;
    int32_t* rowStarts = nullptr;
    int32_t* colIndices = nullptr; // ascending within a row
    double* entryValues = nullptr;
};

// Triplets to compressed rows; repeated (row, column) pairs are summed.
// 1 a row index outside 0 .. n - 1, 2 a column index outside it (both before
// anything is allocated), 3 n < 1 or nnz < 0; else 0.
int fs_BuildSparseMatrix(int32_t iKind, int32_t nnz, const int32_t* piRows, const int32_t* piCols,
                         const double* adValues, int32_t n, FsSparseMatrix* pzMatrix);
int fs_FreeSparseMatrix(FsSparseMatrix* pzMatrix);
// The stored value of (i, j) with found 1, or 0.0 with found 0.
double fs_GetSparseElement(const FsSparseMatrix* pzMatrix, int32_t i, int32_t j, int32_t* pbFound);
// y = A x, adWork holding n doubles. 0.
int fs_MultiplySparseMatrix(int32_t n, const FsSparseMatrix* pzMatrix, const double* x, double* adWork, double* y);
// No fill-in beyond the matrix pattern; pivots below 1e-15 become 1e-15.
// 1 no entry (0, 0), 2 no diagonal entry in a row, 3 a matrix row shorter
// than its factor row, 4 the pattern is not symmetric (a mirrored entry has
// no room in its row); else 0. The factor is freed on failure.
int fs_FactorIncompleteLDLT(const FsSparseMatrix* pzMatrix, FsSparseMatrix* pzFactor, int32_t* pnLower,
                            double* adInvPivot);
// z = (L D L^T)^-1 r with y the intermediate. 1 pivot (0, 0) missing or
// below 1e-100, 2 a later one; else 0.
int fs_ApplyPreconditioner(const FsSparseMatrix* pzFactor, const int32_t* pnLower, const double* adInvPivot,
                           const double* r, double* y, double* adWork, double* z);
// Keeps the iterate of least residual when the iteration does not converge.
// 1 the kind is not compressed rows, 2 n differs from the matrix size, else
// the factorisation's code; 0.
int fs_SolvePCG(int32_t n, const FsSparseMatrix* pzMatrix, const double* b, int32_t nMaxIter, double dTol, double* x,
                int32_t* pbConverged, int32_t* pnIter, double* pdLastResidual, double* pdBestRatio);
// Ascending keys, the companion values permuted alike.
void fs_HeapSortInts(int32_t nCount, int32_t* piKeys, int32_t* piValues);

#endif
