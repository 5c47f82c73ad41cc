/*
 * Forwards with -1, so distance from the old curve rejects nothing.
 */
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"

int hl_RepairOneEdge(const double adTol[3], AX_ELEMENT* pzEdge) { return hl_RepairOneEdge2(adTol, -1.0, pzEdge); }
