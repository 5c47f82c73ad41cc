// The loops that pass through a vertex: the loops of the UV curves of the
// edges that use the vertex, each once, in first-met order.
#ifndef HL_COLLECT_LOOP_AROUND_VERTEX_H
#define HL_COLLECT_LOOP_AROUND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// *ppzLoops is allocated with ax_calloc (null when there is none) and freed
// by the caller with ax_free. 0; 1 null input; 2 the loops cannot be
// collected (logged with the collector's own code).
int hl_CollectLoopAroundVertex(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** ppzLoops);

#endif
