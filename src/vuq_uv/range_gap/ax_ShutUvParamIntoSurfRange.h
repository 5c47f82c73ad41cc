// A UV point brought into its surface's parameter range.
#ifndef AX_SHUT_UV_PARAM_INTO_SURF_RANGE_H
#define AX_SHUT_UV_PARAM_INTO_SURF_RANGE_H

#include "nurbs/zb/zb_types.h"

// Each coordinate of adUv is clamped into the range, except in a periodic
// direction, where a coordinate outside is moved by whole periods into it
// (the point on the surface stays the same). 0; 1 null surface, 2 null
// point ("null pointer"); 3 the range; 4, 5 the open/closed flag of u, v.
int ax_ShutUvParamIntoSurfRange(const NF_SURFACE* pzSurface, double adUv[2]);

#endif
