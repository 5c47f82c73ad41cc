// SSI edges of an extending face turned into one chain: none at all, a
// far group dropped, and two pieces meeting only on the seam of the
// cylinder joined by one new edge on the surface.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;
using vuq::KtpExtendingFace;

class ConnectedEdgesTest : public fetest::ExtendingFaceTrimFixture {
protected:
    static int CountEdges(const std::vector<KtpEdgeSequence>& vz)
    {
        int n = 0;
        for (const KtpEdgeSequence& z : vz)
            n += z.CountEdge();
        return n;
    }
};

TEST_F(ConnectedEdgesTest, NoSSIEdgesMeansNoIntersectionWithoutARecord)
{
    BuildTangentPair(false);
    KtpExtendingFace z(m_pUpper);
    z.AddEdge(KtpDirectedEdge(m_pUpperSide, 1));
    std::vector<KtpEdgeSequence> vzSeq;
    unsigned bNoSSI = 7;
    QrvErrorLogScope zLog;
    EXPECT_EQ(-1, z.ExtractConnectedEdges(m_adTol, 0.0, &vzSeq, nullptr, &bNoSSI));
    EXPECT_EQ(bNoSSI, 1u);
    EXPECT_EQ(QrvErrorLogScope::Count(), 0);
    EXPECT_EQ(99, z.ExtractConnectedEdges(m_adTol, 0.0, nullptr, nullptr, &bNoSSI));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pvzEdgeSeq != 0"));
}

TEST_F(ConnectedEdgesTest, AGroupFartherEverywhereIsDropped)
{
    BuildTangentPair(false);
    KtpExtendingFace z(m_pUpper);
    z.AddEdge(KtpDirectedEdge(m_pUpperSide, 1)); // (0, 2, 0) .. (0, 2, 1)
    AX_ELEMENT* pzNear = Edge(Vertex({-1, 2.5, 0}), Vertex({-1, 2.5, 1}));
    AX_ELEMENT* pzFar1 = Edge(Vertex({-3, 3, 0}), Vertex({-3, 3, 0.5}));
    AX_ELEMENT* pzFar2 = Edge(Ends(pzFar1).second, Vertex({-3, 3, 1}));
    z.AddSSIEdges({pzFar1, pzNear, pzFar2});
    for (const double x : {0.0, 0.5}) {
        std::vector<KtpEdgeSequence> vzSeq;
        std::vector<AX_ELEMENT*> vpzConnecting{pzNear};
        unsigned bNoSSI = 7;
        ASSERT_EQ(0, z.ExtractConnectedEdges(m_adTol, x, &vzSeq, &vpzConnecting, &bNoSSI)) << x;
        EXPECT_EQ(bNoSSI, 0u) << x;
        ASSERT_EQ(vzSeq.size(), 1u) << x;
        ASSERT_EQ(vzSeq[0].CountEdge(), 1) << x;
        EXPECT_EQ(vzSeq[0].GetDirectedEdge(0).GetEdge(), pzNear) << x;
        EXPECT_TRUE(vpzConnecting.empty()) << x;
    }
    // The far pieces stay in the body as they were.
    EXPECT_EQ(Ends(pzFar1).second, Ends(pzFar2).first);
}

TEST_F(ConnectedEdgesTest, PiecesMeetingOnTheSeamAreJoinedByOneNewEdge)
{
    BuildSeamCylinder();
    KtpExtendingFace z(m_pUpper);
    z.AddEdge(KtpDirectedEdge(m_pShared, 1)); // the seam line, z from 0 to 1
    // One piece runs round to the seam at height 0.5; the other leaves the
    // seam vertex upwards back over it and ends 0.4 above its middle.
    AX_ELEMENT* pzSeam = Vertex(OnCylinder(0, 0.5));
    AX_ELEMENT* pzLow = Vertex(OnCylinder(-M_PI / 2, 0.5));
    AX_ELEMENT* pzHigh = Vertex(OnCylinder(-M_PI / 4, 0.9));
    AX_ELEMENT* pzRound = Edge(pzLow, pzSeam, CylinderArc(-M_PI / 2, 0, 0.5));
    AX_ELEMENT* pzBack = Edge(pzSeam, pzHigh);
    z.AddSSIEdges({pzRound, pzBack});

    std::vector<KtpEdgeSequence> vzSeq;
    std::vector<AX_ELEMENT*> vpzConnecting;
    ASSERT_EQ(0, z.ExtractConnectedEdges(m_adTol, 0.01, &vzSeq, &vpzConnecting));
    ASSERT_EQ(vpzConnecting.size(), 1u);
    // The round piece is split below the free end, which the new edge joins.
    EXPECT_EQ(CountEdges(vzSeq), 4);
    const auto zEnds = Ends(vpzConnecting[0]);
    EXPECT_EQ(zEnds.first, pzHigh);
    EXPECT_NEAR(Dist(PointOf(zEnds.second), OnCylinder(-M_PI / 4, 0.5)), 0.0, 1e-3);
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(vpzConnecting[0], &pzCurve));
    double adMid[3];
    ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, 0.5, pzCurve, adMid, nullptr, nullptr));
    EXPECT_NEAR(Dist({adMid[0], adMid[1], adMid[2]}, OnCylinder(-M_PI / 4, 0.7)), 0.0, 1e-3);
}

} // namespace
