// All bad edges of a body in one sweep: the two-face bad-edge test in
// normal mode, with the curve-on-surface measurements run on worker
// threads and the gap marks written on the calling thread.
#ifndef HL_COLLECT_BAD_EDGES_IN_BODY_H
#define HL_COLLECT_BAD_EDGES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// dTol < 0: model tolerance 2. bUv3d must be 0. Appends the bad two-face
// edges to *pvpzBadEdge in ascending id order. 0, or 99 when a step failed
// or the sweep was interrupted (logged; the marks written so far stay).
int hl_CollectBadEdgesInBody(const double adTol[3], double dTol, int bUv3d, int bVertexCheck, _AX_BODY* pzBody,
                             std::vector<AX_ELEMENT*>* pvpzBadEdge);

#endif
