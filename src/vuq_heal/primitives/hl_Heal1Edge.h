// Healing of one edge against the surfaces of the faces it bounds.
// Least form: an edge between two plane faces gets the exact intersection
// line of the two planes (their surfaces regrown where the line leaves
// them); every other edge is refused with AX_RC_NOT_AVAILABLE (90) and an
// error record naming this function, so that callers log and go on.
#ifndef HL_HEAL1EDGE_H
#define HL_HEAL1EDGE_H

#include "hdr/ax_ElementRecord.h"

// adTol: coincidence, underflow, fitting; installed as the thread's NURBS
// tolerances for the call. 0 healed or nothing to heal (an edge with no or
// more than two uv-curves, a forbid-change edge or face, an edge on its
// surfaces within the model's gap tolerance, a new line the modification
// limit or the continuity check refuses); 90 not available for the edge's
// surfaces; otherwise the failing step: 1 null argument, 5 the faces, 7 the
// thread tolerances, 9 the intersection, 10 the surfaces, 12 the gap
// tolerance, 13 the gaps, 14 the forbid-change tests, 21, 22 storing.
int hl_Heal1Edge(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
