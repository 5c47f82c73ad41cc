// Accessors of the evaluation caches of curves and surfaces: presence,
// preparation and release of the polynomial form, reading its coefficients,
// and reading or clearing the de Boor cache. Codes as listed per function;
// -1 (nothing pushed) where a record has no polynomial form to read.
#ifndef AC_POLYNOMIAL_H
#define AC_POLYNOMIAL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

int ac_CheckNbfPolynomial(const NF_SURFACE* pzSrf, int* piHas);
int ac_CheckNbcPolynomial(const NW_CURVE* pzCrv, int* piHas);

// A curve carries its form up to order 20; a surface up to order 15 in each
// direction while the coefficient growth of both orders stays within 1e9.
int ac_PrepareNbfPolynomial(NF_SURFACE* pzSrf);
int ac_PrepareNbcPolynomial(NW_CURVE* pzCrv);

int ac_FreeNbfPol(NF_SURFACE* pzSrf);
int ac_FreeNbcPol(NW_CURVE* pzCrv);

int ac_GetNbcPolInt(const NW_CURVE* pzCrv, int* pnSeg, int* piDeg, int* piRat);
// Segment iSeg's range and its deg + 1 coefficient quadruples, stored order.
int ac_GetNbcPolDbl(const NW_CURVE* pzCrv, int iSeg, double* pdBgn, double* pdEnd, double adCoef[][4]);
int ac_GetNbfPolInt(const NF_SURFACE* pzSrf, int* pnUSeg, int* pnVSeg, int* piUDeg, int* piVDeg, int* piURat,
                    int* piVRat);
// Output entry (i, j) at i + j*(udeg + 1) multiplies s^i t^j: both power
// orders reversed against the stored matrix.
int ac_GetNbfPolDbl(const NF_SURFACE* pzSrf, int iu, int iv, double* pdUBgn, double* pdUEnd, double* pdVBgn,
                    double* pdVEnd, double adCoef[][4]);

int ac_GetNbfDeBoorPtr(const NF_SURFACE* pzSrf, NF_DEBOOR** ppzArea);
// uv 0: ubxfunc[col + row*uord]; uv 1: vbxfunc[col + row*vord].
int ac_GetNbfDeBoorFunc(const NF_DEBOOR* pzArea, int uv, int row, int col, double* pdOut);
int ac_GetNbfDeBoorDFunc(const NF_DEBOOR* pzArea, int uv, int row, int col, double* pdOut);
// pt / qt entry col + row*vord.
int ac_GetNbfDeBoorDeriv3(const NF_DEBOOR* pzArea, int row, int col, double adOut[3]);
int ac_GetNbfDeBoorDeriv4(const NF_DEBOOR* pzArea, int row, int col, double adOut[4]);
int ac_ClearNbfDeBoor(NF_SURFACE* pzSrf);
// Point pt[index] of the curve's de Boor cache.
int ac_GetNbcCodOrd(const NW_CURVE* pzCrv, int index, double adOut[3]);

} // extern "C"

#endif
