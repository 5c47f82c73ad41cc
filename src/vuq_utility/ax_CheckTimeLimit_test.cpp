/*
 * Tests the time limit and the user interrupt, both of which keep process-wide state. Two fixtures
 * isolate that state: one swaps in a clock that moves when the test moves it, the other removes
 * the installed callback and clears the status, and both put back what they replaced. The state at
 * process start is checked in a fresh process, since earlier tests may have set a limit.
 */
#include "vuq_utility/ax_CheckTimeLimit.h"

#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

const int64_t SECOND = 1000000000;
int64_t s_iFakeNow = 0;

int64_t FakeClock()
{
    return s_iFakeNow;
}

// Runs the time limit on the fake clock. TearDown stops the measurement and restores the clock,
// but the number of seconds set by a test stays, because ax_SetTimeLimit refuses the values that
// would mean no limit.
class TimeLimit : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pfOld = st_SetTimeLimitClock(&FakeClock);
        // A start other than zero shows that the elapsed time is counted from the start, not from
        // the clock's origin.
        s_iFakeNow = 1000 * SECOND;
    }
    void TearDown() override
    {
        ax_StopTimeLimit();
        st_SetTimeLimitClock(m_pfOld);
    }
    AX_TIME_LIMIT_CLOCK m_pfOld = nullptr;
};

TEST_F(TimeLimit, ExpiresAfterMoreThanTheLimit)
{
    ASSERT_EQ(0, ax_SetTimeLimit(10));
    int n = 0;
    EXPECT_EQ(0, ax_GetTimeLimit(&n));
    EXPECT_EQ(10, n);
    EXPECT_EQ(0, ax_StartTimeLimit());
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, ax_GetTimeLimitStatus());
    s_iFakeNow += 5 * SECOND;
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, ax_CheckTimeLimit());
    // Exactly the limit, and a fraction beyond it, is not more in whole seconds.
    s_iFakeNow += 5 * SECOND;
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, ax_CheckTimeLimit());
    // 10.5 seconds gone are 10 whole seconds, which is not more than the limit of 10.
    s_iFakeNow += SECOND / 2;
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, ax_CheckTimeLimit());
    // 11 whole seconds now, the first value above the limit.
    s_iFakeNow += SECOND / 2;
    EXPECT_EQ(AX_TIME_LIMIT_EXPIRED, ax_CheckTimeLimit());
    // It stays expired until stopped or started again.
    EXPECT_EQ(AX_TIME_LIMIT_EXPIRED, ax_CheckTimeLimit());
    // A restart takes a new start time from the clock, so the 11 seconds already gone no longer
    // count.
    EXPECT_EQ(0, ax_StartTimeLimit());
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, ax_CheckTimeLimit());
    s_iFakeNow += 11 * SECOND;
    EXPECT_EQ(AX_TIME_LIMIT_EXPIRED, ax_CheckTimeLimit());
    EXPECT_EQ(0, ax_StopTimeLimit());
    EXPECT_EQ(AX_TIME_LIMIT_OFF, ax_CheckTimeLimit());
    // Once stopped, no amount of elapsed time brings the status back to expired.
    s_iFakeNow += 100 * SECOND;
    EXPECT_EQ(AX_TIME_LIMIT_OFF, ax_CheckTimeLimit());
}

TEST_F(TimeLimit, SettersRefuseWhatIsNotALimit)
{
    ASSERT_EQ(0, ax_SetTimeLimit(3));
    EXPECT_EQ(1, ax_SetTimeLimit(0));
    EXPECT_EQ(1, ax_SetTimeLimit(-5));
    int n = 0;
    ax_GetTimeLimit(&n);
    // The refused values 0 and -5 have left the limit of 3 in place.
    EXPECT_EQ(3, n);
    EXPECT_EQ(1, ax_GetTimeLimit(nullptr));
    // Set by hand without a start: the check hands back a status that is not running as it is.
    ax_SetTimeLimitStatus(AX_TIME_LIMIT_EXPIRED);
    EXPECT_EQ(AX_TIME_LIMIT_EXPIRED, ax_CheckTimeLimit());
}

// The state at process start: a fresh process runs the body.
TEST(TimeLimitAtStart, NoLimitLeavesTheStatus)
{
    // This style runs the test program anew for the child, so the statics have their initial
    // values whatever ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code. It also sets the status to running by hand with no
    // limit: 1000 seconds later it must still be running, as expiry needs a limit above 0.
    EXPECT_EXIT(
        {
            int n = 0;
            ax_GetTimeLimit(&n);
            st_SetTimeLimitClock(&FakeClock);
            bool bOk = n == -1 && ax_GetTimeLimitStatus() == AX_TIME_LIMIT_OFF;
            bOk = bOk && ax_StartTimeLimit() == 0 && ax_CheckTimeLimit() == AX_TIME_LIMIT_OFF;
            ax_SetTimeLimitStatus(AX_TIME_LIMIT_RUNNING);
            s_iFakeNow += 1000 * SECOND;
            bOk = bOk && ax_CheckTimeLimit() == AX_TIME_LIMIT_RUNNING;
            std::exit(bOk ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TimeLimitClock, SteadyClockRuns)
{
    // Uses the real clock, with a limit far beyond the length of the test, so the check must find
    // it running.
    ASSERT_EQ(0, ax_SetTimeLimit(1000));
    ax_StartTimeLimit();
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, ax_CheckTimeLimit());
    ax_StopTimeLimit();
}

std::atomic<int> s_iAnswer{0};
std::atomic<int> s_nCalls{0};

// A callback whose answer the test chooses and whose calls it counts.
int AskUser()
{
    ++s_nCalls;
    return s_iAnswer.load();
}

// Starts a test with no callback, status 0 and fresh counters, and gives the earlier callback back
// afterwards.
class Interrupt : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pfOld = ax_SetInterruptCallback(nullptr);
        ax_SetInterruptStatus(0);
        s_iAnswer = 0;
        s_nCalls = 0;
    }
    void TearDown() override
    {
        ax_SetInterruptStatus(0);
        ax_SetInterruptCallback(m_pfOld);
    }
    AX_INTERRUPT_CALLBACK m_pfOld = nullptr;
};

TEST_F(Interrupt, PollTheCallback)
{
    EXPECT_EQ(0, ax_HasInterruptCallback());
    // With no callback the check just returns the stored status.
    EXPECT_EQ(0, ax_CheckInterrupt());
    EXPECT_EQ(nullptr, ax_SetInterruptCallback(&AskUser));
    EXPECT_EQ(1, ax_HasInterruptCallback());
    EXPECT_EQ(0, ax_CheckInterrupt());
    s_iAnswer = 1;
    // The callback's answer 1 becomes the status as it is; turning it into 2, aborted, is left to
    // the caller.
    EXPECT_EQ(1, ax_CheckInterrupt());
    EXPECT_EQ(1, ax_GetInterruptStatus());
    // The check made before the callback was installed is not counted.
    EXPECT_EQ(2, s_nCalls.load());

    // A loop that hears the user stop marks the abort; it outlives the
    // callback's removal until someone clears it.
    ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
    EXPECT_EQ(&AskUser, ax_SetInterruptCallback(nullptr));
    EXPECT_EQ(AX_INTERRUPT_ABORTED, ax_CheckInterrupt());
    EXPECT_EQ(AX_INTERRUPT_ABORTED, ax_GetInterruptStatus());
    ax_SetInterruptStatus(0);
    EXPECT_EQ(0, ax_CheckInterrupt());
}

int OtherUser()
{
    return 0;
}

// The callback is out for the scope and back after it, once: a callback
// installed after an early put-back, or inside a scope that found none,
// is left as it is.
TEST_F(Interrupt, CallbackOutForAScope)
{
    EXPECT_EQ(nullptr, ax_SwapInterruptCallback(&AskUser));
    // Were the callback still reachable inside the scope, the check there would return 1.
    s_iAnswer = 1;
    {
        KutInterruptCallbackOut zOut;
        EXPECT_EQ(0, ax_HasInterruptCallback());
        EXPECT_EQ(0, ax_CheckInterrupt());
        EXPECT_EQ(0, s_nCalls.load());
    }
    // Swapping the callback for itself reads what is installed without changing it.
    EXPECT_EQ(&AskUser, ax_SwapInterruptCallback(&AskUser));
    {
        KutInterruptCallbackOut zOut;
        zOut.PutBack();
        EXPECT_EQ(&AskUser, ax_SwapInterruptCallback(&OtherUser));
        // The callback was already put back, so neither this call nor the destructor may replace
        // OtherUser.
        zOut.PutBack();
    }
    EXPECT_EQ(&OtherUser, ax_SwapInterruptCallback(nullptr));
    {
        // Nothing is installed at this point, so the object has nothing to put back over AskUser.
        KutInterruptCallbackOut zOut;
        ax_SwapInterruptCallback(&AskUser);
    }
    EXPECT_EQ(&AskUser, ax_SwapInterruptCallback(nullptr));
}

TEST_F(Interrupt, AnotherThreadStopsTheWork)
{
    std::thread zHost([] { ax_SetInterruptStatus(AX_INTERRUPT_ABORTED); });
    // Joining first makes the status certain to be set before the loop reads it, hence 0 items.
    zHost.join();
    int nItems = 0;
    while (ax_GetInterruptStatus() != AX_INTERRUPT_ABORTED && nItems < 1000)
        ++nItems;
    EXPECT_EQ(0, nItems);
}

} // namespace
