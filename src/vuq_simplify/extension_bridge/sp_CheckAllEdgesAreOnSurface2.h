// Whether every edge of a face lies on a surface, and for a face of one
// loop its reference point too: the test that lets an extended or refitted
// surface go under a face.
// Least form: each UV curve's edge curve is walked on the surface
// (hl_IsGoodSurfaceForFace) in place of the run test over the loop, which
// also keeps a run from jumping the seam of a closed surface; a closed
// surface is therefore refused with AX_RC_NOT_AVAILABLE (90) and an error
// record naming itself.
#ifndef SP_CHECK_ALL_EDGES_ARE_ON_SURFACE2_H
#define SP_CHECK_ALL_EDGES_ARE_ON_SURFACE2_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// dTolA the distance; dTolB the run test's second tolerance (-1 its
// default; not used by the least form). *pbOn (required) 1 when every edge
// lies within dTolA of the surface and, for a face of one loop, its
// reference point (made first when missing; none to be had: not tested)
// too. Making the reference point attaches it to the face. 0; 1 "NULL
// Pointer"; 11 the loops; 14 the edge test; 90 a closed surface.
int sp_CheckAllEdgesAreOnSurface2(const double adTol[3], double dTolA, double dTolB, AX_ELEMENT* pzFace,
                                  NF_SURFACE* pzSurface, int* pbOn);

#endif
