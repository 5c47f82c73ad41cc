// Healing of one edge against the faces it bounds.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, so that callers log and go on.
#ifndef HL_HEAL1EDGE_H
#define HL_HEAL1EDGE_H

#include "hdr/ax_ElementRecord.h"

// 0 healed, negative nothing done, positive failure.
int hl_Heal1Edge(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
