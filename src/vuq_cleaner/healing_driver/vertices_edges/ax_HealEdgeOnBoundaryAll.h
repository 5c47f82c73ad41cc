// Edges that lie on part of a surface boundary, healed before approximation
// so that approximating them does not move them off the boundary (which
// would give their UV curves cusps there).
#ifndef AX_HEAL_EDGE_ON_BOUNDARY_ALL_H
#define AX_HEAL_EDGE_ON_BOUNDARY_ALL_H

#include "hdr/ax_ElementRecord.h"

// An edge of exactly two UV curves, one of them on a boundary that the
// edge's curve approximated as the approximation step would (switches 27
// APX_LMT_CRV_ORD and 7 APPROXIMATE_CRV) no longer follows, while that
// boundary is not degenerate and has no short segment: healed onto its
// partial boundary. 0; 1 tolerances; 2 the UV curves; 3 the test; 11 the
// healing.
int ax_HealEdgeOnBoundary(AX_ELEMENT* pzEdge);
// Every edge of the body (snapshot, each found again), error mode 0. 1
// null body.
int ax_HealEdgeOnBoundaryInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_HealEdgeOnBoundaryAll();

#endif
