#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// What one item does in each step, and what the steps saw.
struct Item {
    int iKey = 0;          // 0: no grouping key
    int iPrepareRc = 0;
    int iExecuteRc = 0;
    bool bThrow = false;   // Execute throws
    // Seen:
    int nPrepared = 0, nExecuted = 0, nUpdated = 0;
    int iTicket = -1;      // the order of Execute over the whole run
    double dPntTol = 0.0;  // the worker's NURBS point tolerance
    std::thread::id zThread;
};

std::atomic<int> g_nTicket{0};
const int g_aiKey[4] = {0, 1, 2, 3};

struct Policy {
    struct ParallelCommand {
        Item* pz = nullptr;
        const void* pKey = nullptr;
        int Execute()
        {
            pz->iTicket = g_nTicket.fetch_add(1);
            pz->zThread = std::this_thread::get_id();
            pz->dPntTol = zbGetPntTol();
            ++pz->nExecuted;
            if (pz->bThrow)
                throw std::runtime_error("broken command");
            return pz->iExecuteRc;
        }
    };
    int Prepare(Item& z, ParallelCommand& c)
    {
        ++z.nPrepared;
        c.pz = &z;
        c.pKey = z.iKey == 0 ? nullptr : &g_aiKey[z.iKey];
        return z.iPrepareRc;
    }
    int UpdateResult(Item& z, ParallelCommand&)
    {
        ++z.nUpdated;
        return 0;
    }
};

struct ByKey {
    const void* operator()(const Policy::ParallelCommand& c) const { return c.pKey; }
};

class UvForAllThreadTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ax_SetNumThreads(GetParam());
        g_nTicket = 0;
    }
    void TearDown() override
    {
        ax_SetNumThreads(0);
        ax_SetInterruptCallback(nullptr);
        ax_SetInterruptStatus(0);
    }
    QrvErrorLogScope m_zLog;
};

// Nine items over three surfaces and two keyless ones.
std::vector<Item> Items()
{
    std::vector<Item> v(9);
    const int aiKey[9] = {1, 2, 3, 1, 0, 2, 3, 1, 0};
    for (size_t i = 0; i < v.size(); ++i)
        v[i].iKey = aiKey[i];
    return v;
}

TEST_P(UvForAllThreadTest, EveryItemRunsOnceAndEachSurfaceStaysOnOneThreadInOrder)
{
    // The caller's NURBS settings reach every worker and come back.
    ZB_THREAD_CONTEXT* pzCtx = zbGetThreadContext();
    const double dKeep = pzCtx->zTol.pnttol;
    pzCtx->zTol.pnttol = 3.25e-5;
    std::vector<Item> v = Items();
    Policy zPolicy;
    EXPECT_EQ(0, ax_DoForAllParallel2(static_cast<int>(v.size()), v.data(), zPolicy, ByKey(), 1, -1, -1));
    EXPECT_EQ(3.25e-5, pzCtx->zTol.pnttol);
    pzCtx->zTol.pnttol = dKeep;
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(1, v[i].nPrepared);
        EXPECT_EQ(1, v[i].nExecuted);  // keyless ones too
        EXPECT_EQ(1, v[i].nUpdated);
        EXPECT_EQ(3.25e-5, v[i].dPntTol);
        for (size_t j = 0; j < i; ++j)
            if (v[i].iKey != 0 && v[i].iKey == v[j].iKey) {
                EXPECT_EQ(v[j].zThread, v[i].zThread);
                EXPECT_LT(v[j].iTicket, v[i].iTicket);
            }
    }
}

// One failing or throwing step in a run, and what the run answers.
struct FailCase {
    const char* acName;
    int iMode;
    int aiExecuteRc[9];
    int aiPrepareRc[9];
    int iThrowAt;        // -1: none
    int iParallelRc;     // answer with a team
    int iSequentialRc;   // answer on one thread
    bool bUpdates;       // the items without failure are written back
};

const FailCase g_aFail[] = {
    // A failure that a later success in its group must not wipe out.
    {"OneFailureStopsBeforeAnyWriteBack", 1, {7, 0, 0, 0, 0, 0, 0, 0, 0}, {}, -1, 7, 7, false},
    // Both items of surface 1 fail: the group runs on, the later code stays.
    {"TheLaterFailureOfAGroupIsReturned", 1, {5, 0, 0, 8, 0, 0, 0, 0, 0}, {}, -1, 8, 5, false},
    {"ModeZeroLogsAndGoesOn", 0, {0, 6, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 0, 0, 0, 0}, -1, 0, 0, true},
    // An exception in a command is a failure of its own, never a success.
    {"AnExceptionInACommandIsReturnedAs999", 0, {}, {}, 3, 999, 999, false},
    {"AnExceptionAfterAFailureIsStill999", 1, {7, 0, 0, 0, 0, 0, 0, 0, 0}, {}, 3, 999, 7, false},
};

TEST_P(UvForAllThreadTest, FailuresAreReportedByErrorMode)
{
    for (const FailCase& c : g_aFail) {
        SCOPED_TRACE(c.acName);
        std::vector<Item> v = Items();
        for (size_t i = 0; i < v.size(); ++i) {
            v[i].iExecuteRc = c.aiExecuteRc[i];
            v[i].iPrepareRc = c.aiPrepareRc[i];
            v[i].bThrow = static_cast<int>(i) == c.iThrowAt;
        }
        Policy zPolicy;
        const int iRc = ax_DoForAllParallel2(static_cast<int>(v.size()), v.data(), zPolicy, ByKey(), c.iMode, -1, -1);
        EXPECT_EQ(GetParam() > 1 ? c.iParallelRc : c.iSequentialRc, iRc);
        for (size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            const bool bFailed = v[i].iPrepareRc != 0 || v[i].iExecuteRc != 0 || v[i].bThrow;
            // One thread writes back each item before the next runs.
            if (GetParam() > 1 || c.bUpdates) {
                EXPECT_EQ(bFailed || !c.bUpdates ? 0 : 1, v[i].nUpdated);
            }
            if (v[i].iPrepareRc != 0) {
                EXPECT_EQ(0, v[i].nExecuted);
            }
        }
        erClear();
    }
}

TEST_P(UvForAllThreadTest, AnInterruptEndsTheRunWithoutWriteBack)
{
    ax_SetInterruptCallback([] { return 1; });
    std::vector<Item> v = Items();
    Policy zPolicy;
    EXPECT_EQ(99, ax_DoForAllParallel2(static_cast<int>(v.size()), v.data(), zPolicy, ByKey(), 0, -1, -1));
    for (const Item& z : v)
        EXPECT_EQ(0, z.nUpdated);
}

TEST_P(UvForAllThreadTest, NoItemsIsNothingToDo)
{
    Policy zPolicy;
    EXPECT_EQ(0, ax_DoForAllParallel2(0, static_cast<Item*>(nullptr), zPolicy, ByKey(), 1, 0, 100));
    EXPECT_EQ(0, ax_DoForAllSequential(0, static_cast<Item*>(nullptr), zPolicy, 1));
}

INSTANTIATE_TEST_SUITE_P(Threads, UvForAllThreadTest, ::testing::Values(1, 4),
                         [](const ::testing::TestParamInfo<int>& z) { return "T" + std::to_string(z.param); });

TEST(UvForAllSequentialTest, StepsRunItemByItemAndAnExceptionIs99)
{
    QrvErrorLogScope zLog;
    std::vector<Item> v = Items();
    v[2].iExecuteRc = 3;
    Policy zPolicy;
    EXPECT_EQ(3, ax_DoForAllSequential(static_cast<int>(v.size()), v.data(), zPolicy, 1));
    EXPECT_EQ(1, v[1].nUpdated);
    EXPECT_EQ(0, v[2].nUpdated);
    EXPECT_EQ(0, v[3].nPrepared);
    std::vector<Item> w = Items();
    w[1].bThrow = true;
    EXPECT_EQ(99, ax_DoForAllSequential(static_cast<int>(w.size()), w.data(), zPolicy, 0));
    EXPECT_TRUE(zLog.Has("ax_DoForAllSequential", "broken command"));
    EXPECT_EQ(0, w[2].nPrepared);
}

} // namespace
