// Getters of a B-rep loop (a closed chain of uv-curves bounding a face),
// whose handle is the object header of its KxmBrepLoop: its face, its
// uv-curves and edges in loop order, type, dummy fields and neighbours.
// Arrays handed out come from ax_calloc; the caller frees them with ax_free.
#ifndef AX_GET_LOOP_DATA_H
#define AX_GET_LOOP_DATA_H

#include "hdr/ax_ElementRecord.h"

// Loop types.
enum : int { AX_LOOP_OUTER = 0, AX_LOOP_INNER = 1, AX_LOOP_VERTEX = 2 };

// The edge of each uv-curve in loop order (an edge used twice is listed
// twice). Without an array only the count: 3 "ax_GetLoopAllUVc Error";
// with one: 1 "ax_GetLoopAllUVc Error", 2 "ax_GetUvcEdge Error" (nothing
// handed out).
int ax_GetLoopAllEdge(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** pppzEdge);
// The uv-curves in loop order (list type 3); codes of ax_GetAllElement.
int ax_GetLoopAllUVc(AX_ELEMENT* pzLoop, int* pnUvc, AX_ELEMENT*** pppzUvc);
int ax_gnuvlp(AX_ELEMENT* pzLoop, int* pnUvc);
int ax_GetLoopFirstUvc(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzUvc);
// 99 for a null loop or value and an index not 0 or 1.
int ax_GetLoopDummy(AX_ELEMENT* pzLoop, int iIndex, int* piValue);
// Null when the loop has none; 1 for either null argument.
int ax_GetLoopFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzFace);
// -1 until set; 99 for a null argument.
int ax_GetLoopType(AX_ELEMENT* pzLoop, int* piType);
// 1 for type AX_LOOP_OUTER, else 0. 1 null output, 2 "ax_GetLoopType".
int ax_IsOuterLoop(AX_ELEMENT* pzLoop, int* pbIsOuter);
// Neighbours in the face (list type 4) and in the body (list type 11).
int ax_GetLoopNextInFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNext);
int ax_GetLoopPrevInFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzPrev);
int ax_GetLoopNextInBody(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNext);
int ax_GetLoopPrevInBody(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzPrev);

#endif
