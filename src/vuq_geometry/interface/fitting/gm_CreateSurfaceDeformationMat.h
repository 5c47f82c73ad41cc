// The thin-plate deformation matrix of a surface fitting that solves x, y
// and z in one system.
#ifndef GM_CREATE_SURFACE_DEFORMATION_MAT_H
#define GM_CREATE_SURFACE_DEFORMATION_MAT_H

#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_sparse.h"

// *pzOut (caller's, hxSMtxFree): 3N x 3N, row 3k + c holding the functional
// row F(k, .) in columns 3j + c. 0; 2 null output; 11 orders and counts; 12
// memory; 13 row memory; 20 functional; 42 setting a row; -99 interrupted.
int gm_CreateSurfaceDeformationMat(const double adTol[3], NF_SURFACE* pzSurface, HX_SMTX* pzOut);

#endif
