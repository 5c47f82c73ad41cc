/*
 * Forwards to the general routine with fixed defaults; as the start-point flag is 0, the zero
 * start arrays merely fill the argument list and are not used.
 */
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"

int int_SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          NW_CURVE*** papzCurve, int* pnCurve, IntSsiDriverStatus* pzStatus)
{
    const double adStartPnt[3] = {0.0, 0.0, 0.0};
    const double adStartUv[4] = {0.0, 0.0, 0.0, 0.0};
    return int_SurfSurfIntersect2(adTol, dTol, -1.0, pzSurf1, pzSurf2, 0, 0, adStartPnt, adStartUv, papzCurve,
                                  pnCurve, pzStatus);
}
