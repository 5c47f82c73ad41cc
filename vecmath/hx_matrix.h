// Dense row-major matrices of doubles, element (i, j) at i * c + j, and dense
// linear systems. Codes: 0 success, 1 null or bad size, 8 no memory,
// 9 singular, 10 and above per step. Nothing is logged.
#ifndef HX_MATRIX_H
#define HX_MATRIX_H

#include <cstdint>

extern "C" {

int hxMtxIni(int32_t nRow, int32_t nCol, double* adMatrix);
int hxMtxUnt(int32_t n, double* adMatrix);
int hxMtxCpy(int32_t nRow, int32_t nCol, const double* adSrc, double* adDst);
// Source r x c into destination c x r; the arrays must differ.
int hxMtxTrn(int32_t nRow, int32_t nCol, const double* adSrc, double* adDst);
int hxMtxScl(double dScale, int32_t nRow, int32_t nCol, const double* adSrc, double* adDst);
int hxMtxAdd(int32_t nRow, int32_t nCol, const double* adA, const double* adB, double* adOut);
int hxMtxSub(int32_t nRow, int32_t nCol, const double* adA, const double* adB, double* adOut);
// out (l x n) = A (l x m) B (m x n).
int hxMtxPrd(int32_t l, int32_t m, int32_t n, const double* adA, const double* adB, double* adR);
// Kind 0 largest absolute element, 1 sum of absolute elements, 2 Frobenius.
int hxMtxNorm(int32_t nRow, int32_t nCol, const double* adMatrix, int iKind, double* pdNorm);
int hxMtxToColMajor(int32_t nRow, int32_t nCol, double* adMatrix);
int hxMtxFromColMajor(int32_t nRow, int32_t nCol, double* adMatrix);

// In-place LU with scaled partial pivoting; rows stay where they are and
// aiOrder[k] names the stored row that plays row k.
int hxMtxLUD(double dTol, int32_t n, double* adA, int32_t* aiOrder, double* pdDet);
// The same factorisation with the rows moved into pivot order: row k of the
// result comes from row aiPerm[k]; *pdSign is -1 after an odd number of
// exchanges. A pivot below the tolerance gives 9 and leaves the matrix as it was.
int hxLuDcmp(double dTol, int32_t n, double* adA, int32_t* aiPerm, double* pdSign);
// Determinant through the LU factors; 0 for no matrix, n < 1, a pivot below
// the tolerance (floored at 1e-15) or no memory. The matrix is not changed.
double hxMtxDet(double dTol, int32_t n, const double* adA);
int hxMtxInv(double dTol, int32_t n, const double* adA, double* adInv);
int hxMtxInv2(double dTol, const double* adA, double* adInv);
int hxMtxInvN(double dTol, int32_t n, const double* adA, double* adInv);

// L U X = B for a factor in row order; B receives the forward result, then
// the solution, which also goes to X.
int hxLEqLUSubst(int32_t n, int32_t m, const double* adLU, double* adB, double* adX);
int hxLEqRefine(int32_t n, int32_t m, const double* adA, const double* adLU, const double* adB, double* adX);
// A X = B with the library's own LU and refinement; A and B unchanged.
int hxLEqGauss(int32_t n, int32_t m, const double* adA, const double* adB, double* adX);
// A X = B through LAPACK; X replaces B, A receives its factors.
int hxSolveLEqGauss(int32_t n, int32_t m, double* adA, double* adB);

} // extern "C"

#endif
