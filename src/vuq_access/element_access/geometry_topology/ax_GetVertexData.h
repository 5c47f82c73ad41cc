// Getters of a vertex: its point holder (coordinates, layer, layer text),
// its uses by edge ends and the edges reached through them, its name,
// status, dummy fields and modification numbers. The handle is the
// vertex's object header.
#ifndef AX_GET_VERTEX_DATA_H
#define AX_GET_VERTEX_DATA_H

#include "hdr/ax_ElementRecord.h"

// The edge of each use and its connection (1 start, 2 end), in use order:
// an edge meeting the vertex at both ends comes twice. Either array may be
// null; arrays handed out are freed with ax_free. 99 for a failed callee.
int ax_GetVertexAllEdge2(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** ppzEdges, int** ppiConnections);
int ax_GetVertexAllEdge(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** ppzEdges);
// The distinct edges at the vertex in first-met order (the array keeps its
// allocation). 1 "ax_GetVertexAllEdge Error", or "NULL pointer" for a null
// output.
int ax_CollectAllEdgesAroundVertex(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** ppzEdges);
// The uses (list type 0). 1 "NULL data", else the list's code with the
// comment "ax_GetAllElementInList".
int ax_GetVertexAllVxe(AX_ELEMENT* pzVertex, int* pnVxe, AX_ELEMENT*** ppzVxes);
int ax_GetVertexFirstVtxEdg(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzVxe);
int ax_GetVertexBody(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzBody);
int ax_GetVertexNextInBody(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzNext);
int ax_GetVertexPrevInBody(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzPrev);
// The neighbour itself, null where the list gives none.
AX_ELEMENT* ax_VertexNextInBody(AX_ELEMENT* pzVertex);
AX_ELEMENT* ax_VertexPrevInBody(AX_ELEMENT* pzVertex);

// The coordinates of the point. 1 "NULL", 2 "ax_GetVertexPoint" (also for
// a vertex without point), else the point getter's code.
int ax_GetVertexGeometry(AX_ELEMENT* pzVertex, double adXyz[3]);
int ax_gtcdvx(AX_ELEMENT* pzVertex, double adXyz[3]);
// The point holder; null when the vertex has none. 1 (no record) for a
// null vertex or output.
int ax_GetVertexPoint(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzPoint);
// The layer and layer text of the point (-1 when none).
int ax_GetVertexLayer(AX_ELEMENT* pzVertex, int* piLayer);
int ax_GetVertexLayerText(AX_ELEMENT* pzVertex, char** ppacText);

// Without a record: 1 null vertex or output, 2 an index other than 0, 1.
int ax_GetVertexModifyNum(AX_ELEMENT* pzVertex, int* piNum);
int ax_GetVertexAllModifyNum(AX_ELEMENT* pzVertex, int* piNum);
int ax_GetVertexStatus(AX_ELEMENT* pzVertex, int* piStatus);
int ax_GetVertexDummy(AX_ELEMENT* pzVertex, int iIndex, int* piValue);
// Absent: *pbOk 0, nothing else written. Present: *pbOk 1, the byte length
// (when piLength is given) and the name cut at a character boundary into
// the buffer (when given with a non-zero size).
int ax_GetVertexNameProperty(AX_ELEMENT* pzVertex, int nBuffer, int* piLength, char* acBuffer, int* pbOk);

#endif
