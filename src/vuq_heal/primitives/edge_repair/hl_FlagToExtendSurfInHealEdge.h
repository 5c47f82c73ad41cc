// Whether the healing of edges on faces may extend surfaces: a process-wide
// flag that the healing steps set before they heal edges.
#ifndef HL_FLAG_TO_EXTEND_SURF_IN_HEAL_EDGE_H
#define HL_FLAG_TO_EXTEND_SURF_IN_HEAL_EDGE_H

// 1 allows, 0 forbids; any other value is taken as 1.
void hl_SetFlagToExtendSurfInHealEdge(int iValue);
int hl_GetFlagToExtendSurfInHealEdge();

#endif
