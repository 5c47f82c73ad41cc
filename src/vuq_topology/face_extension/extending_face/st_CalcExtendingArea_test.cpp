// The area an extension of the unit square's right edge encloses with a
// trimming candidate: the sequence led to the trim vertices by the try
// positions' intersection edges or along the square's loop, the candidate
// turned to close it, and the walk that cannot reach its trim vertex.
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceArea.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

class ExtendingAreaTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void SetUp() override
    {
        ExtendingFaceTrimFixture::SetUp();
        ExtendSquare();
    }
    static std::vector<std::pair<AX_ELEMENT*, int>> Steps(const KtpEdgeSequence& z)
    {
        std::vector<std::pair<AX_ELEMENT*, int>> v;
        for (int i = 0; i < z.CountEdge(); ++i)
            v.emplace_back(z.GetDirectedEdge(i).GetEdge(), z.GetDirectedEdge(i).IsReversed() ? -1 : 1);
        return v;
    }
    KtpEdgeSequence Side(AX_ELEMENT* pzTrim0, AX_ELEMENT* pzTrim1)
    {
        AX_ELEMENT* const apzTrim[2] = {pzTrim0, pzTrim1};
        return vuq::st_AddSideEdgeToExtendingEdgeSeq(m_pzExt->GetEdgeSequence(), m_apzTryPos, apzTrim, m_zSq.pFace);
    }
    double Area(const KtpEdgeSequence& zCandidate, AX_ELEMENT* pzTrim0, AX_ELEMENT* pzTrim1)
    {
        AX_ELEMENT* const apzTrim[2] = {pzTrim0, pzTrim1};
        double d = 0.0;
        EXPECT_EQ(0, vuq::st_CalcExtendingArea(m_pzExt->GetEdgeSequence(), zCandidate, m_apzTryPos, apzTrim,
                                               m_zSq.pFace, &d));
        return d;
    }
    static KtpEdgeSequence Seq(std::initializer_list<std::pair<AX_ELEMENT*, int>> l)
    {
        KtpEdgeSequence z;
        for (const auto& s : l)
            z.AddEdge(KtpDirectedEdge(s.first, s.second));
        return z;
    }
};

TEST_F(ExtendingAreaTest, NeighboursAlongTheLoopInEitherSense)
{
    const std::vector<AX_ELEMENT*>& e = m_zSq.vEdge;
    const struct {
        int iEdge, iDir;
        bool bBackward;
        int iNext, iNextDir;
    } aCase[] = {{1, 1, false, 2, 1}, {1, 1, true, 0, 1}, {1, -1, false, 0, -1}, {1, -1, true, 2, -1}};
    for (const auto& c : aCase) {
        const KtpDirectedEdge z =
            vuq::st_GetNeighborDirectedEdgeInFace(KtpDirectedEdge(e[c.iEdge], c.iDir), m_zSq.pFace, c.bBackward);
        EXPECT_EQ(z.GetEdge(), e[c.iNext]) << c.iDir << c.bBackward;
        EXPECT_EQ(z.IsReversed() ? -1 : 1, c.iNextDir) << c.iDir << c.bBackward;
    }
}

TEST_F(ExtendingAreaTest, SideEdgesLeadToTheTrimVertices)
{
    const std::vector<AX_ELEMENT*>& e = m_zSq.vEdge;
    const std::vector<AX_ELEMENT*>& v = m_zSq.vVertex;
    AX_ELEMENT* t0 = Vertex({2, 0, 0});
    AX_ELEMENT* t1 = Vertex({2, 1, 0});
    AX_ELEMENT* pzInt0 = Edge(v[1], t0);
    AX_ELEMENT* pzInt1 = Edge(v[2], t1);

    // Intersection edges at both ends.
    m_apzTryPos[0]->SetResolvedByIntEdge(pzInt0);
    m_apzTryPos[1]->SetResolvedByIntEdge(pzInt1);
    EXPECT_EQ(Steps(Side(t0, t1)), (std::vector<std::pair<AX_ELEMENT*, int>>{{pzInt0, -1}, {e[1], 1}, {pzInt1, 1}}));

    // Along the loop to corners 0 and 3; a trim vertex at the run's own
    // start adds nothing there.
    m_apzTryPos[0]->SetResolvedByVtxInFace(v[0]);
    m_apzTryPos[1]->SetResolvedByVtxInFace(v[3]);
    EXPECT_EQ(Steps(Side(v[0], v[3])),
              (std::vector<std::pair<AX_ELEMENT*, int>>{{e[0], 1}, {e[1], 1}, {e[2], 1}}));
    EXPECT_EQ(Steps(Side(v[1], v[3])), (std::vector<std::pair<AX_ELEMENT*, int>>{{e[1], 1}, {e[2], 1}}));

    // A trim vertex off the loop: the walk ends on its limit.
    QrvErrorLogScope zLog;
    EXPECT_THROW(Side(t0, v[3]), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("zResultSeq.CountEdge() <= nEdgeLimit"));
}

TEST_F(ExtendingAreaTest, TheCandidateIsTurnedToCloseTheLoop)
{
    const std::vector<AX_ELEMENT*>& v = m_zSq.vVertex;
    AX_ELEMENT* t0 = Vertex({2, 0, 0});
    AX_ELEMENT* t1 = Vertex({2, 1, 0});
    AX_ELEMENT* pzFar = Vertex({4, 0.5, 0});
    m_apzTryPos[0]->SetResolvedByIntEdge(Edge(v[1], t0));
    m_apzTryPos[1]->SetResolvedByIntEdge(Edge(v[2], t1));
    AX_ELEMENT* pzStraight = Edge(t0, t1);
    AX_ELEMENT* pzOut = Edge(t0, pzFar);
    AX_ELEMENT* pzBack = Edge(pzFar, t1);

    // The loop t0, corner 1, corner 2, t1 runs clockwise in the plane's
    // parameters: a negative area, whichever way the candidate is given.
    const double dForward = Area(Seq({{pzStraight, 1}}), t0, t1);
    const double dBackward = Area(Seq({{pzStraight, -1}}), t0, t1);
    EXPECT_LT(dForward, 0.0);
    EXPECT_NEAR(dForward, dBackward, 1e-9);
    // The detour over (4, 0.5) encloses twice as much.
    const double dDetour = Area(Seq({{pzOut, 1}, {pzBack, 1}}), t0, t1);
    EXPECT_NEAR(dDetour, 2.0 * dForward, 1e-6);

    // A candidate that does not close the loop is refused; the temporary
    // face is gone either way.
    QrvErrorLogScope zLog;
    AX_ELEMENT* const apzTrim[2] = {t0, t1};
    double d = 0.0;
    EXPECT_EQ(99, vuq::st_CalcExtendingArea(m_pzExt->GetEdgeSequence(), Seq({{pzOut, 1}}), m_apzTryPos, apzTrim,
                                            m_zSq.pFace, &d));
    EXPECT_TRUE(QrvErrorLogScope::Raised("zXEdgeSeq.GetEndVertex() == zExtEdgeSeq.GetEndVertex()"));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllUvc(pzStraight, &n, &apz));
    EXPECT_EQ(n, 0);
    void* pv = apz;
    ax_free(&pv);
}

} // namespace
