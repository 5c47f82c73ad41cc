// Whether a surface closes on itself in u and in v: the points on its two
// opposite boundaries coincide at sample parameters of every knot span.
#ifndef NF_CK_CYCL_H
#define NF_CK_CYCL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// 0 and the flags (each optional) 1 closed, 0 open; 1 "illegal inputs
// ( surfp )"; 2, 3 (u test) and 8, 9 (v test) "err in nfGtPtVc()".
int nfCkCycl(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* pbU, int* pbV);

// *pbApart 1 when the points are farther apart than pnttol (or one is
// missing); always 0.
int apDstChk(const ZB_TOL* pzTol, const double adA[3], const double adB[3], int* pbApart);

} // extern "C"

#endif
