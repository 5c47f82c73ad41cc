// Repair of one edge against the faces it bounds, within a tolerance
// (-1 for the default).
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, so that callers log and go on.
#ifndef HL_REPAIRONEEDGE_H
#define HL_REPAIRONEEDGE_H

#include "hdr/ax_ElementRecord.h"

int hl_RepairOneEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge);

#endif
