// Whether a NURBS surface is a surface of revolution, and of which kind:
// iso curves at evenly spaced parameters, one per control-point row, must be
// circles about a common axis in one direction; the curves of the other
// direction tell a cylinder, cone, sphere, torus or general revolution.
#ifndef NA_NF_AP_NF_RV_H
#define NA_NF_AP_NF_RV_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// dTol is the recognition length of the iso curves and of every geometric
// comparison. bUniform nonzero also demands that all circles sweep the same
// arc from the same start, and is the sweep flag of the record calculation.
// *pbYes 1 and *piType the surface form code (2 cylinder, 3 cone, 4 sphere,
// 5 torus, 6 general) of a revolution; else 0 and -1. When *ppForm or
// *piNrmDir is asked for, the form record is calculated (a failing specific
// calculation falls back to the general one) and handed to the caller;
// *piRotDir (optional) gets 0 when the curves of constant v are the circles,
// 1 for those of constant u. 0 also for "not a revolution"; 1 null flag; 2
// null type; 3 null surface; 4 the iso-curve tables; 5 the axis test; 6 the
// kind; 7 the record. Entries go under "nfApNfRv".
int nfApNfRv2(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int bUniform, int* pbYes, int* piType,
              void** ppForm, int* piRotDir, int* piNrmDir);
// nfApNfRv2 with bUniform 1.
int nfApNfRv(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int* pbYes, int* piType, void** ppForm,
             int* piRotDir, int* piNrmDir);

// The record of a surface of revolution of the given kind (2 to 6) turning in
// iRotDir. 0; the kind when its calculation failed; -1 when the torus
// calculation found no torus; 7 an unknown kind; 1 null output.
int ap_CalcRevData(const double adPair[2], int iType, int iRotDir, NF_SURFACE* pzSrf, int bSweep, void** ppForm,
                   int* piNrmDir);

} // extern "C"

#endif
