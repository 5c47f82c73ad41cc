// Shared displayed edges copied so that each face keeps its own.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_COPY_DISPLAYED_EDGE_ALL_H
#define AX_COPY_DISPLAYED_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CopyDisplayedEdgeInBody(AX_ELEMENT* pzBody);

#endif
