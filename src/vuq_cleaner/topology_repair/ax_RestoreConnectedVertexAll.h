// Vertices that a tangent join of curves removed put back.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_RESTORE_CONNECTED_VERTEX_ALL_H
#define AX_RESTORE_CONNECTED_VERTEX_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RestoreConnectedVertexAll();
int ax_RestoreConnectedVertexInBody(AX_ELEMENT* pzBody);

#endif
