// Crossing intersection edges of the two try positions of the unit square
// extended across its right edge: from (1, 0) to (1.5, 0.8) and from (1, 1)
// to (1.5, 0.2), which cross at (1.3125, 0.5), with the sequence along
// x = 1.5 through both ends.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;
using vuq::KtpIntTryPos;
using VertexRef = mox::KxmSmartPtr<mox::KxmBrepVertex>;

class CrossingIntEdgesTest : public fetest::ExtendingFaceTrimFixture {
protected:
    // bPrev, bNext: whether the positions have a neighbouring face on
    // their far side (faces on the square's bottom and top edges).
    void Build(bool bPrev, bool bNext)
    {
        m_zSq = Square({0, 0, 0}, 1.0, false);
        const std::vector<AX_ELEMENT*>& v = m_zSq.vVertex;
        m_dzFace.emplace_back(m_zSq.pFace);
        m_dzFace.back().AddEdge(KtpDirectedEdge(m_zSq.vEdge[0], 1));
        m_dzFace.emplace_back(m_zSq.pFace);
        m_dzFace.back().AddEdge(KtpDirectedEdge(m_zSq.vEdge[1], 1));
        m_dzFace.emplace_back(m_zSq.pFace);
        m_dzFace.back().AddEdge(KtpDirectedEdge(m_zSq.vEdge[2], 1));
        m_pzFace = &m_dzFace[1];
        m_dzTryPos.emplace_back(bPrev ? &m_dzFace[0] : nullptr, m_pzFace);
        m_dzTryPos.emplace_back(m_pzFace, bNext ? &m_dzFace[2] : nullptr);
        m_apzTryPos[0] = &m_dzTryPos[0];
        m_apzTryPos[1] = &m_dzTryPos[1];
        m_pzFace->SetIntTryPos(0, m_apzTryPos[0]);
        m_pzFace->SetIntTryPos(1, m_apzTryPos[1]);

        AX_ELEMENT* pzA = Vertex({1.5, -0.5, 0});
        m_apzT[1] = Vertex({1.5, 0.2, 0});
        m_apzT[0] = Vertex({1.5, 0.8, 0});
        AX_ELEMENT* pzB = Vertex({1.5, 1.5, 0});
        m_vzSeq.assign(1, KtpEdgeSequence());
        m_vzSeq[0].AddEdge(KtpDirectedEdge(Edge(pzA, m_apzT[1]), 1));
        m_vzSeq[0].AddEdge(KtpDirectedEdge(Edge(m_apzT[1], m_apzT[0]), 1));
        m_vzSeq[0].AddEdge(KtpDirectedEdge(Edge(m_apzT[0], pzB), 1));
        for (int k = 0; k < 2; ++k) {
            m_apzInt[k] = Edge(v[1 + k], m_apzT[k]);
            m_apzTryPos[k]->SetResolvedByIntEdge(m_apzInt[k]);
            m_apzTrim[k] = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(m_apzT[k]);
        }
    }
    void TearDown() override
    {
        for (vuq::KtpExtendingFace& z : m_dzFace)
            z.DeleteTrimInfoAttr();
        m_dzFace.clear();
        m_vzSeq.clear();
        m_apzTrim[0] = m_apzTrim[1] = VertexRef();
        ExtendingFaceTrimFixture::TearDown();
    }
    int Run(unsigned char* pbCrossed)
    {
        return m_pzFace->TrimCrvCrossingIntCrv(m_adTol, 0.01, &m_vzSeq, m_aiTrimSeq, m_apzTrim, pbCrossed);
    }
    static AX_ELEMENT* HandleOf(const VertexRef& z)
    {
        return z.IsNull() ? nullptr : ax_HandleOfHeader(z.GetObjectHeader());
    }

    std::deque<vuq::KtpExtendingFace> m_dzFace;
    vuq::KtpExtendingFace* m_pzFace = nullptr;
    std::vector<KtpEdgeSequence> m_vzSeq;
    AX_ELEMENT* m_apzT[2] = {nullptr, nullptr};
    AX_ELEMENT* m_apzInt[2] = {nullptr, nullptr};
    int m_aiTrimSeq[2] = {0, 0};
    VertexRef m_apzTrim[2];
};

// Between two neighbours both edges are cut at the crossing and end at one
// vertex there.
TEST_F(CrossingIntEdgesTest, EdgesBetweenNeighboursAreJoinedAtTheirCrossing)
{
    Build(true, true);
    unsigned char bCrossed = 7;
    ASSERT_EQ(0, Run(&bCrossed));
    EXPECT_EQ(1, bCrossed);
    AX_ELEMENT* apzEdge[2] = {m_apzTryPos[0]->GetIntEdge(), m_apzTryPos[1]->GetIntEdge()};
    ASSERT_NE(nullptr, apzEdge[0]);
    ASSERT_NE(nullptr, apzEdge[1]);
    const auto e0 = Ends(apzEdge[0]), e1 = Ends(apzEdge[1]);
    EXPECT_EQ(m_zSq.vVertex[1], e0.first);
    EXPECT_EQ(m_zSq.vVertex[2], e1.first);
    EXPECT_EQ(e0.second, e1.second);
    EXPECT_LT(Dist({1.3125, 0.5, 0}, PointOf(e0.second)), 1e-6);
    EXPECT_EQ(m_apzT[0], HandleOf(m_apzTrim[0]));
    EXPECT_EQ(m_apzT[1], HandleOf(m_apzTrim[1]));
}

// At an open end the straight connection from (1, 1) to the sequence's
// nearest point (1.5, 1) avoids the crossing: it replaces that position's
// edge, the trim vertex moves there, and nothing is joined.
TEST_F(CrossingIntEdgesTest, OpenEndTakesAStraightConnection)
{
    Build(true, false);
    unsigned char bCrossed = 7;
    ASSERT_EQ(0, Run(&bCrossed));
    EXPECT_EQ(0, bCrossed);
    EXPECT_EQ(m_apzInt[0], m_apzTryPos[0]->GetIntEdge());
    AX_ELEMENT* pzNew = m_apzTryPos[1]->GetIntEdge();
    ASSERT_NE(nullptr, pzNew);
    EXPECT_NE(m_apzInt[1], pzNew);
    const auto e = Ends(pzNew);
    EXPECT_EQ(m_zSq.vVertex[2], e.first);
    EXPECT_EQ(e.second, HandleOf(m_apzTrim[1]));
    EXPECT_LT(Dist({1.5, 1.0, 0}, PointOf(e.second)), 1e-6);
    EXPECT_EQ(0, m_aiTrimSeq[1]);
    EXPECT_EQ(4, m_vzSeq[0].CountEdge()) << "the sequence is broken at the new trim vertex";
    EXPECT_EQ(m_apzT[0], HandleOf(m_apzTrim[0]));
}

// Nothing changes for a closed run, a position not resolved by an edge, or
// two edges to one vertex where one runs along the other.
TEST_F(CrossingIntEdgesTest, NothingToResolve)
{
    enum Kind { CLOSED_RUN, VERTEX_IN_FACE, ALONG };
    for (const Kind e : {CLOSED_RUN, VERTEX_IN_FACE, ALONG}) {
        SCOPED_TRACE(static_cast<int>(e));
        TearDown();
        SetUp();
        Build(true, true);
        if (e == CLOSED_RUN)
            m_pzFace->SetIntTryPos(1, m_apzTryPos[0]);
        if (e == VERTEX_IN_FACE)
            m_apzTryPos[1]->SetResolvedByVtxInFace(m_zSq.vVertex[2]);
        if (e == ALONG) {
            // Both edges on one segment to one vertex.
            AX_ELEMENT* pzMid = Vertex({1.25, 0.4, 0});
            m_apzTryPos[0]->SetResolvedByIntEdge(Edge(m_zSq.vVertex[1], pzMid));
            m_apzTryPos[1]->SetResolvedByIntEdge(Edge(m_zSq.vVertex[1], pzMid));
            m_apzTrim[0] = m_apzTrim[1] = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(pzMid);
        }
        AX_ELEMENT* apzBefore[2] = {m_apzTryPos[0]->GetIntEdge(), m_apzTryPos[1]->GetIntEdge()};
        unsigned char bCrossed = 7;
        ASSERT_EQ(0, Run(&bCrossed));
        EXPECT_EQ(0, bCrossed);
        EXPECT_EQ(apzBefore[0], m_apzTryPos[0]->GetIntEdge());
        EXPECT_EQ(apzBefore[1], m_apzTryPos[1]->GetIntEdge());
        EXPECT_EQ(3, m_vzSeq[0].CountEdge());
    }
}

} // namespace
