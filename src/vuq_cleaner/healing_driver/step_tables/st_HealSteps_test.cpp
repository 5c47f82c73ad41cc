#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/vertices_edges/Exec_HealUvEdgeGapAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_LimitPatchAngleOfRevolutionAll2.h"
#include "vuq_cleaner/healing_driver/short_edges/Exec_RemoveShortSegmentInBody4PP.h"
#include "vuq_cleaner/healing_driver/self_intersection/Exec_RepairCurveSelfIntersectAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/Exec_SplitVertexByLoopsAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_cluval.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFromCheckError.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/ax_ChangeConeAxisDir.h"
#include "vuq_cleaner/repair_steps/ax_LimitPatchAngleOfRevolutionAll.h"
#include "vuq_cleaner/repair_steps/ax_LimitSegmentAngleOfCircleAll.h"
#include "vuq_cleaner/repair_steps/ax_MakeGeomPeriodicAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"
#include "vuq_cleaner/repair_steps/ax_RemoveIllegalUvGeometryAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcSrfLargeDeviationFromOrgAll.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;

class HealingStepTest : public HealStepFixture {
protected:
    static void SetSwitches(const std::vector<std::pair<AxSwitchId, int>>& v)
    {
        for (const auto& z : v)
            ax_SetSwitch(z.first, z.second);
    }
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[0]; }
    // A cubic between the first edge's ends whose control polygon steps
    // back once in x while the curve runs forward.
    void GiveFold()
    {
        const double ax[7] = {0.0, 0.15, 0.35, 0.3, 0.55, 0.8, 1.0};
        const double ay[7] = {0.0, 0.04, 0.07, 0.08, 0.07, 0.03, 0.0};
        std::vector<double> vCpnt;
        for (int i = 0; i < 7; ++i)
            vCpnt.insert(vCpnt.end(), {ax[i], ay[i], 0.0, 1.0});
        const double adKnot[11] = {0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, 7, vCpnt.data(), adKnot, 3, 0, &pz));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(Edge(), &pCurve));
        ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
        nwFreNbs(&pz);
        ASSERT_EQ(1, EdgeFolded());
    }
    int EdgeFolded() const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(Edge(), &pz));
        int b = -1;
        EXPECT_EQ(0, gm_IsNbcWithCptReversal(pz, &b));
        return b;
    }
    AX_ELEMENT* ErrorRecord(int iType, AX_ELEMENT* pElement) const
    {
        AX_ELEMENT* apz[1] = {pElement};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iType, 1, apz, &pzAttr));
        return pzAttr;
    }
};

const int kSkip = -1000;

// Each step with every switch off does nothing and shows nothing; with its
// switch on it shows its status line exactly and runs its entry: on the
// clean cube, and for a body target without a body the entry's own refusal.
TEST_F(HealingStepTest, StepsTestTheirSwitchShowTheirLineAndRunTheirEntry)
{
    struct Case {
        const char* acName;
        AX_HEAL_STEP_FUNC pfStep;
        std::vector<std::pair<AxSwitchId, int>> vOn;
        const char* acStatus;
        int iOnCube;
        int iNullBody;
        // A model target walks its bodies in error mode 0, which logs a
        // refusing body and goes on: kSkip when it gives iOnCube as well.
        int iOnModel = kSkip;
    };
    const int iInaccurateNull = ax_RecalcInaccurateUvcInBody(nullptr);
    ASSERT_GT(iInaccurateNull, 0);
    erClear();
    // Between two removals of illegal UV geometry the second one's code.
    const int iRemoveNull = ax_RemoveIllegalUvGeometryInBody(nullptr);
    ASSERT_GT(iRemoveNull, 0);
    erClear();
    const std::string strRev = "Modifying NURBS expression of revolved surface to limit max angle for a patch!!";
    const std::vector<Case> vCase = {
        {"uv polylines", Exec_cluval, {{AX_SW_UV_WRITE_SWITCH, 4}}, "Calculating all UV polyline curve!!", 0, 1},
        {"uv polylines between removals", Exec_cluval, {{AX_SW_UV_WRITE_SWITCH, 4}, {AX_SW_REMOVE_ILLEGAL_UVC, 1}},
         "Calculating all UV polyline curve!!", 0, iRemoveNull},
        {"uv curves", Exec_cluval, {{AX_SW_UV_WRITE_SWITCH, 1}}, "Calculating all UV curve!!", 0, 1},
        {"revolution patches and the next step", Exec_LimitPatchAngleOfRevolutionAll2, {{AX_SW_MAX_PATCH_REV, 4}},
         strRev.c_str(), 0, kSkip},
        {"control-point reversal", Exec_RepairCurveSelfIntersectAll, {{AX_SW_DIVIDE_SELFINT_CURVE, 2}},
         "Repairing Self-intersecting Curves!!", 0, 2},
        // The check of the edges cannot run without a body.
        {"self-intersecting curves", Exec_RepairCurveSelfIntersectAll, {{AX_SW_DIVIDE_SELFINT_CURVE, 1}},
         "Repairing Self-intersecting Curves!!", 0, 11},
        {"uv edge gaps", Exec_HealUvEdgeGapAll, {{AX_SW_FIT_VERTEX_UV3D, 1}},
         "check adjacent uv curve gap (using UV3D) and repair gap!!", 90, 90, 0},
        {"uv edge gaps and inaccurate uv curves", Exec_HealUvEdgeGapAll,
         {{AX_SW_FIT_VERTEX_UV3D, 1}, {AX_SW_HEAL_EDGE_ON_FACE, 3}, {AX_SW_USE_UV3D_IN_HEALING, 1}},
         "check adjacent uv curve gap (using UV3D) and repair gap!!", 90, 90, 0},
        {"self-intersecting surfaces with reversal pre-step", Exec_RecalcSelfIntSurfaceAll,
         {{AX_SW_RECALC_ILLEGAL_SURFACE, 33}, {AX_SW_DIVIDE_SELFINT_CURVE, 2}},
         "Recalculating self-intersecting surfaces by rectangular surfaces!!", 0, kSkip},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        ax_ClearAllSwitch();
        const BrepArchiveBytes vClean = Archive();
        EXPECT_TRUE(Shown([&] {
                        EXPECT_EQ(0, c.pfStep({AX_HEAL_TARGET_MODEL, nullptr}));
                        EXPECT_EQ(0, c.pfStep({0, Body()}));
                    }).empty());
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vClean == Archive());
        SetSwitches(c.vOn);
        EXPECT_TRUE(ShownOnce(Shown([&] { EXPECT_EQ(c.iOnCube, c.pfStep({0, Body()})); }), c.acStatus));
        EXPECT_EQ(c.iOnCube != 0, TakeErrors() > 0);
        EXPECT_TRUE(
            ShownOnce(Shown([&] {
                          EXPECT_EQ(c.iOnModel == kSkip ? c.iOnCube : c.iOnModel,
                                    c.pfStep({AX_HEAL_TARGET_MODEL, nullptr}));
                      }),
                      c.acStatus));
        TakeErrors();
        if (c.iNullBody != kSkip) {
            EXPECT_EQ(c.iNullBody, c.pfStep({0, nullptr}));
            EXPECT_GT(TakeErrors(), 0);
        }
    }
}

// Bit 2 of DIVIDE_SELFINT_CURVE takes the folded edge curve out before the
// self-intersecting surfaces are recalculated, and in the curve step; the
// other bits leave it folded.
TEST_F(HealingStepTest, ControlPointReversalRunsUnderBitTwo)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.05));
    struct Case {
        const char* acName;
        AX_HEAL_STEP_FUNC pfStep;
        std::vector<std::pair<AxSwitchId, int>> vOn;
        int bFoldedAfter;
    };
    const std::vector<Case> vCase = {
        {"surface step, bit 2", Exec_RecalcSelfIntSurfaceAll,
         {{AX_SW_RECALC_ILLEGAL_SURFACE, 33}, {AX_SW_DIVIDE_SELFINT_CURVE, 2}}, 0},
        {"surface step, bit 1", Exec_RecalcSelfIntSurfaceAll,
         {{AX_SW_RECALC_ILLEGAL_SURFACE, 33}, {AX_SW_DIVIDE_SELFINT_CURVE, 1}}, 1},
        {"surface step off", Exec_RecalcSelfIntSurfaceAll,
         {{AX_SW_RECALC_ILLEGAL_SURFACE, 1}, {AX_SW_DIVIDE_SELFINT_CURVE, 2}}, 1},
        {"curve step, bit 2", Exec_RepairCurveSelfIntersectAll, {{AX_SW_DIVIDE_SELFINT_CURVE, 2}}, 0},
        {"curve step, bit 1", Exec_RepairCurveSelfIntersectAll, {{AX_SW_DIVIDE_SELFINT_CURVE, 1}}, 1},
    };
    for (const Case& c : vCase) {
        for (const int32_t iKind : {int32_t(AX_HEAL_TARGET_MODEL), int32_t(0)}) {
            SCOPED_TRACE(std::string(c.acName) + (iKind == 0 ? ", body" : ", model"));
            GiveFold();
            ax_ClearAllSwitch();
            SetSwitches(c.vOn);
            c.pfStep({iKind, Body()});
            EXPECT_EQ(c.bFoldedAfter, EdgeFolded());
            // The step's switches are its own again.
            EXPECT_EQ(c.vOn[0].second, ax_GetSwitch(c.vOn[0].first, nullptr));
            TakeErrors();
        }
    }
}

// The least forms refuse with their code and one record naming themselves
// at least, and leave the cube as it was.
TEST_F(HealingStepTest, LeastFormsRefuseWithACodeAndARecord)
{
    struct Case {
        const char* acName;
        std::function<int()> fn;
        int iCode;
    };
    const std::vector<Case> vCase = {
        {"ax_HealUvEdgeGapInBody", [&] { return ax_HealUvEdgeGapInBody(Body()); }, 90},
        {"ax_SplitVertexByLoopsInBody", [] { return ax_SplitVertexByLoopsInBody(nullptr); }, 1},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        const BrepArchiveBytes vBefore = Archive();
        ax_ClearAllSwitch();
        erClear();
        EXPECT_EQ(c.iCode, c.fn());
        int32_t n = 0;
        EXPECT_EQ(0, erGetNum(&n));
        EXPECT_GE(n, 1);
        erClear();
        EXPECT_TRUE(vBefore == Archive());
    }
    // The model entry hands the refusing body entry every loaded body: the
    // walk logs each refusal and goes on, and nothing is changed.
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_HealUvEdgeGapAll());
    int32_t n = -1;
    EXPECT_EQ(0, erGetNum(&n));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(vBefore == Archive());
}

// No face of the cube is a sliver: the body entry of the sliver removal
// leaves it as it is, without an error record.
TEST_F(HealingStepTest, SliverRemovalLeavesACleanCube)
{
    const BrepArchiveBytes vBefore = Archive();
    erClear();
    EXPECT_EQ(0, ax_RemoveSliverFaceInBody(Body()));
    int32_t n = -1;
    EXPECT_EQ(0, erGetNum(&n));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(1, ax_RemoveSliverFaceInBody(nullptr));
    erClear();
}

// On the cube every vertex's loops meet through its edges: nothing is
// split, by the body entry or by the step.
TEST_F(HealingStepTest, VertexSplitByLoopsLeavesACleanCube)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_SplitVertexByLoopsInBody(Body()));
    EXPECT_EQ(0, Exec_SplitVertexByLoopsAll({0, Body()}));
    EXPECT_TRUE(vBefore == Archive());
}

// Whole-model forms walk the bodies in error mode 0, which reports a
// refusing body and goes on; with the switch off the post-processing
// removal and with no mark the division have nothing to do, and the cube
// has no loop gap to close.
TEST_F(HealingStepTest, ModelFormsAndIdleCases)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, Exec_SplitVertexByLoopsAll({AX_HEAL_TARGET_MODEL, nullptr}));
    EXPECT_EQ(0, ax_RemoveSliverFaceAll());
    ax_SetSwitch(AX_SW_INSERT_CV_BAD_LOOP, 1);
    EXPECT_EQ(0, Exec_InsertCurveIntoInvalidLoop({AX_HEAL_TARGET_MODEL, nullptr}));
    ax_SetSwitch(AX_SW_INSERT_CV_BAD_LOOP, 0);
    TakeErrors();
    EXPECT_EQ(0, Exec_RemoveShortSegmentInBody4PP(Body()));
    EXPECT_EQ(0, ax_DivideSelfIntFaceAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

// The check-driven repairs take only their own check's records: another
// type is -1 without a record; a null record is a type that cannot be read;
// a record on an element of the wrong kind fails with the reader's record
// and the repair's; a short-segment record on a clean edge is repaired as
// nothing to do.
TEST_F(HealingStepTest, CheckDrivenRepairsTakeTheirRecords)
{
    ck_InitControlData2(1);
    EXPECT_EQ(11, ck_RepairCurveShortSeg(nullptr));
    EXPECT_EQ(11, ck_RepairSurfaceSelfIntersect(nullptr));
    EXPECT_EQ(2, TakeErrors());
    AX_ELEMENT* pzOther = ErrorRecord(AX_CHECK_CURVE_CUSP, Edge());
    EXPECT_EQ(-1, ck_RepairCurveShortSeg(pzOther));
    EXPECT_EQ(-1, ck_RepairSurfaceSelfIntersect(pzOther));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(21, ck_RepairCurveShortSeg(ErrorRecord(AX_CHECK_CURVE_SHORT_SEG, m_zCube.vFace[0])));
    EXPECT_EQ(21, ck_RepairSurfaceSelfIntersect(ErrorRecord(AX_CHECK_SURFACE_SELF_INTERSECT, Edge())));
    EXPECT_EQ(4, TakeErrors());
    AX_ELEMENT* pzShort = ErrorRecord(AX_CHECK_CURVE_SHORT_SEG, Edge());
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ck_RepairCurveShortSeg(pzShort));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

// A short-segment record takes a leg that is longer than the approximation
// tolerance but shorter than the check's threshold; a threshold below the
// tolerance leaves it.
TEST_F(HealingStepTest, ShortSegmentRepairUsesTheCheckThreshold)
{
    ck_InitControlData2(1);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double dLeg = 5.0 * adTol[2];
    for (const double dThreshold : {10.0 * adTol[2], 0.1 * adTol[2]}) {
        SCOPED_TRACE(dThreshold);
        const double ax[4] = {0.0, 0.4, 0.4 + dLeg, 1.0};
        const double ay[4] = {0.0, 0.2, 0.2, 0.0};
        std::vector<double> vCpt;
        for (int i = 0; i < 4; ++i)
            vCpt.insert(vCpt.end(), {ax[i], ay[i], 0.0, 1.0});
        const double adKnot[6] = {0, 0, 1.0 / 3, 2.0 / 3, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 4, vCpt.data(), adKnot, 3, 0, &pz));
        ASSERT_EQ(0, ax_ReplaceEdgeGeometry(Edge(), pz));
        nwFreNbs(&pz);
        CheckThresholdScope zThreshold(AX_CHECK_CURVE_SHORT_SEG, dThreshold);
        EXPECT_EQ(0, ck_RepairCurveShortSeg(ErrorRecord(AX_CHECK_CURVE_SHORT_SEG, Edge())));
        EXPECT_EQ(0, TakeErrors());
        NW_CURVE* pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(), &pzAfter));
        EXPECT_EQ(dThreshold > dLeg ? 3 : 4, pzAfter->ncpnt);
    }
}

}  // namespace
