// Tracing hand-built graphs into edge sequences: chains between known
// points, closed loops with none, one or two known points on them, dangling
// chains, two chains crossing at an ordinary vertex (counter-clockwise
// turns), a figure eight, and a tracer whose vertex order was corrupted so
// that its walk would never end.
#include "vuq_intersect/surface_surface/st_ClassifyEdgeToLongSequences.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

// A graph given by vertex UVs and edges as index pairs. The test keeps the
// vertices and hands the only references to the edges to the call, so that
// dropped edges leave their vertices as they do in the intersection.
struct Graph {
    std::vector<KitSsi2VertexPtr> vpzVtx;
    KitSsi2EdgeList vpzEdge;
    std::map<const KitSsi2Edge*, int> mapIndex;
    KitSsi2VertexSet zKnown;

    Graph(const std::vector<std::pair<double, double>>& vUv, const std::vector<std::pair<int, int>>& viEdge,
          const std::vector<int>& viKnown)
    {
        for (const auto& uv : vUv) {
            const double adDiv[2] = {uv.first, uv.second};
            const double adRef[2] = {0.0, 0.0};
            vpzVtx.push_back(KitSsi2Vertex::Create(KitSsi2Vertex::PC_ON, adDiv, adRef, 0));
        }
        for (const auto& e : viEdge) {
            vpzEdge.push_back(KitSsi2Edge::Create(vpzVtx[static_cast<size_t>(e.first)],
                                                  vpzVtx[static_cast<size_t>(e.second)], false));
            mapIndex[vpzEdge.back().Get()] = static_cast<int>(vpzEdge.size()) - 1;
        }
        for (int i : viKnown)
            zKnown.insert(vpzVtx[static_cast<size_t>(i)]);
    }
    // The sequences as edge indices, each checked to be a walk: every edge
    // shares a vertex with the next.
    std::vector<std::vector<int>> Indices(const KitSsi2EdgeSequences& vv) const
    {
        std::vector<std::vector<int>> vvi;
        for (const KitSsi2EdgeList& v : vv) {
            vvi.emplace_back();
            for (size_t k = 0; k < v.size(); ++k) {
                vvi.back().push_back(mapIndex.at(v[k].Get()));
                if (k + 1 < v.size()) {
                    const KitSsi2EdgePtr& a = v[k];
                    const KitSsi2EdgePtr& b = v[k + 1];
                    EXPECT_TRUE(b->GetVertexIndex(a->GetVertex(0)) >= 0 || b->GetVertexIndex(a->GetVertex(1)) >= 0)
                        << "edges " << mapIndex.at(a.Get()) << " and " << mapIndex.at(b.Get()) << " do not meet";
                }
            }
        }
        return vvi;
    }
    std::vector<std::vector<int>> Trace()
    {
        KitSsi2EdgeSequences vv;
        st_ClassifyEdgeToLongSequences(1e-6, &vpzEdge, zKnown, &vv);
        EXPECT_TRUE(vpzEdge.empty());
        return Indices(vv);
    }
};

using Seqs = std::vector<std::vector<int>>;

// The unit square (0,0) (1,0) (1,1) (0,1), edges around it.
const std::vector<std::pair<double, double>> g_vSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<std::pair<int, int>> g_vSquareEdges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

TEST(ClassifyEdgeToLongSequencesTest, TableOfGraphs)
{
    struct Case {
        const char* acName;
        std::vector<std::pair<double, double>> vUv;
        std::vector<std::pair<int, int>> vEdge;
        std::vector<int> viKnown;
        Seqs vvExpected;
    };
    const std::vector<Case> vCase = {
        {"empty graph", {}, {}, {}, {}},
        // Walked from both open ends; the second walk is the same edges.
        {"chain between known points", {{0, 0}, {1, 0.2}, {2, 0}, {3, 0.1}}, {{1, 2}, {0, 1}, {3, 2}}, {0, 3},
         {{1, 0, 2}}},
        {"closed loop, no known point", g_vSquare, g_vSquareEdges, {}, {{1, 2, 3, 0}}},
        {"closed loop through two known points", g_vSquare, g_vSquareEdges, {0, 2}, {{0, 1}, {2, 3}}},
        {"closed loop through one known point", g_vSquare, g_vSquareEdges, {0}, {{0, 1, 2, 3}}},
        // The chain starts at its known point, not at its first edge.
        {"closed loop through a known point listed later", g_vSquare, g_vSquareEdges, {2}, {{2, 3, 0, 1}}},
        {"chain ending at an ordinary end is dropped", {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}, {0}, {}},
        // X = 0 with a dangling branch to 3: the branch goes before the
        // walks, so X joins the two other chains.
        {"dangling branch at a vertex", {{0, 0}, {-1, 0}, {1, 0}, {0, 1}}, {{1, 0}, {0, 2}, {0, 3}}, {1, 2},
         {{0, 1}}},
        // X = 0; branches to +u (1), +v (2), -u (3), -v (4). Each sequence
        // is a branch and the one after it counter-clockwise around X.
        {"two chains crossing",
         {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
         {1, 2, 3, 4},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
        // The same listed in another order: the turns are geometric.
        {"two chains crossing, edges shuffled",
         {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}},
         {{4, 0}, {2, 0}, {0, 1}, {3, 0}},
         {1, 2, 3, 4},
         {{0, 2}, {1, 3}, {2, 1}, {3, 0}}},
        // Two loops through X = 0, in the first and third quadrants: one
        // walk turning from one loop into the other.
        {"figure eight",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 0}},
         {},
         {{0, 1, 2, 3, 4, 5, 6, 7}}},
        {"figure eight, known centre", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 0}},
         {0},
         {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        // The walk starts at the ordinary centre: the part before the known
        // point 5 is joined to the end of the last piece.
        {"figure eight, known point on a loop", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 0}},
         {5},
         {{6, 7, 0, 1, 2, 3, 4, 5}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        Graph g(c.vUv, c.vEdge, c.viKnown);
        EXPECT_EQ(c.vvExpected, g.Trace());
    }
}

TEST(ClassifyEdgeToLongSequencesTest, DroppedChainLeavesItsVertices)
{
    Graph g({{0, 0}, {-1, 0}, {1, 0}, {0, 1}}, {{1, 0}, {0, 2}, {0, 3}}, {1, 2});
    const KitSsi2VertexPtr pzX = g.vpzVtx[0];
    ASSERT_EQ(3u, pzX->m_vpzRelatedEdge.size());
    KitSsi2EdgeSequences vv;
    st_ClassifyEdgeToLongSequences(1e-6, &g.vpzEdge, g.zKnown, &vv);
    EXPECT_EQ((Seqs{{0, 1}}), g.Indices(vv));
    EXPECT_EQ(2u, pzX->m_vpzRelatedEdge.size());
    EXPECT_TRUE(g.vpzVtx[3]->m_vpzRelatedEdge.empty());
}

TEST(ClassifyEdgeToLongSequencesTest, ChainsStopAtBranchesAndKnownPoints)
{
    // 0 - 1 - 2 - 3 with 2 known, and a branch 1 - 4.
    Graph g({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}}, {{0, 1}, {1, 2}, {2, 3}, {1, 4}}, {0, 2, 3, 4});
    KitSsi2EdgeSequences vv;
    std::vector<KitSsi2SubSeqTerms> vzTerms;
    st_ClassifyEdgeToSequences(g.vpzEdge, g.zKnown, &vv, &vzTerms);
    EXPECT_EQ((Seqs{{0}, {1}, {2}, {3}}), g.Indices(vv));
    ASSERT_EQ(4u, vzTerms.size());
    EXPECT_EQ(g.vpzVtx[1], vzTerms[1].first);
    EXPECT_EQ(g.vpzVtx[2], vzTerms[1].second);

    // Without known points 1 stays a branch; 2 is a plain chain vertex.
    Graph h({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}}, {{1, 2}, {0, 1}, {2, 3}, {1, 4}}, {});
    st_ClassifyEdgeToSequences(h.vpzEdge, h.zKnown, &vv, &vzTerms);
    EXPECT_EQ((Seqs{{0, 2}, {1}, {3}}), h.Indices(vv));
    EXPECT_EQ(h.vpzVtx[1], vzTerms[0].first);
    EXPECT_EQ(h.vpzVtx[3], vzTerms[0].second);
}

TEST(ClassifyEdgeToLongSequencesTest, ClosedWalkSplitAtKnownPoints)
{
    Graph g(g_vSquare, g_vSquareEdges, {1, 3});
    KitSsi2EdgeSequences vv;
    // From ordinary vertex 0: 0-1 is held back and joined to the last piece.
    st_SplitEdgeSequenceAtBoundary(g.vpzEdge, true, g.vpzVtx[0], g.zKnown, &vv);
    EXPECT_EQ((Seqs{{1, 2}, {3, 0}}), g.Indices(vv));
    vv.clear();
    // An open walk is cut without joining.
    st_SplitEdgeSequenceAtBoundary(g.vpzEdge, false, g.vpzVtx[0], g.zKnown, &vv);
    EXPECT_EQ((Seqs{{0}, {1, 2}, {3}}), g.Indices(vv));
}

TEST(ClassifyEdgeToLongSequencesTest, ContainerHoldsEachEdgeSetOnce)
{
    Graph g(g_vSquare, g_vSquareEdges, {});
    st_ResultSequenceContainer z;
    z.AddSequence({g.vpzEdge[0], g.vpzEdge[1]});
    z.AddSequence({g.vpzEdge[1], g.vpzEdge[0]});
    z.AddSequence({g.vpzEdge[1]});
    EXPECT_EQ((Seqs{{0, 1}, {1}}), g.Indices(z.GetSequences()));
}

// The walk is a permutation of the chain ends only while every related list
// is consistent; a corrupted order must stop the walk, not hang it.
TEST(ClassifyEdgeToLongSequencesTest, InconsistentTurnsStopAfterTheStepLimit)
{
    Graph g({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}},
            {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 0}}, {});
    st_SequenceTracer zTracer;
    zTracer.PrepareSubSequences(1e-6, g.vpzEdge, g.zKnown);
    ASSERT_EQ(2, zTracer.GetSubSeqCount());
    bool bClosed = false;
    KitSsi2EdgeList vpzWalk;
    zTracer.TraceSequence(0, 1, &vpzWalk, nullptr, &bClosed);
    EXPECT_TRUE(bClosed);
    EXPECT_EQ(8u, vpzWalk.size());

    // Arriving by the last edge of the second loop now turns into its first
    // edge again: the second loop repeats for ever.
    KitSsi2Edge* pzLast0 = zTracer.GetLastEdge(0).Get();
    KitSsi2Edge* pzFirst1 = zTracer.GetFirstEdge(1).Get();
    KitSsi2Edge* pzLast1 = zTracer.GetLastEdge(1).Get();
    std::vector<KitSsi2Edge*>& vpzRel = g.vpzVtx[0]->m_vpzRelatedEdge;
    const std::vector<KitSsi2Edge*> vpzSaved = vpzRel;
    vpzRel = {pzLast0, pzFirst1, pzLast1, pzFirst1};
    std::vector<int> viVisited;
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(zTracer.TraceSequence(0, 1, &vpzWalk, &viVisited, &bClosed), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::Raised("inconsistent condition"));
        EXPECT_TRUE(QrvErrorLogScope::HasName("st_SequenceTracer::TraceSequence"));
    }
    // 2m + 1 steps were taken before it stopped.
    EXPECT_EQ((std::vector<int>{0, 1, 1, 1, 1}), viVisited);

    // Turning around the vertex through edges that end no chain there, in a
    // cycle that never comes back to the arrival edge.
    Graph zStray({{5, 5}, {6, 5}, {5, 6}}, {{0, 1}, {0, 2}}, {});
    KitSsi2Edge* pzStray1 = zStray.vpzEdge[0].Get();
    KitSsi2Edge* pzStray2 = zStray.vpzEdge[1].Get();
    vpzRel = {pzLast0, pzStray1, pzStray2, pzStray1};
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(zTracer.TraceSequence(0, 1, &vpzWalk, &viVisited, &bClosed), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::Raised("inconsistent condition"));
    }
    vpzRel = vpzSaved;
}

TEST(ClassifyEdgeToLongSequencesTest, WalkEndsAtOpenEndNotClosed)
{
    Graph g({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}, {0, 2});
    st_SequenceTracer zTracer;
    zTracer.PrepareSubSequences(1e-6, g.vpzEdge, g.zKnown);
    ASSERT_EQ(1, zTracer.GetSubSeqCount());
    bool bClosed = true;
    KitSsi2EdgeList vpzWalk;
    std::vector<int> viVisited;
    zTracer.TraceSequence(0, 0, &vpzWalk, &viVisited, &bClosed);
    EXPECT_FALSE(bClosed);
    EXPECT_EQ((Seqs{{1, 0}}), g.Indices({vpzWalk}));
    EXPECT_EQ(std::vector<int>{0}, viVisited);
}

} // namespace
