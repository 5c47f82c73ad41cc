// Whether a face already carries the mesh a tolerance pair asks for: its
// mesh was made with that pair, each value within the zero tolerance
// (strictly).
#ifndef ST_CORRESPONDING_MESH_H
#define ST_CORRESPONDING_MESH_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    ST_MESH_CORRESPONDS = 0,
    ST_MESH_NONE = -1,
    ST_MESH_OTHER_TOL = -2,
    // Positive: the mesh or its pair could not be read.
    ST_MESH_UNREADABLE = 1,
    ST_MESH_TOL_UNREADABLE = 12,
};

// One of the codes above; dZero is the zero tolerance.
int st_HasCorrespondingMeshInFace(const double adMeshTol[2], double dZero, AX_ELEMENT* pzFace);
// True when every face of the body answers ST_MESH_CORRESPONDS. A negative
// answer empties the error stack, a positive one is logged and cleared.
bool st_HasCorrespondingMesh(const double adMeshTol[2], AX_ELEMENT* pzBody);

#endif
