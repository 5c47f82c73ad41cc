// Planes that no face uses deleted.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_ISOLATED_PLANE_ALL_H
#define AX_REMOVE_ISOLATED_PLANE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveIsolatedPlaneInBody(AX_ELEMENT* pzBody);

#endif
