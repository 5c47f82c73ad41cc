// A triangle mesh on a face for a requested tolerance pair (chord distance,
// angle in degrees). A mesh the face carries already is kept when neither
// of its tolerances is above the requested one.
//
// Least form: only faces on flat surfaces are meshed (every control point
// within half the chord distance of the tangent plane at the middle of the
// parameter range). Their loops are sampled in UV (curved UV curves until
// each chord lies within the distance of the curve in space) and
// triangulated with the holes left out; points carry the surface normal
// turned like the face's first face use, and their (u, v). Any other face
// is refused with AX_RC_NOT_AVAILABLE and a record naming this function.
#ifndef AX_PREPARE_MESH_FOR_FACE_H
#define AX_PREPARE_MESH_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// *pbMade (may be null) 1 when a new mesh replaced the face's, 0 when its
// mesh was kept. 0; 1 a null tolerance pair or face; 2 tolerances of the
// model; 3 the surface; 4 the loops or their UV curves; 5 no loop with
// three distinct points; 6 the triangulation; 7 the mesh record; 8 storing
// it; 90 not a flat face; 99 an exception.
int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade);

#endif
