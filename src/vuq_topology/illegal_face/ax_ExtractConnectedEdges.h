// Chains of connected edges: an unordered set of edges turned into edge
// sequences, each a maximal chain of edges of the set that meet end to end,
// every edge oriented along its chain.
#ifndef AX_EXTRACT_CONNECTED_EDGES_H
#define AX_EXTRACT_CONNECTED_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include <vector>

// The chains are appended to *pvzEdgeSeq (not emptied first) in the order
// found: the pending edge of smallest id seeds the next chain, which runs
// in the seed's direction; a closed chain starts with the edge after the
// seed and ends with the seed. A repeated edge is placed once. At a vertex
// where several pending edges continue a chain, the one leaving the vertex
// closest to the direction in which the chain's edge leaves it is taken;
// with bStopAtBranch a chain ends at a vertex where three or more of the
// given edges meet. The body is not changed. 0; 99 for a null output, a
// null edge or any failure (logged; the sequences appended before stay).
int ax_CreateEdgeSequenceFromEdges(const std::vector<AX_ELEMENT*>& vEdge, bool bStopAtBranch,
                                   std::vector<vuq::KtpEdgeSequence>* pvzEdgeSeq);

// As ax_CreateEdgeSequenceFromEdges on the nEdge edges; with dTol > 0 the
// vertices of the edges that lie within dTol of each other are merged first
// (the merge stays when the chaining then fails); dTol <= 0 leaves the body
// unchanged. 0; 99 for a null output, a missing edge array, a null edge
// (nothing merged) or any failure (logged).
int ax_ExtractConnectedEdges(double dTol, int nEdge, AX_ELEMENT** apzEdge, bool bStopAtBranch,
                             std::vector<vuq::KtpEdgeSequence>* pvzEdgeSeq);

#endif
