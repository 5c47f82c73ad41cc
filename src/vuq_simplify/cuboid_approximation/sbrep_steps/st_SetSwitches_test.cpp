// The run settings and the clean-up of the original body: the values a run
// relies on, the fillet-handling exception, and clean-up steps that find
// nothing to do on a box leaving it closed and whole.
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_PreProcessOrgBody.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_SetSwitches.h"

#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Switches 158 and 95 as they were, on every way out of a test.
struct SavedRunSwitches {
    int i158 = 0;
    int i95 = 0;
    SavedRunSwitches()
    {
        ax_GetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, &i158);
        ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, &i95);
    }
    SavedRunSwitches(const SavedRunSwitches&) = delete;
    SavedRunSwitches& operator=(const SavedRunSwitches&) = delete;
    ~SavedRunSwitches()
    {
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, i158);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, i95);
    }
};

int Switch(int i)
{
    int v = -1;
    ax_GetSwitch(i, &v);
    return v;
}

TEST(CuboidRunSettingsTest, SetsTheRunValuesAndKeepsTheCornerCheckWhenFilletsAreHandled)
{
    struct Case {
        const char* acName;
        uint8_t bHandleFillet;
        int iCornerBefore;
        int iCornerAfter;
    };
    const Case aCase[] = {
        {"fillets not handled: corner check skipped", 0, 0, 1},
        {"fillets handled, check on: kept", 1, 0, 0},
        {"fillets handled, check skipped: kept", 1, 1, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SavedRunSwitches zSwitches;
        KspAutoRestoreFilletSwitch zFillet(false);
        ASSERT_EQ(0, sp_SetSwitchToCheckFilletDisplacement(0));
        ASSERT_EQ(0, sp_SetFilletDisplacementLimit(5.0));
        ASSERT_EQ(0, sp_SetFilletMaxAngle(-1.0));
        ASSERT_EQ(0, sp_SetFilletRecheck(0));
        ASSERT_EQ(0, sp_SetFilletCornerRecheck(c.iCornerBefore));
        ASSERT_EQ(0, sp_SetFilletCheckMode(0));
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, 0);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 0);

        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        zOpt.m_dTolDeviation = 0.75;
        zOpt.m_bHandleFillet = c.bHandleFillet;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_SetSwitches(nullptr, &zOpt)) << "the body is not read";

        EXPECT_EQ(1, sp_GetSwitchToCheckFilletDisplacement());
        EXPECT_EQ(0.75, sp_GetFilletDisplacementLimit());
        // 185 degrees.
        EXPECT_NEAR(185.0 * M_PI / 180.0, sp_GetFilletMaxAngle(), 1e-15);
        EXPECT_EQ(1, sp_GetFilletRecheck());
        EXPECT_EQ(c.iCornerAfter, sp_GetFilletCornerRecheck());
        EXPECT_EQ(3, sp_GetFilletCheckMode()) << "a mode the setter takes";
        EXPECT_EQ(1, Switch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC));
        EXPECT_EQ(3, Switch(AX_SW_DIVIDE_SELFINT_FACE));
        EXPECT_FALSE(QrvErrorLogScope::HasName("st_SetSwitches"));
    }
}

TEST(CuboidRunSettingsTest, RefusesMissingOptionsWithoutChangingAnything)
{
    SavedRunSwitches zSwitches;
    KspAutoRestoreFilletSwitch zFillet(false);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 0);
    const int iUse = sp_GetSwitchToCheckFilletDisplacement();
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_SetSwitches(nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzOpt"));
    EXPECT_EQ(iUse, sp_GetSwitchToCheckFilletDisplacement());
    EXPECT_EQ(0, Switch(AX_SW_DIVIDE_SELFINT_FACE));
}

class CuboidPreProcessTest : public steptest::StepFixture {};

// A box has no closed faces, short curves or slivers: every step finds
// nothing, none stops the next, and the box stays a closed body of six
// faces with its volume.
TEST_F(CuboidPreProcessTest, BoxComesThroughWhole)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
    _AX_BODY* const pzBody = b.Body();
    const double dVolume = steptest::PlanarBodyVolume(pzBody);
    ASSERT_NEAR(6.0, dVolume, 1e-9);

    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_PreProcessOrgBody(pzBody));
    EXPECT_EQ(6u, cuboidtest::FacesOf(pzBody).size());
    EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(pzBody), 1e-9);
}

TEST_F(CuboidPreProcessTest, RefusesANullBody)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_PreProcessOrgBody(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzBody"));
}

// A face handed over as the body: every clean-up step fails, each is
// logged under its own name and none stops the next; the run goes on.
TEST_F(CuboidPreProcessTest, EveryStepRunsWhenEachFails)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
    AX_ELEMENT* const pzFace = cuboidtest::FacesOf(b.Body()).at(0);
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_PreProcessOrgBody(reinterpret_cast<_AX_BODY*>(pzFace)));
    const char* const aacStep[] = {"ax_ChecknutPreProcessInBody", "st_TrimBaseSrfInBody", "ax_DivideClosedFaceInBody",
                                   "ax_DeleteShortCurveInBody", "ax_RemoveSliverFaceInBody"};
    const std::string& strAll = zPrinted.All();
    size_t iAt = 0;
    for (const char* acStep : aacStep) {
        const size_t i = strAll.find("st_PreProcessOrgBody", iAt);
        ASSERT_NE(std::string::npos, i) << acStep << " not reached: " << strAll;
        const size_t iStep = strAll.find(acStep, i);
        EXPECT_NE(std::string::npos, iStep) << acStep << ": " << strAll;
        iAt = iStep == std::string::npos ? i + 1 : iStep;
    }
    EXPECT_EQ(6u, cuboidtest::FacesOf(b.Body()).size()) << "the box is not touched";
}

} // namespace
