// Healing the edge of a full-boundary uv curve after its face's surface was
// refitted, or could not be.
#ifndef HL_HEAL_EDGE_AFTER_FITTING_SURF_TO_BND_EDGE_H
#define HL_HEAL_EDGE_AFTER_FITTING_SURF_TO_BND_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The edge healed by the kind of its surfaces, its vertices refined and,
// with HEAL_EDGE_ON_FACE 2, a still bad edge fitted to its vertices. 0
// (also when the healing declined); 1 null input; 11 the uv curve's edge;
// 12 "hl_Heal1Edge"; 13 "hl_RefineEdgeStartEndVertex"; 21 model tolerance
// 0; 22 the bad-edge test; 23 "no vertex".
int hl_HealEdgeAfterFittingSurfToBndEdge(const double adTol[3], AX_ELEMENT* pzUvc);

#endif
