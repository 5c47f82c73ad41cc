// Making sure a face carries a triangle mesh for a requested tolerance
// pair, as the face and shell checks need it.
//
// Until the tessellator exists this is its least form: the face's loops
// are sampled along their UV curves' 2D geometry, the polygons triangulated
// in the parameter plane (no inner points) and lifted onto the surface. The
// tolerance pair reads: the largest distance of a loop sample's chord from
// the surface, the largest turn between neighbouring chords (degrees). The
// triangles run counter-clockwise about the face's normal, which points to
// the side about which the outer loop runs counter-clockwise (so a face
// whose loops were reversed gets a mesh facing the other way).
#ifndef AX_PREPARE_MESH_FOR_FACE_H
#define AX_PREPARE_MESH_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// An attached mesh whose two tolerances are not above the requested ones
// is kept (*pbMade 0); otherwise a new mesh replaces it (*pbMade 1).
// pbMade may be null. 0; 1 null face or tolerances, or a tolerance not
// above 0; 2 ax_GetTol; 11 the face's loops or surface; 12 a loop that
// cannot be sampled (a UV curve without 2D geometry or without direction,
// or fewer than three distinct points); 21 the triangulation; 31
// allocation; 41 attaching the mesh. Nothing changes on failure.
int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade);

#endif
