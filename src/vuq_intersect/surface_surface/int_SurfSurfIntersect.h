// The first-generation intersection of two NURBS surfaces, short form.
#ifndef INT_SURF_SURF_INTERSECT_H
#define INT_SURF_SURF_INTERSECT_H

#include "vuq_intersect/surface_surface/int_SurfSurfIntersect2.h"

// int_SurfSurfIntersect2 without an angle (-1), without a start point and
// with plane trim mode 0; its result. With a null array the count alone
// says whether and how often the surfaces meet.
int int_SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          NW_CURVE*** papzCurve, int* pnCurve, IntSsiDriverStatus* pzStatus = nullptr);

#endif
