#include "vuq_cleaner/healing_driver/step_tables/st_SharedHealSteps.h"

#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class SharedHealStepTest : public HealStepFixture {
protected:
    HealStepTarget BodyTarget() const { return {AX_HEAL_TARGET_BODY, Body()}; }
};

TEST_F(SharedHealStepTest, RevolvedSeamOptionsFollowTheirSwitches)
{
    struct Case {
        int iAdjust, iCheckSrfType, iBelieve;
        ST_SEAM_OPTIONS zWant;
    };
    const Case aCase[] = {
        {0, 0, 0, {0, 2, 0}}, {1, 0, 0, {0, 2, 0}}, {2, 1, 0, {1, 1, 0}},
        {3, 5, 1, {2, 1, 1}}, {4, 0, 2, {0, 2, 2}}, {255, 0, 0, {0, 2, 0}},
    };
    for (const Case& c : aCase) {
        SetSwitches({{AX_SW_ADJUST_REVSRF_SEAM, c.iAdjust}, {AX_SW_CHECK_SRF_TYPE, c.iCheckSrfType},
                     {AX_SW_BELIEVE_LOOP_ORDER, c.iBelieve}});
        ST_SEAM_OPTIONS z{-7, -7, -7};
        ASSERT_EQ(0, st_FillRevSeamOptions(&z));
        EXPECT_EQ(c.zWant.seamOption1, z.seamOption1) << c.iAdjust;
        EXPECT_EQ(c.zWant.seamMode, z.seamMode) << c.iCheckSrfType;
        EXPECT_EQ(c.zWant.believeLoopOrder, z.believeLoopOrder);
    }
    EXPECT_EQ(1, st_FillRevSeamOptions(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// Switch 22 picks the skin-group road; a stitching run (switch 84) leaves
// the step to the stitching. Values 2 and 4 hand back their last
// operation's code, 3 only logs the merge.
TEST_F(SharedHealStepTest, SkinGroupStepFollowsSwitch22)
{
    struct Case {
        int iSkin, iStitch;
        bool bShown;
        int iWant;  // -1: whatever the skin-group creation gives
    };
    const Case aCase[] = {
        {0, 0, false, 0}, {1, 0, true, 0}, {2, 0, true, 0},
        {3, 0, true, 0},  {5, 0, true, 0}, {2, 3, false, 0},
    };
    for (const Case& c : aCase) {
        SetSwitches({{AX_SW_CREATE_SKIN_GROUP, c.iSkin}, {AX_SW_STITCH_FREE_EDGE, c.iStitch}});
        int iRc = -1;
        const auto vLine = Shown([&] { iRc = Exec_CreateSkinGroup(BodyTarget()); });
        EXPECT_EQ(c.bShown, ShownOnce(vLine, "Creating Skin Group as Volume!!")) << c.iSkin;
        EXPECT_EQ(c.iWant, iRc) << c.iSkin;
        TakeErrors();
    }
    // The stitching owns the skin groups, but the step's own form runs: the
    // cube's one volume of six faces stays.
    SetSwitches({{AX_SW_CREATE_SKIN_GROUP, 2}, {AX_SW_STITCH_FREE_EDGE, 3}});
    EXPECT_EQ(0, Exec_CreateSkinGroup2(BodyTarget()));
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    TakeErrors();
}

// The clean-up's switches choose what runs; its code is the last one run.
TEST_F(SharedHealStepTest, CleanUpAfterDivisionReturnsTheLastOperation)
{
    const BrepArchiveBytes vBefore = Archive();
    // Duplicated edges last: the clean cube has none.
    SetSwitches({{AX_SW_REMOVE_SMALL_FACE, 1}, {AX_SW_REMOVE_DPL_EDGE, 1}});
    EXPECT_EQ(0, st_CleanAfterDivision(BodyTarget(), 0));
    EXPECT_EQ(0, TakeErrors());
    // Without it the edges around degenerate curves come last, and the
    // clean cube has none.
    SetSwitches({{AX_SW_REMOVE_DPL_EDGE, 2}});
    EXPECT_EQ(0, st_CleanAfterDivision(BodyTarget(), 1));
    TakeErrors();
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(SharedHealStepTest, SelfIntersectingCurveRepairLeavesACleanCube)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, st_RepairSelfIntCrvInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_NE(0, st_RepairSelfIntCrvInBody(nullptr));
    TakeErrors();
}

}  // namespace
