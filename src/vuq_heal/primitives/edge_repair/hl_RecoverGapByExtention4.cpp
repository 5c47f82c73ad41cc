/*
 * Forwards its arguments unchanged to hl_RecoverGapByExtention5 and inserts two zeros, so an edge
 * with one UV curve ends as HL_GAP_NOT_APPLICABLE.
 */
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention4.h"

int hl_RecoverGapByExtention4(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int iBoundaryMode,
                              int iVertexFlag, int bUseUv3d, int bKeepBoundary, int* piOutcome)
{
    return hl_RecoverGapByExtention5(adTol, dTol, pzEdge, 0, 0, iBoundaryMode, iVertexFlag, bUseUv3d, bKeepBoundary,
                                     piOutcome);
}
