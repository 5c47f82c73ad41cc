/*
 * Forwards short-segment removal to gr_mkRmvSeg and returns its code unchanged.
 */
#include "vuq_apx/approximation/mkRmvSeg.h"

#include "gr_geometry/extension_vertex/gr_mkRmvSeg.h"

int mkRmvSeg(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    return gr_mkRmvSeg(adTol, pzSurface, ppzResult);
}
