// Setters of a B-rep edge: modification numbers (the resets cascade to the
// edge's curve), flags, dummy fields, name, and the layer and layer text
// kept on its curve. Codes as in ax_GetEdgeData.h; the increment runs the
// edge's element-modify callbacks (kind 3).
#ifndef AX_SET_EDGE_DATA_H
#define AX_SET_EDGE_DATA_H

#include "hdr/ax_ElementRecord.h"

int ax_IncrementEdgeModification(AX_ELEMENT* pzEdge);
// The edge's numbers are reset before the curve is looked up: a failed
// lookup returns its code with the edge reset and the curve untouched.
int ax_ResetEdgeModification(AX_ELEMENT* pzEdge);
int ax_ResetEdgeAllModification(AX_ELEMENT* pzEdge);
int ax_SetEdgeApxFlag(AX_ELEMENT* pzEdge, int iFlag);
// 2 "Index is out of range" for an index not 0 or 1.
int ax_SetEdgeDummy(AX_ELEMENT* pzEdge, int iIndex, int iValue);
// On the edge's curve; a negative layer or a null text removes it.
int ax_SetEdgeLayer(AX_ELEMENT* pzEdge, int iLayer);
int ax_SetEdgeLayerText(AX_ELEMENT* pzEdge, const char* acText);
// 99 for a null edge or name.
int ax_SetEdgeNameProperty(AX_ELEMENT* pzEdge, const char* acName);

#endif
