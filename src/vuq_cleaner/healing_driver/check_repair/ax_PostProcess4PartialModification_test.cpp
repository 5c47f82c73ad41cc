// The post-processing of a partial modification on the factory cube: the
// edges it treats are all but those marked free by extraction; a short
// segment goes from a treated edge only; a cube edge broken at its middle
// is joined again only when both halves are treated; the intensive curve
// check leaves a clean cube as it was and the checked level as it found it.
#include "vuq_cleaner/healing_driver/check_repair/ax_PostProcess4PartialModification.h"

#include "vuq_cleaner/healing_driver/check_repair/st_CheckRecordTestSupport.h"
#include "vuq_cleaner/healing_driver/short_edges/Exec_RemoveShortSegmentInBody4PP.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/heal_helper/ax_HandleFreeEdgeByExtraction.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PostProcessTest : public degentest::DegenerateRepairFixture {
protected:
    void SetUp() override
    {
        DegenerateRepairFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        ax_ClearAllSwitch();
    }
    void TearDown() override
    {
        ck_InitControlData2(1);
        ax_ClearAllSwitch();
        DegenerateRepairFixture::TearDown();
    }
    std::vector<AX_ELEMENT*> PostProcessEdges() const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllEdgesForPostProcessOfPartialModification(Body(), &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static int ControlPoints(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz != nullptr ? pz->ncpnt : -1;
    }
    // The edge's curve replaced by a polygon that rises 0.2 off the edge in
    // z and runs a leg of dLeg across at that height (four control points).
    static void GiveShortLeg(AX_ELEMENT* pEdge, double dLeg)
    {
        AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
        const degentest::P3 a = degentest::VertexPoint(p0), b = degentest::VertexPoint(p1);
        const double as[4] = {0.0, 0.4, 0.4 + dLeg, 1.0};
        const double az[4] = {0.0, 0.2, 0.2, 0.0};
        std::vector<double> vCpt;
        for (int i = 0; i < 4; ++i) {
            const double t = as[i];
            vCpt.insert(vCpt.end(), {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + az[i], 1.0});
        }
        const double adKnot[6] = {0, 0, 1.0 / 3, 2.0 / 3, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 4, vCpt.data(), adKnot, 3, 0, &pz));
        ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pEdge, pz));
        nwFreNbs(&pz);
        ASSERT_EQ(4, ControlPoints(pEdge));
    }
};

// All twelve edges in body order, less one marked free by extraction.
TEST_F(PostProcessTest, EdgesLeaveOutTheFreeByExtraction)
{
    EXPECT_EQ(m_zCube.vEdge, PostProcessEdges());
    ASSERT_EQ(0, ax_MarkFreeEdgeByExtraction(m_zCube.vEdge[3]));
    std::vector<AX_ELEMENT*> vExpected = m_zCube.vEdge;
    vExpected.erase(vExpected.begin() + 3);
    EXPECT_EQ(vExpected, PostProcessEdges());
    int n = 0;
    EXPECT_EQ(1, ax_GetAllEdgesForPostProcessOfPartialModification(Body(), &n, nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// A leg a tenth of the fitting tolerance long goes from a treated edge
// (three control points left) and stays on an edge marked free by
// extraction; with switch 24 REMOVE_SEG_CRV off nothing is looked at.
TEST_F(PostProcessTest, ShortSegmentsGoFromTreatedEdgesOnly)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    GiveShortLeg(m_zCube.vEdge[0], 0.1 * adTol[2]);
    GiveShortLeg(m_zCube.vEdge[1], 0.1 * adTol[2]);
    ASSERT_EQ(0, ax_MarkFreeEdgeByExtraction(m_zCube.vEdge[1]));
    EXPECT_EQ(0, Exec_RemoveShortSegmentInBody4PP(Body()));
    EXPECT_EQ(4, ControlPoints(m_zCube.vEdge[0]));
    ax_SetSwitch(AX_SW_REMOVE_SEG_CRV, 1);
    EXPECT_EQ(0, Exec_RemoveShortSegmentInBody4PP(Body()));
    TakeErrors();
    EXPECT_EQ(3, ControlPoints(m_zCube.vEdge[0]));
    EXPECT_EQ(4, ControlPoints(m_zCube.vEdge[1]));
}

// The bottom edge (0, 0, 0) - (1, 0, 0) broken at its middle: the halves
// meet at (0.5, 0, 0) straight on, and switch 23 CONNECT_TAN_CRV joins them
// into one edge again (12 edges, closed, volume 1) unless one half is
// marked free by extraction.
TEST_F(PostProcessTest, TangentHalvesAreJoinedWhenBothAreTreated)
{
    for (const bool bMarkHalf : {true, false}) {
        SCOPED_TRACE(bMarkHalf);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        AX_ELEMENT *pFirst = nullptr, *pSecond = nullptr;
        ASSERT_EQ(0, ax_Break1EdgeTo2(m_zCube.vEdge[0], 0.5, &pFirst, &pSecond));
        ASSERT_EQ(13, Count(AX_LIST_BODY_EDGE));
        if (bMarkHalf) {
            ASSERT_EQ(0, ax_MarkFreeEdgeByExtraction(pSecond));
        }
        EXPECT_EQ(0, Exec_ConnectCurveAll4PP(Body()));
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, 1);
        EXPECT_EQ(0, Exec_ConnectCurveAll4PP(Body()));
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, 0);
        TakeErrors();
        EXPECT_EQ(bMarkHalf ? 13 : 12, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
    }
}

// The intensive check of self-intersecting curves on the clean cube: no
// record is left, the cube is as it was, the checked level is the
// caller's. The cusp steps are off without switch 173 and, with it, find
// no cusp in the cube's UV curves: nothing logged, nothing changed.
TEST_F(PostProcessTest, CleanCubeStaysThroughTheCurveSteps)
{
    const axtest::BrepArchiveBytes vBefore = Archive();
    const int iLevel = ax_GetCheckedModifyLevel();
    ax_SetCheckedModifyLevel(5);
    const checkrepairtest::CheckOnScope zOn(AX_CHECK_CURVE_SELF_INT);
    EXPECT_EQ(0, Exec_DivideSelfIntCurveIntensiveInBody4PP(Body()));
    EXPECT_EQ(5, ax_GetCheckedModifyLevel());
    ax_SetCheckedModifyLevel(iLevel);
    EXPECT_EQ(0, checkrepairtest::RecordCount(Body(), AX_CHECK_CURVE_SELF_INT));
    EXPECT_EQ(0, Exec_BreakCuspInUvcInBody4PP(Body()));
    EXPECT_EQ(0, Exec_HealCuspUvcOnBndInBody4PP(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    ax_SetSwitch(AX_SW_BREAK_CUSP_IN_UVC, 2);
    EXPECT_EQ(0, Exec_BreakCuspInUvcInBody4PP(Body()));
    EXPECT_EQ(0, Exec_HealCuspUvcOnBndInBody4PP(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
