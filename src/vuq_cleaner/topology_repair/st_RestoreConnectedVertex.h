// An edge broken again at the points where it was connected before.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_RESTORE_CONNECTED_VERTEX_H
#define ST_RESTORE_CONNECTED_VERTEX_H

#include "hdr/ax_ElementRecord.h"

int st_RestoreConnectedVertex(AX_ELEMENT* pzEdge);

#endif
