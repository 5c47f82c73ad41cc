// The surface of a face to be used for merging it with a neighbour: the
// face's own surface geometry, no copy.
// Least form: the recalculation of a cylinder, cone, sphere or torus net
// from its analytic data is not built; such a face keeps its own net.
#ifndef SP_GET_FACE_SURFACE_GEOMETRY_PTR_4_MERGING_FACES_H
#define SP_GET_FACE_SURFACE_GEOMETRY_PTR_4_MERGING_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// 0; 1 null argument; 11 the surface pointer.
int sp_GetFaceSurfaceGeometryPtr4MergingFaces(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface);

#endif
