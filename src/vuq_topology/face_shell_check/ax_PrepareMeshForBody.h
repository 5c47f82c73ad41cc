// Meshing a whole body (ax_CreateMeshForBody2); the meshes stay attached to
// the faces.
#ifndef AX_PREPARE_MESH_FOR_BODY_H
#define AX_PREPARE_MESH_FOR_BODY_H

#include "hdr/ax_ElementRecord.h"

// Always meshes anew, every face with the pair; the body flag goes to the
// mesher. *pbMade (may be null) 1 on success. 0; 1 null argument; 10 the
// meshing failed (faces meshed before keep their meshes); 99 an exception.
int ax_PrepareMeshForBody2(const double adMeshTol[2], AX_ELEMENT* pzBody, int iBodyFlag, int* pbMade);
// With body flag 1.
int ax_PrepareMeshForBody(const double adMeshTol[2], AX_ELEMENT* pzBody, int* pbMade);

#endif
