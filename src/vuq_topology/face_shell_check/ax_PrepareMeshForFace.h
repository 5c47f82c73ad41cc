// Making sure that a face carries a mesh of the requested tolerance pair.
//
// Least form: the face's direction flags are not maintained around the
// meshing and an empty mesh is not repaired on a copy of the face; the
// mesh comes from the least form of ax_CreateMeshForFace.
#ifndef AX_PREPARE_MESH_FOR_FACE_H
#define AX_PREPARE_MESH_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// A mesh whose pair differs from adMeshTol by less than the zero tolerance
// in both values is kept (*pbMade 0); otherwise a new one replaces it
// (*pbMade 1). pbMade may be null. A new mesh may be empty: callers that
// need points count them. 0; 1 null arguments; 11 tolerances; 12 the
// face's mesh or its pair; 21 the meshing.
int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade);

#endif
