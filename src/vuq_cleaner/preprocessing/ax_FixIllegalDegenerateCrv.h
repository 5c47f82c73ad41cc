// Edges whose curve carries the degenerate flag although they join two
// different vertices: type 1 clears the flag, type 2 removes the edge and
// merges its vertices; other types do nothing.
#ifndef AX_FIX_ILLEGAL_DEGENERATE_CRV_H
#define AX_FIX_ILLEGAL_DEGENERATE_CRV_H

#include "hdr/ax_ElementRecord.h"

int ax_FixIllegalDegenerateCrvInBody(AX_ELEMENT* pzBody, int iType);
int ax_FixIllegalDegenerateCrv(int iType);

// 0; 11 ax_GetEdgeCurve, 12 ax_GetCurveDegenFlag, 13 ax_GetEdgeVertices,
// 14 the repair (ax_SetCurveDegenFlag, ax_RemoveEdgeAndMergeVertex).
int st_ValidateDegenEdge(AX_ELEMENT* pzEdge);
int st_ValidateNoDegenCrv(AX_ELEMENT* pzEdge);

#endif
