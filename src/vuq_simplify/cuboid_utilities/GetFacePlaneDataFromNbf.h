// The axis-aligned reading of a planar face.
#ifndef GET_FACE_PLANE_DATA_FROM_NBF_H
#define GET_FACE_PLANE_DATA_FROM_NBF_H

#include "hdr/ax_ElementRecord.h"

// The main axis (0, 1, 2: the largest component of the plane's normal, the
// lower axis on a tie), the sign of that component (+1 or -1) and the
// plane's origin; each output may be null. 0; -1 the face's surface has no
// plane form; 99 (logged).
int GetFacePlaneDataFromNbf(AX_ELEMENT* pzFace, int* peAxis, int* piSign, double adOrigin[3]);

#endif
