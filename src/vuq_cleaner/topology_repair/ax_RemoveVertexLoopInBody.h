// Vertex loops of a body removed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REMOVE_VERTEX_LOOP_IN_BODY_H
#define AX_REMOVE_VERTEX_LOOP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveVertexLoopAll();
int ax_RemoveVertexLoopInBody(AX_ELEMENT* pzBody);

#endif
