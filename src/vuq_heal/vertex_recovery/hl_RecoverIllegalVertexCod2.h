// Cutting every edge end that lies far from a vertex off the vertex, so
// that the loop topology, built again afterwards, gives those ends vertices
// of their own.
#ifndef HL_RECOVERILLEGALVERTEXCOD2_H
#define HL_RECOVERILLEGALVERTEXCOD2_H

#include "hdr/ax_ElementRecord.h"

// Far as for hl_RecoverIllegalVertexCod. The vertex goes with its last use,
// so a caller walking a body's vertices walks a table that skips deleted
// ones. *piChanged (optional) 1 when at least one use was deleted. A
// deletion that fails is logged and the next use is tried. 0; 11, 12 the
// tolerance reads; 21 the uses not readable; 22 an edge-end distance
// failed (uses deleted before stay deleted); 99 an exception.
int hl_RecoverIllegalVertexCod2(AX_ELEMENT* pzVertex, int* piChanged);

#endif
