// Gap recovery by surface extension with the model's tolerance.
#ifndef HL_RECOVER_GAP_BY_EXTENTION_H
#define HL_RECOVER_GAP_BY_EXTENTION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention5.h"

// hl_RecoverGapByExtention5 with tolerance -1, two-face edges only, no
// narrow-pole pass, no vertex measure, no UV-3D reference, boundary care.
int hl_RecoverGapByExtention(const double adTol[3], AX_ELEMENT* pzEdge, int iBoundaryMode, int* piOutcome);

#endif
