// Trimming edges of the unit square extended across its right edge: the
// trimming direction, the frame of intersection edges, the general walk and
// the one-sequence piece, the shorter half of a closed sequence, and the
// try curves of the two positions cut where they cross.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"

#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "testing/ErrorLogScope.h"

#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;
using Steps = std::vector<std::pair<AX_ELEMENT*, int>>;

// Fixture for the unit square face extended across the side from corner v[1] (1, 0, 0) to corner
// v[2] (1, 1, 0). Two intersection edges lead outwards from those corners to the trim vertices
// m_t0 and m_t1 on the line x = 2. A framed result therefore leaves v[1] along m_pzInt0, follows
// the trim chain from m_t0 to m_t1 and comes back to v[2] along m_pzInt1.
class TrimmingEdgesTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void SetUp() override
    {
        ExtendingFaceTrimFixture::SetUp();
        ExtendSquare();
        const std::vector<AX_ELEMENT*>& v = m_zSq.vVertex;
        m_t0 = Vertex({2, 0, 0});
        m_t1 = Vertex({2, 1, 0});
        // Both edges are built from the corner outwards. The second one must for that reason
        // appear with direction -1 in the closing step of a framed chain.
        m_pzInt0 = Edge(v[1], m_t0);
        m_pzInt1 = Edge(v[2], m_t1);
    }
    // Reduces directed edges to pairs of edge pointer and sign, so one comparison covers the
    // identity, order and direction of the chain.
    static Steps StepsOf(const std::vector<KtpDirectedEdge>& v)
    {
        Steps z;
        for (const KtpDirectedEdge& e : v)
            z.emplace_back(e.GetEdge(), e.IsReversed() ? -1 : 1);
        return z;
    }
    static KtpEdgeSequence Seq(std::initializer_list<std::pair<AX_ELEMENT*, int>> l)
    {
        KtpEdgeSequence z;
        for (const auto& s : l)
            z.AddEdge(KtpDirectedEdge(s.first, s.second));
        return z;
    }
    static mox::KxmSmartPtr<mox::KxmBrepVertex> Ref(AX_ELEMENT* pzVertex)
    {
        return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(pzVertex);
    }
    // Calls ExtractTrimmingEdges with m_t0 and m_t1 as the trim vertices of positions 0 and 1;
    // iSeq0 and iSeq1 name the sequences in which they are to be found. The sequences go in by
    // pointer and can be shortened by the call. The steps are filled in on a failing return code
    // too.
    int Extract(std::vector<KtpEdgeSequence>* pvzSeq, int iSeq0, int iSeq1, bool bSameSeq, Steps* pTrim,
                std::vector<AX_ELEMENT*>* pvpzSeam)
    {
        const int aiTrimSeq[2] = {iSeq0, iSeq1};
        const mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrim[2] = {Ref(m_t0), Ref(m_t1)};
        std::vector<KtpDirectedEdge> vzTrim;
        const int iRc =
            m_pzExt->ExtractTrimmingEdges(pvzSeq, aiTrimSeq, apzTrim, bSameSeq, false, false, &vzTrim, pvpzSeam);
        *pTrim = StepsOf(vzTrim);
        return iRc;
    }

    AX_ELEMENT* m_t0 = nullptr;
    AX_ELEMENT* m_t1 = nullptr;
    AX_ELEMENT* m_pzInt0 = nullptr;
    AX_ELEMENT* m_pzInt1 = nullptr;
};

TEST_F(TrimmingEdgesTest, TrimmingDirectionAndTheFrameOfIntersectionEdges)
{
    int iLoop = 0, iShell = 0;
    ASSERT_EQ(0, m_pzExt->GetTrimmingDir(&iLoop, &iShell));
    EXPECT_EQ(iLoop, 1);
    EXPECT_EQ(iShell, 1);

    // The list starts with an edge in it, so the empty result below shows that the call clears old
    // content when neither position is resolved.
    std::vector<KtpDirectedEdge> vzTrim{KtpDirectedEdge(m_pzInt0, 1)};
    ASSERT_EQ(0, m_pzExt->GetTrimFaceByIntCrvPair(&vzTrim));
    EXPECT_TRUE(vzTrim.empty());
    // Position 1 is resolved first and alone: the frame then holds just its edge, reversed.
    // Resolving position 0 afterwards puts its edge in front, so the order follows the positions
    // and not the order of resolving.
    m_apzTryPos[1]->SetResolvedByIntEdge(m_pzInt1);
    ASSERT_EQ(0, m_pzExt->GetTrimFaceByIntCrvPair(&vzTrim));
    EXPECT_EQ(StepsOf(vzTrim), (Steps{{m_pzInt1, -1}}));
    m_apzTryPos[0]->SetResolvedByIntEdge(m_pzInt0);
    ASSERT_EQ(0, m_pzExt->GetTrimFaceByIntCrvPair(&vzTrim));
    EXPECT_EQ(StepsOf(vzTrim), (Steps{{m_pzInt0, 1}, {m_pzInt1, -1}}));

    // Without trim vertices the one sequence is the trimming edges as it is.
    AX_ELEMENT* pzLine = Edge(m_t0, m_t1);
    std::vector<KtpEdgeSequence> vzSeq{Seq({{pzLine, 1}})};
    const int aiNone[2] = {-1, -1};
    const mox::KxmSmartPtr<mox::KxmBrepVertex> apzNone[2];
    // The seam list is filled beforehand to show that it is emptied even on this short path, which
    // adds no intersection edges.
    std::vector<AX_ELEMENT*> vpzSeam{pzLine};
    ASSERT_EQ(0, m_pzExt->ExtractTrimmingEdges(&vzSeq, aiNone, apzNone, false, false, false, &vzTrim, &vpzSeam));
    EXPECT_EQ(StepsOf(vzTrim), (Steps{{pzLine, 1}}));
    EXPECT_TRUE(vpzSeam.empty());
}

TEST_F(TrimmingEdgesTest, WalkAndOneSequenceGiveTheFramedChain)
{
    m_apzTryPos[0]->SetResolvedByIntEdge(m_pzInt0);
    m_apzTryPos[1]->SetResolvedByIntEdge(m_pzInt1);
    // The chain bulges out to x = 2.5, so it has two edges and an inner vertex that is no trim
    // vertex.
    AX_ELEMENT* pzMid = Vertex({2.5, 0.5, 0});
    AX_ELEMENT* pzA = Edge(m_t0, pzMid);
    AX_ELEMENT* pzB = Edge(pzMid, m_t1);
    // The flag picks between the general walk and the one-sequence piece. For an open chain that
    // runs exactly from m_t0 to m_t1 both must give the same four steps. The sequences are built
    // anew in each pass because the call may change them.
    for (const bool bSameSeq : {false, true}) {
        std::vector<KtpEdgeSequence> vzSeq{Seq({{pzA, 1}, {pzB, 1}})};
        Steps zTrim;
        std::vector<AX_ELEMENT*> vpzSeam;
        ASSERT_EQ(0, Extract(&vzSeq, 0, 0, bSameSeq, &zTrim, &vpzSeam)) << bSameSeq;
        EXPECT_EQ(zTrim, (Steps{{m_pzInt0, 1}, {pzA, 1}, {pzB, 1}, {m_pzInt1, -1}})) << bSameSeq;
        EXPECT_TRUE(vpzSeam.empty()) << bSameSeq;
    }
    std::vector<KtpEdgeSequence> vzSeq{Seq({{pzA, 1}, {pzB, 1}})};
    Steps zTrim;
    std::vector<AX_ELEMENT*> vpzSeam;
    QrvErrorLogScope zLog;
    // A sequence index of -1 together with a real trim vertex is an error, unlike the earlier case
    // where both indices are -1 and both vertices are null.
    EXPECT_EQ(99, Extract(&vzSeq, 0, -1, false, &zTrim, &vpzSeam));
    EXPECT_TRUE(QrvErrorLogScope::Raised("trim position was not found"));
}

TEST_F(TrimmingEdgesTest, AClosedSequenceKeepsItsSmallerHalf)
{
    m_apzTryPos[0]->SetResolvedByIntEdge(m_pzInt0);
    m_apzTryPos[1]->SetResolvedByIntEdge(m_pzInt1);
    // The far vertex makes a closed triangle. From m_t0 to m_t1 the straight side is 1 long, while
    // the way round through (4, 0.5, 0) takes two edges of about 2.06 each, so the straight side
    // has to win.
    AX_ELEMENT* pzFar = Vertex({4, 0.5, 0});
    AX_ELEMENT* pzStraight = Edge(m_t0, m_t1);
    AX_ELEMENT* pzOut = Edge(m_t1, pzFar);
    AX_ELEMENT* pzBack = Edge(pzFar, m_t0);
    std::vector<KtpEdgeSequence> vzSeq{Seq({{pzStraight, 1}, {pzOut, 1}, {pzBack, 1}})};
    ASSERT_TRUE(vzSeq[0].IsClosed());
    Steps zTrim;
    std::vector<AX_ELEMENT*> vpzSeam;
    ASSERT_EQ(0, Extract(&vzSeq, 0, 0, true, &zTrim, &vpzSeam));
    EXPECT_EQ(zTrim, (Steps{{m_pzInt0, 1}, {pzStraight, 1}, {m_pzInt1, -1}}));
    // The input sequence itself is cut down from three edges to one, so a caller can't count on
    // its old content after the call.
    ASSERT_EQ(vzSeq[0].CountEdge(), 1);
}

TEST_F(TrimmingEdgesTest, TryCurvesCrossingBeyondTheSquareBecomeIntersectionEdges)
{
    const std::vector<AX_ELEMENT*>& v = m_zSq.vVertex;
    // The first line is y = 1.5 (x - 1), the second y = 1 - 1.5 (x - 1). They are equal at x - 1 =
    // 1/3, which gives the crossing (4/3, 0.5, 0), outside the square and inside both curves.
    geotest::CurvePtr pzUp = geotest::Line({1, 0, 0}, {2, 1.5, 0});
    geotest::CurvePtr pzDown = geotest::Line({1, 1, 0}, {2, -0.5, 0});
    bool bUpdated = false;
    AX_ELEMENT* pzVertex = nullptr;
    vuq::st_CheckIntersectionBetween2IntTryCurve(m_adTol, 0.01, m_zSq.pFace, pzUp.get(), pzDown.get(), m_apzTryPos[0],
                                                 m_apzTryPos[1], &bUpdated, &pzVertex);
    ASSERT_TRUE(bUpdated);
    ASSERT_NE(pzVertex, nullptr);
    EXPECT_NEAR(Dist(PointOf(pzVertex), {4.0 / 3.0, 0.5, 0}), 0.0, 1e-6);
    // Both positions end at the one new vertex: each gets its own edge from its corner v[1 + k],
    // and that edge carries the fillet work mark.
    for (int k = 0; k < 2; ++k) {
        int32_t iStatus = -1;
        m_apzTryPos[k]->GetIntTryCurve(&iStatus, nullptr);
        EXPECT_EQ(iStatus, vuq::KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE) << k;
        AX_ELEMENT* pzEdge = m_apzTryPos[k]->GetIntEdge();
        EXPECT_EQ(Ends(pzEdge), std::make_pair(v[1 + k], pzVertex)) << k;
        int bWork = 0;
        ASSERT_EQ(0, sp_IsFilletWorkEdge(pzEdge, &bWork));
        EXPECT_EQ(bWork, 1) << k;
    }
}

TEST_F(TrimmingEdgesTest, TryCurvesMeetingAtATryPositionChangeNothing)
{
    // The second curve starts on the first one: the crossing is at its start.
    geotest::CurvePtr pzUp = geotest::Line({1, 0, 0}, {2, 1.5, 0});
    // At x = 1.5 the first line has y = 0.75, so this start point lies in the middle of the first
    // curve. A crossing at the start of either curve would leave no length for an intersection
    // edge there.
    geotest::CurvePtr pzFromUp = geotest::Line({1.5, 0.75, 0}, {2, -0.5, 0});
    // Both outputs start with the opposite of the expected values, so the checks below prove that
    // the call resets them.
    bool bUpdated = true;
    AX_ELEMENT* pzVertex = m_t0;
    vuq::st_CheckIntersectionBetween2IntTryCurve(m_adTol, 0.01, m_zSq.pFace, pzUp.get(), pzFromUp.get(),
                                                 m_apzTryPos[0], m_apzTryPos[1], &bUpdated, &pzVertex);
    EXPECT_FALSE(bUpdated);
    EXPECT_EQ(pzVertex, nullptr);
    for (int k = 0; k < 2; ++k) {
        int32_t iStatus = 0;
        m_apzTryPos[k]->GetIntTryCurve(&iStatus, nullptr);
        EXPECT_EQ(iStatus, vuq::KtpIntTryPos::STATUS_NONE) << k;
        EXPECT_EQ(m_apzTryPos[k]->GetIntEdge(), nullptr) << k;
    }
}

} // namespace
