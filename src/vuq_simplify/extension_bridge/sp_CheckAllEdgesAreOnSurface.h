// sp_CheckAllEdgesAreOnSurface2 with the run test's default tolerance.
#ifndef SP_CHECK_ALL_EDGES_ARE_ON_SURFACE_H
#define SP_CHECK_ALL_EDGES_ARE_ON_SURFACE_H

#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface2.h"

// Null checks, return codes and the writing of *pbOn are those of sp_CheckAllEdgesAreOnSurface2,
// including the reference point it may attach.
int sp_CheckAllEdgesAreOnSurface(const double adTol[3], double dTolA, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                 int* pbOn);

#endif
