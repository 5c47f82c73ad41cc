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

// As gm_TrimSurface for a rectangle that may reach beyond the surface: the
// surface is first extended (ftExtSrf) at each side that the rectangle
// passes by more than eps, then trimmed. A periodic direction keeps its own
// range whatever is asked for it. *ppzOut is set to null first and receives
// a new surface only on success. 0; 1 null output (also null arguments); 11
// the ranges; 5, 6 the u, v open/closed flag; 21 the u-start extension, 22
// the copy; 25, 31, 35 the u-end, v-start, v-end extension; 41 the trim
// (also a rectangle shorter than eps).
int gm_TrimSurfaceExtended(const double adTol[3], const NF_SURFACE* pzSurface, double u0, double u1, double v0,
                           double v1, NF_SURFACE** ppzOut);

#endif
