// The surface of a face to be used for merging it with a neighbour: the
// face's own surface geometry, no copy. A face on a cylinder, cone, sphere
// or torus whose net differs in orders or control-point counts from the one
// its analytic form gives first gets the recalculated net (and its uv
// curves again), so that faces of one analytic surface join on one net; the
// face keeps that net whether the join then succeeds or not.
#ifndef SP_GET_FACE_SURFACE_GEOMETRY_PTR_4_MERGING_FACES_H
#define SP_GET_FACE_SURFACE_GEOMETRY_PTR_4_MERGING_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// 0; 1 null argument; 11 the surface pointer; 12 its analytic kind (the
// output not written); 21 the trimmed surface; 22 the surface element; 23
// replacing the geometry; 24 reading the pointer again; 25 recomputing the
// face's uv curves. Attaching the form or recalculating the net failing is
// only logged: the face's own net is used.
int sp_GetFaceSurfaceGeometryPtr4MergingFaces(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface);

// Whether two nets agree in both orders and both control-point counts.
bool st_IsSameNbfAfterCaclulation(const NF_SURFACE* pzOld, const NF_SURFACE* pzNew);

#endif
