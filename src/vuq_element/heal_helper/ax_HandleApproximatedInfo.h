// Whether healing replaced an edge's curve by an analytic approximation:
// the integer "$ApproximatedInfo" of the edge (never 0; 0 removes it).
#ifndef AX_HANDLE_APPROXIMATED_INFO_H
#define AX_HANDLE_APPROXIMATED_INFO_H

#include "hdr/ax_ElementRecord.h"

// Every function: 0; 99 (null edge "pzEdge != 0", null outputs, no edge
// behind the handle; logged).
// *pbExist 1 and *piStatus the value when present, else both 0.
int ax_ApproximatedInfoOfEdgeIsMarked(AX_ELEMENT* pzEdge, int* pbExist, int* piStatus);
int ax_SetApproximatedInfoOfEdge(AX_ELEMENT* pzEdge, int iStatus);
int ax_RemoveApproximatedInfoOfEdge(AX_ELEMENT* pzEdge);

#endif
