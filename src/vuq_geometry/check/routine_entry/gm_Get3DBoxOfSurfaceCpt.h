// The min-max box of a surface's control points.
#ifndef GM_GET_3D_BOX_OF_SURFACE_CPT_H
#define GM_GET_3D_BOX_OF_SURFACE_CPT_H

#include "nurbs/zb/zb_types.h"

// adBox: minimum corner then maximum corner, widened by dMargin on every
// side; dEps bounds the weights of a rational surface away from zero.
int gm_Get3DBoxOfSurfaceCpt(double dEps, double dMargin, const NF_SURFACE* pzSurface, double adBox[6]);

#endif
