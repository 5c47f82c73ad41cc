/*
 * Cuts a graph of edges and vertices into chains, walks the chains into sequences and returns the
 * distinct ones. st_ClassifyEdgeToLongSequences drives it: the tracer prepares the chains and a
 * table of their ends, walks them, and each walk passes through the splitter into the container.
 * The steps share the related-edge lists inside the vertices, which the tracer sorts and which
 * shrink when an edge's last reference goes. So preparing comes before tracing, and the caller's
 * edge list is emptied between the two.
 */
#include "vuq_intersect/surface_surface/st_ClassifyEdgeToLongSequences.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace vuq {

namespace {

bool st_IsKnown(const KitSsi2VertexSet& zVertexSet, const KitSsi2VertexPtr& pzVtx)
{
    return zVertexSet.find(pzVtx) != zVertexSet.end();
}

size_t st_RelatedCount(const KitSsi2VertexPtr& pzVtx)
{
    return pzVtx->m_vpzRelatedEdge.size();
}

// The vertex of the edge other than pzVtx, which must be one of its two.
KitSsi2VertexPtr st_OtherVertex(const KitSsi2EdgePtr& pzEdge, const KitSsi2VertexPtr& pzVtx)
{
    const int i = pzEdge->GetVertexIndex(pzVtx);
    if (i < 0)
        KXU_THROW("inconsistent condition");
    return pzEdge->GetVertex(1 - i);
}

} // namespace

// Steps from vertex to edge through related lists of two entries, whose order does not matter, so
// it can run before they are sorted. If pzStartVtx already stops the chain, the list stays empty
// and pzStartVtx is the end vertex.
void st_TraceEdgeToMakeSequence(const KitSsi2EdgePtr& pzStartEdge, const KitSsi2VertexPtr& pzStartVtx,
                                const KitSsi2VertexSet& zVertexSet, KitSsi2EdgeList* pvpzFollowingEdge,
                                KitSsi2VertexPtr* ppzEndVtx)
{
    KXU_GUARD("st_TraceEdgeToMakeSequence", [&] {
        if (pvpzFollowingEdge == nullptr || ppzEndVtx == nullptr)
            KXU_THROW("pvpzFollowingEdge && ppzEndVtx");
        pvpzFollowingEdge->clear();
        // Beside the list, so that a long chain is not searched once a step.
        std::unordered_set<const KitSsi2Edge*> zFollowing;
        KitSsi2Edge* pzPrev = pzStartEdge.Get();
        KitSsi2VertexPtr pzCur = pzStartVtx;
        for (;;) {
            if (st_RelatedCount(pzCur) != 2 || st_IsKnown(zVertexSet, pzCur))
                break;
            const std::vector<KitSsi2Edge*>& vpzRel = pzCur->m_vpzRelatedEdge;
            KitSsi2Edge* pzNext = nullptr;
            if (vpzRel[0] == pzPrev)
                pzNext = vpzRel[1];
            else if (vpzRel[1] == pzPrev)
                pzNext = vpzRel[0];
            else
                KXU_THROW("inconsistent condition");
            // The chain is a loop, and pzCur is now the start edge's other vertex. On a square
            // 0-1, 1-2, 2-3, 3-0 without known points, edge 0-1 traced over vertex 0 collects 3-0,
            // 2-3, 1-2 and ends at vertex 1.
            if (pzNext == pzStartEdge.Get())
                break;
            if (!zFollowing.insert(pzNext).second)
                KXU_THROW("itFound == pvpzFollowingEdge->end()");
            KitSsi2EdgePtr pzNextRef(pzNext);
            KitSsi2VertexPtr pzOther = st_OtherVertex(pzNextRef, pzCur);
            pvpzFollowingEdge->push_back(pzNextRef);
            pzPrev = pzNext;
            pzCur = pzOther;
        }
        *ppzEndVtx = pzCur;
    });
}

// Takes each edge not yet in a chain as a seed, traces over both its vertices and joins the two
// halves round it. Chain i and term pair i belong together.
void st_ClassifyEdgeToSequences(const KitSsi2EdgeList& vpzEdge, const KitSsi2VertexSet& zVertexSet,
                                KitSsi2EdgeSequences* pvvpzSubSeq, std::vector<KitSsi2SubSeqTerms>* pvzTerms)
{
    KXU_GUARD("st_ClassifyEdgeToSequences", [&] {
        if (pvvpzSubSeq == nullptr)
            KXU_THROW("pvvpzSubSeq != NULL");
        pvvpzSubSeq->clear();
        if (pvzTerms != nullptr)
            pvzTerms->clear();
        std::unordered_set<const KitSsi2Edge*> zVisited;
        KitSsi2EdgeList vpzFollowA;
        KitSsi2EdgeList vpzFollowB;
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            if (pzEdge.IsNull())
                KXU_THROW("!pzEdge.IsNull()");
            if (!zVisited.insert(pzEdge.Get()).second)
                continue;
            const KitSsi2VertexPtr pzA = pzEdge->GetVertex(0);
            const KitSsi2VertexPtr pzB = pzEdge->GetVertex(1);
            if (pzA.IsNull() || pzB.IsNull())
                KXU_THROW("!pzVtx0.IsNull() && !pzVtx1.IsNull()");
            KitSsi2VertexPtr pzTermA;
            KitSsi2VertexPtr pzTermB = pzB;
            vpzFollowB.clear();
            st_TraceEdgeToMakeSequence(pzEdge, pzA, zVertexSet, &vpzFollowA, &pzTermA);
            for (const KitSsi2EdgePtr& pz : vpzFollowA)
                zVisited.insert(pz.Get());
            // Arriving at pzB from the far side means the chain is closed. A second trace over pzB
            // could collect the same edges again.
            if (vpzFollowA.empty() || pzTermA != pzB) {
                st_TraceEdgeToMakeSequence(pzEdge, pzB, zVertexSet, &vpzFollowB, &pzTermB);
                for (const KitSsi2EdgePtr& pz : vpzFollowB)
                    zVisited.insert(pz.Get());
            }
            // The first half was collected moving away from the seed, so it goes in reversed. Seed
            // 1-2 with 0-1 found over vertex 1 and 2-3 over vertex 2 gives 0-1, 1-2, 2-3.
            KitSsi2EdgeList vpzSubSeq(vpzFollowA.rbegin(), vpzFollowA.rend());
            vpzSubSeq.push_back(pzEdge);
            vpzSubSeq.insert(vpzSubSeq.end(), vpzFollowB.begin(), vpzFollowB.end());
            pvvpzSubSeq->push_back(std::move(vpzSubSeq));
            if (pvzTerms != nullptr)
                pvzTerms->emplace_back(pzTermA, pzTermB);
        }
    });
}

void st_SequenceTracer::PrepareSubSequences(double dTol, const KitSsi2EdgeList& vpzEdge,
                                            const KitSsi2VertexSet& zVertexSet)
{
    KXU_GUARD("st_SequenceTracer::PrepareSubSequences", [&] {
        m_mapTVertexMap.clear();
        st_ClassifyEdgeToSequences(vpzEdge, zVertexSet, &m_vvpzSubSeqEdge, &m_vzSubSeqTerms);
        if (m_vvpzSubSeqEdge.size() != m_vzSubSeqTerms.size())
            KXU_THROW("m_vvpzSubSeqEdge.size() == m_vzSubSeqTerms.size()");
        const int m = GetSubSeqCount();
        // A chain ending at a vertex with one edge that is no known point
        // ends nowhere: it belongs to no curve.
        for (int i = 0; i < m; ++i) {
            for (const KitSsi2VertexPtr* ppzTerm : {&GetStartTerm(i), &GetEndTerm(i)}) {
                if (st_RelatedCount(*ppzTerm) <= 1 && !st_IsKnown(zVertexSet, *ppzTerm)) {
                    // Emptied but not erased, so that chain numbers still match m_vzSubSeqTerms
                    // and the end keys. The loops over chains skip empty ones.
                    m_vvpzSubSeqEdge[static_cast<size_t>(i)].clear();
                    break;
                }
            }
        }
        for (int i = 0; i < m; ++i) {
            if (GetSubSeq(i).empty())
                continue;
            // With three chains, chain 1 is key 1 at its start and key 4 at its end. A closed
            // chain puts both keys at one vertex.
            m_mapTVertexMap[GetStartTerm(i)].push_back(i);
            m_mapTVertexMap[GetEndTerm(i)].push_back(m + i);
        }
        // TraceSequence turns with GetNextEdge, whose next edge is the counter-clockwise one only
        // after this sort.
        for (auto& zEntry : m_mapTVertexMap)
            zEntry.first->SortRelatedEdgeInCcw(dTol);
    });
}

// Each step takes chain d in direction g to its arrival vertex and picks the next chain there.
// Only step keys are kept meanwhile, so a throw during the walk leaves *pvpzEdge as it was, while
// *pviVisited holds the steps taken.
void st_SequenceTracer::TraceSequence(int iStart, int iDir, KitSsi2EdgeList* pvpzEdge, std::vector<int>* pviVisited,
                                      bool* pbClosed) const
{
    KXU_GUARD("st_SequenceTracer::TraceSequence", [&] {
        const int m = GetSubSeqCount();
        if (m == 0)
            KXU_THROW("there are no sequences");
        if (iStart < 0 || iStart >= m)
            KXU_THROW("0 <= iStart && iStart < m");
        if (GetSubSeq(iStart).empty())
            KXU_THROW("!m_vvpzSubSeqEdge[iStart].empty()");
        if (pviVisited != nullptr)
            pviVisited->clear();
        bool bClosed = false;
        std::vector<int> viStep;
        // Each chain end starts a step at most once in a consistent graph.
        const size_t nMaxStep = 2 * static_cast<size_t>(m) + 1;
        std::unordered_map<const KitSsi2Edge*, int> mapEdgeKey;
        int d = iStart;
        int g = iDir;
        for (;;) {
            if (viStep.size() == nMaxStep)
                KXU_THROW("inconsistent condition");
            viStep.push_back(g == 1 ? d : m + d);
            if (pviVisited != nullptr)
                pviVisited->push_back(d);
            const KitSsi2EdgePtr& pzArrival = g == 1 ? GetLastEdge(d) : GetFirstEdge(d);
            const KitSsi2VertexPtr& pzVtx = g == 1 ? GetEndTerm(d) : GetStartTerm(d);
            const auto itVtx = m_mapTVertexMap.find(pzVtx);
            if (itVtx == m_mapTVertexMap.end())
                KXU_THROW("itVtx != m_mapTVertexMap.end()");
            // Maps the edge with which each chain meets this vertex to its end key. The turn
            // passes over edges that are not in the map.
            mapEdgeKey.clear();
            for (int k : itVtx->second) {
                const int iSub = k % m;
                mapEdgeKey[(k >= m ? GetLastEdge(iSub) : GetFirstEdge(iSub)).Get()] = k;
            }
            // Turn counter-clockwise to the next edge that ends a chain; at
            // most once around the vertex.
            const size_t nRelated = st_RelatedCount(pzVtx);
            KitSsi2EdgePtr pzTurn = pzArrival;
            size_t nTurn = 0;
            do {
                // Stops a turn that cycles through a damaged related list without coming back to
                // pzArrival, which the loop condition alone would not end.
                if (nTurn++ > nRelated)
                    KXU_THROW("inconsistent condition");
                pzTurn = pzVtx->GetNextEdge(pzTurn);
            } while (pzTurn != pzArrival && mapEdgeKey.find(pzTurn.Get()) == mapEdgeKey.end());
            if (pzTurn == pzArrival) {
                // No other chain ends here. The walk still counts as closed if it came back over
                // its first chain: from an open end along a stem, round a loop at the far vertex
                // and down the stem again, it finishes where it began.
                bClosed = d == iStart && g != iDir;
                break;
            }
            // A key below m enters a chain at its start and runs forward, one from m on enters at
            // the far end and runs backward. With m = 4, key 6 is chain 2 backward.
            const int k = mapEdgeKey[pzTurn.Get()];
            const int dNext = k % m;
            const int gNext = k < m ? 1 : 0;
            if (dNext == iStart && gNext == iDir) {
                bClosed = true;
                break;
            }
            d = dNext;
            g = gNext;
        }
        if (pbClosed != nullptr)
            *pbClosed = bClosed;
        if (pvpzEdge != nullptr) {
            pvpzEdge->clear();
            for (int k : viStep) {
                const KitSsi2EdgeList& vpzSub = GetSubSeq(k % m);
                if (k < m)
                    pvpzEdge->insert(pvpzEdge->end(), vpzSub.begin(), vpzSub.end());
                else
                    pvpzEdge->insert(pvpzEdge->end(), vpzSub.rbegin(), vpzSub.rend());
            }
        }
    });
}

// Appends to *pvvpzPiece without clearing it. pzStartVtx must be the vertex from which the walk
// enters its first edge, since the vertices passed are worked out from there.
void st_SplitEdgeSequenceAtBoundary(const KitSsi2EdgeList& vpzEdge, bool bClosed, const KitSsi2VertexPtr& pzStartVtx,
                                    const KitSsi2VertexSet& zVertexSet, KitSsi2EdgeSequences* pvvpzPiece)
{
    KXU_GUARD("st_SplitEdgeSequenceAtBoundary", [&] {
        if (pvvpzPiece == nullptr)
            KXU_THROW("pvvpzPiece != NULL");
        KitSsi2VertexPtr pzCur = pzStartVtx;
        KitSsi2EdgeList vpzPiece;
        KitSsi2EdgeList vpzHead;
        // An ordinary vertex where a loop happens to start is no place for a cut, so the first and
        // last parts belong together.
        bool bJoin = bClosed && !st_IsKnown(zVertexSet, pzStartVtx);
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            vpzPiece.push_back(pzEdge);
            if (pzEdge->GetVertex(0) != pzCur)
                pzCur = pzEdge->GetVertex(0);
            else if (pzEdge->GetVertex(1) != pzCur)
                pzCur = pzEdge->GetVertex(1);
            else
                continue;
            if (!st_IsKnown(zVertexSet, pzCur))
                continue;
            if (bJoin) {
                // Round a square from vertex 0 with 1 and 3 known, 0-1 becomes the head, 1-2 and
                // 2-3 form a piece, and 3-0 gets the head appended after the loop.
                vpzHead.swap(vpzPiece);
                vpzPiece.clear();
                bJoin = false;
            } else {
                pvvpzPiece->push_back(std::move(vpzPiece));
                vpzPiece.clear();
            }
        }
        vpzPiece.insert(vpzPiece.end(), vpzHead.begin(), vpzHead.end());
        if (!vpzPiece.empty())
            pvvpzPiece->push_back(std::move(vpzPiece));
    });
}

// The key is the set of edge addresses, so the same loop begun elsewhere or walked backward is a
// duplicate. The stored sequence keeps its edges alive, so no new edge can take over an address in
// a key.
void st_ResultSequenceContainer::AddSequence(const KitSsi2EdgeList& vpzSequence)
{
    KXU_GUARD("st_ResultSequenceContainer::AddSequence", [&] {
        std::set<const KitSsi2Edge*> zKey;
        for (const KitSsi2EdgePtr& pzEdge : vpzSequence)
            zKey.insert(pzEdge.Get());
        if (m_setKey.insert(std::move(zKey)).second)
            m_vvpzSequence.push_back(vpzSequence);
    });
}

void st_ClassifyEdgeToLongSequences(double dTol, KitSsi2EdgeList* pvpzEdge, const KitSsi2VertexSet& zVertexSet,
                                    KitSsi2EdgeSequences* pvvpzSequence)
{
    KXU_GUARD("st_ClassifyEdgeToLongSequences", [&] {
        if (pvpzEdge == nullptr || pvvpzSequence == nullptr)
            KXU_THROW("pvpzEdge && pvvpzSequence");
        pvvpzSequence->clear();
        st_SequenceTracer zTracer;
        zTracer.PrepareSubSequences(dTol, *pvpzEdge, zVertexSet);
        // The tracer now holds the only references: the edges of dropped
        // chains go, and leave their vertices, before any walk.
        pvpzEdge->clear();

        st_ResultSequenceContainer zResult;
        std::set<int> zUsed;
        const int m = zTracer.GetSubSeqCount();
        // Counts the edges left after the dropped chains have gone. A known vertex that still has
        // two edges is not open.
        auto IsOpen = [&](const KitSsi2VertexPtr& pzVtx) {
            return st_RelatedCount(pzVtx) < 2 && st_IsKnown(zVertexSet, pzVtx);
        };
        KitSsi2EdgeList vpzWalk;
        std::vector<int> viVisited;
        KitSsi2EdgeSequences vvpzPiece;
        auto AddPieces = [&](bool bClosed, const KitSsi2VertexPtr& pzStartVtx) {
            vvpzPiece.clear();
            st_SplitEdgeSequenceAtBoundary(vpzWalk, bClosed, pzStartVtx, zVertexSet, &vvpzPiece);
            for (const KitSsi2EdgeList& vpzPiece : vvpzPiece)
                zResult.AddSequence(vpzPiece);
        };
        // Chains in zUsed are not skipped here, because one chain can serve two sequences. Where
        // four branches with known outer ends meet at an ordinary vertex, the four walks use each
        // branch twice.
        for (int i = 0; i < m; ++i) {
            if (zTracer.GetSubSeq(i).empty())
                continue;
            const bool bStartOpen = IsOpen(zTracer.GetStartTerm(i));
            if (!bStartOpen && !IsOpen(zTracer.GetEndTerm(i)))
                continue;
            bool bClosed = false;
            zTracer.TraceSequence(i, bStartOpen ? 1 : 0, &vpzWalk, &viVisited, &bClosed);
            zUsed.insert(viVisited.begin(), viVisited.end());
            AddPieces(bClosed, bStartOpen ? zTracer.GetStartTerm(i) : zTracer.GetEndTerm(i));
        }
        // Takes the chains that no walk from an open end reached. A walk that does not close is
        // discarded, and its chains stay available as starts.
        for (int i = 0; i < m; ++i) {
            if (zTracer.GetSubSeq(i).empty() || zUsed.count(i) != 0)
                continue;
            bool bClosed = false;
            zTracer.TraceSequence(i, 1, &vpzWalk, &viVisited, &bClosed);
            if (!bClosed)
                continue;
            zUsed.insert(viVisited.begin(), viVisited.end());
            AddPieces(true, zTracer.GetStartTerm(i));
        }
        pvvpzSequence->swap(zResult.GetSequences());
    });
}

} // namespace vuq
