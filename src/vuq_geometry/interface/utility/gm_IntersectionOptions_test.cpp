/*
 * Checks the intersection options through their public functions: which modes are accepted, what a
 * save and restore bring back, and that a geometry context holds its own copy. The tests set the
 * values they rely on first, since the block may hold others when they start, and the fixture's
 * scope member undoes the changes afterwards.
 */
#include "vuq_geometry/interface/utility/gm_IntersectionOptions.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> Block(const CurveIntersectionOptions& z)
{
    return std::vector<int32_t>(z.aiValue, z.aiValue + GR_CURVE_INTERSECTION_OPTION_COUNT);
}

// Every test leaves the process-wide block as it found it.
class IntersectionOptionsTest : public ::testing::Test {
protected:
    // Destroyed after the test body, so the block is put back even when an ASSERT leaves the body
    // early.
    gmIntersectionOptionsScope m_zScope;
};

TEST_F(IntersectionOptionsTest, ModeTakesZeroToTwoOnly)
{
    ASSERT_EQ(0, gm_SetIntersectionMode(1));
    // The mode is 1 here, so a rejected value that was stored all the same would show.
    for (int32_t iBad : {3, -1, 100}) {
        EXPECT_EQ(1, gm_SetIntersectionMode(iBad)) << iBad;
        EXPECT_EQ(1, gm_GetIntersectionMode()) << iBad;
    }
    EXPECT_EQ(0, gm_SetIntersectionMode(2));
    EXPECT_EQ(2, gm_GetIntersectionMode());
    EXPECT_EQ(2, gm_GetIntersectionOptions()->aiValue[4]);
}

TEST_F(IntersectionOptionsTest, SwitchesLeaveTheModeAndRestoreBringsAllBack)
{
    ASSERT_EQ(0, gm_SetIntersectionSwitches(1, 1, 1, 1, 0));
    ASSERT_EQ(0, gm_SetIntersectionMode(2));
    const std::vector<int32_t> vBefore = Block(*gm_GetIntersectionOptions());
    ASSERT_EQ(0, gm_SaveIntersectionOptions());

    // The intensive self-intersection run's switches.
    EXPECT_EQ(0, gm_SetIntersectionSwitches(1, 0, 0, 0, 1));
    EXPECT_EQ(0, gm_SetIntersectionMode(0));
    // In the block the mode stands before switch 5, while the getter below gives the five switches
    // without it.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 0, 0, 0, 1}), Block(*gm_GetIntersectionOptions()));
    // No switch was set to -1, so an output left unwritten would show.
    int32_t ai[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(0, gm_GetIntersectionSwitches(&ai[0], &ai[1], &ai[2], &ai[3], &ai[4]));
    EXPECT_EQ((std::vector<int32_t>{1, 0, 0, 0, 1}), std::vector<int32_t>(ai, ai + 5));
    EXPECT_EQ(0, gm_GetIntersectionSwitches(nullptr, nullptr, &ai[2], nullptr, nullptr));

    EXPECT_EQ(0, gm_RestoreIntersectionOptions());
    EXPECT_EQ(vBefore, Block(*gm_GetIntersectionOptions()));
}

TEST_F(IntersectionOptionsTest, ContextsKeepTheValuesTheyCopied)
{
    ASSERT_EQ(0, gm_SetIntersectionSwitches(1, 1, 1, 1, 0));
    const GrgGeometryRoutines zBefore(nullptr);
    ASSERT_EQ(0, gm_SetIntersectionSwitches(1, 1, 1, 0, 0));
    const GrgGeometryRoutines zAfter(nullptr);
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 1, 0, 0}), Block(zBefore.CurveIntersectionOptions));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 0, 0, 0}), Block(zAfter.CurveIntersectionOptions));
    EXPECT_EQ(0, GrgGeometryRoutines::GetCurveIntersectionOptions(&zAfter)[3]);
}

} // namespace
