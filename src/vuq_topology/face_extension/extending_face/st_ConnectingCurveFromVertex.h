// Joining a boundary vertex of an extending face to the face's grouped
// intersection edge sequences by a short curve on the face's surface, and
// the test whether a closed sequence may replace the face's loop. Shared
// by the trimming steps of the extending face.
//
// All return 0, or 99 after a failure logged under their own name, except
// st_GetNearestPointToEdgeSeq, which logs and throws on. Curves handed out
// are the caller's (nwFreNbs), and only on success.
#ifndef ST_CONNECTING_CURVE_FROM_VERTEX_H
#define ST_CONNECTING_CURVE_FROM_VERTEX_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq {

class KtpExtendingFace;

// The point of all sequences nearest to P: sequence index (-1 and an
// infinite distance when there is none), edge index, parameter on the
// edge's curve, terminal (0 the edge's start vertex, 1 its end, other
// values inside) and distance. The first of equally near sequences wins.
void st_GetNearestPointToEdgeSeq(double dTol, const double adP[3], const std::vector<KtpEdgeSequence>& vzSeq,
                                 NF_SURFACE* pzSurface, int* piSeq, int* piEdge, double* pdParam, int* piTerminal,
                                 double* pdDist);

// A vertex of the sequences at the point nearest to P: an edge end, or a
// new vertex splitting the edge (*pbBroken; the sequence holds both pieces
// then). With bCheckDist a point farther than dTol leaves the vertex null.
int st_BreakEdgeSeqByPntWithDistanceCheck(double dTol, const double adP[3], std::vector<KtpEdgeSequence>* pvzSeq,
                                          bool bCheckDist, NF_SURFACE* pzSurface, bool* pbBroken, int* piSeqId,
                                          AX_ELEMENT** ppzVtxProj);
// The same without the distance check.
int st_BreakEdgeSeqByPnt(double dTol, const double adP[3], std::vector<KtpEdgeSequence>* pvzSeq,
                         NF_SURFACE* pzSurface, int* piSeqId, AX_ELEMENT** ppzVtxProj);

// The segment P1 P2 projected onto the face's surface; the segment itself
// when the projection fails (logged).
int st_ProjectLineSegmentOntoSurf(const double adTol[3], const double adP1[3], const double adP2[3],
                                  AX_ELEMENT* pzFace, NW_CURVE** ppzNbc);

// The trim vertex of the sequences nearest to the vertex and the curve on
// the face from the vertex to it.
int st_CalcConnectingNbcFromVtx(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVtx,
                                std::vector<KtpEdgeSequence>* pvzSeq, int* piTrimSeq, AX_ELEMENT** ppzTrimVtx,
                                NW_CURVE** ppzNbcInt);

// Walks the face's free boundary from pzVtx away from pzEdge, vertex by
// vertex, until a vertex's connecting curve crosses none of the face's
// loops; the vertices of the n given edges are not used. *pbFound false
// when the walk stops (a branching boundary, a shared edge, an excluded
// vertex) or the edge is not on the face.
int st_SearchOtherConnectingNbcFromNextVtx(const double adTol[3], double dTol, AX_ELEMENT* pzFace,
                                           AX_ELEMENT* pzVtx, AX_ELEMENT* pzEdge, int nEdge,
                                           AX_ELEMENT* const* apzEdge, std::vector<KtpEdgeSequence>* pvzSeq,
                                           bool* pbFound, AX_ELEMENT** ppzVtx, int* piSeq, AX_ELEMENT** ppzTrimVtx,
                                           NW_CURVE** ppzNbc);

// Whether the closed sequence may replace the face's outer loop: both ends
// of the face's run share one try position, and the loop has no seam edge
// or none of the sequence's vertices lies on the seam.
int st_IsClosedEdgeSeqToReplaceOriginalLoop(const double adTol[3], const KtpEdgeSequence& zSeq,
                                            const KtpExtendingFace* pzFaceData, bool* pbReplace);

} // namespace vuq

#endif
