// Control-point counts of a surface's Bezier form.
#ifndef GM_GET_NUM_CPT_OF_BEZIER_SURFACE_H
#define GM_GET_NUM_CPT_OF_BEZIER_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Per direction (max(order, iMinOrder) - 1) x (distinct knots over the
// range - 1) + 1, the distinct knots taken with dUnderflow. Either count
// may be null. 0; 1 a null surface; 3 nfGetInt; 4, 5 the u, v knots.
int gm_GetNumCptOfBezierSurface(double dUnderflow, const NF_SURFACE* pzSurface, int iMinOrder, int32_t* pnU,
                                int32_t* pnV);

#endif
