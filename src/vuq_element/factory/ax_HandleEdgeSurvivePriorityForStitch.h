// The survive priority of an edge ("$EdgeSurvivePriorityForStitch"):
// forced stitching writes it on two edge sets, identical-edge merging
// reads it to choose the edge that stays.
#ifndef AX_HANDLE_EDGE_SURVIVE_PRIORITY_FOR_STITCH_H
#define AX_HANDLE_EDGE_SURVIVE_PRIORITY_FOR_STITCH_H

#include "hdr/ax_ElementRecord.h"

// *pbExist 1 and *piPriority when set; without it *pbExist 0 and
// *piPriority untouched. Every function: 0; 99 (null argument, no element
// behind the handle; logged).
int ax_GetEdgeSurvivePriorityForStitch(AX_ELEMENT* pzEdge, int* piPriority, int* pbExist);
int ax_SetEdgeSurvivePriorityForStitch(AX_ELEMENT* pzEdge, int iPriority);
int ax_RemoveEdgeSurvivePriorityForStitch(AX_ELEMENT* pzEdge);

#endif
