// The mark of an edge made from the intersection curve of the two faces
// beside a fillet face: it relates the edge, the fillet face, the two side
// faces and the fillet face's end edges that were given, so that the
// removal can find the intersection edge of a fillet face again.
#ifndef SP_HANDLE_FILLET_FACE_INTERSECTION_EDGE_H
#define SP_HANDLE_FILLET_FACE_INTERSECTION_EDGE_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE = 1000075 };

// Nothing when the edge is marked already. Either end edge may be null.
// 0; 1 the test; 11 the body; 12 the id; 13 the creation; 14, 15, 16, 23
// attaching the edge, the fillet face, a side face, an end edge; 21, 22 the
// data.
int sp_MarkFilletFaceIntersectionEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFilletFace, AX_ELEMENT* const apzSideFace[2],
                                      AX_ELEMENT* const apzEndEdge[2]);
// *pbMarked 1 when the element (the edge or an end edge) has a mark; the
// first goes to *ppzAttr when given. 0; 1 "NULL pointer"; 11.
int sp_IsFilletFaceIntersectionEdge(AX_ELEMENT* pzElement, int* pbMarked, AX_ELEMENT** ppzAttr);
// Every output may be null; a mark of fewer than four elements leaves them
// all as they are. The end edges: the one at the start, the one at the end,
// null when absent.
int sp_GetInfoFilletFaceIntersectionEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFilletFace,
                                         AX_ELEMENT* apzSideFace[2], AX_ELEMENT* apzEndEdge[2]);

#endif
