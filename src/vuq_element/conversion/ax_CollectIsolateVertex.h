// The isolated vertices of a body: vertices that no edge uses.
#ifndef AX_COLLECT_ISOLATE_VERTEX_H
#define AX_COLLECT_ISOLATE_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// As ax_CollectIsolateEdgeInBody, for vertices without vertex-edge uses.
int ax_CollectIsolateVertexInBody(AX_ELEMENT* pzBody, int* pnVertex, AX_ELEMENT*** ppVertex);

// Over every body of the current model, in model order; the same codes (1
// also when the model's bodies cannot be listed).
int ax_CollectIsolateVertex(int* pnVertex, AX_ELEMENT*** ppVertex);

#endif
