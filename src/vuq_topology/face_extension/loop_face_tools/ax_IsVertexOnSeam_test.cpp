// Seam tests on a plane, the radius-2 cylinder (closed in u, seam at angle
// 0) and a torus closed in both directions: vertices on and off the seams,
// the side from which edge terminals reach a seam, and chains of two edges
// through a seam vertex.
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;

// Holds one surface closed in u, one closed in both directions and one open in both, so that the
// tests reach each combination of closed flags they need.
class SeamTest : public fetest::FaceExtensionFixture {
protected:
    geotest::SurfacePtr m_pzCylinder = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    geotest::SurfacePtr m_pzTorus = Torus();
    geotest::SurfacePtr m_pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});

    int32_t Side(NF_SURFACE* pzSurface, int iTerminal, AX_ELEMENT* pzEdge, int iDir, bool bJudge)
    {
        // The -1 is no valid side, so a call that left the result unwritten would fail the
        // comparison in the test.
        int32_t iSide = -1;
        EXPECT_EQ(0, ax_JudgeEdgeTerminalOnSeam(m_adTol, pzSurface, iTerminal, pzEdge, iDir, bJudge, &iSide));
        return iSide;
    }
};

// The plane is refused for having no closed direction, the other rows by the seam test itself. The
// row just off the seam lies 0.01 rad from it, about 0.02 along the radius-2 circle, which must
// already count as off. The torus row for the v seam gets its true only after the u test has found
// nothing.
TEST_F(SeamTest, VerticesOnAndOffTheSeams)
{
    const struct {
        const char* acName;
        NF_SURFACE* pzSurface;
        axtest::BrepPoint3 p;
        bool bOnSeam;
    } aCase[] = {
        {"plane", m_pzPlane.get(), {0.5, 0.5, 0}, false},
        {"cylinder seam line", m_pzCylinder.get(), OnCylinder(0, 0.5), true},
        {"cylinder seam at the bottom", m_pzCylinder.get(), OnCylinder(0, 0), true},
        {"cylinder at 90 degrees", m_pzCylinder.get(), OnCylinder(M_PI / 2, 0.5), false},
        {"cylinder just off the seam", m_pzCylinder.get(), OnCylinder(0.01, 0.5), false},
        {"torus u seam", m_pzTorus.get(), OnTorus(0, M_PI / 2), true},
        {"torus v seam", m_pzTorus.get(), OnTorus(M_PI / 2, 0), true},
        {"torus both seams", m_pzTorus.get(), OnTorus(0, 0), true},
        {"torus neither", m_pzTorus.get(), OnTorus(M_PI / 2, M_PI / 2), false},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(ax_IsVertexOnSeam(m_adTol, c.pzSurface, Vertex(c.p)), c.bOnSeam) << c.acName;
}

TEST_F(SeamTest, EdgeTerminalsTakeTheSideTheyComeFrom)
{
    // Both arcs share this vertex, a single 3D point that one arc reaches at u = 1 and the other
    // at u = 0. The expected sides differ for that reason alone.
    AX_ELEMENT* pzSeam0 = Vertex(OnCylinder(0, 0));
    AX_ELEMENT* pzSeam1 = Vertex(OnCylinder(0, 1));
    AX_ELEMENT* pzLow = Vertex(OnCylinder(-M_PI / 2, 0));
    AX_ELEMENT* pzHigh = Vertex(OnCylinder(M_PI / 2, 0));
    AX_ELEMENT* pzBeforeSeam = Edge(pzLow, pzSeam0, CylinderArc(-M_PI / 2, 0, 0));  // u 0.75 -> 1
    AX_ELEMENT* pzAfterSeam = Edge(pzSeam0, pzHigh, CylinderArc(0, M_PI / 2, 0));   // u 0 -> 0.25
    // This edge climbs the seam from height 0 to 1, so v rises along it; the rows that judge its
    // side depend on that.
    AX_ELEMENT* pzAlongSeam = Edge(pzSeam0, pzSeam1);
    AX_ELEMENT* pzAway = Edge(pzHigh, Vertex(OnCylinder(M_PI, 0)), CylinderArc(M_PI / 2, M_PI, 0));

    NF_SURFACE* s = m_pzCylinder.get();
    const struct {
        const char* acName;
        // Counted along the edge itself: 1 stays the edge's start even in the rows where iDir is
        // -1.
        int iTerminal;
        AX_ELEMENT* pzEdge;
        int iDir;
        // Matters only for the edge along the seam. The row for the arc away from it sets the flag
        // and still expects no side.
        bool bJudge;
        int32_t iSide;
    } aCase[] = {
        {"arc ending on the seam from below 2 pi", 2, pzBeforeSeam, 1, false, AX_SEAM_SIDE_HIGH},
        {"arc starting on the seam above 0", 1, pzAfterSeam, 1, false, AX_SEAM_SIDE_LOW},
        {"its far end", 2, pzAfterSeam, 1, false, AX_SEAM_SIDE_NONE},
        {"arc away from the seam", 1, pzAway, 1, true, AX_SEAM_SIDE_NONE},
        {"along the seam, side not judged", 1, pzAlongSeam, 1, false, AX_SEAM_SIDE_ALONG},
        {"along the seam, other end", 2, pzAlongSeam, -1, false, AX_SEAM_SIDE_ALONG},
        {"along the seam walked upwards", 1, pzAlongSeam, 1, true, AX_SEAM_SIDE_HIGH},
        {"along the seam walked downwards", 1, pzAlongSeam, -1, true, AX_SEAM_SIDE_LOW},
    };
    // For the arc before the seam, terminal 2 has u = 1 and gives HIGH. For the one after it,
    // terminal 1 has u = 0 and gives LOW, while its far end at u = 0.25 gives NONE.
    for (const auto& c : aCase)
        EXPECT_EQ(Side(s, c.iTerminal, c.pzEdge, c.iDir, c.bJudge), c.iSide) << c.acName;

    // A plane has no seam, whatever the edge.
    EXPECT_EQ(Side(m_pzPlane.get(), 1, pzAlongSeam, 1, true), AX_SEAM_SIDE_NONE);
}

// Each edge ends on one seam and stays clear of the other, so the side found can come from one
// direction only. The edges around the tube check that the v seam is still asked after u has given
// none.
TEST_F(SeamTest, OnATorusEachSeamGivesItsOwnSide)
{
    // Around the axis at the tube's top, ending on the u seam only.
    AX_ELEMENT* pzU = Edge(Vertex(OnTorus(-M_PI / 2, M_PI / 2)), Vertex(OnTorus(0, M_PI / 2)),
                           geotest::Arc({0, 0, 1}, 3.0, -M_PI / 2, 0, 1));
    // Around the tube at 90 degrees about the axis, ending on the v seam only.
    AX_ELEMENT* pzV = Edge(Vertex(OnTorus(M_PI / 2, -M_PI / 2)), Vertex(OnTorus(M_PI / 2, 0)),
                           TubeArcAt90(-M_PI / 2, 0));
    // Starting on the v seam, leaving it upwards.
    AX_ELEMENT* pzV2 = Edge(Vertex(OnTorus(M_PI / 2, 0)), Vertex(OnTorus(M_PI / 2, M_PI / 2)),
                            TubeArcAt90(0, M_PI / 2));
    NF_SURFACE* s = m_pzTorus.get();
    EXPECT_EQ(Side(s, 2, pzU, 1, false), AX_SEAM_SIDE_HIGH);
    // The start lies a quarter turn before the u seam. It must give no side although the same
    // edge's other end is on the seam.
    EXPECT_EQ(Side(s, 1, pzU, 1, false), AX_SEAM_SIDE_NONE);
    EXPECT_EQ(Side(s, 2, pzV, 1, false), AX_SEAM_SIDE_HIGH);
    EXPECT_EQ(Side(s, 1, pzV2, 1, false), AX_SEAM_SIDE_LOW);
}

TEST_F(SeamTest, ChainsThroughASeamVertex)
{
    // The edges have to share this very element, because the chain test compares vertices by
    // pointer and not by position.
    AX_ELEMENT* pzSeam0 = Vertex(OnCylinder(0, 0));
    AX_ELEMENT* pzSeam1 = Vertex(OnCylinder(0, 1));
    AX_ELEMENT* pzLow = Vertex(OnCylinder(-M_PI / 2, 0));
    AX_ELEMENT* pzHigh = Vertex(OnCylinder(M_PI / 2, 0));
    AX_ELEMENT* pzBeforeSeam = Edge(pzLow, pzSeam0, CylinderArc(-M_PI / 2, 0, 0));
    AX_ELEMENT* pzAfterSeam = Edge(pzSeam0, pzHigh, CylinderArc(0, M_PI / 2, 0));
    AX_ELEMENT* pzAlongSeam = Edge(pzSeam0, pzSeam1);
    AX_ELEMENT* pzOffSeam = Edge(pzHigh, Vertex(OnCylinder(M_PI, 0)), CylinderArc(M_PI / 2, M_PI, 0));
    NF_SURFACE* s = m_pzCylinder.get();

    const struct {
        const char* acName;
        // The number given with each edge is its sense: 1 walks it from start to end, -1 from end
        // to start.
        KtpDirectedEdge zArrive, zLeave;
        bool bJudge, bOpposite;
    } aCase[] = {
        {"from the high side onto the low side", {pzBeforeSeam, 1}, {pzAfterSeam, 1}, false, true},
        {"the other way round", {pzAfterSeam, -1}, {pzBeforeSeam, -1}, false, true},
        {"in and out on one side", {pzBeforeSeam, 1}, {pzBeforeSeam, -1}, false, false},
        {"leaving along the seam, side not judged", {pzBeforeSeam, 1}, {pzAlongSeam, 1}, false, false},
        {"leaving along the seam upwards", {pzBeforeSeam, 1}, {pzAlongSeam, 1}, true, false},
        {"leaving along the seam downwards", {pzAfterSeam, -1}, {pzAlongSeam, 1}, true, true},
        {"vertex off the seam", {pzAfterSeam, 1}, {pzOffSeam, 1}, false, false},
    };
    // Traced by side: the first row arrives HIGH and leaves LOW, so it passes to the other side;
    // the second does the same from LOW to HIGH. In and out on one arc gives HIGH twice. The seam
    // edge, walked with v rising, counts as HIGH when judged, so it is opposite only to the
    // arrival from the LOW side. The last row's vertex, at u = 0.25, is refused before an edge is
    // judged.
    for (const auto& c : aCase)
        EXPECT_EQ(ax_IsVertexConnectingOppositeSideOfSeam(s, c.zArrive, c.zLeave, c.bJudge), c.bOpposite)
            << c.acName;

    // No common vertex.
    EXPECT_FALSE(ax_IsVertexConnectingOppositeSideOfSeam(s, {pzAfterSeam, 1}, {pzAfterSeam, 1}, false));
}

TEST_F(SeamTest, RefusalsAreLogged)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzEdge = Edge(Vertex(OnCylinder(0, 0)), Vertex(OnCylinder(0, 1)));
    EXPECT_EQ(99, ax_JudgeEdgeTerminalOnSeam(m_adTol, m_pzCylinder.get(), 1, pzEdge, 1, false, nullptr));
    EXPECT_TRUE(zLog.Has("ax_JudgeEdgeTerminalOnSeam", "pfOnSeam != 0"));
    // The 7 shows that the result is reset to 0 before the null edge makes the call fail.
    int32_t iSide = 7;
    EXPECT_EQ(99, ax_JudgeEdgeTerminalOnSeam(m_adTol, m_pzCylinder.get(), 1, nullptr, 1, false, &iSide));
    EXPECT_EQ(iSide, 0);
    // The cylinder is needed here: on the plane the function would return false without reading
    // the vertex, and nothing would be logged.
    EXPECT_FALSE(ax_IsVertexOnSeam(m_adTol, m_pzCylinder.get(), nullptr));
    EXPECT_TRUE(zLog.Has("ax_IsVertexOnSeam", "ax_GetVertexGeometry"));
}

} // namespace
