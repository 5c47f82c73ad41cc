// Whether two UV points of a surface are one point: the same 3D point and
// joined through the surface between them, so two points on either side of
// a seam or a pole that meet in space do not count.
#ifndef AX_IS_COINCIDENT_UV_H
#define AX_IS_COINCIDENT_UV_H

#include "nurbs/zb/zb_types.h"

// Coincident when the UV points are less than the parameter tolerance
// apart, or when their surface points and the one at their UV midpoint all
// lie within dDist of each other. adPa and adPb (may be null) are the
// surface points at a and b when the caller has them. 0; 1, 2, 3 the
// evaluation at a, b or the midpoint failed.
int st_IsCoincidentUv(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const double adA[2],
                      const double adB[2], const double* adPa, const double* adPb, int* pbCoincident);
int ax_IsCoincidentUv(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const double adA[2],
                      const double adB[2], int* pbCoincident);

#endif
