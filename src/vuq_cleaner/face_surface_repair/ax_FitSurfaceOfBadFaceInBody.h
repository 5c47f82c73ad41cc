// Surfaces of bad faces refitted to their trimming edges.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_FIT_SURFACE_OF_BAD_FACE_IN_BODY_H
#define AX_FIT_SURFACE_OF_BAD_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_FitSurfaceOfBadFaceInBody(AX_ELEMENT* pzBody, int iFlag);

#endif
