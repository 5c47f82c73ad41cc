// Gap recovery by surface extension for edges between two faces.
#ifndef HL_RECOVERGAPBYEXTENTION4_H
#define HL_RECOVERGAPBYEXTENTION4_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention5.h"

// hl_RecoverGapByExtention5 with free-edge flag 0 and narrow-pole flag 0.
int hl_RecoverGapByExtention4(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int iBoundaryMode,
                              int iVertexFlag, int bUseUv3d, int bKeepBoundary, int* piOutcome);

#endif
