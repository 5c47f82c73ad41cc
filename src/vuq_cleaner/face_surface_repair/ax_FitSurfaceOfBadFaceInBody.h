// Surfaces of bad faces refitted to their trimming edges.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_FIT_SURFACE_OF_BAD_FACE_IN_BODY_H
#define AX_FIT_SURFACE_OF_BAD_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_FitSurfaceOfBadFaceAll(int iFlag);
int ax_FitSurfaceOfBadFaceInBody(AX_ELEMENT* pzBody, int iFlag);

#endif
