// The triangle mesh of one face, attached to the face.
//
// Least form until the tessellator comes: the face's parameter box is
// covered by a regular grid, as fine as the distance (chord) and angle
// tolerances ask along the iso lines of the box, and every grid triangle
// whose centre lies in the face or on its boundary is kept. The mesh does
// not follow the face's boundary exactly: triangles at the boundary are
// either in or out as a whole. Points carry their normal (du x dv) and
// their (u, v).
#ifndef AX_CREATE_MESH_FOR_FACE_H
#define AX_CREATE_MESH_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// adMeshTol: distance tolerance (> 0) and angle tolerance in degrees (in
// (0, 90]), recorded in the mesh. The face's UV curves are computed when
// they are not precise yet. A face without a triangle inside gets an empty
// mesh. 0; 1 null arguments; 10 the tessellation (an invalid tolerance
// pair, the face's surface, UV curves or box, an evaluation or a point
// test); 20 attaching the mesh.
int ax_CreateMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace);

#endif
