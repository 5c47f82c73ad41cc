// Cutting a NURBS surface down to a parameter rectangle inside its range:
// the surface is broken at each side of the rectangle that differs from the
// surface's own range, and the piece inside is handed out. The input is not
// changed.
#ifndef GM_TRIM_SURFACE_H
#define GM_TRIM_SURFACE_H

#include "nurbs/zb/zb_types.h"

enum : int {
    GM_TRIM_U_TOO_SHORT = -1,
    GM_TRIM_V_TOO_SHORT = -2,
};

// adTol: point coincidence, underflow (eps), fitting. *ppzOut receives a
// new surface (nfFreNbf) only on success. 0; -1 / -2 when u1 - u0 / v1 - v0
// is below eps (not logged, nothing handed out); 1 the ranges (also null
// arguments); 11, 12 the first copy; 13 the break at u0; 21, 22 / 31, 32 /
// 41, 42 the copy or the break at u1 / v0 / v1.
int gm_TrimSurface(const double adTol[3], const NF_SURFACE* pzSurface, double u0, double u1, double v0, double v1,
                   NF_SURFACE** ppzOut);

#endif
