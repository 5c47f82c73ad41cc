// The convexo-concave STEdge pair: a work attribute of the body (type
// AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR) that records one accepted stretch of a
// step wall: its convex STEdge (top), its concave STEdge (foot), the wall
// height and the two points where that height is reached. It is related to
// both STEdges, so it is found from either of them.
//
// Results: 0, or 99 after logging the failure under the function's name.
#ifndef ST_CREATE_CONVEXO_CONCAVE_STEDGE_PAIR_ATTR_H
#define ST_CREATE_CONVEXO_CONCAVE_STEDGE_PAIR_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/step_recognition/st_STEdgePairInfo.h"

enum : int { AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR = 1000092 };

// One attribute per pair of the record's pair list whose STEdges are sharp
// and, for a pair other than the main one, whose own width and wall angles
// pass (the angle limit is dAngleTol, or 20 degrees when it is negative).
int st_CreateConvexoConcaveSTEdgePairAttr(const st_STEdgePairInfo& zInfo, AX_ELEMENT* pzWallSFace,
                                          const st_Uvc2STEdgeMap& zUvc2STEdge, double dHeightLimit,
                                          double dAngleTol);
// Every output may be null. -1 when a requested STEdge reference is empty
// (nothing further is read).
int st_GetInfoConvexoConcaveSTEdgePairAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzConvexSTEdge,
                                           AX_ELEMENT** ppzConcaveSTEdge, double* pdMaxWidth,
                                           double aadMaxWidthLoc[2][3]);
// The pair attributes related to the element (an STEdge); the array, when
// asked for and not empty, is the caller's (ax_free).
int st_GetRelatedConvexoConcaveSTEdgePairAttr(AX_ELEMENT* pzElement, int* piNumPairAttr, AX_ELEMENT*** papzPairAttr);

#endif
