// Private connection passes of the S-brep construction: consecutive SEdges
// of an SLoop come to share an SVertex at the ends where they meet, bridged
// by a degenerate SEdge where two different touching SVertices meet (forced
// sweeps only), and degenerate SEdges of an SLoop take the SVertex where
// the SLoop reaches them.
//
// Ends are AX_CON_START and AX_CON_END. Results: 0 done; 99 a check or a
// called function failed (logged under the function's name); other codes
// where a function says so. Optional outs may be null; a bridging SEdge's
// direction is written only when the SEdge out is given too. A bridge that
// a failing call made itself is deleted again before it answers 99.
#ifndef ST_SHELL_SBREP_CONNECT_H
#define ST_SHELL_SBREP_CONNECT_H

#include "vuq_sbrep/ax_SbrepTypes.h"

namespace vuq {
class KsbInchostSLoopPtr;
}

// The driver's tolerances as the preliminary check reads them.
struct st_SbrepConstructionTol {
    double dDistance = 0.0;
    double dFilletRadius = 0.0;
    double dAngle = 0.0;
};

// Drops the non-target fillet mark of the face use's face when a
// neighbour face without such a mark meets its outer loop along two or
// more separate stretches of edges and lies on the same surface.
int st_CheckInconsistencyOfNontargetFillet(AX_ELEMENT* pzTFace, const st_SbrepConstructionTol& zTol);

// Fills the record's empty SLoop with one STEdge per run of boundary
// uv-curves of one SEdge and direction, in loop order; a uv-curve of no
// SEdge gets a degenerate SEdge of its own, a degenerate uv-curve joins the
// run around it. A run that wraps past the loop's end comes first. On a
// failure the STEdges and degenerate SEdges made here are deleted again.
int st_AddSLoopAllSEdgesUnderInchostSLoop(const vuq::KsbInchostSLoopPtr& zRecord);
// The record's uv-curves iFirst to iLast (wrapping when iLast < iFirst)
// become the STEdge's, each 1 when the record's direction for it equals
// its own direction flag, else -1.
int st_AssignOrientedEdge2STEdge(AX_ELEMENT* pzSTEdge, const vuq::KsbInchostSLoopPtr& zRecord, int iFirst,
                                 int iLast);
// Where consecutive boundary uv-curves pass from a sharp to a fillet SEdge
// (either order), the sharp SEdge's end takes the fillet end's SVertex.
int st_ConnectPriorSEdgesUnderSLoop(const vuq::KsbInchostSLoopPtr& zRecord);
// *pbConnected 1 when the sharp SEdge's end took the SVertex of the fillet
// SEdge's end, being one of its candidates; 0 for other SEdge types.
int st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(AX_ELEMENT* pzSharpSEdge, int eSharpEnd,
                                                     AX_ELEMENT* pzFilletSEdge, int eFilletEnd, int* pbConnected);

// Selections of st_CollectConnectingSEdgeBetweenTwoSVertices.
enum : int { ST_JOIN_ALL = 0, ST_JOIN_NON_DEGENERATE = 1, ST_JOIN_DEGENERATE = 2 };

// The SEdges that join A and B, each (SEdge, direction) once: direction 1
// from A to B, -1 from B to A, else 0. A degenerate SEdge here is one of
// degenerated SGeometry. Selection ST_JOIN_ALL lists the others first;
// another selection value lists nothing. Arrays are ax_calloc blocks.
int st_CollectConnectingSEdgeBetweenTwoSVertices(AX_ELEMENT* pzSVertexA, AX_ELEMENT* pzSVertexB, int eSelect,
                                                 int* pnSEdge, AX_ELEMENT*** papzSEdge, int** paeDir);
// The same SVertex twice is connected; two different ones only when
// forced, through a degenerate SEdge (reused or new, from SVertex0).
int st_ConnectTwoSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, int fForced,
                           AX_ELEMENT** ppzBridge, int* peBridgeDir, int* pbConnected);
// An SEdge end without SVertex takes its single candidate; when that is
// not the given SVertex, only forced and through a degenerate SEdge that
// runs from the given SVertex to the candidate.
int st_ConnectSEdgeToSVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT* pzSVertex, int fForced,
                             AX_ELEMENT** ppzBridge, int* peBridgeDir, int* pbConnected);
// End0 of SEdge0 (left) with end1 of SEdge1 (entered next). The bridge's
// direction leads from SEdge0's SVertex to SEdge1's, judged from the
// bridge's real start SVertex. No body: the SEdges' common body.
int st_ConnectConnectableTwoSEdges(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge0, int eEnd0, AX_ELEMENT* pzSEdge1,
                                   int eEnd1, int fForced, AX_ELEMENT** ppzBridge, int* peBridgeDir,
                                   int* pbConnected);
// Every pair of consecutive non-degenerate STEdges of the SLoop; a bridge
// gets an STEdge in front of the later one.
int st_ConnectAllSEdgesUnderSLoop(AX_ELEMENT* pzSLoop, int fForced, int* pbAllConnected);
// Rotates the array so that a non-degenerate STEdge comes first; -1 when
// every STEdge is degenerate.
int st_MakeFirstSTEdgeWithSVertex(int nSTEdge, AX_ELEMENT** apzSTEdge);
// Each degenerate SEdge of the SLoop takes at both ends the end SVertex of
// the STEdge before it; 1 when all are degenerate (logged).
int st_CompleteSVertexConnectionInSLoop(AX_ELEMENT* pzSLoop);
// The same for every SLoop of the body; failures are logged and skipped.
int st_CompleteVertexConnectionAtDegeneratedSEdgeAll(AX_ELEMENT* pzBody);

#endif
