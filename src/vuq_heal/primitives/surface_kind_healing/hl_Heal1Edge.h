// Healing of one edge by the edge healers of the kinds of its faces'
// surfaces (mkHel.h): its faces are put in healing order by surface kind
// and each face's member heals the edge with the next edge of its loop.
#ifndef HL_HEAL1EDGE_H
#define HL_HEAL1EDGE_H

#include "hdr/ax_ElementRecord.h"

// adTol: coincidence, underflow, fitting; installed as the thread's NURBS
// tolerances for the call. 0 (also for an edge with no or more than two
// uv-curves, or a body without faces; the members' refusals are not
// failures); otherwise the callee's code x 100 + the step: 1 an allocation,
// 2, 3, 4 the largest face, edge, trimmed-surface id, 5 the faces of the
// edge, 6 their order, 7 the thread tolerances, 8 the next uv-curve, 9 a
// member (its code x 10 + 2 one-curve, + 3 pair, + 1 the edge), 10 a
// trimmed surface, 11 the free-edge test, 12 model tolerance 0, 13 the
// face's surface, 14 the forbid-change test.
int hl_Heal1Edge(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
