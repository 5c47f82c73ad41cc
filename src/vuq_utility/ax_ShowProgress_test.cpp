/*
 * Checks the arithmetic and switching of the progress channels by recording what the callbacks
 * receive. Each callback appends to its own static vector, and the tests compare the whole
 * sequence, so a missing or extra call shows as well as a wrong value. Channels are static too,
 * hence the reset around each test.
 */
#include "vuq_utility/ax_ShowProgress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> s_vecMain;
std::vector<int> s_vecSecondary;

void OnMain(int iPercent)
{
    s_vecMain.push_back(iPercent);
}

void OnSecondary(int iPercent)
{
    s_vecSecondary.push_back(iPercent);
}

// Channel 0 and 1 back to their values at start, whatever a test left.
void ResetChannel(int iChannel)
{
    ax_SetProgressCallbackCh(iChannel, nullptr);
    ax_SetSecondaryProgressCallbackCh(iChannel, nullptr);
    ax_SuspendProgressCh(iChannel);
    ax_ResumeProgressCh(iChannel);
    ax_EnableProgressCh(iChannel, 1);
    ax_EnableSecondaryProgressCh(iChannel, 1);
    ax_ResetProgressScaleCh(iChannel);
    ax_ResetProgressOffsetCh(iChannel);
    ax_EndProgressRangeCh(iChannel);
}

// Resets before a test and again after it, so no callback or scale is left for other tests in the
// process.
class Progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetChannel(0);
        ResetChannel(1);
        s_vecMain.clear();
        s_vecSecondary.clear();
    }
    void TearDown() override { SetUp(); }
};

// Covers scale and offset together, including a rejected step count and a return to the plain
// percentage.
TEST_F(Progress, StepsScaleAndOffset)
{
    EXPECT_EQ(nullptr, ax_SetProgressCallback(&OnMain));
    ax_SetProgressStepCount(4);
    ax_SetProgressStep(2);
    ax_ShowProgress(50); // floor(12.5) + floor(0.25 * 100 * 2)
    ax_ShowProgress(100);
    // Step 3 of 4 starts at 75, so a report of 0 gives 75 and one of 100 gives 25 + 75 = 100.
    ax_SetProgressStep(3);
    ax_ShowProgress(0);
    ax_SetProgressStepCount(0); // scale stays 0.25
    ax_ShowProgress(100);
    ax_SetProgressStepCount(3);
    ax_SetProgressStep(1);
    ax_ShowProgress(50); // floor(16.67) + floor(33.33)
    ax_ResetProgressScale();
    ax_ResetProgressOffset();
    ax_ShowProgress(42);
    EXPECT_EQ((std::vector<int>{62, 75, 75, 100, 49, 42}), s_vecMain);

    ax_EnableProgress(0);
    ax_ShowProgress(10);
    EXPECT_EQ(6u, s_vecMain.size());
    // Disabling only silenced the callback; it is still installed and comes back as the previous
    // one.
    EXPECT_EQ(&OnMain, ax_SetProgressCallback(nullptr));
}

// The division of channel 0 is its step count: 4 shares, share 2, 50 %.
TEST_F(Progress, DivisionIsTheStepCount)
{
    EXPECT_EQ(nullptr, ax_SetProgressCallback(&OnMain));
    ax_SetProgressDivision(4);
    ax_SetProgressStep(2);
    ax_ShowProgress(50);
    // The scale stays 0.25, so 100 gives 25 + 50 = 75.
    ax_SetProgressDivision(-1); // unchanged
    ax_ShowProgress(100);
    EXPECT_EQ((std::vector<int>{62, 75}), s_vecMain);
    EXPECT_EQ(&OnMain, ax_SetProgressCallback(nullptr));
}

// The main callback gets ranged values only while the range is on; the secondary one gets the raw
// percentage either way.
TEST_F(Progress, RangesAndTheSecondaryCallback)
{
    ax_SetProgressCallback(&OnMain);
    ax_SetSecondaryProgressCallback(&OnSecondary);
    // Range off: only the secondary one hears of it.
    ax_ShowProgressInRange(30);
    EXPECT_TRUE(s_vecMain.empty());
    EXPECT_EQ((std::vector<int>{30}), s_vecSecondary);

    // Scale is 1 and offset 0 here, so 50, 0 and 100 map to 50, 25 and 75.
    ax_SetProgressRange(1, 25.0, 75.0);
    ax_ShowProgressInRange(50);
    ax_ShowProgressInRange(0);
    ax_ShowProgressInRange(100);
    // The c-th of m categories in the third of four steps.
    ax_SetProgressStepCount(4);
    ax_SetProgressStep(2);
    ax_SetProgressRange(1, 100.0 * 1 / 3, 100.0 * 2 / 3);
    ax_ShowProgressInRange(50); // floor(50 * 0.25) + 50
    EXPECT_EQ((std::vector<int>{50, 25, 75, 62}), s_vecMain);
    EXPECT_EQ((std::vector<int>{30, 50, 0, 100, 50}), s_vecSecondary);

    // The two switches are independent: the main callback still gets its fifth value.
    ax_EnableSecondaryProgress(0);
    ax_ShowProgressInRange(10);
    EXPECT_EQ(5u, s_vecSecondary.size());
    EXPECT_EQ(5u, s_vecMain.size());
    ax_EndProgressRange();
    ax_ShowProgressInRange(10);
    EXPECT_EQ(5u, s_vecMain.size());
}

// Suspending keeps the callback for one resume, and the channels share no state.
TEST_F(Progress, SuspendResumeAndChannels)
{
    ax_SetProgressCallback(&OnMain);
    ax_SuspendProgress();
    ax_ShowProgress(10);
    EXPECT_TRUE(s_vecMain.empty());
    ax_ResumeProgress();
    ax_ShowProgress(20);
    EXPECT_EQ((std::vector<int>{20}), s_vecMain);
    // A resume without a suspend removes the callback.
    ax_ResumeProgress();
    ax_ShowProgress(30);
    EXPECT_EQ(1u, s_vecMain.size());
    EXPECT_EQ(nullptr, ax_SetProgressCallback(nullptr));

    // Channel 7 is channel 0; channel 1 is its own.
    ax_SetProgressCallbackCh(7, &OnMain);
    ax_ShowProgress(40);
    // Channel 1 has no callback yet, so 99 is recorded nowhere.
    ax_ShowProgressCh(1, 99);
    ax_SetProgressCallbackCh(1, &OnSecondary);
    ax_SetProgressStepCountCh(1, 2);
    // Step 1 of 2 starts at 50; the report of 50 adds 25 and gives 75.
    ax_SetProgressStepCh(1, 1);
    ax_ShowProgressCh(1, 50);
    ax_ShowProgressCh(-3, 60);
    EXPECT_EQ((std::vector<int>{20, 40, 60}), s_vecMain);
    EXPECT_EQ((std::vector<int>{75}), s_vecSecondary);
}

} // namespace
