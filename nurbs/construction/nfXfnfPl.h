// Polynomial (power-basis) form of a surface made from its knots and
// control points, and the matrix steps of the conversion.
#ifndef NF_XFNF_PL_H
#define NF_XFNF_PL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// One patch per pair of non-zero u and v spans (patch (i, j) at i + j *
// useg), coefficients highest powers first: row r, column c at c + r *
// (vdeg + 1) is the factor of s^(udeg - r) t^(vdeg - c). *ppzPoly is cleared
// first and set on success; the caller frees it (nfFreSfP). Marks the
// surface changed. 1 no surface; 2 an order above 25; 3 to 13 work areas;
// 14 allocation; 31, 32 u or v knots decrease; 33 a non-zero span outside
// the parameter range (the net would be read outside).
int nfXfnfPl(NF_SURFACE* pzSurface, NF_POLYSURFACE** ppzPoly);

// 0 when the surface has its polynomial form; 1 no surface; 11 none.
int nfSetCrvt(const NF_SURFACE* pzSurface);

// adOut (nCol x nRow) = the transpose of adIn (nRow x nCol), both row by
// row; the swapped sizes go to the outputs.
void st_TransposeMtx(int32_t nRow, int32_t nCol, const double* adIn, int32_t* pnRowOut, int32_t* pnColOut,
                     double* adOut);

// A (l x m) times the transpose of B (n x m), entries four-component and
// multiplied component by component, all row by row. iTransposed 1 writes
// entry (i, j) at j * l + i, 0 at i * n + j. 0.
int st_MtxPrd4(int32_t l, int32_t m, int32_t n, int iTransposed, const double* adA, const double* adB,
               double* adOut);

} // extern "C"

#endif
