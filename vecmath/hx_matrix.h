// Dense row-major matrices of doubles.
#ifndef HX_MATRIX_H
#define HX_MATRIX_H

#include <cstdint>

extern "C" {

int hxMtxCpy(int32_t nRow, int32_t nCol, const double* adSrc, double* adDst);
int hxMtxPrd(int32_t l, int32_t m, int32_t n, const double* adA, const double* adB, double* adR);
int hxMtxUnt(int32_t n, double* adMatrix);

} // extern "C"

#endif
