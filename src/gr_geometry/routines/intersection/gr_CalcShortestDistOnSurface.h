// How far apart two parameter points of one surface are along the surface:
// the length of the surface image of a short cubic in the parameter plane,
// on closed surfaces also across each seam, the shortest kept. A measure for
// telling a true self-intersection from neighbouring places, not the exact
// geodesic.
#ifndef GR_CALC_SHORTEST_DIST_ON_SURFACE_H
#define GR_CALC_SHORTEST_DIST_ON_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: point, underflow, fitting tolerance. adUV: (u0, v0, u1, v1). iMode 0
// bends the path so that its ends follow the 3D chord; any other value walks
// the straight line of the parameter plane. 0; 11 the seam alternatives, 12
// and 13 a length could not be measured.
int gr_CalcShortestDistOnSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adUV[4], int iMode,
                                 double* pdLength);

#endif
