// Crack cleaning at fillet mid faces: two consecutive boundary edges that
// belong to one face alone, meet at an acute tip and leave a narrow mouth
// between two neighbour faces (one or both new mid faces) are closed by
// fitting one side of the crack onto the other.
#ifndef SP_CLEANFILLETMIDFACEALLINBODY_H
#define SP_CLEANFILLETMIDFACEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

// Over all faces of the body (cracks with one new-mid-face neighbour, then
// those with two), then along the work-edge loops; every new mid face ends
// with its surface trimmed to its UV range. dTol the merge distance, dAngle
// degrees. 0; 1 tolerances; 21 / 22 a face pass; 23 the work-edge loops; 11
// listing the new-mid-face marks.
int sp_CleanFilletMidFaceAllInBody(_AX_BODY* pzBody, double dTol, double dAngle);

// The cracks along a temporary loop (UV curves without face), cleaned in
// order; the first failure ends the run. iMode 0: exactly one neighbour is
// a new mid face, else both. 0; 1 tolerances; 11 collection; 12 a crack.
int sp_CleanMidFaceCrackInTemporaryLoop(AX_ELEMENT* pzLoop, double dTol, double dAngle, int iMode);

// The first UV curve after pzUvc on its edge that belongs to a face;
// pzUvc itself when there is none. 0; 1 null; 11 the walk.
int st_GetNextRealUvcInEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzReal);

// The edge that leaves the mouth vertex in the neighbour face beyond the
// outer UV curve pzUvc of half iHalf (pzVertex null: the UV curve's end
// vertex for half 0, its start vertex for half 1). 0; 11 the vertex; 12
// the neighbour; 13 no real neighbour; 21 its vertices; 22 / 23 the UV
// curve before / after it; 24 the vertex is none of the neighbour's; 31.
int st_GetRelatedEdgeInPairEdge(AX_ELEMENT* pzUvc, int iHalf, AX_ELEMENT* pzVertex, AX_ELEMENT** ppzEdge);

// Merges edge B into edge A, which share a vertex, breaking the longer one
// where B's far end does not meet A's; pzFace's surface is extended past B
// when the ends lie further apart than dTol. *ppzB may be replaced or
// nulled; *pdDist the larger end distance; *ppzResult the merged edge.
// 0; -1 the ends lie further apart than the crack-width limit (nothing
// changed); 11 .. 61 the failed step.
int st_MergeEdgesWithBreaking(const double adTol[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT** ppzB,
                              AX_ELEMENT* pzFace, double* pdDist, AX_ELEMENT** ppzResult);

#endif
