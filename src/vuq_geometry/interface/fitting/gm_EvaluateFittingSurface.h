// One deformation of a surface fitting: the control points move so that
// the surface meets target points at given (u, v); orders and knots stay and
// the result is non-rational.
#ifndef GM_EVALUATE_FITTING_SURFACE_H
#define GM_EVALUATE_FITTING_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Minimises |S X - targets|^2 + lambda |X - X0|^2, X0 the current control
// points (Cartesian), each coordinate alone. adUv n (u, v) pairs, adTarget
// n points. *ppzOut (nfFreNbf) on success. 0; 1 sample matrix; 2, 3, 5, 6
// memory; 4 reading control points; 7 solve; 8 building the surface; -99
// interrupted.
int gm_EvaluateFittingSurface(const double adTol[3], double dTension, NF_SURFACE* pzSurface, int32_t n,
                              const double* adUv, const double* adTarget, NF_SURFACE** ppzOut);

// Minimises |S X - targets|^2 + (X - X0)^T (alpha I + beta D) (X - X0), D the
// thin-plate energy of the change, x, y, z in one system. 0; -100 "Too many
// constraints" (3n > 2500) or "Too many control points" (3N > 2500); 1 sample
// matrix; 11 deformation matrix; 2, 3, 5, 6 memory; 4 reading control
// points; 7 solve; 8 building the surface; -99 interrupted.
int gm_EvaluateFittingSurface2(const double adTol[3], double dAlpha, double dBeta, NF_SURFACE* pzSurface, int32_t n,
                               const double* adUv, const double* adTarget, NF_SURFACE** ppzOut);

#endif
