// Attaching vertices to the free ends of an edge. A vertex that hung alone
// in its comp rep's scope leaves it and is held by its first use from then
// on; an end that already has a vertex keeps it.
#ifndef AX_ATTACH_VERTEX_TO_EDGE_H
#define AX_ATTACH_VERTEX_TO_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Either vertex may be null. 0; 99 for a null, wrong-kind or deleted edge
// or vertex, or an exception, logged under "ax_AttachVertexToEdge".
int ax_AttachVertexToEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd);
// By ids of the current body (ax_ckegid, ax_ckvxid); a lookup that fails
// returns its code.
int ax_ategvx(int iEdgeId, int iStartId, int iEndId);

#endif
