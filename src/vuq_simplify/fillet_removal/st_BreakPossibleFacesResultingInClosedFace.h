// Prevention of closed faces: before work-edge loops are filled, a face
// that a loop leaves and comes back to is divided once along an
// iso-parameter line, so that the filling cannot close it round its
// surface.
#ifndef ST_BREAK_POSSIBLE_FACES_RESULTING_IN_CLOSED_FACE_H
#define ST_BREAK_POSSIBLE_FACES_RESULTING_IN_CLOSED_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

// Over the work edges with one face among the set's ids, or over all such
// work edges of the body without a set. 0; 99 collecting or classifying
// the edges failed. Groups, connected edges and divisions that fail are
// logged and skipped.
int st_BreakPossibleFacesResultingInClosedFace(AX_ELEMENT* pzBody, const std::set<int32_t>* psiEdgeId);

// The fillet work edges among the set's ids, in ascending id order, with
// exactly one face (bExactlyOne) or fewer than two. The arrays (ax_calloc,
// the caller's) are sized for the whole set. 0; 1 a null output ("NULL
// pointer"); 99 a face count or an allocation failed.
int st_CollectTargetWorkEdges(AX_ELEMENT* pzBody, const std::set<int32_t>& siEdgeId, unsigned char bExactlyOne,
                              int* pnWorkEdge, AX_ELEMENT*** papzWorkEdge, int32_t** paiWorkEdgeId);

// The faces a loop of edges (in loop order) leaves and comes back to, by id
// into the set. 0; 99.
int st_GetCandidateFaceIdAroundLoop(int nEdge, AX_ELEMENT* const* apzEdge, std::set<int32_t>* psiFaceId);

// Divides the face once along the middle of a direction it may close in,
// when the loop's edges run both ways along it; *ppzFace is null after a
// division. 0 (also when nothing was divided); 1 a null face or no edges;
// 99 a geometry query failed.
int st_DevidePossibleClosedFace(AX_ELEMENT** ppzFace, int nEdge, AX_ELEMENT* const* apzEdge);

#endif
