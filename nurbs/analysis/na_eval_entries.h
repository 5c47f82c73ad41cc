// Thin entries: curve evaluation after building the polynomial form and the
// analytic recognition of a surface with every kind tried.
#ifndef NA_EVAL_ENTRIES_H
#define NA_EVAL_ENTRIES_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// nwGtPtVc (reqflg 0 to 2) after building the curve's polynomial form (a
// failure there only leaves the curve without it); each output optional.
int nwCvPVc2(const ZB_TOL* pzTol, int reqflg, double t, NW_CURVE* pzCrv, double adPnt[3], double adD1[3],
             double adD2[3]);

// nfApNfAn3 trying plane, revolution and tabulated cylinder; nfApNfAn with a
// uniform sweep.
int nfApNfAn2(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int bUniform, int* piType, void** ppForm,
              int* piDir, int* piNrmDir);
int nfApNfAn(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int* piType, void** ppForm, int* piDir,
             int* piNrmDir);

} // extern "C"

#endif
