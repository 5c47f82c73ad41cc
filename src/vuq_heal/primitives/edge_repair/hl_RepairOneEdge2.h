// Repair of one edge against the faces it bounds, with a closeness limit
// for the new curve.
#ifndef HL_REPAIR_ONE_EDGE2_H
#define HL_REPAIR_ONE_EDGE2_H

#include "hdr/ax_ElementRecord.h"

// dTol below the underflow tolerance (callers pass -1) switches the
// closeness test of the new curve against the old one off. A new curve
// replaces the old only when it passes that test and the position test.
// 0 nothing to do or repaired (also for an edge with no or more than two
// faces); -1 two faces and no acceptable new curve: the UV curves carry
// fresh gap marks and the error stack is empty; 1 ax_GetEdgeAllFace; 22 the
// repair failed (its record is on the error stack).
int hl_RepairOneEdge2(const double adTol[3], double dTol, AX_ELEMENT* pzEdge);

#endif
