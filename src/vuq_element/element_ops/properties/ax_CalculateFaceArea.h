// The area of a trimmed face, from a mesh of it with the mesh parameter
// pair given.
#ifndef AX_CALCULATE_FACE_AREA_H
#define AX_CALCULATE_FACE_AREA_H

#include "hdr/ax_ElementRecord.h"

// Refuses for now with AX_RC_NOT_AVAILABLE ("not available yet"), so its
// callers report the face and go on.
int ax_CalculateFaceArea(AX_ELEMENT* pzFace, double dMesh1, double dMesh2, double* pdArea);

#endif
