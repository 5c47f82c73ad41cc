// A two-face edge given a new curve: the intersection of its faces'
// surfaces, recomputed near the old curve, from vertex to vertex.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, changing nothing, so that callers log and go on.
#ifndef HL_HEAL_EDGE_WITH_GAP_BY_FITTING_TO_VERTEX_H
#define HL_HEAL_EDGE_WITH_GAP_BY_FITTING_TO_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// bGoodBefore 1 when the edge was good before the change that made it bad.
// 0 a new curve installed; -1 not healed, nothing changed; positive codes
// for failures.
int hl_HealEdgeWithGapByFittingToVertex(const double adTol[3], int bGoodBefore, AX_ELEMENT* pzEdge);

#endif
