/*
 * Forwards to hl_RecoverGapByExtention5, where the -1.0 makes the tolerance come from the model.
 */
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention.h"

int hl_RecoverGapByExtention(const double adTol[3], AX_ELEMENT* pzEdge, int iBoundaryMode, int* piOutcome)
{
    return hl_RecoverGapByExtention5(adTol, -1.0, pzEdge, 0, 0, iBoundaryMode, 0, 0, 1, piOutcome);
}
