// Getters of a B-rep edge, whose handle is the object header of its
// KxmBrepEdge: curve and geometry, vertices and their uses, uv-curves and
// the loops and faces reached through them, flags, numbers, name, and the
// layer and layer text that the edge keeps on its curve.
//
// Codes: 0 success; 1 null edge; 2 null output; 3 dummy index not 0 or 1;
// 99 when an exception reached the function. Arrays handed out come from
// ax_calloc and are the caller's to free with ax_free.
#ifndef AX_GET_EDGE_DATA_H
#define AX_GET_EDGE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// A deep copy of the curve's record, freed by the caller.
int ax_CopyEdgeGeometry(AX_ELEMENT* pzEdge, NW_CURVE** ppzCopy);
// The face of each uv-curve in the edge's order (not made unique; a loop
// without face is skipped): 1 null count, 2 "ax_GetEdgeAllUvc Error", 3
// "ax_calloc", 4 "ax_GetUvcFace Error" (the faces found so far stay
// counted and the array stays the caller's).
int ax_GetEdgeAllFace(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** pppzFace);
// The loop of each uv-curve: 1 "ax_GetEdgeAllUvc Error", 2 "ax_GetUvcLoop
// Error" (the partly converted array stays the caller's).
int ax_GetEdgeAllLoop(AX_ELEMENT* pzEdge, int* pnLoop, AX_ELEMENT*** pppzLoop);
// The uv-curves (list type 1): 1 null edge, 2 null count, 4 listing failed.
int ax_GetEdgeAllUvc(AX_ELEMENT* pzEdge, int* pnUvc, AX_ELEMENT*** pppzUvc);
int ax_GetEdgeNumUvc(AX_ELEMENT* pzEdge, int* pnUvc);
int ax_GetEdgeFirstUvc(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc);
int ax_GetEdgeAllModifyNum(AX_ELEMENT* pzEdge, int* piNum);
int ax_GetEdgeModifyNum(AX_ELEMENT* pzEdge, int* piNum);
int ax_GetEdgeApxFlag(AX_ELEMENT* pzEdge, int* piFlag);
// Null when the edge has no curve.
int ax_GetEdgeCurve(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurve);
// 1 "ax_GetEdgeCurve Error", 2 "ax_GetCurveType Error".
int ax_GetEdgeCurveType(AX_ELEMENT* pzEdge, int* piType);
// The same converted to the kernel interface's code (ax_GetCurveTypeAx).
int ax_GetEdgeCurveTypeAx(AX_ELEMENT* pzEdge, int* piType);
int ax_GetEdgeDummy(AX_ELEMENT* pzEdge, int iIndex, int* piValue);
// *ppzVertex is null first, so a failure after the argument tests leaves null.
int ax_GetEdgeStartVertex(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVertex);
int ax_GetEdgeEndVertex(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVertex);
int ax_GetEdgeStartVtxEdg(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVxe);
int ax_GetEdgeEndVtxEdg(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVxe);
// 1 the start vertex, 2 the end vertex; another value returns 1 silently.
int ax_GetEdgeVertex(AX_ELEMENT* pzEdge, int iWhich, AX_ELEMENT** ppzVertex);
// Each end only when asked.
int ax_GetEdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd);
// The curve's own record (no copy).
int ax_GetEdgeGeometryPtr(AX_ELEMENT* pzEdge, NW_CURVE** ppzGeometry);
int ax_getcrv(AX_ELEMENT* pzEdge, NW_CURVE** ppzGeometry);
// The layer and layer text of the edge's curve (-1 when none).
int ax_GetEdgeLayer(AX_ELEMENT* pzEdge, int* piLayer);
int ax_GetEdgeLayerText(AX_ELEMENT* pzEdge, char** ppacText);
// Absent name: *pbOk 0, nothing else touched. Present: *pbOk 1, the byte
// length (when asked) and the name cut to the buffer at a character
// boundary (when a buffer of non-zero size is given). 99 for a null edge,
// a null pbOk or a negative buffer size.
int ax_GetEdgeNameProperty(AX_ELEMENT* pzEdge, int nBuffer, int* piLength, char* acBuffer, int* pbOk);
int ax_GetEdgeNextInBody(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzNext);
int ax_GetEdgePrevInBody(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzPrev);

#endif
