// Repair of one edge whose 3D curve has drifted off the surfaces of its
// faces: projected onto the one face's surface, or recomputed as the
// intersection of the two face surfaces (extended where needed).
#ifndef HL_REPAIRONEEDGE_H
#define HL_REPAIRONEEDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge2.h"

// hl_RepairOneEdge2 with tolerance -1 (no closeness test).
int hl_RepairOneEdge(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
