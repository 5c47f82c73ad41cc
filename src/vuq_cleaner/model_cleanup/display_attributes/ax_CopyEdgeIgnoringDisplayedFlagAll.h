// Shared edges copied, displayed or not, so that each face keeps its own.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_COPY_EDGE_IGNORING_DISPLAYED_FLAG_ALL_H
#define AX_COPY_EDGE_IGNORING_DISPLAYED_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CopyEdgeIgnoringDisplayedFlagInBody(AX_ELEMENT* pzBody);

#endif
