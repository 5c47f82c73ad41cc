// Tracing the cleaned intersection graph into edge sequences: the graph is
// cut into chains between branch vertices, ends and known-point vertices,
// and the chains are walked into sequences, turning counter-clockwise (in
// the divided surface's parameters) at every vertex where chains meet;
// first from every open end, then around the remaining closed loops. Each
// walk is cut again at the known-point vertices; duplicates are dropped.
#ifndef ST_CLASSIFY_EDGE_TO_LONG_SEQUENCES_H
#define ST_CLASSIFY_EDGE_TO_LONG_SEQUENCES_H

#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vuq {

// The stage: dTol is the UV tolerance. Empties *pvpzEdge; *pvvpzSequence
// gets the sequences in the order in which they were first found.
void st_ClassifyEdgeToLongSequences(double dTol, KitSsi2EdgeList* pvpzEdge, const KitSsi2VertexSet& zVertexSet,
                                    KitSsi2EdgeSequences* pvvpzSequence);

using KitSsi2SubSeqTerms = std::pair<KitSsi2VertexPtr, KitSsi2VertexPtr>;

// The maximal chains of the edges: each runs through vertices with two
// edges that are not known points; closed chains have one vertex as both
// terms. *pvzTerms (optional) gets the (start, end) term of each chain.
void st_ClassifyEdgeToSequences(const KitSsi2EdgeList& vpzEdge, const KitSsi2VertexSet& zVertexSet,
                                KitSsi2EdgeSequences* pvvpzSubSeq, std::vector<KitSsi2SubSeqTerms>* pvzTerms);
// Follows the chain from the start edge over its start vertex until a
// branch, an end, a known point or the start edge again; *pvpzFollowingEdge
// gets the edges after the start edge, *ppzEndVtx the vertex reached.
void st_TraceEdgeToMakeSequence(const KitSsi2EdgePtr& pzStartEdge, const KitSsi2VertexPtr& pzStartVtx,
                                const KitSsi2VertexSet& zVertexSet, KitSsi2EdgeList* pvpzFollowingEdge,
                                KitSsi2VertexPtr* ppzEndVtx);
// Cuts a walked sequence at every known-point vertex, starting at
// pzStartVtx; a closed walk from an ordinary vertex has its head joined to
// its last piece.
void st_SplitEdgeSequenceAtBoundary(const KitSsi2EdgeList& vpzEdge, bool bClosed, const KitSsi2VertexPtr& pzStartVtx,
                                    const KitSsi2VertexSet& zVertexSet, KitSsi2EdgeSequences* pvvpzPiece);

// The chains and the chain ends registered at each term vertex. An end key
// k names the start end of chain k (k < m) or the far end of chain k - m.
class st_SequenceTracer {
public:
    // Cuts the edges into chains, empties the chains that end at a vertex
    // with one edge that is no known point, registers the ends of the others
    // and sorts the edges around every term vertex counter-clockwise.
    void PrepareSubSequences(double dTol, const KitSsi2EdgeList& vpzEdge, const KitSsi2VertexSet& zVertexSet);
    // Walks from chain iStart in direction iDir (1 forward, from its start
    // term; 0 backward), turning at each arrival vertex to the next edge
    // counter-clockwise that ends a chain, until no other chain end is
    // there or the walk is back at its start. The outputs are optional.
    // Throws "inconsistent condition" when the walk runs longer than every
    // chain end could give.
    void TraceSequence(int iStart, int iDir, KitSsi2EdgeList* pvpzEdge, std::vector<int>* pviVisited,
                       bool* pbClosed) const;

    int GetSubSeqCount() const { return static_cast<int>(m_vvpzSubSeqEdge.size()); }
    const KitSsi2EdgeList& GetSubSeq(int i) const { return m_vvpzSubSeqEdge[static_cast<size_t>(i)]; }
    const KitSsi2VertexPtr& GetStartTerm(int i) const { return m_vzSubSeqTerms[static_cast<size_t>(i)].first; }
    const KitSsi2VertexPtr& GetEndTerm(int i) const { return m_vzSubSeqTerms[static_cast<size_t>(i)].second; }
    const KitSsi2EdgePtr& GetFirstEdge(int i) const { return GetSubSeq(i).front(); }
    const KitSsi2EdgePtr& GetLastEdge(int i) const { return GetSubSeq(i).back(); }

private:
    KitSsi2EdgeSequences m_vvpzSubSeqEdge;
    std::vector<KitSsi2SubSeqTerms> m_vzSubSeqTerms;
    std::map<KitSsi2VertexPtr, std::vector<int>, KitSsi2VertexByIdentity> m_mapTVertexMap;
};

// The result sequences, each held once whatever the order and direction of
// its edges.
class st_ResultSequenceContainer {
public:
    void AddSequence(const KitSsi2EdgeList& vpzSequence);
    const KitSsi2EdgeSequences& GetSequences() const { return m_vvpzSequence; }
    KitSsi2EdgeSequences& GetSequences() { return m_vvpzSequence; }

private:
    KitSsi2EdgeSequences m_vvpzSequence;
    std::set<std::set<const KitSsi2Edge*>> m_setKey;
};

} // namespace vuq

#endif
