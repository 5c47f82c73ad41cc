// The check-driven healing run over whole bodies: which steps show
// themselves under which switches and checks, the planted defects that a
// run repairs through their records (a tiny edge at a cube corner, a sliver
// chamfer), the model stamp, and every setting the run takes for itself
// back as it was after a failing check run and after a cancellation.
#include "vuq_cleaner/healing_driver/check_repair/ax_HealError.h"

#include "vuq_cleaner/healing_driver/check_repair/st_CheckRecordTestSupport.h"
#include "vuq_cleaner/healing_driver/check_repair/st_HealErrorSteps.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "testing/ErrorLogScope.h"

#include "vuq_check/framework/CheckSlotTestSupport.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using checkrepairtest::CheckOnScope;
using checkrepairtest::PlantRecord;
using checkrepairtest::RecordCount;

// The last progress shown, and the percentage from which the user asks to
// stop (-1: never).
struct CancelPlan {
    int iLastProgress = -1;
    int iCancelAt = -1;
    bool bAsked = false;
};
CancelPlan& Plan()
{
    static CancelPlan s_z;
    return s_z;
}
void RecordProgress(int iPercent)
{
    Plan().iLastProgress = iPercent;
}
int AskToStop()
{
    CancelPlan& z = Plan();
    if (z.iCancelAt >= 0 && z.iLastProgress == z.iCancelAt)
        z.bAsked = true;
    return z.bAsked ? 1 : 0;
}

// What a run must put back: the switches, the fitting limits and the
// already-checked modify level.
struct RunSettings {
    std::array<int, 324> aiSwitch{};
    std::array<int, 5> aiLimit{};
    int iLevel = 0;
    static RunSettings Read()
    {
        RunSettings z;
        for (int i = 0; i < 324; ++i)
            ax_GetSwitch(i, &z.aiSwitch[static_cast<size_t>(i)]);
        gm_GetMaxIteration4FittingSurface(&z.aiLimit[0]);
        gm_GetLimitTime4FittingSurface(&z.aiLimit[1]);
        gm_GetMaxNumCntrl4FittingSurface(&z.aiLimit[2]);
        gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&z.aiLimit[3]);
        gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&z.aiLimit[4]);
        z.iLevel = ax_GetCheckedModifyLevel();
        return z;
    }
    bool operator==(const RunSettings& z) const
    {
        return aiSwitch == z.aiSwitch && aiLimit == z.aiLimit && iLevel == z.iLevel;
    }
};

class HealErrorTest : public degentest::DegenerateRepairFixture {
protected:
    void SetUp() override
    {
        DegenerateRepairFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        ax_ClearAllSwitch();
        m_iLevel = ax_GetCheckedModifyLevel();
        Plan() = CancelPlan();
        m_pfInterrupt = ax_SetInterruptCallback(AskToStop);
        m_pfProgress = ax_SetProgressCallback(RecordProgress);
        ax_SetInterruptStatus(0);
    }
    void TearDown() override
    {
        ax_SetInterruptCallback(m_pfInterrupt);
        ax_SetProgressCallback(m_pfProgress);
        ax_SetInterruptStatus(0);
        ax_SetCheckedModifyLevel(m_iLevel);
        gm_InitAllParams4FittingSurface();
        ck_InitControlData2(1);
        ax_ClearAllSwitch();
        DegenerateRepairFixture::TearDown();
    }
    // The status lines a call shows, each "text [date]".
    template <class F>
    static std::vector<std::string> Shown(F fn)
    {
        std::vector<std::string> v;
        {
            msgtest::MessageCapture zCapture(1);
            fn();
            v = msgtest::MessageCapture::Messages();
        }
        KxuErrorLog::SetLoggingFlag(true);
        return v;
    }
    static int Times(const std::vector<std::string>& v, const std::string& str)
    {
        int n = 0;
        for (const std::string& s : v)
            n += s.rfind(str + " [", 0) == 0 ? 1 : 0;
        return n;
    }
    int32_t Executions() const
    {
        int32_t n = -1;
        EXPECT_EQ(0, ax_GetModelNumExecution(m_pzModel, &n));
        return n;
    }
    // Settings a run changes for itself, set to values of the caller's.
    static void SetCallersSettings()
    {
        ax_SetSwitch(AX_SW_CHECK_TFACE_SENSE, 1);
        ax_SetSwitch(AX_SW_CHECK_SELFINT_CURVE_INTENSIVE, 0);
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, 0);
        gm_SetMaxIteration4FittingSurface(7);
        gm_SetLimitTime4FittingSurface(11);
        gm_SetMaxNumCntrl4FittingSurface(123);
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(5);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(6);
        ax_SetCheckedModifyLevel(7);
    }
    AX_INTERRUPT_CALLBACK m_pfInterrupt = nullptr;
    AX_PROGRESS_CALLBACK m_pfProgress = nullptr;
    int m_iLevel = 0;
};

// With every switch and check off the clean cube goes through every phase
// unchanged: the repair rows show their lines whatever their check's
// switch (the curve-gap and loop rows included), but the fitting rows of
// check 106 and the face-direction row only when their check is on; of the
// pre- and post-steps only the clean-up of degenerate curves shows. The
// model counts one more execution and carries the kernel version.
TEST_F(HealErrorTest, CleanCubeGoesThroughEveryPhase)
{
    const axtest::BrepArchiveBytes vBefore = Archive();
    const int32_t nBefore = Executions();
    int iRc = -1;
    const std::vector<std::string> v = Shown([&] { iRc = ax_HealErrorBody(Body()); });
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(nBefore + 1, Executions());
    int32_t aiVer[4] = {0, 0, 0, 0};
    ASSERT_EQ(0, ax_GetModelKernelVer(m_pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]));
    EXPECT_EQ((std::array<int32_t, 4>{19, 0, 1, 0}), (std::array<int32_t, 4>{aiVer[0], aiVer[1], aiVer[2], aiVer[3]}));
    EXPECT_EQ(100, Plan().iLastProgress);
    const std::vector<std::pair<const char*, int>> vTimes = {
        {"Repairing Wrong Edge direction!!", 1},
        {"Repairing Short Curves!!", 4},
        {"Repairing Curves which contain small segments!!", 3},
        {"Repairing Surface narrow patches!!", 2},
        {"Repairing Self-intersectiong Loops!!", 2},
        {"Repairing Gap between Edge and Surface!!", 1},
        {"Repairing Gap between 2 connected edges!!", 2},
        {"Repairing Small Faces!!", 2},
        {"Repairing Gap between Edge and Surface by fitting surface!!", 2},
        {"Repairing UV Curve gap between 2 Faces by surface fitting!!", 0},
        {"Repairing Faces with wrong direction!!", 0},
        {"Repairing edges connected to many faces!!", 1},
        {"Suppressing invalid degenerated curve!!", 1},
        {"Converting face part to volume!!", 0},
        {"Calculating UV curves!!", 0},
    };
    for (const auto& z : vTimes)
        EXPECT_EQ(z.second, Times(v, z.first)) << z.first;
}

// A switch or a check opens its step: the step shows its line exactly
// once (twice for the repeated fitting rows) and the run goes on to the
// end.
TEST_F(HealErrorTest, SwitchesAndChecksOpenTheirSteps)
{
    struct Case {
        std::vector<std::pair<int, int>> vSwitch;
        int iCheck;
        const char* acText;
        int nTimes;
    };
    const std::vector<Case> vCase = {
        {{{AX_SW_FACE_PART_TO_VOLUME, 1}}, 0, "Converting face part to volume!!", 1},
        {{{AX_SW_KEEP_G1_CONTINUITY, 1}}, 0, "Checking G1 continuity of original surface!!", 1},
        {{{AX_SW_KEEP_G1_CONTINUITY, 1}}, 0, "Checking edges where G1 continuity between related faces were lost!!", 1},
        {{{AX_SW_ROTATE_UV_DIR, 1}}, 0, "Modifying rotation direction!!", 1},
        {{{AX_SW_UV_WRITE_SWITCH, 1}}, 0, "Calculating UV curves!!", 1},
        {{{AX_SW_REMOVE_UNCHANGED_ELM, 1}}, 0, "Removing all unchanged elements", 1},
        {{{AX_SW_REMOVE_DEGEN_SURFACE, 1}}, 0, "Removing very small surfaces!!", 1},
        {{{AX_SW_APPROXIMATE_SRF, 1}}, 0, "Approximating unacceptable surfaces!!", 1},
        {{{AX_SW_APPROXIMATE_SRF, 2}}, 0, "Approximating unacceptable surfaces!!", 0},
        {{{AX_SW_EXTEND_SURF, 1}}, 0, "Extending surfaces for healing!!", 1},
        {{{AX_SW_EXTEND_SURF_NEAR_EDGE, 1}}, 0, "Extending surfaces if edges lies close to their boundaries!!", 1},
        {{{AX_SW_MARK_SRF_ALMOST_PLANE, 1}}, 0, "Checking surfaces which are almost plane!!", 1},
        {{}, AX_CHECK_UV_CURVE_GAP, "Repairing UV Curve gap between 2 Faces by surface fitting!!", 2},
        {{}, AX_CHECK_FACE_DIR, "Repairing Faces with wrong direction!!", 1},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acText);
        ax_ClearAllSwitch();
        for (const auto& z : c.vSwitch)
            ax_SetSwitch(z.first, z.second);
        std::unique_ptr<CheckOnScope> pzOn;
        if (c.iCheck != 0)
            pzOn.reset(new CheckOnScope(c.iCheck, true));
        int iRc = -1;
        const std::vector<std::string> v = Shown([&] { iRc = ax_HealErrorBody(Body()); });
        TakeErrors();
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(c.nTimes, Times(v, c.acText));
        EXPECT_EQ(100, Plan().iLastProgress);
    }
}

// A tiny edge at the corner (0, 0, 0) - (0.005, 0, 0) and a chamfer 0.0283
// wide, each with the record its check leaves (the checks themselves are
// skipped by the body check): the run removes the defect through the
// record and deletes the record. The corner cube is the unit cube again
// (8 vertices, 12 edges, closed, volume 1), the prism the box (6 faces,
// closed, volume 1000).
TEST_F(HealErrorTest, PlantedDefectsAreRepairedThroughTheirRecords)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.001));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.001));
    {
        SCOPED_TRACE("tiny edge");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::SplitCube z = degentest::AddSplitCornerCube(b, 0.005, false);
        PlantRecord(AX_CHECK_CURVE_SHORT, {z.Corner()});
        const CheckOnScope zOn(AX_CHECK_CURVE_SHORT, true);
        axtest::CheckThresholdScope zThreshold(AX_CHECK_CURVE_SHORT, 0.01);
        EXPECT_EQ(0, ax_HealErrorBody(Body()));
        TakeErrors();
        EXPECT_EQ(0, RecordCount(Body(), AX_CHECK_CURVE_SHORT));
        EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, ConvexVolume(), 1e-6);
    }
    {
        SCOPED_TRACE("sliver");
        const degentest::Prism z = ChamferPrism(0.02);
        PlantRecord(AX_CHECK_FACE_SMALL, {z.Chamfer()});
        const CheckOnScope zOn(AX_CHECK_FACE_SMALL, true);
        axtest::CheckThresholdScope zThreshold(AX_CHECK_FACE_SMALL, 0.05);
        EXPECT_EQ(0, ax_HealErrorBody(Body()));
        TakeErrors();
        EXPECT_EQ(0, RecordCount(Body(), AX_CHECK_FACE_SMALL));
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1000.0, ConvexVolume(), 1e-6);
    }
}

// The same defects found by their checks themselves, not planted: before
// the run the body check records the tiny edge (100) and the sliver
// chamfer (101) on their elements; the run repairs them, and the body check
// run again records nothing.
TEST_F(HealErrorTest, CheckedDefectsAreFoundThenHealedAway)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.001));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.001));
    {
        SCOPED_TRACE("tiny edge");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::SplitCube z = degentest::AddSplitCornerCube(b, 0.005, false);
        const CheckOnScope zOn(AX_CHECK_CURVE_SHORT);
        axtest::CheckThresholdScope zThreshold(AX_CHECK_CURVE_SHORT, 0.01);
        ASSERT_EQ(0, ck_CheckAllInBody(Body()));
        EXPECT_EQ(1, RecordCount(Body(), AX_CHECK_CURVE_SHORT));
        EXPECT_EQ(0, ax_HealErrorBody(Body()));
        TakeErrors();
        ASSERT_EQ(0, ck_CheckAllInBody(Body()));
        EXPECT_EQ(0, RecordCount(Body(), AX_CHECK_CURVE_SHORT));
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        (void)z;
    }
    {
        SCOPED_TRACE("sliver");
        const degentest::Prism z = ChamferPrism(0.02);
        const CheckOnScope zOn(AX_CHECK_FACE_SMALL);
        axtest::CheckThresholdScope zThreshold(AX_CHECK_FACE_SMALL, 0.05);
        ASSERT_EQ(0, ck_CheckAllInBody(Body()));
        EXPECT_EQ(1, RecordCount(Body(), AX_CHECK_FACE_SMALL));
        EXPECT_EQ(0, ax_HealErrorBody(Body()));
        TakeErrors();
        ASSERT_EQ(0, ck_CheckAllInBody(Body()));
        EXPECT_EQ(0, RecordCount(Body(), AX_CHECK_FACE_SMALL));
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        (void)z;
    }
}

// The whole model: every loaded body in turn, each with its tiny corner
// edge and record, a body that is not loaded left alone; check 172 is
// switched off meanwhile and on again afterwards.
TEST_F(HealErrorTest, EveryLoadedBodyOfTheModel)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.001));
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 0));
    std::vector<_AX_BODY*> vBody;
    for (int i = 0; i < 3; ++i) {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        const degentest::SplitCube z = degentest::AddSplitCornerCube(b, 0.005, false);
        PlantRecord(AX_CHECK_CURVE_SHORT, {z.Corner()});
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, i < 2 ? 1 : 0));
        vBody.push_back(pzBody);
    }
    const CheckOnScope zOn(AX_CHECK_CURVE_SHORT, true);
    const CheckOnScope zEmbedded(AX_CHECK_FACES_DUPLICATE, true);
    axtest::CheckThresholdScope zThreshold(AX_CHECK_CURVE_SHORT, 0.01);
    const int32_t nBefore = Executions();
    EXPECT_EQ(0, ax_HealError());
    TakeErrors();
    for (size_t i = 0; i < vBody.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i < 2 ? 8u : 9u, axtest::BrepListOf(vBody[i], AX_LIST_BODY_VERTEX).size());
        EXPECT_TRUE(axtest::CheckClosedShell(vBody[i]));
    }
    EXPECT_EQ(nBefore + 2, Executions());
    int iOn = 0, iSkip = 0;
    ASSERT_EQ(0, ck_GetCheckSwitch(AX_CHECK_FACES_DUPLICATE, &iOn));
    ASSERT_EQ(0, ck_GetCheckSkipSwitch(AX_CHECK_FACES_DUPLICATE, &iSkip));
    EXPECT_EQ(1, iOn);
    EXPECT_EQ(1, iSkip);
}

// A check without its check item makes the first check run fail: the run
// gives 1 with the check's record, runs no repair or post-step, and does
// not stamp the model. The switches, the fitting limits and the checked
// level are the caller's again.
TEST_F(HealErrorTest, FailingCheckRunPutsEverythingBack)
{
    const degentest::Prism z = ChamferPrism(0.02);
    PlantRecord(AX_CHECK_FACE_SMALL, {z.Chamfer()});
    const CheckOnScope zOn(AX_CHECK_CURVE_CUSP);
    // The cusp check stands for one whose item is not built.
    const cktest::UnboundItemScope zUnbound(AX_CHECK_CURVE_CUSP);
    SetCallersSettings();
    const RunSettings zBefore = RunSettings::Read();
    const int32_t nBefore = Executions();
    QrvErrorLogScope zLog;
    int iRc = -1;
    const std::vector<std::string> v = Shown([&] { iRc = ax_HealErrorBody(Body()); });
    EXPECT_EQ(1, iRc);
    EXPECT_TRUE(zLog.Has("ax_HealErrorBody", "ck_CheckBody"));
    EXPECT_EQ(0, Times(v, "Repairing Small Faces!!"));
    EXPECT_EQ(0, Times(v, "Suppressing invalid degenerated curve!!"));
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(nBefore, Executions());
    EXPECT_TRUE(zBefore == RunSettings::Read());
}

// The user stops the run during a pre-step, a repair row (row 3 at 52
// percent) or the post-steps: -99, the interrupt acknowledged (status 2),
// nothing after that step runs, the model is not stamped, and every
// setting the run took is the caller's again.
TEST_F(HealErrorTest, CancellationPutsEverythingBack)
{
    for (const int iAt : {0, 52, 95}) {
        SCOPED_TRACE(iAt);
        SetCallersSettings();
        const RunSettings zBefore = RunSettings::Read();
        const int32_t nBefore = Executions();
        Plan() = CancelPlan();
        Plan().iCancelAt = iAt;
        ax_SetInterruptStatus(0);
        EXPECT_EQ(-99, ax_HealErrorBody(Body()));
        TakeErrors();
        EXPECT_EQ(2, ax_GetInterruptStatus());
        EXPECT_EQ(iAt, Plan().iLastProgress);
        EXPECT_EQ(nBefore, Executions());
        EXPECT_TRUE(zBefore == RunSettings::Read());
    }
}

// Each table has the rows it is made of.
TEST_F(HealErrorTest, TablesHaveEveryRow)
{
    for (AX_HEAL_ERROR_STEP pf : g_apfHealErrorPreStep)
        EXPECT_NE(nullptr, pf);
    for (AX_HEAL_ERROR_STEP pf : g_apfHealErrorRepairStep)
        EXPECT_NE(nullptr, pf);
    for (AX_HEAL_ERROR_STEP pf : g_apfHealErrorPostStep)
        EXPECT_NE(nullptr, pf);
    // Repeated rows run one step function.
    EXPECT_EQ(g_apfHealErrorRepairStep[2], g_apfHealErrorRepairStep[4]);
    EXPECT_EQ(g_apfHealErrorRepairStep[2], g_apfHealErrorRepairStep[27]);
    EXPECT_EQ(g_apfHealErrorRepairStep[11], g_apfHealErrorRepairStep[13]);
    EXPECT_EQ(g_apfHealErrorRepairStep[22], g_apfHealErrorRepairStep[28]);
    EXPECT_NE(g_apfHealErrorRepairStep[22], g_apfHealErrorRepairStep[23]);
}

}  // namespace
