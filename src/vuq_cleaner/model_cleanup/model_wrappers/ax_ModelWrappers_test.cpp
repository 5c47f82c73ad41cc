/*
 * Runs the model-wide wrappers on the fixture's cube: settings are written and read back, NURBS
 * flags are compared around a UV repair, and walks must leave the shell closed. Calls with bad
 * arguments are made on purpose, and a closing TakeErrors clears what they recorded.
 */
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_GetPostProcessForAutoStitch.h"
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_GetPreProcessForAutoStitch.h"
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_ModifyBadUvGeometry.h"
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_RefineFreeEdgeAll.h"
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_SetBezierNurbsAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_SetBezierNurbsInBody.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_MarkNegativeWeightWalks.h"

#include "nurbs/uv/uv_SetOption.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class ModelWrappersTest : public HealStepFixture {};

// Pre-process indices 0 to 5, post-process 0 to 9: outside, the setters
// give 1 and store nothing, the getters 2.
TEST_F(ModelWrappersTest, AutoStitchSettingsOfTheCurrentModel)
{
    int iOld = -1;
    // 5 is the highest valid index; its old value is kept so that it can be put back below.
    ASSERT_EQ(0, ax_GetPreProcessForAutoStitch(5, &iOld));
    EXPECT_EQ(0, ax_SetPreProcessForAutoStitch(5, 7));
    int i = -1;
    EXPECT_EQ(0, ax_GetPreProcessForAutoStitch(5, &i));
    EXPECT_EQ(7, i);
    // 6 is the first index outside, and the different codes show which of the two functions
    // refused it.
    EXPECT_EQ(1, ax_SetPreProcessForAutoStitch(6, 3));
    EXPECT_EQ(2, ax_GetPreProcessForAutoStitch(6, &i));
    EXPECT_EQ(1, ax_GetPreProcessForAutoStitch(0, nullptr));
    EXPECT_EQ(0, ax_SetPreProcessForAutoStitch(5, iOld));

    ASSERT_EQ(0, ax_GetPostProcessForAutoStitch(9, &iOld));
    EXPECT_EQ(0, ax_SetPostProcessForAutoStitch(9, 4));
    EXPECT_EQ(0, ax_GetPostProcessForAutoStitch(9, &i));
    EXPECT_EQ(4, i);
    EXPECT_EQ(1, ax_SetPostProcessForAutoStitch(10, 1));
    // The getter is tried below the range and the setter above it, so both limits are covered.
    EXPECT_EQ(2, ax_GetPostProcessForAutoStitch(-1, &i));
    EXPECT_EQ(0, ax_SetPostProcessForAutoStitch(9, iOld));
    TakeErrors();
}

// The NURBS library's two flags are as before the repair, also when it
// fails; the flags take 0 and 1 only.
TEST_F(ModelWrappersTest, UvRepairGivesTheFlagsBack)
{
    // Both flags start at 0 because the repair sets them to 1: one not given back would show.
    ASSERT_EQ(0, uvSetParamMethodFlag(0));
    ASSERT_EQ(0, uvSetPassPointModeFlag(0));
    // The null curve makes the repair fail after the flags were changed, which tests the way out
    // on failure.
    EXPECT_NE(0, ax_ModifyBadUvGeometry(nullptr, nullptr));
    EXPECT_EQ(0, uvGetParamMethodFlag());
    EXPECT_EQ(0, uvGetPassPointModeFlag());
    int bModified = -1;
    // A sound curve gives 0 and overwrites the -1 with 0, as no repaired curve was kept.
    EXPECT_EQ(0, ax_ModifyBadUvGeometry(m_zCube.vUvc[0], &bModified));
    EXPECT_EQ(0, bModified);
    EXPECT_EQ(0, uvGetParamMethodFlag());
    EXPECT_EQ(1, uvSetParamMethodFlag(2));
    EXPECT_EQ(1, uvSetPassPointModeFlag(-1));
    EXPECT_EQ(0, uvGetPassPointModeFlag());
    TakeErrors();
}

// The walks run over the clean cube and report nothing; a model without
// loaded bodies gives 0 as well.
TEST_F(ModelWrappersTest, WalksRunOverEveryLoadedBody)
{
    // Refining must not add or lose faces, so the count is compared afterwards.
    const int nFace = BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(0, ax_RefineFreeEdgeAll());
    EXPECT_EQ(0, ax_RefineFreeEdgeInBody(Body()));
    EXPECT_EQ(nFace, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, ax_MarkUvcNegativeWeightAll());
    EXPECT_EQ(0, ax_SetBezierNurbsAll(1));
    EXPECT_EQ(0, ax_SetBezierNurbsInBody(Body(), 0));
    // Checked after both Bezier calls, with 1 and with 0, so neither may open the shell.
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_SetBezierNurbsInBody(nullptr, 0));
    TakeErrors();
}

}  // namespace
