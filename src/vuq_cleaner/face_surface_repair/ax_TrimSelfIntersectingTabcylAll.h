// Tabulated cylinders with a self-intersecting sweep trimmed to their faces.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_TRIM_SELF_INTERSECTING_TABCYL_ALL_H
#define AX_TRIM_SELF_INTERSECTING_TABCYL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_TrimSelfIntersectingTabcylInBody(AX_ELEMENT* pzBody);

#endif
