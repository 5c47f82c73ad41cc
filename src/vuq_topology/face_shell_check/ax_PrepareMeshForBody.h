// Meshing every face of a body (ax_PrepareMeshForFace); the meshes stay
// attached to the faces.
#ifndef AX_PREPARE_MESH_FOR_BODY_H
#define AX_PREPARE_MESH_FOR_BODY_H

#include "hdr/ax_ElementRecord.h"

// adSettings: the tolerance pair of ax_PrepareMeshForFace. *pbDone 1 once
// every face carries a mesh (also for a body without faces). 0; 1 null
// argument; 10 a face could not be meshed (faces meshed before keep their
// meshes).
int ax_PrepareMeshForBody(const double adSettings[2], AX_ELEMENT* pzBody, int* pbDone);

#endif
