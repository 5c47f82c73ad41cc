// Faces whose surface changed its analytic type during healing marked, by
// the original type each face recorded before.
#ifndef AX_MARK_FACE_WITH_CHANGED_SURFACE_TYPE_ALL_H
#define AX_MARK_FACE_WITH_CHANGED_SURFACE_TYPE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_MarkFaceWithChangedSurfaceTypeAll();
// Every face of the body, progress 0 to 100, error mode 0. 0; 1 "NULL
// pointer"; else the walk's own code.
int ax_MarkFaceWithChangedSurfaceTypeInBody(AX_ELEMENT* pzBody);

#endif
