// Whether every edge of a face lies on a surface, and for a face of one
// loop its reference point too: the test that lets an extended or refitted
// surface go under a face. Each loop is tested as one run of UV curves,
// which on a closed surface may not jump across its seam.
#ifndef SP_CHECK_ALL_EDGES_ARE_ON_SURFACE2_H
#define SP_CHECK_ALL_EDGES_ARE_ON_SURFACE2_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// dTolA the distance; dTolB the run test's check tolerance (-1 its
// default). *pbOn (required) 1 when every edge
// lies within dTolA of the surface and, for a face of one loop, its
// reference point (made first when missing; none to be had: not tested)
// too. Making the reference point attaches it to the face. 0; 1 "NULL
// Pointer"; 11 the loops; 12 a loop's first UV curve; 13 its predecessor;
// 14 the run test.
int sp_CheckAllEdgesAreOnSurface2(const double adTol[3], double dTolA, double dTolB, AX_ELEMENT* pzFace,
                                  NF_SURFACE* pzSurface, int* pbOn);

#endif
