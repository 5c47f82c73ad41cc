/*
 * Forwards to sp_CheckAllEdgesAreOnSurface2 with -1.0 for dTolB and hands back its code unchanged.
 */
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface.h"

int sp_CheckAllEdgesAreOnSurface(const double adTol[3], double dTolA, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                 int* pbOn)
{
    return sp_CheckAllEdgesAreOnSurface2(adTol, dTolA, -1.0, pzFace, pzSurface, pbOn);
}
