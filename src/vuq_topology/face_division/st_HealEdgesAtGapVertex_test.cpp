// The healing stage at a gap vertex on closed bodies of planar faces:
// which inserted edges may be healed, which edges lie on a surface
// boundary, and the trimming of a healed curve at its new crossing.
#include "vuq_topology/face_division/st_HealEdgesAtGapVertex.h"

#include "vuq_topology/face_division/GapVertexTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

using gvtest::P3;

constexpr double kTol = 0.01;  // model tolerance 0 of the fixture

class HealEdgesAtGapVertexTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    static int ModifyNumber(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &n));
        return n;
    }

    _AX_BODY* m_pzBody = nullptr;
};

// The unit cube with a vertex of two edges at (0.5, 0, 0) on its front
// bottom edge: both halves run between the front and the bottom face. The
// second half counts as inserted when its id is above the limit.
TEST_F(HealEdgesAtGapVertexTest, InsertedBadEdgeThatContinuesAGoodOneIsNotHealed)
{
    struct Case {
        const char* acName;
        bool bFirstBad, bSecondBad;
        bool bAboveLimit;
        int bMayHeal;
    };
    const Case azCase[] = {
        {"continues a good edge", false, true, true, 0},
        {"continues a bad edge", true, true, true, 1},
        {"not bad itself", false, false, true, 1},
        {"not inserted", false, true, false, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        const gvtest::Solid z =
            gvtest::AddSolid(zBuilder,
                             {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
                              {0.5, 0, 0}},
                             {{{0, 0, -1}, {2, 3, 0, 8, 1}}, {{0, 0, 1}, {4, 5, 6, 7}}, {{0, -1, 0}, {5, 4, 0, 8, 1}},
                              {{1, 0, 0}, {1, 2, 6, 5}}, {{0, 1, 0}, {2, 3, 7, 6}}, {{-1, 0, 0}, {3, 0, 4, 7}}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (c.bFirstBad)
            gvtest::GiveLine(z, 0, 8, {0, 0, 0.03}, {0.5, 0, 0.03});
        if (c.bSecondBad)
            gvtest::GiveLine(z, 8, 1, {0.5, 0, 0.03}, {1, 0, 0.03});
        AX_ELEMENT* pSecond = z.Edge(8, 1);
        const int iId = axtest::BrepIdOf(pSecond);
        int bMayHeal = 9;
        EXPECT_EQ(0, st_CanHealInsertedEdge(c.bAboveLimit ? iId - 1 : iId, pSecond, &bMayHeal));
        EXPECT_EQ(c.bMayHeal, bMayHeal);
    }
}

TEST_F(HealEdgesAtGapVertexTest, BoundaryEdgeHasAUvCurveOnASideOfItsSurface)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_ELEMENT* pEdge = zCube.vEdge[0];
    int bBoundary = 9;
    ASSERT_EQ(0, st_IsFullBoundaryEdge(pEdge, &bBoundary));
    EXPECT_EQ(1, bBoundary);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vUvc.size());
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[0], 0));
    ASSERT_EQ(0, st_IsFullBoundaryEdge(pEdge, &bBoundary));
    EXPECT_EQ(1, bBoundary);
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[1], -1));
    ASSERT_EQ(0, st_IsFullBoundaryEdge(pEdge, &bBoundary));
    EXPECT_EQ(0, bBoundary);
}

// The cube's front bottom edge runs on past the corner at the origin to
// (-0.05, 0, 0), where the vertex stands: the edge is cut where it crosses
// the vertical edge, and the vertex moves there, where the other two edges
// end.
TEST_F(HealEdgesAtGapVertexTest, CurveRunningPastItsNeighbourIsCutAtTheCrossing)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.0);
    AX_ELEMENT* pEdge = z.Edge(0, 1);
    AX_ELEMENT* pVertex = z.vVertex[0];
    gvtest::GiveLine(z, 0, 1, {-0.05, 0, 0}, {1, 0, 0});
    const double adAway[3] = {-0.05, 0, 0};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, adAway));
    int bStop = 9;
    ASSERT_EQ(0, st_HealCurveIntersectionAroundVertex(kTol, pEdge, pVertex, &bStop));
    EXPECT_EQ(0, bStop);
    EXPECT_LT(gvtest::Distance(gvtest::PointOf(pVertex), {0, 0, 0}), 1e-6);
    EXPECT_TRUE(gvtest::EdgesClean(m_pzBody, 1e-6));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The edge's far end lies on the vertical edge: the crossing is there, so
// the healing stops and nothing changes.
TEST_F(HealEdgesAtGapVertexTest, CrossingAtTheFarEndStops)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.0);
    AX_ELEMENT* pEdge = z.Edge(0, 1);
    AX_ELEMENT* pVertex = z.vVertex[0];
    gvtest::GiveLine(z, 0, 1, {0.05, 0, 0}, {0, 0, 0.5});
    const int nBefore = ModifyNumber(pEdge);
    int bStop = 9;
    ASSERT_EQ(0, st_HealCurveIntersectionAroundVertex(kTol, pEdge, pVertex, &bStop));
    EXPECT_EQ(1, bStop);
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    EXPECT_LT(gvtest::Distance(gvtest::PointOf(pVertex), {0, 0, 0}), 1e-12);
}

} // namespace
