// Setters of a vertex.
#ifndef AX_SET_VERTEX_DATA_H
#define AX_SET_VERTEX_DATA_H

#include "hdr/ax_ElementRecord.h"

// Both numbers up by one, then the vertex's element-modify callbacks.
// 1 null vertex.
int ax_IncrementVertexModification(AX_ELEMENT* pzVertex);
// The vertex's numbers first, then the point's reset (not looked at).
// 1 null vertex, else the code of ax_GetVertexPoint.
int ax_ResetVertexModification(AX_ELEMENT* pzVertex);
int ax_ResetVertexAllModification(AX_ELEMENT* pzVertex);
// Without a record: 1 null vertex, 2 an index other than 0 and 1.
int ax_SetVertexDummy(AX_ELEMENT* pzVertex, int iIndex, int iValue);
int ax_SetVertexStatus(AX_ELEMENT* pzVertex, int iStatus);
// Makes the use, which must belong to the vertex, its first one.
int ax_SetVertexFirstVtxEdg(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxe);
// The layer and layer text of the point.
int ax_SetVertexLayer(AX_ELEMENT* pzVertex, int iLayer);
int ax_SetVertexLayerText(AX_ELEMENT* pzVertex, const char* acText);
int ax_SetVertexNameProperty(AX_ELEMENT* pzVertex, const char* acName);

#endif
