// The clean-up of the neighbourhood after face removal: the edges related
// to the removal, the faces around them, the edges left without uses and
// the inner loops left outside their face's outer loop.
#ifndef ST_CLEAN_FACES_RELATED2_EDGES_H
#define ST_CLEAN_FACES_RELATED2_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The recorded edges that the body still has (by id, in recorded order),
// then every edge newer than iEdgeIndex (in id order), in a new ax_calloc
// array. Both outputs are required. 0 or 99.
int st_CollectRelatedEdge4Cleaning(AX_ELEMENT* pzBody, int nRecorded, const int* aiRecordedId, int32_t iEdgeIndex,
                                   int* pnRelatedEdge, AX_ELEMENT*** papzRelatedEdge);

// Recomputes the UV curves of every face around the edges and directs the
// loops of each face once (face uses left alone for fill method 0, reset
// otherwise), then divides the self-intersecting faces among them. 0 or 99.
int st_CleanFacesRelated2Edges(AX_ELEMENT* pzBody, int nEdge, AX_ELEMENT** apzEdge, int iFillMethod);

// Deletes the recorded edges that had a use and have none now, except the
// border edges (kept as wire edges); the entries of edges gone are cleared.
// 0; 11 UV curves not read; 12 an edge not deleted.
int st_RemoveExManifoldWFWithLeavingBorder(int nEdge, const int* aiId, AX_ELEMENT** apzEdge, const int* anUse,
                                           const int* abBorder);

// Deletes the inner loops of the face made of edges no newer than
// iEdgeIndex whose start lies outside every outer loop. A face with a loop
// of unknown type is left alone. 0 or 99.
int st_DeleteOutsideInnerLoopInFace(AX_ELEMENT* pzFace, int32_t iEdgeIndex);

#endif
