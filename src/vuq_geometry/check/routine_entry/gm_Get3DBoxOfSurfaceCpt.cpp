/*
 * Forwards to nfGet3DBoxFromCpt; control points can lie off the surface, so the box may be loose.
 */
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"

#include "nurbs/zb/zb_box.h"

int gm_Get3DBoxOfSurfaceCpt(double dEps, double dMargin, const NF_SURFACE* pzSurface, double adBox[6])
{
    return nfGet3DBoxFromCpt(dEps, dMargin, pzSurface, adBox);
}
