// The gap-marked edges of one face healed.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, so that callers log and go on.
#ifndef HL_HEALEDGEONEFACE_H
#define HL_HEALEDGEONEFACE_H

#include "hdr/ax_ElementRecord.h"

int hl_HealEdgeOneFace(AX_ELEMENT* pzFace, int bHealFirst);

#endif
