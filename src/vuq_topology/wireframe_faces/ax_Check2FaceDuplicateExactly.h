// Whether two faces of the current body occupy exactly the same place: the
// same surface region bounded by the same edges. The edges of both faces are
// broken at each other's vertices first, so that coincident boundaries are
// made of the same pieces; those breaks stay in the body.
#ifndef AX_CHECK_2_FACE_DUPLICATE_EXACTLY_H
#define AX_CHECK_2_FACE_DUPLICATE_EXACTLY_H

#include "hdr/ax_ElementRecord.h"

// dTol: the distance within which the faces coincide. adTolMesh (may be
// null: no screening) the mesh tolerance pair of a first, cheap screening
// by the faces' meshes. *pbDuplicate is set to 1 for duplicates and never
// to 0 (the caller clears it). The model tolerances are as before on every
// way out. 0 whether or not they are duplicates; 99 on any failure.
int ax_Check2FaceDuplicateExactly(double dTol, const double adTolMesh[2], AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                  int* pbDuplicate);

#endif
