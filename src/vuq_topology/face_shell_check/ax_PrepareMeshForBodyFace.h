// Meshing the faces of a body that lack a mesh of the requested tolerance
// pair, the body as a whole or face by face.
#ifndef AX_PREPARE_MESH_FOR_BODY_FACE_H
#define AX_PREPARE_MESH_FOR_BODY_FACE_H

#include "hdr/ax_ElementRecord.h"

// With the body flag or the whole-body flag set: nothing when every face
// carries a mesh of the pair (*pbMade 0), else the whole body anew
// (ax_PrepareMeshForBody2 with the body flag). With both 0: the faces
// without such a mesh one by one (ax_PrepareMeshForFace; a failing face is
// logged and the next taken), or the whole body when no face has one.
// pbMade may be null. 0; 1 the whole-body meshing failed; 2 "AX_USE_MESH is
// off." it made nothing; 99 a failure of the face-by-face branch or an
// exception.
int ax_PrepareMeshForBodyFace2(const double adMeshTol[2], AX_ELEMENT* pzBody, int iBodyFlag, int bWholeBody,
                               int* pbMade);
// Body flag 1, whole-body flag 1.
int ax_PrepareMeshForBodyFace(const double adMeshTol[2], AX_ELEMENT* pzBody, int* pbMade);

#endif
