// Surfaces that are almost planes, marked.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_MARK_SURFACE_ALMOST_PLANE_ALL_H
#define AX_MARK_SURFACE_ALMOST_PLANE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MarkSurfaceAlmostPlaneInBody(AX_ELEMENT* pzBody);
int ax_MarkSurfaceAlmostPlaneAll();

#endif
