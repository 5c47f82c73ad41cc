// Chains of connected edges on wire bodies: seeds by id, orientation along
// the chain, closed chains, branches, repeated edges and vertex merging.
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using tjtest::P3;
using vuq::KtpEdgeSequence;

// Per sequence, its (edge index, direction) pairs in chain order.
using Chains = std::vector<std::vector<std::pair<int, int>>>;

struct ChainCase {
    const char* acName;
    std::vector<P3> vVertex;
    std::vector<std::pair<int, int>> vEdge;  // start and end vertex, id order
    std::vector<int> vInput;                 // edge indices as given
    bool bStopAtBranch;
    Chains zExpected;
};

class ExtractConnectedEdgesTest : public tjtest::TangentJoinFixture {
protected:
    _AX_BODY* NewWires(const std::vector<P3>& vVertex, const std::vector<std::pair<int, int>>& vEdge)
    {
        std::vector<uvtest::EdgeDef> v;
        for (const auto& e : vEdge)
            v.push_back({e.first, e.second, uvtest::Line(vVertex.at(e.first), vVertex.at(e.second))});
        _AX_BODY* pzBody = NewBody(vVertex, v, {});
        // The cases name their seeds by creation order.
        for (size_t i = 1; i < m_vEdge.size(); ++i)
            EXPECT_LT(IdOf(m_vEdge[i - 1]), IdOf(m_vEdge[i]));
        return pzBody;
    }
    int IndexOf(AX_ELEMENT* pzEdge) const
    {
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            if (m_vEdge[i] == pzEdge)
                return static_cast<int>(i);
        return -1;
    }
    Chains ChainsOf(const std::vector<KtpEdgeSequence>& vSeq) const
    {
        Chains z;
        for (const KtpEdgeSequence& s : vSeq) {
            z.emplace_back();
            for (int i = 0; i < s.CountEdge(); ++i)
                z.back().emplace_back(IndexOf(s.GetDirectedEdge(i).GetEdge()), s.GetDirectedEdge(i).m_iDirection);
        }
        return z;
    }
    std::vector<AX_ELEMENT*> Input(const std::vector<int>& vIndex) const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : vIndex)
            v.push_back(m_vEdge.at(i));
        return v;
    }
};

TEST_F(ExtractConnectedEdgesTest, ChainsRunFromTheSeedOfSmallestId)
{
    const P3 a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0}, d{3, 0, 0};
    const std::vector<P3> vSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // A star about vertex 0: in from (-1, 0), out to (1, 0.1) and to (0, 1).
    const std::vector<P3> vStar = {{0, 0, 0}, {-1, 0, 0}, {1, 0.1, 0}, {0, 1, 0}, {2, 0.1, 0}};
    const std::vector<ChainCase> vCase = {
        {"no edges", {a, b}, {{0, 1}}, {}, true, {}},
        {"one edge", {a, b}, {{0, 1}}, {0}, true, {{{0, 1}}}},
        {"second edge against the chain", {a, b, c}, {{0, 1}, {2, 1}}, {1, 0}, true, {{{0, 1}, {1, -1}}}},
        {"seed in the middle", {a, b, c, d}, {{1, 2}, {0, 1}, {2, 3}}, {2, 1, 0}, true, {{{1, 1}, {0, 1}, {2, 1}}}},
        {"seed reversed to its neighbours", {a, b, c, d}, {{2, 1}, {0, 1}, {2, 3}}, {1, 2, 0}, true,
         {{{2, -1}, {0, 1}, {1, -1}}}},
        // The closed chain starts after the seed and ends with it.
        {"closed square in any order", vSquare, {{0, 1}, {2, 1}, {2, 3}, {0, 3}}, {2, 0, 3, 1}, true,
         {{{1, -1}, {2, 1}, {3, -1}, {0, 1}}}},
        {"closed square without branch stop", vSquare, {{0, 1}, {2, 1}, {2, 3}, {0, 3}}, {3, 1, 2, 0}, false,
         {{{1, -1}, {2, 1}, {3, -1}, {0, 1}}}},
        {"two disjoint chains", {a, b, c, d}, {{2, 3}, {0, 1}}, {1, 0}, true, {{{0, 1}}, {{1, 1}}}},
        {"an edge given twice", {a, b, c}, {{0, 1}, {1, 2}}, {1, 0, 1, 0}, true, {{{0, 1}, {1, 1}}}},
        // Chains stop at the branch vertex but go on elsewhere.
        {"branch stops the chains", vStar, {{1, 0}, {0, 2}, {0, 3}, {2, 4}}, {0, 1, 2, 3}, true,
         {{{0, 1}}, {{1, 1}, {3, 1}}, {{2, 1}}}},
        // Without the stop the sharpest turn at the branch wins: the edge to
        // (0, 1) leaves at 90 degrees from the way back along edge 0, the
        // edge to (1, 0.1) at almost 180.
        {"sharpest turn without branch stop", vStar, {{1, 0}, {0, 2}, {0, 3}, {2, 4}}, {3, 2, 1, 0}, false,
         {{{0, 1}, {2, 1}}, {{1, 1}, {3, 1}}}},
        {"only the given edges count at a branch", vStar, {{1, 0}, {0, 2}, {0, 3}}, {0, 1}, true,
         {{{0, 1}, {1, 1}}}},
    };
    for (const ChainCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        NewWires(c.vVertex, c.vEdge);
        for (int iForm = 0; iForm < 2; ++iForm) {
            std::vector<AX_ELEMENT*> vInput = Input(c.vInput);
            std::vector<KtpEdgeSequence> vSeq;
            if (iForm == 0)
                ASSERT_EQ(0, ax_CreateEdgeSequenceFromEdges(vInput, c.bStopAtBranch, &vSeq));
            else
                ASSERT_EQ(0, ax_ExtractConnectedEdges(-1.0, static_cast<int>(vInput.size()), vInput.data(),
                                                      c.bStopAtBranch, &vSeq));
            EXPECT_EQ(c.zExpected, ChainsOf(vSeq));
            for (const KtpEdgeSequence& s : vSeq)
                EXPECT_TRUE(s.Validate());
        }
    }
}

TEST_F(ExtractConnectedEdgesTest, OutputIsAppendedTo)
{
    NewWires({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 1}, {2, 3}});
    std::vector<KtpEdgeSequence> vSeq(1);
    ASSERT_EQ(0, ax_CreateEdgeSequenceFromEdges(Input({1, 0}), true, &vSeq));
    ASSERT_EQ(3u, vSeq.size());
    EXPECT_EQ(0, vSeq[0].CountEdge());
    EXPECT_EQ((Chains{{}, {{0, 1}}, {{1, 1}}}), ChainsOf(vSeq));
}

TEST_F(ExtractConnectedEdgesTest, NearEndsJoinOnlyAfterMerging)
{
    double dTol2 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(2, &dTol2));
    // The gap stays below model tolerance 2, so no merged vertex needs to be
    // refined.
    const double dGap = 0.25 * dTol2, dTol = 0.5 * dTol2;
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {1 + dGap, 0, 0}, {2, 0, 0}};
    const std::vector<std::pair<int, int>> vEdge = {{0, 1}, {2, 3}};
    for (double t : {-1.0, 0.0}) {
        SCOPED_TRACE(t);
        _AX_BODY* pzBody = NewWires(v, vEdge);
        std::vector<KtpEdgeSequence> vSeq;
        ASSERT_EQ(0, ax_ExtractConnectedEdges(t, 2, m_vEdge.data(), true, &vSeq));
        EXPECT_EQ((Chains{{{0, 1}}, {{1, 1}}}), ChainsOf(vSeq));
        EXPECT_EQ(4u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
    }
    _AX_BODY* pzBody = NewWires(v, vEdge);
    std::vector<KtpEdgeSequence> vSeq;
    ASSERT_EQ(0, ax_ExtractConnectedEdges(dTol, 2, m_vEdge.data(), true, &vSeq));
    EXPECT_EQ((Chains{{{0, 1}, {1, 1}}}), ChainsOf(vSeq));
    EXPECT_EQ(3u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
    EXPECT_TRUE(vSeq[0].Validate());
}

// Ends farther apart than model tolerance 2 join as well: the merged
// vertex is refined on the way, and the chain runs through it.
TEST_F(ExtractConnectedEdgesTest, EndsBeyondTolerance2JoinAfterMergingAndRefining)
{
    double dTol2 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(2, &dTol2));
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {1 + 2.0 * dTol2, 0, 0}, {2, 0, 0}};
    _AX_BODY* pzBody = NewWires(v, {{0, 1}, {2, 3}});
    QrvErrorLogScope zLog;
    std::vector<KtpEdgeSequence> vSeq;
    ASSERT_EQ(0, ax_ExtractConnectedEdges(4.0 * dTol2, 2, m_vEdge.data(), true, &vSeq));
    EXPECT_EQ((Chains{{{0, 1}, {1, 1}}}), ChainsOf(vSeq));
    EXPECT_EQ(3u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
    EXPECT_TRUE(vSeq[0].Validate());
    int32_t nError = -1;
    EXPECT_EQ(0, erGetNum(&nError));
    EXPECT_EQ(0, nError);
}

TEST_F(ExtractConnectedEdgesTest, BadArgumentsAreRefusedBeforeAnyChange)
{
    double dTol2 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(2, &dTol2));
    _AX_BODY* pzBody = NewWires({{0, 0, 0}, {1, 0, 0}, {1 + 0.25 * dTol2, 0, 0}, {2, 0, 0}}, {{0, 1}, {2, 3}});
    QrvErrorLogScope zLog;
    std::vector<KtpEdgeSequence> vSeq;
    EXPECT_EQ(99, ax_CreateEdgeSequenceFromEdges(Input({0}), true, nullptr));
    EXPECT_EQ(99, ax_ExtractConnectedEdges(-1.0, 1, m_vEdge.data(), true, nullptr));
    EXPECT_EQ(99, ax_ExtractConnectedEdges(-1.0, 1, nullptr, true, &vSeq));
    EXPECT_EQ(99, ax_ExtractConnectedEdges(-1.0, -1, m_vEdge.data(), true, &vSeq));
    // A null edge: nothing chained, and the near vertices stay apart.
    EXPECT_EQ(99, ax_CreateEdgeSequenceFromEdges({m_vEdge[0], nullptr}, true, &vSeq));
    AX_ELEMENT* apz[3] = {m_vEdge[0], nullptr, m_vEdge[1]};
    EXPECT_EQ(99, ax_ExtractConnectedEdges(0.5 * dTol2, 3, apz, true, &vSeq));
    EXPECT_TRUE(vSeq.empty());
    EXPECT_EQ(4u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
}

} // namespace
