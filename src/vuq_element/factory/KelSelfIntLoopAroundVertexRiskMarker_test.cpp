#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

namespace {

using vuq::KelSelfIntLoopAroundVertexRiskMarker;

// One planar face, the quadrilateral (0,0) (2,0) (1,1) (0,1) on a plane
// patch large enough to hold every moved vertex; edges e0..e3 run
// v0->v1->v2->v3->v0 with the loop.
class RiskMarkerTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double xy[4][2] = {{0, 0}, {2, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            m_v[i] = b.AddVertex({xy[i][0], xy[i][1], 0});
        for (int i = 0; i < 4; ++i)
            m_e[i] = b.AddLineEdge(m_v[i], m_v[(i + 1) % 4]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        std::vector<fptest::UvcUse> vUses;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            vUses.push_back({m_e[i], 1, Uv(xy[i][0], xy[i][1]), Uv(xy[j][0], xy[j][1]), 0});
        }
        m_pFace = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0}), vUses);
    }

    static std::array<double, 2> Uv(double x, double y) { return {(x + 5) / 10, (y + 5) / 10}; }

    // Heals as a healing step would: the vertex and the ends of its edges
    // go to the new point together.
    void MoveVertex(int i, double x, double y)
    {
        axtest::BrepObjectOf<mox::KxmBrepVertex>(m_v[i])->GetPoint()->SetCoordForVuqInternalUse(x, y, 0);
        m_xy[i][0] = x;
        m_xy[i][1] = y;
        SetLine(i);
        SetLine((i + 3) % 4);
    }
    // Only edge i's start goes to (x, y): the edges at the vertex part.
    void MoveEdgeStart(int i, double x, double y)
    {
        const int j = (i + 1) % 4;
        fptest::SetEdgeCurve(m_e[i], geotest::Line({x, y, 0}, {m_xy[j][0], m_xy[j][1], 0}));
    }
    void SetLine(int i)
    {
        const int j = (i + 1) % 4;
        fptest::SetEdgeCurve(m_e[i], geotest::Line({m_xy[i][0], m_xy[i][1], 0}, {m_xy[j][0], m_xy[j][1], 0}));
    }

    int Marks() const
    {
        st_ElementArray z;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(m_pFace, KelSelfIntLoopAroundVertexRiskMarker::RISK_ATTRIBUTE_TYPE,
                                               z.Count(), z.Out()));
        return z.Size();
    }

    AX_ELEMENT* m_v[4] = {};
    AX_ELEMENT* m_e[4] = {};
    AX_ELEMENT* m_pFace = nullptr;
    double m_xy[4][2] = {{0, 0}, {2, 0}, {1, 1}, {0, 1}};
};

TEST_F(RiskMarkerTest, RecordsEachUseOnceWithTheDerivativeAwayFromTheVertex)
{
    KelSelfIntLoopAroundVertexRiskMarker zMarker;
    zMarker.SetupOriginalDataForVertex(m_v[1]);
    AX_ELEMENT* pEndOfE0 = nullptr;
    AX_ELEMENT* pStartOfE1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVtxEdg(m_e[0], &pEndOfE0));
    ASSERT_EQ(0, ax_GetEdgeStartVtxEdg(m_e[1], &pStartOfE1));
    KelSelfIntLoopAroundVertexRiskMarker::VxeGeometry z;
    ASSERT_TRUE(zMarker.GetGeometryAtVertex(pEndOfE0, &z));
    // e0 runs (0,0) -> (2,0) over [0, 1]: at its end the derivative (2,0,0)
    // is turned back towards v0.
    EXPECT_DOUBLE_EQ(2.0, z.adPoint[0]);
    EXPECT_DOUBLE_EQ(-2.0, z.adDeriv[0]);
    EXPECT_NEAR(0.0, z.adDeriv[1], 1e-15);
    ASSERT_TRUE(zMarker.GetGeometryAtVertex(pStartOfE1, &z));
    EXPECT_DOUBLE_EQ(-1.0, z.adDeriv[0]);
    EXPECT_DOUBLE_EQ(1.0, z.adDeriv[1]);

    // A second recording after a change keeps the first data.
    MoveVertex(1, 2.5, 0.0);
    zMarker.SetupOriginalDataForVertex(m_v[1]);
    ASSERT_TRUE(zMarker.GetGeometryAtVertex(pEndOfE0, &z));
    EXPECT_DOUBLE_EQ(2.0, z.adPoint[0]);

    AX_ELEMENT* pStartOfE2 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVtxEdg(m_e[2], &pStartOfE2));
    EXPECT_FALSE(zMarker.GetGeometryAtVertex(pStartOfE2, nullptr));
}

// Each case moves vertex 1 (or the start of edge 1 alone) after recording
// and checks it; worked by hand in the frame at the vertex (x along the
// recorded e0 direction (-1,0), y = z x x = (0,-1)): alpha = -45 degrees.
struct MoveCase {
    const char* acName;
    bool bVertex;   // move the vertex with both edges, else e1's start only
    double x, y;
    bool bMarked;
};

class RiskMarkerMoves : public RiskMarkerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RiskMarkerMoves, MarksTheFaceExactlyWhenTheLoopMayCrossItself)
{
    const MoveCase& c = GetParam();
    KelSelfIntLoopAroundVertexRiskMarker zMarker;
    zMarker.SetupOriginalDataForVertex(m_v[1]);
    if (c.bVertex)
        MoveVertex(1, c.x, c.y);
    else
        MoveEdgeStart(1, c.x, c.y);
    zMarker.CheckRisk(m_v[1]);
    EXPECT_EQ(c.bMarked ? 1 : 0, Marks()) << c.acName;
    // A marked face is not tested, nor marked, again.
    zMarker.CheckRisk(m_v[1]);
    EXPECT_EQ(c.bMarked ? 1 : 0, Marks()) << c.acName;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RiskMarkerMoves,
    ::testing::Values(
        // Within T0 of the recorded point: nothing moved.
        MoveCase{"unmoved", true, 2.0, 0.0, false},
        // Slid along e0: the corner keeps its turn (beta = 0, delta = alpha).
        MoveCase{"slid along the edge", true, 2.5, 0.0, false},
        // Over v2: beta = 76 degrees, gamma = 117, delta = 41, opposite in
        // sign to alpha; e0 now crosses e2 at (0.25, 1).
        MoveCase{"crossed over", true, 0.5, 2.0, true},
        // Onto e3 (x = 0): a third edge passes through the vertex.
        MoveCase{"onto a third edge", true, 0.0, 0.5, true},
        // Behind v0: e0 and e1 leave the vertex in one direction (delta 0).
        MoveCase{"folded back", true, -1.0, -1.0, true},
        // Only e1 left the vertex, downwards: the gap test finds the
        // fixed edge e0 on the inner side.
        MoveCase{"one edge parted", false, 2.0, -0.3, false}),
    [](const ::testing::TestParamInfo<MoveCase>& i) {
        std::string s = i.param.acName;
        for (char& ch : s)
            if (ch == ' ')
                ch = '_';
        return s;
    });

TEST_F(RiskMarkerTest, EdgesThatBothPartFromTheVertexAreNotJudged)
{
    KelSelfIntLoopAroundVertexRiskMarker zMarker;
    zMarker.SetupOriginalDataForVertex(m_v[1]);
    MoveEdgeStart(1, 2.0, 0.4);
    fptest::SetEdgeCurve(m_e[0], geotest::Line({0, 0, 0}, {1.5, -0.5, 0}));
    zMarker.CheckRisk(m_v[1]);
    EXPECT_EQ(0, Marks());
}

TEST_F(RiskMarkerTest, SkipsUnrecordedVerticesAndDegenerateEdges)
{
    {
        KelSelfIntLoopAroundVertexRiskMarker zMarker;
        MoveVertex(1, 0.5, 2.0);
        zMarker.CheckRisk(m_v[1]);
        EXPECT_EQ(0, Marks());
    }
    MoveVertex(1, 2.0, 0.0);
    KelSelfIntLoopAroundVertexRiskMarker zMarker;
    zMarker.SetupOriginalDataForVertex(m_v[1]);
    MoveVertex(1, 0.5, 2.0);
    shapetest::SetEdgeDegenFlag(m_e[0], 1);
    shapetest::SetEdgeDegenFlag(m_e[1], 1);
    zMarker.CheckRisk(m_v[1]);
    EXPECT_EQ(0, Marks());
}

TEST_F(RiskMarkerTest, RefusesANullVertex)
{
    KelSelfIntLoopAroundVertexRiskMarker zMarker;
    EXPECT_THROW(zMarker.SetupOriginalDataForVertex(nullptr), KxuException);
    EXPECT_THROW(zMarker.CheckRisk(nullptr), KxuException);
}

} // namespace
