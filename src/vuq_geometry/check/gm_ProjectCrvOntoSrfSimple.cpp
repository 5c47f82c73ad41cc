/*
 * Forwards to gm_ProjectCrvOntoSrf with a null start, so the projection finds the start point
 * itself.
 */
#include "vuq_geometry/check/gm_ProjectCrvOntoSrfSimple.h"

#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"

int gm_ProjectCrvOntoSrfSimple(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               NW_CURVE** ppzResult)
{
    return gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, nullptr, ppzResult);
}
