// Edge-gap repair around a vertex on closed bodies of planar faces: the
// repaired body is closed again, its loops meet their vertices and its
// edges lie on their faces.
#include "vuq_topology/face_division/ax_RepairEdgeGapAroundVertex.h"

#include "vuq_topology/face_division/GapVertexTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using gvtest::P3;

constexpr double kTol = 0.01;  // model tolerance 0 of the fixture

class RepairEdgeGapAroundVertexTest : public axtest::BrepBodyFixture {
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
    axtest::BrepBodyBuilder Builder() { return axtest::BrepBodyBuilder(m_pzBody); }

    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }

    // What every repaired body must show.
    void ExpectSound() const
    {
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(gvtest::VerticesMet(m_pzBody, kTol));
        EXPECT_TRUE(gvtest::EdgesClean(m_pzBody, kTol));
    }

    static P3 PointById(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_ckvxid(iId, &p));
        return p != nullptr ? gvtest::PointOf(p) : P3{-9, -9, -9};
    }

    _AX_BODY* m_pzBody = nullptr;
    QrvSwitchScope m_zSwitches;
};

// The fixtures themselves: closed, with a gap only at the bad vertex.
TEST_F(RepairEdgeGapAroundVertexTest, FixturesAreClosedWithOneBadVertex)
{
    struct Case {
        const char* acName;
        int iBad;
        double dGap;
    };
    const Case azCase[] = {{"offset corner", gvtest::kCorner, 0.05},
                           {"T-joint", gvtest::kJoint, 0.05},
                           {"step", gvtest::kStepVertex, 0.05}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        const std::string s = c.acName;
        const gvtest::Solid z = s == "offset corner" ? gvtest::OffsetCorner(zBuilder, 0.05)
                                : s == "T-joint"     ? gvtest::TJoint(zBuilder, 0.0, 0.05)
                                                     : gvtest::Step(zBuilder, 0.05);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // Euler: V - E + F = 2.
        EXPECT_EQ(2, static_cast<int>(Count(AX_LIST_BODY_VERTEX)) - static_cast<int>(Count(AX_LIST_BODY_EDGE)) +
                         static_cast<int>(Count(AX_LIST_BODY_FACE)));
        for (size_t i = 0; i < z.vVertex.size(); ++i)
            EXPECT_NEAR(static_cast<int>(i) == c.iBad ? c.dGap : 0.0, gvtest::LargestTerminalDistance(z.vVertex[i]),
                        1e-12)
                << "vertex index " << i;
    }
}

// The vertical edge at the corner stops short: the corner's vertex splits
// into the top's corner and the edge's end, joined by a new edge on the
// two side faces.
TEST_F(RepairEdgeGapAroundVertexTest, OffsetBoxCornerSplitsIntoTwoVertices)
{
    axtest::BrepBodyBuilder zBuilder = Builder();
    const gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.05);
    int bGap = 0, iChanged = 0;
    int32_t aiId[2] = {0, 0};
    ASSERT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kCorner], 0, 0, -1, &bGap, &iChanged,
                                                 aiId));
    EXPECT_EQ(1, bGap);
    EXPECT_EQ(1, iChanged);
    EXPECT_EQ(9u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(13u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(6u, Count(AX_LIST_BODY_FACE));
    const P3 a = PointById(aiId[0]), b = PointById(aiId[1]);
    EXPECT_LT(std::min(gvtest::Distance(a, {0, 0, 1}), gvtest::Distance(b, {0, 0, 1})), 1e-9);
    EXPECT_LT(std::min(gvtest::Distance(a, {0, 0, 0.95}), gvtest::Distance(b, {0, 0, 0.95})), 1e-9);
    ExpectSound();
}

// The dividing edge of the top stops 0.05 short of the front edge and 0.005
// beside the vertex: it is extended to the front edge, the front edge is
// divided where they meet and the vertex moves there (the joint lies within
// the gap tolerance of the vertex).
TEST_F(RepairEdgeGapAroundVertexTest, ShortTJointIsRepairedAtTheJoint)
{
    axtest::BrepBodyBuilder zBuilder = Builder();
    const gvtest::Solid z = gvtest::TJoint(zBuilder, 0.005, 0.05);
    AX_ELEMENT* pJoint = z.vVertex[gvtest::kJoint];
    int bGap = 0, iChanged = 0;
    int32_t aiId[2] = {-1, -1};
    ASSERT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, pJoint, 0, 0, -1, &bGap, &iChanged, aiId));
    EXPECT_EQ(1, bGap);
    EXPECT_EQ(2, iChanged);
    EXPECT_EQ(0, aiId[0]);
    EXPECT_EQ(0, aiId[1]);
    EXPECT_EQ(10u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(15u, Count(AX_LIST_BODY_EDGE));
    // The dividing line from (1,1,1) through (1.005, 0.05, 1) meets y = 0 at
    // x = 1 + 0.005 / 0.95.
    EXPECT_LT(gvtest::Distance(gvtest::PointOf(pJoint), {1 + 0.005 / 0.95, 0, 1}), 1e-4);  // coincidence
    ExpectSound();
}

// The riser's short front edge collapsed into one vertex: splitting the
// vertex at the riser's two corners gives the edge back.
TEST_F(RepairEdgeGapAroundVertexTest, FourPlaneStepGetsItsRiserEdgeBack)
{
    axtest::BrepBodyBuilder zBuilder = Builder();
    const gvtest::Solid z = gvtest::Step(zBuilder, 0.05);
    int bGap = 0, iChanged = 0;
    int32_t aiId[2] = {0, 0};
    ASSERT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kStepVertex], 0, 0, -1, &bGap,
                                                 &iChanged, aiId));
    EXPECT_EQ(1, bGap);
    EXPECT_EQ(1, iChanged);
    EXPECT_EQ(12u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(18u, Count(AX_LIST_BODY_EDGE));
    const P3 a = PointById(aiId[0]), b = PointById(aiId[1]);
    EXPECT_LT(std::min(gvtest::Distance(a, {1, 0, 1}), gvtest::Distance(b, {1, 0, 1})), 1e-9);
    EXPECT_LT(std::min(gvtest::Distance(a, {1, 0, 1.05}), gvtest::Distance(b, {1, 0, 1.05})), 1e-9);
    ExpectSound();
}

// Under HEAL_EDGE_ON_FACE 2 the four faces' corners are computed from their
// surfaces: the edges of the upper top, which end halfway, are fitted to
// the upper corner before the split.
TEST_F(RepairEdgeGapAroundVertexTest, FourPlaneStepSplitsAtTheSurfaceCornersUnderSwitch19)
{
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 2);
    axtest::BrepBodyBuilder zBuilder = Builder();
    const gvtest::Solid z = gvtest::Step(zBuilder, 0.05, true);
    int bGap = 0, iChanged = 0;
    int32_t aiId[2] = {0, 0};
    EXPECT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kStepVertex], 0,
                                                 0, -1, &bGap, &iChanged, aiId));
    EXPECT_EQ(1, bGap);
    EXPECT_EQ(12u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(18u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, iChanged);
    const P3 a = PointById(aiId[0]), b = PointById(aiId[1]);
    EXPECT_LT(std::min(gvtest::Distance(a, {1, 0, 1.05}), gvtest::Distance(b, {1, 0, 1.05})), 1e-6);
    ExpectSound();
}

// Nothing to repair: the entry points change nothing and find no gap.
TEST_F(RepairEdgeGapAroundVertexTest, VerticesWithoutAGapAreLeftAlone)
{
    struct Case {
        const char* acName;
        double d;          // how far the corner's vertical edge stops short
        unsigned uFaces;   // of the cube
    };
    const Case azCase[] = {{"clean corner", 0.0, axtest::BREP_CUBE_ALL},
                           {"gap within the tolerance", 0.005, axtest::BREP_CUBE_ALL},
                           {"corner on two loops (open box)", 0.05,
                            axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_TOP)}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, c.uFaces);
        gvtest::Solid z;
        z.mzEdge[{0, 4}] = zCube.vEdge[8];
        gvtest::GiveLine(z, 0, 4, {0, 0, 0}, {0, 0, 1 - c.d});
        AX_ELEMENT* pCorner = zCube.vVertex[4];
        int bGap = 9, iChanged = 9;
        int32_t aiId[2] = {9, 9};
        EXPECT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, pCorner, 1, 0, -1, &bGap, &iChanged, aiId));
        EXPECT_EQ(0, bGap);
        EXPECT_EQ(0, iChanged);
        EXPECT_EQ(0, aiId[0]);
        EXPECT_EQ(0, aiId[1]);
        EXPECT_EQ(0, ax_RepairEdgeGapAroundVertex(kTol, pCorner));
        iChanged = 9;
        EXPECT_EQ(0, ax_RepairVertexRelatedToEdgeBothTerms(kTol, pCorner, &iChanged));
        EXPECT_EQ(0, iChanged);
        EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
    }
}

// With healing on and EXTEND_SURF set, the drifted edge is healed onto its
// two planes first; its ends then meet the corners and nothing is split.
TEST_F(RepairEdgeGapAroundVertexTest, HealingTheDriftedEdgeClosesTheGap)
{
    ax_SetSwitch(AX_SW_EXTEND_SURF, 1);
    struct Case {
        const char* acName;
        int bCheck;
        int iIdLimit;
    };
    // An id limit of 0 or below leaves every edge to be healed, checked
    // or not.
    const Case azCase[] = {{"unchecked", 0, -1}, {"checked without a limit", 1, 0}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        const gvtest::Solid z = gvtest::DriftedCorner(zBuilder, 0.03, 0.04);
        ASSERT_NEAR(0.05, gvtest::LargestTerminalDistance(z.vVertex[gvtest::kCorner]), 1e-12);
        int bGap = 9, iChanged = 9;
        EXPECT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kCorner], 1, c.bCheck, c.iIdLimit,
                                                     &bGap, &iChanged, nullptr));
        EXPECT_EQ(0, bGap);
        EXPECT_EQ(0, iChanged);
        EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
        ExpectSound();
    }
}

// The older evaluation, which clusters only the arrival points of the
// loops with a gap, splits the offset corner the same way.
TEST_F(RepairEdgeGapAroundVertexTest, OlderEvaluationSplitsTheOffsetCornerToo)
{
    ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop(m_pzModel, 1);
    axtest::BrepBodyBuilder zBuilder = Builder();
    const gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.05);
    int bGap = 0, iChanged = 0;
    ASSERT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kCorner], 0, 0, -1, &bGap, &iChanged,
                                                 nullptr));
    ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop(m_pzModel, 0);
    EXPECT_EQ(1, bGap);
    EXPECT_EQ(1, iChanged);
    EXPECT_EQ(9u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(13u, Count(AX_LIST_BODY_EDGE));
    ExpectSound();
}

// Above debug level 5 the split is traced with the ids the records had
// before it; above 0 a repaired joint is reported.
TEST_F(RepairEdgeGapAroundVertexTest, TracesNameTheElementsBeforeTheChange)
{
    {
        axtest::MessageCapture zMessages(6);
        axtest::BrepBodyBuilder zBuilder = Builder();
        const gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.05);
        const int32_t iId = axtest::BrepIdOf(z.vVertex[gvtest::kCorner]);
        int iChanged = 0;
        ASSERT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kCorner], 0, 0, -1, nullptr,
                                                     &iChanged, nullptr));
        ASSERT_EQ(1, iChanged);
        char ac[64];
        std::snprintf(ac, sizeof ac, "      ----- Splitting vertex(%4d)", iId);
        EXPECT_EQ(1u, axtest::MessageCapture::Lines(ac).size());
        EXPECT_EQ(3u, axtest::MessageCapture::Lines("Face id = (").size());
        EXPECT_EQ(3u, axtest::MessageCapture::Lines("Distance2Edges(").size());
    }
    {
        axtest::MessageCapture zMessages(1);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder = Builder();
        const gvtest::Solid z = gvtest::TJoint(zBuilder, 0.0, 0.05);
        const int32_t iId = axtest::BrepIdOf(z.vVertex[gvtest::kJoint]);
        int iChanged = 0;
        ASSERT_EQ(0, ax_RepairEdgeGapAroundVertexOpt(kTol, -1.0, z.vVertex[gvtest::kJoint], 0, 0, -1, nullptr,
                                                     &iChanged, nullptr));
        ASSERT_EQ(2, iChanged);
        EXPECT_EQ(1u, axtest::MessageCapture::Lines("repair gap at joint of T-intersection : vertex = " + std::to_string(iId))
                          .size());
        EXPECT_TRUE(axtest::MessageCapture::Lines("Splitting vertex").empty());
    }
}

} // namespace
