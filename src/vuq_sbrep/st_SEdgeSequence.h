// Private queries of the SFaces on overlapped fillets: the SEdges met at an
// end of an SEdge, chains of SEdges through degenerate SEdges, the
// SVertices along a chain, the degenerate SEdges joining two SVertices and
// the fillet SEdges touching a fillet SEdge along one side. They only read
// the S-brep and the B-rep.
//
// Results: 0; 99 a check or a called function failed (logged under the
// function's name); further codes where named. Outputs are containers of
// the caller; an output a function says it leaves alone keeps its value.
#ifndef ST_SEDGE_SEQUENCE_H
#define ST_SEDGE_SEQUENCE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

#include <vector>

namespace vuq {

// An SEdge in a chain, 1 along it (its start SVertex first), -1 against.
struct st_SEdgeDir {
    AX_ELEMENT* pzSEdge;
    int eDir;
    bool operator==(const st_SEdgeDir& z) const { return pzSEdge == z.pzSEdge && eDir == z.eDir; }
};
// In a chain the chain-end SVertex of each pair is the chain-start one of
// the next.
using st_SEdgeSequence = std::vector<st_SEdgeDir>;
using st_SEdgeSequenceList = std::vector<st_SEdgeSequence>;

// An SEdge with the end (AX_CON_START, AX_CON_END) by which it touches.
struct st_SEdgeCon {
    AX_ELEMENT* pzSEdge;
    int eCon;
};

// 1 and -1 swap; anything else gives 0.
int st_GetReversedDir(int eDir);
// Direction 1: the end SVertex; -1 the start SVertex; otherwise the output
// stays as it was.
int st_GetSEdgeTerminalSVertex(AX_ELEMENT* pzSEdge, int eDir, AX_ELEMENT** ppzSVertex);
// AX_CON_START, else AX_CON_END; AX_CON_UNKNOWN and -1 when the SVertex is
// at neither end.
int st_GetSEdgeSVertexConnection(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex, int* peCon);
// Every SEdge at the SVertex with its end there (emptied first).
int st_GetSVertexAllSEdgeWithConnection(AX_ELEMENT* pzSVertex, std::vector<st_SEdgeCon>* pvzSEdge);
// The other SEdges at the SVertex of the end. Nothing is written at a
// face SVertex (a fillet corner), at an edge SVertex one of whose edges is
// a forced SEdge, or when there is no other SEdge.
int st_CollectSEdgeAllConnectedSEdge(AX_ELEMENT* pzSEdge, int eCon, std::vector<st_SEdgeCon>* pvzSEdge);
// Appends the candidates leaving the end: chains of degenerate SEdges
// ending in one SEdge that is not degenerate, depth first, none holding an
// SEdge twice; pzExcluded and pzSEdge do not start one.
int st_GetSEdgeNextNonDegeneratedSEdge(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzExcluded, int eCon,
                                       st_SEdgeSequenceList* pvSequence);
// Appends the candidates that continue a chain ending in a degenerate SEdge.
int st_GetNonDegeneratedSEdgeRecursively(const st_SEdgeSequence& vSequence, st_SEdgeSequenceList* pvSequence);
// The first pair holding the SEdge, or the end.
st_SEdgeSequence::const_iterator st_FindInSequence(const st_SEdgeSequence& vSequence, AX_ELEMENT* pzSEdge);
// The chain-start SVertex of the first pair, then the chain-end one of
// each pair (null where an end has none); empty for an empty chain.
int st_GetSequentialSEdgeAllSVerticesInOrder(const st_SEdgeSequence& vSequence, std::vector<AX_ELEMENT*>* pvpzSVertex);
// Cuts the chain after the first pair ending at the SVertex; -1 and the
// chain unchanged when none does.
int st_TruncateSequentialSEdge(st_SEdgeSequence* pvSequence, AX_ELEMENT* pzSVertex);
// The degenerate SEdges between the SVertices, each (SEdge, direction from
// V0 to V1) once.
int st_CollectDegeneratedSEdgeBridges(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1,
                                      std::vector<st_SEdgeDir>* pvzBridge);
// The same between the SVertices at two ends; 1 (2) when the first (second)
// end has no SVertex.
int st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal(AX_ELEMENT* pzSEdge0, int eCon0, AX_ELEMENT* pzSEdge1,
                                                      int eCon1, std::vector<st_SEdgeDir>* pvzBridge);
// True when the face across the uv-curve's edge belongs to exactly one
// SEdge; throws on a failure (two or more: "nSEdge < 2").
bool st_GetUvcNeighborSEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPartnerUvc, AX_ELEMENT** ppzSEdge);
// The one SEdge owning the faces across the side (0 or 1) of a fillet
// SEdge; -1 with nothing written for two different ones, 0 and the output
// untouched for none.
int st_GetFilletSEdgeNeighborSideFilletSEdge(AX_ELEMENT* pzSEdge, int fSideType, AX_ELEMENT** ppzNeighborSEdge);
// The runs of fillet SEdges along the side, in the order of its trimming
// uv-curves; -1 for a neighbour touching with its side 0, 1 with side 1.
int st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(AX_ELEMENT* pzSEdge, int fSideType,
                                                     st_SEdgeSequenceList* pvzNeighborSEdge);

} // namespace vuq

#endif
