// Faces of revolution with a closed profile trimmed at their poles.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_TRIM_FACE_CLOSED_PROFILE_SUBREVOLUTION_SURFACE_ALL_H
#define AX_TRIM_FACE_CLOSED_PROFILE_SUBREVOLUTION_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(AX_ELEMENT* pzBody);

#endif
