// Gap edges healed roughly: a two-face edge whose curve has a cusp, or
// lies farther from its faces than model tolerance 0 or than the fitting
// tolerance, gets the intersection of its faces' surfaces from vertex to
// vertex as its curve; the three tests are independent.
#ifndef AX_HEAL_EDGE_ROUGHLY_ALL_H
#define AX_HEAL_EDGE_ROUGHLY_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0 (also for an edge with other than two uv-curves); 1 the calculation
// tolerances; 2 counting the uv-curves; 11 the curve; 12 the cusp test; 13
// the heal after a cusp; 21 model tolerance 0; 22, 24 the gap test against
// it and against the fitting tolerance; 23, 25 the heal after each.
int st_HealEdgeRoughly(AX_ELEMENT* pzEdge);
// Every edge of the body (snapshot, each found again), error mode 0.
int ax_HealEdgeRoughlyInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_HealEdgeRoughlyAll();

#endif
