// Whether a NURBS surface, or a parameter rectangle of it, is narrower than
// a size limit in u and in v: its two opposite side curves lie within the
// limit of each other and every iso-curve crossing between them is short
// (or, in mode 1, runs along one of the sides).
#ifndef GM_IS_SMALL_SURFACE_H
#define GM_IS_SMALL_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow (boundary and knot tolerance),
// fitting (projection tolerance). *piU / *piV 1 small, 0 not. A width is
// written only when the iso-curve test of its direction runs. Boundary
// curves the surface lacks are built on it. 0; 11 the range cannot be
// read; 12 the test failed.
int gm_IsSmallSurface(const double adTol[3], double dSize, NF_SURFACE* pzSurface, int* piU, int* piV,
                      double* pdUWidth = nullptr, double* pdVWidth = nullptr);

// adRect: ua, ub, va, vb inside the surface's range. Side curves and
// crossing iso-curves are cut to the rectangle. iMode 1 lets a long
// iso-curve count as short when it runs along a side. 0; 1 a null pointer
// or the range unreadable; 11 a side curve or a rectangle outside the
// surface or empty; 12, 13 u side distance; 14 u iso-curves; 21, 22 v side
// distance; 23 v iso-curves.
int gm_IsSmallSurface2(const double adTol[3], double dSize, NF_SURFACE* pzSurface, const double adRect[4], int iMode,
                       int* piU, int* piV, double* pdUWidth, double* pdVWidth);

// Whether curve E lies within dSize of curve A or of curve B; a curve with
// its degenerate flag set counts as the point at its start. *pbClose 1 when
// close to either; *pdDist (may be null) the smaller of the two distances
// (largest distance of E from the other curve, or point distances). 0;
// 21, 22 the test against A or B failed; 31 no distance came out.
int gm_CalcSmallerDistanceFromNbcTo2Nbc(const double adTol[3], double dSize, int bDegE, NW_CURVE* pzE, int bDegA,
                                        NW_CURVE* pzA, int bDegB, NW_CURVE* pzB, int* pbClose, double* pdDist);

#endif
