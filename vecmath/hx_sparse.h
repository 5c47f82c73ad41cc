// Sparse square matrices stored by rows, and an iterative solver with a
// diagonal preconditioner. For dimension n: index[0] = n + 1, value[0..n-1]
// the whole diagonal, value[n] the filler 999; row i's off-diagonal elements
// are the slots index[i] .. index[i + 1] - 1, each with its column in index[k]
// (ascending within a row) and its value in value[k]. The caller owns the
// record and releases it with hxSMtxFree. Codes as in hx_matrix.h; nothing is
// logged.
#ifndef HX_SPARSE_H
#define HX_SPARSE_H

#include <cstdint>

extern "C" {

typedef struct HX_SMTX {
    int32_t capacity;  // slots of both arrays
    int32_t* index;
    double* value;
} HX_SMTX;

#define HX_SMTX_FILLER 999.0

int hxSMtxAlloc(int32_t nCapacity, HX_SMTX* pzOut);
int hxSMtxFree(HX_SMTX* pzMatrix);
int hxSMtxExpand(int32_t nCapacity, HX_SMTX* pzMatrix);
int hxSMtxCopy(const HX_SMTX* pzSrc, HX_SMTX* pzOut);
// Rows are stored 0, 1, ..., n - 1 in that order; off-diagonal elements
// whose magnitude is not above the threshold are dropped.
int hxSMtxSet1Row(double dThreshold, int32_t n, int32_t iRow, const double* adRow, HX_SMTX* pzMatrix);
int hxSMtxGet1Row(const HX_SMTX* pzMatrix, int32_t iRow, double* adRow);
// -1 with value 0 for an element that is not stored.
int hxSMtxGetElem(const HX_SMTX* pzMatrix, int32_t i, int32_t j, double* pdValue);
// A new n x n row-major array from hxCalloc; the caller frees it.
int hxSMtxToArray(const HX_SMTX* pzMatrix, int32_t* pnDim, double** ppdArray);
int hxSMtxResize(int32_t nDim, HX_SMTX* pzMatrix);
int hxSMtxUnit(int32_t n, HX_SMTX* pzOut);
int hxSMtxTrn(const HX_SMTX* pzA, HX_SMTX* pzOut);
// A B^T.
int hxSMtxPrdTrn(double dThreshold, const HX_SMTX* pzA, const HX_SMTX* pzB, HX_SMTX* pzOut);
// alpha A + beta B.
int hxSMtxCombine(double dThreshold, double dAlpha, double dBeta, const HX_SMTX* pzA, const HX_SMTX* pzB,
                  HX_SMTX* pzOut);
// The output vectors must differ from the inputs.
int hxSMtxPrdVec(int32_t n, const HX_SMTX* pzA, const double* adX, double* adY);
int hxSMtxTrnPrdVec(int32_t n, const HX_SMTX* pzA, const double* adX, double* adY);
int hxSMtxDiagSolve(int32_t n, const HX_SMTX* pzA, const double* adB, double* adX);
// 0 converged, -1 and -2 breakdowns, -100 not converged in 100 iterations.
int hxLEqBCGSTAB(int32_t n, const HX_SMTX* pzA, const double* adB, double dTol, double* adX);

} // extern "C"

#endif
