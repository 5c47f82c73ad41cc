// Sample matrices of a surface fitting: row r holds the values of the
// tensor-product basis functions of the surface at the r-th (u, v).
#ifndef GM_CREATE_SURFACE_SAMPLE_MAT2_H
#define GM_CREATE_SURFACE_SAMPLE_MAT2_H

#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_sparse.h"

#include <cstdint>

// One row per pair: column i nv + j holds Bu(i) Bv(j); the matrix is square
// of dimension M = max(n, N), N = nu nv (*pnCpnt), rows n .. M - 1 zero.
// *pzOut is the caller's (hxSMtxFree). The surface's de Boor cache is
// attached when missing. 0; 1 null parameters or N output; 2 null matrix
// output; 11 orders and counts; 12 matrix, 13 to 15 row memory; 21 basis
// cache; 31 span search; 32 clearing the cache; 33 the basis; 41 a basis
// value; 42, 43 setting a row; -99 interrupted.
int st_CreateSurfaceSampleMat(const double adTol[3], NF_SURFACE* pzSurface, int32_t n, const double* adUv,
                              int32_t* pnCpnt, HX_SMTX* pzOut);

// As st_CreateSurfaceSampleMat with every entry repeated for x, y and z:
// row 3r + c holds Bu(i) Bv(j) in column 3 (i nv + j) + c; M = 3 max(n, N).
// Codes the same, but 41 a u basis value, 42 a v basis value or a row, 43 a
// zero row.
int gm_CreateSurfaceSampleMat2(const double adTol[3], NF_SURFACE* pzSurface, int32_t n, const double* adUv,
                               int32_t* pnCpnt, HX_SMTX* pzOut);

#endif
