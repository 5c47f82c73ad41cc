// The settings snapshot, its defaults and the error-report rules.
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"

#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Never called here; only its address matters, which differs from uvMkPCr2_2 and so tells a stored
// function from the default one.
int st_OtherUvCalc(int32_t, NF_SURFACE*, const NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*)
{
    return 0;
}

// The doubles are compared exactly on purpose: the accessors return the same literals without any
// arithmetic, so there is no rounding to allow for.
TEST(GrgGeometryRoutinesTest, MissingContextGivesTheDefaults)
{
    const GrgGeometryRoutines* p = nullptr;
    EXPECT_EQ(0, GrgGeometryRoutines::GetDebugLevel(p));
    EXPECT_EQ(0, GrgGeometryRoutines::GetAppSurfaceIntoAnalytic(p));
    EXPECT_EQ(0.0, GrgGeometryRoutines::GetTolCoincOrg2(p));
    EXPECT_EQ(-1.0, GrgGeometryRoutines::GetTol4ConnectingShortEdge(p));
    EXPECT_EQ(-1.0, GrgGeometryRoutines::GetTolFactor4ApproximatingSurface(p));
    EXPECT_EQ(5e-5, GrgGeometryRoutines::GetUnderBoundTol4ApxCrv(p));
    EXPECT_EQ(5e-5, GrgGeometryRoutines::GetUnderBoundTol4ApxSrf(p));
    EXPECT_EQ(3.3, GrgGeometryRoutines::GetSelfIntSurfFactor(p));
    EXPECT_EQ(-1, GrgGeometryRoutines::GetMaxPointForCheckSelfIntSurf(p));
    EXPECT_EQ(0, GrgGeometryRoutines::GetParasolidConversionType2(p));
    EXPECT_EQ(&uvMkPCr2_2, GrgGeometryRoutines::GetFncUvCalc(p));
    const int32_t* ai = GrgGeometryRoutines::GetCurveIntersectionOptions(p);
    // Fatal, because the loop below would read through a null pointer.
    ASSERT_NE(nullptr, ai);
    const int32_t aiWant[6] = {1, 1, 1, 1, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(aiWant[i], ai[i]) << i;
}

// The values read back differ from each other, the switch fields even carrying their own switch
// numbers, so two arguments stored in each other's place would show up as a mismatch.
TEST(GrgGeometryRoutinesTest, MemberWiseConstructionStoresEveryValueAndCopiesTheOptions)
{
    CurveIntersectionOptions zOpt = {{7, 6, 5, 4, 2, 9}};
    const GrgGeometryRoutines z(3, 11, 12, 160, 177, 180, 181, 218, 230, 240, 0.25, 0.5, 0.75, 1e-4, 2e-4, 1, 1, 1, 1,
                                1, zOpt, 4.5, 99, &st_OtherUvCalc);
    zOpt.aiValue[0] = 0; // the context keeps its own copy
    EXPECT_EQ(3, GrgGeometryRoutines::GetDebugLevel(&z));
    EXPECT_EQ(11, GrgGeometryRoutines::GetDivideClosedFace(&z));
    EXPECT_EQ(12, GrgGeometryRoutines::GetTrimSurface(&z));
    EXPECT_EQ(160, GrgGeometryRoutines::GetKeepG1Continuity(&z));
    EXPECT_EQ(177, GrgGeometryRoutines::GetCheckSelfintCurveIntensive(&z));
    EXPECT_EQ(180, GrgGeometryRoutines::GetApproximateCrvLimit(&z));
    EXPECT_EQ(181, GrgGeometryRoutines::GetApproximateSrfLimit(&z));
    EXPECT_EQ(218, GrgGeometryRoutines::GetNoChkApxSelfint(&z));
    EXPECT_EQ(230, GrgGeometryRoutines::GetCheckOverlapAtConnectionInLoop(&z));
    EXPECT_EQ(240, GrgGeometryRoutines::GetAppSurfaceIntoAnalytic(&z));
    EXPECT_EQ(0.25, GrgGeometryRoutines::GetTolCoincOrg2(&z));
    EXPECT_EQ(0.5, GrgGeometryRoutines::GetTol4ConnectingShortEdge(&z));
    EXPECT_EQ(0.75, GrgGeometryRoutines::GetTolFactor4ApproximatingSurface(&z));
    EXPECT_EQ(1e-4, GrgGeometryRoutines::GetUnderBoundTol4ApxCrv(&z));
    EXPECT_EQ(2e-4, GrgGeometryRoutines::GetUnderBoundTol4ApxSrf(&z));
    // Still 7 although the source array now holds 0 there; the last position is read too, to see
    // that the copy reaches the end of the block.
    EXPECT_EQ(7, GrgGeometryRoutines::GetCurveIntersectionOptions(&z)[0]);
    EXPECT_EQ(9, GrgGeometryRoutines::GetCurveIntersectionOptions(&z)[5]);
    EXPECT_EQ(4.5, GrgGeometryRoutines::GetSelfIntSurfFactor(&z));
    EXPECT_EQ(99, GrgGeometryRoutines::GetMaxPointForCheckSelfIntSurf(&z));
    EXPECT_EQ(&st_OtherUvCalc, GrgGeometryRoutines::GetFncUvCalc(&z));
}

// The switches, the option block and the debug level are set without naming a model, so they
// outlast a single test. This fixture puts them back so that later tests do not inherit them. The
// base fixture is set up first and torn down last, which keeps its model available in between.
class GrgFromModelTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        m_zSavedOptions = CurveIntersectionOptionBlock::Save();
        m_iSavedLevel = ax_GetDebugLevel();
    }
    void TearDown() override
    {
        // Switches are reset to 0 and not to an earlier value. A test that sets a further switch
        // must add it to this list.
        for (int iSwitch : {11, 12, 160, 177, 180, 181, 218, 230, 240, 296})
            ax_SetSwitch(iSwitch, 0);
        CurveIntersectionOptionBlock::Restore(m_zSavedOptions);
        ax_SetDebugLevel(m_iSavedLevel);
        axtest::KernelModelFixture::TearDown();
    }
    CurveIntersectionOptions m_zSavedOptions;
    int m_iSavedLevel = 0;
};

// Every source is given a recognisable value before the snapshot is built, then some are changed
// again to see that the snapshot stays as it was.
TEST_F(GrgFromModelTest, TakesTheSwitchesSettingsAndOptionsOnceAtConstruction)
{
    const int aiSwitch[10] = {11, 12, 160, 177, 180, 181, 218, 230, 240, 296};
    // Switch 11 gets 1, switch 12 gets 2 and so on up to 10 for switch 296, so a field filled from
    // the wrong switch shows a wrong number.
    for (int i = 0; i < 10; ++i)
        ax_SetSwitch(aiSwitch[i], i + 1);
    ax_SetSelfIntSurfFactor(m_pzModel, 2.5);
    ax_SetFlagToConvertToNX(m_pzModel, 1);
    ax_SetFlagCallingProcess(m_pzModel, 2);
    ASSERT_EQ(0, CurveIntersectionOptionBlock::SetValue(0, 0));
    // Position 4 has its own setter; SetValue refuses it.
    ASSERT_EQ(0, CurveIntersectionOptionBlock::SetPosition4(2));
    ax_SetDebugLevel(0);

    const GrgGeometryRoutines z(m_pzModel);
    EXPECT_EQ(1, z.DIVIDE_CLOSED_FACE);
    EXPECT_EQ(2, z.TRIM_SURFACE);
    EXPECT_EQ(3, z.KEEP_G1_CONTINUITY);
    EXPECT_EQ(4, z.CHECK_SELFINT_CURVE_INTENSIVE);
    EXPECT_EQ(5, z.APPROXIMATE_CRV_LIMIT);
    EXPECT_EQ(6, z.APPROXIMATE_SRF_LIMIT);
    EXPECT_EQ(7, z.NO_CHK_APX_SELFINT);
    EXPECT_EQ(8, z.CHECK_OVERLAP_AT_CONNECTION_IN_LOOP);
    EXPECT_EQ(9, z.APP_SURFACE_INTO_ANALYTIC);
    EXPECT_EQ(0, z.ParasolidConversionType2); // switch 296 holds 10
    EXPECT_EQ(2.5, z.SelfIntSurfFactor);
    EXPECT_EQ(1, z.FlagToConvertToNX);
    // The model was given 2 as calling process, yet the field holds 1: it is a yes or no answer
    // and not the raw value.
    EXPECT_EQ(1, z.IsCallingProcessHealing);
    EXPECT_EQ(0, z.CurveIntersectionOptions.aiValue[0]);
    EXPECT_EQ(2, z.CurveIntersectionOptions.aiValue[4]);
    // This setting and the next one were not touched above, so they show what the accessors give
    // for the fixture's model; both equal the defaults for a null context.
    EXPECT_EQ(-1, z.MaxPointForCheckSelfIntSurf);
    EXPECT_EQ(5e-5, z.UnderBoundTol4ApxCrv);
    EXPECT_EQ(ax_GetFncUvCalc(m_pzModel), z.FncUvCalc);

    // Later changes do not reach the snapshot.
    ax_SetSwitch(11, 0);
    ax_SetSelfIntSurfFactor(m_pzModel, 9.0);
    // The block now holds 1 at position 0 while the snapshot must go on showing the 0 it copied.
    ASSERT_EQ(0, CurveIntersectionOptionBlock::SetValue(0, 1));
    EXPECT_EQ(1, z.DIVIDE_CLOSED_FACE);
    EXPECT_EQ(2.5, z.SelfIntSurfFactor);
    EXPECT_EQ(0, z.CurveIntersectionOptions.aiValue[0]);
}

// The cases surround 2 on both sides, so a test for non-zero or for at least 2 would fail. A new
// object is built for each case because the switch is read only during construction.
TEST_F(GrgFromModelTest, OnlySwitchValueTwoGivesParasolidConversionType2)
{
    const struct {
        int iSwitch;
        int iWant;
    } aCase[] = {{0, 0}, {1, 0}, {2, 1}, {3, 0}};
    for (const auto& c : aCase) {
        ax_SetSwitch(296, c.iSwitch);
        EXPECT_EQ(c.iWant, GrgGeometryRoutines(m_pzModel).ParasolidConversionType2) << c.iSwitch;
    }
}

// Uses no fixture and therefore saves and restores the block itself. The checks are non-fatal, so
// a failed one does not skip the Restore call.
TEST(GrCurveIntersectionOptionBlockTest, RefusesPositionFourAboveTwoAndRestoresASavedCopy)
{
    const CurveIntersectionOptions zSaved = CurveIntersectionOptionBlock::Save();
    EXPECT_EQ(1, CurveIntersectionOptionBlock::SetPosition4(3));
    EXPECT_EQ(1, CurveIntersectionOptionBlock::SetValue(4, 1)); // only through its own setter
    // Neither refused call may have changed the stored value.
    EXPECT_EQ(zSaved.aiValue[4], CurveIntersectionOptionBlock::GetValue(4));
    EXPECT_EQ(0, CurveIntersectionOptionBlock::SetPosition4(1));
    EXPECT_EQ(0, CurveIntersectionOptionBlock::SetValue(5, 7));
    EXPECT_EQ(1, CurveIntersectionOptionBlock::GetValue(4));
    EXPECT_EQ(7, CurveIntersectionOptionBlock::GetValue(5));
    CurveIntersectionOptionBlock::Restore(zSaved);
    EXPECT_EQ(zSaved.aiValue[4], CurveIntersectionOptionBlock::GetValue(4));
    EXPECT_EQ(zSaved.aiValue[5], CurveIntersectionOptionBlock::GetValue(5));
}

// Each test here changes the error stack and the debug level, so both are put right afterwards,
// even when an ASSERT ends the test early.
class GrErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override { m_iSavedLevel = ax_GetDebugLevel(); }
    void TearDown() override
    {
        erClear();
        ax_SetDebugLevel(m_iSavedLevel);
    }
    int m_iSavedLevel = 0;
};

TEST_F(GrErrorReportTest, LevelZeroPushesNothingButClearStillEmptiesTheStack)
{
    ax_SetDebugLevel(0);
    erClear();
    // Pushed straight onto the stack, so the debug level does not hold it back. The count is then
    // 1 from this entry alone, and gr_ErrorClear must remove it although another caller pushed it.
    erPush("other", 5, "kept until cleared");
    gr_ErrorPush("gr_Test", 11, "callee", "gr_geometry/gr_Test", 42);
    EXPECT_EQ(1, QrvErrorLogScope::Count());
    gr_ErrorClear("gr_Test", 0, "warning", "gr_geometry/gr_Test", 43);
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

TEST_F(GrErrorReportTest, LoggingOnPushesTextFileAndLine)
{
    ax_SetDebugLevel(1);
    erSetFileName("");
    erClear();
    gr_ErrorPush("gr_Test", 21, "nfGetInt", "gr_geometry/gr_Test", 7);
    ASSERT_EQ(1, QrvErrorLogScope::Count());
    EXPECT_EQ(21, QrvErrorLogScope::Top().iCode);
    // The text comes first, then file and line, each in brackets after a comma.
    EXPECT_STREQ("nfGetInt,[gr_geometry/gr_Test],[7]", QrvErrorLogScope::Top().acComment);
}

TEST(GrComposeCodeTest, NestedCodesSaturate)
{
    // The result is callee times factor plus digit: 3 * 10 + 2 = 32. The third case gives
    // 2147483648, one above the int32_t maximum, and is held at 2147483647. The last gives
    // -21474836470 and is held at the minimum, written as a subtraction because 2147483648 itself
    // does not fit in an int.
    const struct {
        int32_t iCallee, iFactor, iDigit, iWant;
    } aCase[] = {
        {3, 10, 2, 32},
        {41, 100, 5, 4105},
        {214748364, 10, 8, 2147483647},  // 2147483648 does not fit
        {2147483647, 100, 1, 2147483647},
        {-2147483647, 10, 0, -2147483647 - 1},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.iWant, gr_ComposeCode(c.iCallee, c.iFactor, c.iDigit)) << c.iCallee << " " << c.iFactor;
}

} // namespace
