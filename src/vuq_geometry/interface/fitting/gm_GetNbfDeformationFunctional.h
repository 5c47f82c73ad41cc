// The thin-plate bending energy of a change of a NURBS surface as a
// quadratic form in its control points.
#ifndef GM_GET_NBF_DEFORMATION_FUNCTIONAL_H
#define GM_GET_NBF_DEFORMATION_FUNCTIONAL_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adF (caller's, N x N with N = nu nv): F(k1, k2) at k1 N + k2 such that
// dX^T F dX = the integral of S_uu^2 + 2 S_uv^2 + S_vv^2 over the parameter
// range, by trapezoidal sums of 1001 samples per direction. 0; 11 orders and
// counts; 12 memory; 21 u, 22 v derivatives.
int gm_GetNbfDeformationFunctional(const double adTol[3], NF_SURFACE* pzSurface, double* adF);

// Span index and the values, first and second derivatives of the nCount
// basis functions s - nCount + 1 .. s of direction iDir (0 u, 1 v) at t (the
// other parameter at the start of its range). nCount <= 0: the span only.
// 0; 25 span search; 27 clearing the cache; 29 the basis; 33 its
// derivatives; 43, 45, 47 reading a value, first or second derivative.
int st_CalcDeriv(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int32_t nCount, double t, int32_t* piSpan,
                 double* adValue, double* adD1, double* adD2);

#endif
