#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_cleaner/healing_driver/driver/HealingDriverTestSupport.h"

#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/geometry_topology/ax_DamagedBodyTestSupport.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/driver/ax_CheckFormSwitch.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_utility/KutLibInfo.h"

#include "nurbs/uv/uvMkPCr2.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace axtest;

class HealingDriverTest : public HealingDriverFixture {
protected:
    // The calling-process flag a caller holds, told apart from the phases.
    static constexpr int32_t CALLER_FLAG = 7;
    void SetUp() override
    {
        HealingDriverFixture::SetUp();
        ax_SetFlagCallingProcess(ax_GetModel(), CALLER_FLAG);
    }
    static std::vector<int> LimitsOf(const HealRunSettings& z) { return std::vector<int>(z.aiLimit, z.aiLimit + 5); }
    // The run's limits from unset variables.
    static std::vector<int> HealingLimits() { return {15, 180, 9000, 60, 60}; }
    static std::vector<int> DefaultLimits() { return {200, -1, -1, 200, -1}; }
};

// Each table runs under its phase and the caller's flag comes back: the
// heal table (213 entries) at 2, the form table (81) at 4; a whole model
// also runs bodyform (8) and modelform (23) at 4.
TEST_F(HealingDriverTest, EveryTableRunsUnderItsPhase)
{
    ASSERT_EQ(0, ax_TuneOneBody3(Body(), 0, 0));
    EXPECT_EQ(AX_HEAL_NUM_HEAL, HealRun().Count(AX_CALLING_PROCESS_HEAL));
    EXPECT_EQ(AX_HEAL_NUM_FORM, HealRun().Count(AX_CALLING_PROCESS_FORM));
    EXPECT_EQ(0, HealRun().Count(AX_CALLING_PROCESS_FORM_ONLY));
    EXPECT_EQ(CALLER_FLAG, ax_GetFlagCallingProcess(ax_GetModel()));
    // Heal first, then form.
    const auto& v = HealRun().vzPoll;
    const auto itFirstForm = std::find_if(v.begin(), v.end(), [](const HealPoll& z) {
        return z.iCallingProcess == AX_CALLING_PROCESS_FORM;
    });
    EXPECT_TRUE(std::none_of(itFirstForm, v.end(), [](const HealPoll& z) {
        return z.iCallingProcess == AX_CALLING_PROCESS_HEAL;
    }));

    HealRun() = HealRunRecord();
    ASSERT_EQ(0, ax_chkswt2(0));
    EXPECT_EQ(AX_HEAL_NUM_HEAL, HealRun().Count(AX_CALLING_PROCESS_HEAL));
    EXPECT_EQ(AX_HEAL_NUM_FORM + AX_HEAL_NUM_BODYFORM + AX_HEAL_NUM_MODELFORM,
              HealRun().Count(AX_CALLING_PROCESS_FORM));
    EXPECT_EQ(CALLER_FLAG, ax_GetFlagCallingProcess(ax_GetModel()));
}

// The switches set every guarded setting during the heal table; after the
// run, a cancelled one included, each reads as before, and so do progress
// and the current body.
TEST_F(HealingDriverTest, GuardedSettingsComeBackOnEveryWayOut)
{
    _AX_BODY* pzOther = AddSecondCube();
    gm_SetMaxIteration4FittingSurface(42);
    SetEveryGuardedSwitch();
    struct Case {
        const char* acName;
        int iCancelAt;  // heal-table poll that stops the run; 0 none
        int iWant;
    } const azCase[] = {{"whole run", 0, 0}, {"cancelled at heal entry 5", 5, 12}, {"cancelled at the last", 213, 12}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
        const HealRunSettings zBefore = HealRunSettings::Read();
        HealRun() = HealRunRecord();
        HealRun().iCancelAtHealPoll = c.iCancelAt;
        EXPECT_EQ(c.iWant, ax_TuneOneBody3(Body(), 0, 0));
        // A cancellation is pushed by the entry that returns it.
        EXPECT_EQ(c.iWant != 0, TakeErrors() > 0);
        ax_SetInterruptStatus(0);

        ASSERT_TRUE(HealRun().bSeenHeal);
        const HealRunSettings& zIn = HealRun().zInHeal;
        EXPECT_EQ(reinterpret_cast<void*>(uvMkPCr2NoRat), reinterpret_cast<void*>(zIn.pfUvCalc));
        EXPECT_EQ(1, zIn.iUvMethod);
        EXPECT_EQ(1, zIn.iSuppressUvcFitting);
        EXPECT_EQ(1, zIn.iCasual);
        EXPECT_EQ(1, zIn.iKeepFullBndFace);
        EXPECT_EQ(HealingLimits(), LimitsOf(zIn));
        EXPECT_EQ(AX_CALLING_PROCESS_HEAL, zIn.iCallingProcess);
        // The body tuned is current while it runs.
        EXPECT_EQ(Body(), HealRun().vzPoll.front().pzCurrentBody);
        // A cancelled heal table skips the form table.
        EXPECT_EQ(c.iCancelAt != 0 ? 0 : AX_HEAL_NUM_FORM, HealRun().Count(AX_CALLING_PROCESS_FORM));

        const HealRunSettings zAfter = HealRunSettings::Read();
        EXPECT_TRUE(zBefore == zAfter);
        EXPECT_EQ(42, zAfter.aiLimit[0]);
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzOther, pzCurrent);
        AX_PROGRESS_CALLBACK pf = ax_SetProgressCallback(nullptr);
        EXPECT_EQ(reinterpret_cast<void*>(HealRunProgress), reinterpret_cast<void*>(pf));
        ax_SetProgressCallback(pf);
        // The heal table reported its share, the form table its own.
        const std::vector<int>& vp = HealRun().viProgress;
        ASSERT_FALSE(vp.empty());
        EXPECT_EQ(0, vp.front());
        if (c.iCancelAt == 0) {
            EXPECT_EQ(100, vp.back());
        }
    }
}

// Cancellation passes up as the entry's own code: 12 part-wise (in the
// second body), 21 at once; the settings read as before.
TEST_F(HealingDriverTest, CancelledWholeModelRuns)
{
    AddSecondCube();
    SetEveryGuardedSwitch();
    struct Case {
        int iPartWise;
        int iCancelAt;
        int iWant;
    } const azCase[] = {{2, 5, 12}, {2, AX_HEAL_NUM_HEAL + 3, 12}, {0, 5, 21}, {0, 200, 21}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(testing::Message() << "part-wise " << c.iPartWise << " at " << c.iCancelAt);
        ax_SetSwitch(AX_SW_PART_WISE_CNV, c.iPartWise);
        const HealRunSettings zBefore = HealRunSettings::Read();
        HealRun() = HealRunRecord();
        HealRun().iCancelAtHealPoll = c.iCancelAt;
        EXPECT_EQ(c.iWant, ax_chkswt2(0));
        EXPECT_EQ(AX_INTERRUPT_ABORTED, ax_GetInterruptStatus());
        ax_SetInterruptStatus(0);
        TakeErrors();
        EXPECT_TRUE(zBefore == HealRunSettings::Read());
        // Nothing after the cancelled table: no modelform table.
        EXPECT_EQ(c.iCancelAt, HealRun().nHealPoll);
    }
}

// A body holding a NaN is refused by every entry before anything runs:
// no table, no pre-process, the body's bytes as they were. Before, the
// cube with a NaN corner came out of healing with 10 faces and result 0.
TEST_F(HealingDriverTest, ABodyWithANonFiniteValueIsRefusedBeforeAnyChange)
{
    axtest::SetVertexCoord(BrepListOf(Body(), AX_LIST_BODY_VERTEX).at(0), 0, std::nan(""));
    ax_SetSwitch(AX_SW_RECREATE_VOLUME, 3);
    const BrepArchiveBytes zBefore = Archive();
    struct Case {
        const char* acName;
        int iPartWise;
        int (*pfRun)(AX_ELEMENT*);
        int iWant;
    } const azCase[] = {
        {"model part-wise", 2, [](AX_ELEMENT*) { return ax_chkswt2(0); }, 12},
        {"model at once", 0, [](AX_ELEMENT*) { return ax_chkswt2(0); }, 21},
        {"one body", 0, [](AX_ELEMENT* p) { return ax_TuneOneBody3(p, 0, 0); }, 12},
        {"the owner", 0, [](AX_ELEMENT* p) { return st_TuneOwner({AX_HEAL_TARGET_BODY, p}, 0, 0, 0); },
         AX_TUNE_RC_NON_FINITE_GEOMETRY},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ax_SetSwitch(AX_SW_PART_WISE_CNV, c.iPartWise);
        HealRun() = HealRunRecord();
        EXPECT_EQ(c.iWant, c.pfRun(Body()));
        EXPECT_TRUE(QrvErrorLogScope::Has("st_TuneOwner", "non-finite geometry in vertex"));
        TakeErrors();
        EXPECT_EQ(0, HealRun().Count(AX_CALLING_PROCESS_HEAL));
        EXPECT_EQ(0, HealRun().Count(AX_CALLING_PROCESS_FORM));
        EXPECT_TRUE(zBefore == Archive());
    }
}

// Switch 84 at 2 or 4 stitches the clean cube and stops before the tables
// with the limits back at their defaults; 3 stitches and goes on.
TEST_F(HealingDriverTest, StitchingOnlySwitch)
{
    const BrepArchiveBytes zBefore = Archive();
    for (const int iStitch : {2, 3, 4}) {
        SCOPED_TRACE(iStitch);
        ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, iStitch);
        HealRun() = HealRunRecord();
        std::vector<std::string> vLine;
        vLine = Shown([&] { EXPECT_EQ(0, st_TuneOwner({AX_HEAL_TARGET_BODY, Body()}, 0, 0, 0)); });
        EXPECT_TRUE(ShownOnce(vLine, "Stitching free edges before healing!!"));
        EXPECT_EQ(iStitch == 3 ? AX_HEAL_NUM_HEAL : 0, HealRun().Count(AX_CALLING_PROCESS_HEAL));
        EXPECT_EQ(DefaultLimits(), LimitsOf(HealRunSettings::Read()));
        EXPECT_EQ(CALLER_FLAG, ax_GetFlagCallingProcess(ax_GetModel()));
        EXPECT_TRUE(zBefore == Archive());
    }
}

// Switch 84 at 1 stitches inside the heal table with the model's first
// automatic-stitch pre-process option on; the run gives the model's own
// value back, on or off, healed whole or as one body.
TEST_F(HealingDriverTest, StitchingInTheTableGivesThePreProcessOptionBack)
{
    ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, 1);
    for (const int iOption : {0, 1}) {
        for (const bool bOneBody : {true, false}) {
            SCOPED_TRACE(std::to_string(iOption) + (bOneBody ? " one body" : " model"));
            ASSERT_EQ(0, ax_SetModelPreProcessForAutoStitch(ax_GetModel(), 0, iOption));
            HealRun() = HealRunRecord();
            EXPECT_EQ(0, bOneBody ? ax_TuneOneBody3(Body(), 0, 0) : ax_chkswt2(0));
            int iAfter = -1;
            ASSERT_EQ(0, ax_GetModelPreProcessForAutoStitch(ax_GetModel(), 0, &iAfter));
            EXPECT_EQ(iOption, iAfter);
        }
    }
}

// The memory service is there only while a run that the variable asks for
// lasts.
TEST_F(HealingDriverTest, MemoryServiceOnlyWhenAskedFor)
{
    ScopedEnvironment zEnv;
    struct Case {
        const char* acValue;  // null: unset
        bool bLoaded;
    } const azCase[] = {{nullptr, false}, {"0", false}, {"junk", false}, {"1", true}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "unset");
        if (c.acValue != nullptr)
            zEnv.Set("QRV_CHECK_MEMORY_IN_HEALING", c.acValue);
        else
            zEnv.Unset("QRV_CHECK_MEMORY_IN_HEALING");
        ASSERT_NE(0, st_GetMemoryInfo(nullptr, nullptr, nullptr, nullptr, 0));
        HealRun() = HealRunRecord();
        ASSERT_EQ(0, ax_chkswt2(0));
        ASSERT_FALSE(HealRun().vzPoll.empty());
        for (const HealPoll& z : HealRun().vzPoll)
            EXPECT_EQ(c.bLoaded, z.bMemoryService);
        EXPECT_NE(0, st_GetMemoryInfo(nullptr, nullptr, nullptr, nullptr, 0));
    }
}

// A body that is not loaded (flag 0 or 2) is not saved: 0 and unchanged.
TEST_F(HealingDriverTest, NoSaveOfABodyThatIsNotLoaded)
{
    const BrepArchiveBytes zBefore = Archive();
    for (const int iLoad : {0, 2}) {
        SCOPED_TRACE(iLoad);
        ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, iLoad));
        EXPECT_EQ(0, st_SaveBodyToTemporaryFile(Body()));
        int iAfter = -1;
        ASSERT_EQ(0, ax_GetBodyLoadF(m_pzBody, &iAfter));
        EXPECT_EQ(iLoad, iAfter);
        EXPECT_TRUE(zBefore == Archive());
    }
    EXPECT_EQ(11, st_SaveBodyToTemporaryFile(nullptr));
    EXPECT_GE(TakeErrors(), 1);
}

// The one-body entry refuses what it cannot load and leaves progress and
// the current body as they were.
TEST_F(HealingDriverTest, OneBodyRefusesANullBody)
{
    EXPECT_EQ(11, ax_TuneOneBody3(nullptr, 0, 0));
    EXPECT_EQ(1, TakeErrors());
    EXPECT_TRUE(HealRun().vzPoll.empty());
    AX_PROGRESS_CALLBACK pf = ax_SetProgressCallback(nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(HealRunProgress), reinterpret_cast<void*>(pf));
    ax_SetProgressCallback(pf);
}

// What two runs on fresh models must agree on: the element counts of each
// body and the numbers of every edge curve, surface and UV curve.
std::vector<std::vector<double>> BodyShape(_AX_BODY* pzBody, const BrepHandles& z)
{
    std::vector<std::vector<double>> v;
    std::vector<double> vdCount;
    for (const int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_LOOP, AX_LIST_BODY_FACE,
                            AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME})
        vdCount.push_back(static_cast<double>(BrepListOf(pzBody, iList).size()));
    v.push_back(vdCount);
    std::vector<GeometrySnapshot> vz = SnapAll(z);
    const std::vector<GeometrySnapshot> vzUvc = SnapUvcs(z);
    vz.insert(vz.end(), vzUvc.begin(), vzUvc.end());
    for (const GeometrySnapshot& zSnap : vz) {
        std::vector<double> vd(zSnap.viHead.begin(), zSnap.viHead.end());
        vd.insert(vd.end(), zSnap.vdData.begin(), zSnap.vdData.end());
        v.push_back(vd);
    }
    return v;
}

// A two-body model healed part-wise and at once, from the same start: both
// make the UV curves first, run every table once per body (part-wise) or
// per model, assign the healing options to each body, and the bodies come
// out the same. Part-wise progress gives each body its half.
TEST_F(HealingDriverTest, PartWiseAndAtOnceAgree)
{
    std::vector<std::vector<std::vector<double>>> vvShape;
    for (const int iPartWise : {2, 0}) {
        SCOPED_TRACE(iPartWise);
        if (!vvShape.empty()) {
            TearDown();
            SetUp();
        }
        _AX_BODY* pzSecond = NewBody();
        BrepBodyBuilder zBuilder(pzSecond);
        const BrepHandles zSecond = AddCube(zBuilder, {3, 0, 0});
        ASSERT_EQ(0, ax_SetBodyLoadF(pzSecond, 1));
        ax_SetSwitch(AX_SW_PART_WISE_CNV, iPartWise);
        HealRun() = HealRunRecord();
        std::vector<std::string> vLine;
        vLine = Shown([&] { EXPECT_EQ(0, ax_chkswt2(1)); });
        EXPECT_EQ(0, TakeErrors());
        const int nBody = iPartWise != 0 ? 2 : 1;
        EXPECT_EQ(nBody, std::count_if(vLine.begin(), vLine.end(), [](const std::string& s) {
                      return s.rfind("Calling pre-process and calculating all UV curve!! [", 0) == 0;
                  }));
        EXPECT_EQ(nBody * AX_HEAL_NUM_HEAL, HealRun().Count(AX_CALLING_PROCESS_HEAL));
        EXPECT_EQ(nBody * AX_HEAL_NUM_FORM + (iPartWise != 0 ? 0 : AX_HEAL_NUM_BODYFORM + AX_HEAL_NUM_MODELFORM),
                  HealRun().Count(AX_CALLING_PROCESS_FORM));
        const std::vector<int>& vp = HealRun().viProgress;
        ASSERT_FALSE(vp.empty());
        EXPECT_TRUE(std::is_sorted(vp.begin(), vp.end()));
        EXPECT_EQ(100, vp.back());
        if (iPartWise != 0) {
            EXPECT_NE(vp.end(), std::find(vp.begin(), vp.end(), 50));
            // The shares are gone afterwards.
            HealRun().viProgress.clear();
            ax_ShowProgress(10);
            EXPECT_EQ(std::vector<int>{10}, HealRun().viProgress);
        }
        for (_AX_BODY* pz : {m_pzBody, pzSecond}) {
            AX_ELEMENT* pzOption = nullptr;
            ASSERT_EQ(0, ax_GetHealingOptionInOwner(pz, &pzOption));
            EXPECT_NE(nullptr, pzOption);
        }
        std::vector<std::vector<double>> vShape = BodyShape(m_pzBody, m_zCube);
        const std::vector<std::vector<double>> vSecond = BodyShape(pzSecond, zSecond);
        vShape.insert(vShape.end(), vSecond.begin(), vSecond.end());
        vvShape.push_back(vShape);
    }
    ASSERT_EQ(2u, vvShape.size());
    EXPECT_EQ(vvShape[0], vvShape[1]);
}

// A pre-process that asks for the legacy assemblies converts the model
// before the tables, which then run whole; the form pass does the same.
TEST_F(HealingDriverTest, PreProcessConvertsBeforeTheTables)
{
    ax_SetSwitch(AX_SW_CONVERT_TO_QOX2_ASSY, 1);
    EXPECT_EQ(0, ax_chkswt2(0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_FALSE(HealRun().vzPoll.empty());
    HealRun() = HealRunRecord();
    EXPECT_EQ(0, ax_CheckFormSwitch());
    EXPECT_EQ(AX_HEAL_NUM_INITIAL + AX_HEAL_NUM_FORM + AX_HEAL_NUM_BODYFORM + AX_HEAL_NUM_MODELFORM,
              static_cast<int>(HealRun().vzPoll.size()));
    EXPECT_EQ(0, TakeErrors());
    ax_SetSwitch(AX_SW_CONVERT_TO_QOX2_ASSY, 0);
}

// A B-rep body bound for the mesh system has no mesh to triangulate.
TEST_F(HealingDriverTest, MeshTargetWithABrepBody)
{
    ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), 159));
    EXPECT_EQ(0, ax_TuneOneBody3(Body(), 0, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(AX_HEAL_NUM_HEAL, HealRun().Count(AX_CALLING_PROCESS_HEAL));
}

// The model is stamped with the kernel version and a plausible date.
TEST_F(HealingDriverTest, StampWritesDateTimeAndVersion)
{
    st_StampModelExecution();
    int32_t iDate = 0, iTime = -1;
    ASSERT_EQ(0, ax_GetModelExecutionTimeVUQ(ax_GetModel(), &iDate, &iTime));
    EXPECT_GE(iDate, 20000101);
    EXPECT_LE(iDate, 99991231);
    EXPECT_GE(iTime, 0);
    EXPECT_LT(iTime, 240000);
    int32_t ai[4] = {};
    ASSERT_EQ(0, ax_GetModelKernelVer(ax_GetModel(), &ai[0], &ai[1], &ai[2], &ai[3]));
    EXPECT_EQ(19, ai[0]);
    EXPECT_EQ(0, ai[1]);
    EXPECT_EQ(1, ai[2]);
    EXPECT_EQ(0, ai[3]);
}

}  // namespace
