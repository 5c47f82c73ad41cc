// A two-face edge given a new curve: the intersection of its faces'
// surfaces, recomputed near the old curve, from vertex to vertex. An edge
// that was good before may have the recomputation tolerance relaxed step
// by step up to the model's limit of modification, then tightened again.
// The new curve is installed only once the replacing-geometry validation
// accepts it.
#ifndef HL_HEAL_EDGE_WITH_GAP_BY_FITTING_TO_VERTEX_H
#define HL_HEAL_EDGE_WITH_GAP_BY_FITTING_TO_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// An edge within the fitting tolerance of both faces is left (-1).
// bGoodBefore 1 when the edge was good before the change that made it bad.
// 0 a new curve installed; -1 not healed, nothing changed; 1 model
// tolerance 0; 2 UV curves; 3 other than two ("not manifold edge"); 4 a
// boundary flag; 11 vertices; 12 curve; 13 its terminals; 14 a face; 15 a
// surface; 21, 22 reading, storing a vertex-surface gap; 23 the
// out-of-surface test; 31 the common point of the surfaces; 41, 43, 44 the
// recomputation with the start, half-t0 and t0 tolerance; 42 the edge gap;
// 45 a recomputation while stepping, or the validation; 46 a
// recomputation while tightening, or the replacement. Failures leave the
// edge as it was.
int hl_HealEdgeWithGapByFittingToVertex(const double adTol[3], int bGoodBefore, AX_ELEMENT* pzEdge);

#endif
