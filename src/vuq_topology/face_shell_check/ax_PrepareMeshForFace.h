// Making sure a face carries the triangle mesh of a requested mesh
// tolerance pair (distance in mm, angle in degrees), as the face and shell
// checks need it. Meshes are made by ax_CreateMeshForFace.
#ifndef AX_PREPARE_MESH_FOR_FACE_H
#define AX_PREPARE_MESH_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// A mesh made with the pair (each value within the zero tolerance) is kept
// (*pbMade 0); otherwise a new mesh replaces it (*pbMade 1). The
// uv-curves' direction flags are put in order for the meshing and given
// back afterwards. A mesh that comes out without points is taken, when it
// can be, from a copy of the face freed of its too short edges; it may stay
// empty all the same (result 0, *pbMade 1). pbMade may be null. 0; 1 null
// argument or a pair the tessellator refuses (a distance not above 0, an
// angle outside (0, 90]); 2 ax_GetTol; 3 the present mesh cannot be read; 4 the
// direction flags; 5 ax_MaintainDirectionFlag; 6 ax_CreateMeshForFace;
// 21 to 30 the steps of the copy; 99 an exception.
int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade);

#endif
