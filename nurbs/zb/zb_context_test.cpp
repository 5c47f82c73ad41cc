/*
 * Checks that contexts are separate per thread, that copies and resets move the right members, and
 * that work buffers, hooks and the vector flags keep their rules. The fixture gives the test
 * thread's context its defaults before and after each test, so the tests can count error entries
 * from zero. Worker threads get contexts of their own, which are gone once the thread is joined,
 * so a test takes what it needs from them while the worker still runs.
 */
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"

namespace {

// Only the context of the thread running the test is reset. Its work buffers keep their memory and
// capacity from test to test.
class ZbContext : public ::testing::Test {
protected:
    void SetUp() override { zbSetDefaultThreadContext(zbGetThreadContext()); }
    void TearDown() override { zbSetDefaultThreadContext(zbGetThreadContext()); }
};

// A hook with an address of its own, so that a test can tell it from the library's default one.
void OtherHook(ZB_CHANGE_HEADER*) {}

// Fills the settings a worker must inherit.
void Configure(ZB_THREAD_CONTEXT* pz)
{
    pz->zTol.pnttol = 1e-4;
    pz->zTol.undflw = 1e-12;
    pz->zTol.fittol = 5e-3;
    pz->poletol = 7e-3;
    pz->zRevolution.cptype = 5;
    pz->zCircle.nangle = 7;
    pz->uiFitParam = 33;
    pz->pfGeomChangeHook = OtherHook;
}

TEST_F(ZbContext, NewThreadStartsWithDefaults)
{
    Configure(zbGetThreadContext());
    erPush("main", 1, "only here");
    ZB_THREAD_CONTEXT zSeen{};
    int iHasHook = -1, iOwner = -1;
    const ZB_THREAD_CONTEXT* pzMain = zbGetThreadContext();
    const ZB_THREAD_CONTEXT* pzWorker = nullptr;
    std::thread t([&] {
        pzWorker = zbGetThreadPrivate();
        // A byte copy is taken inside the worker because its context is freed at thread end; after
        // the join only zSeen may be read.
        std::memcpy(&zSeen, pzWorker, sizeof(zSeen));
        iHasHook = zbHasGeomChangeHook();
        iOwner = zbIsOwnerThread();
    });
    t.join();
    EXPECT_NE(pzMain, pzWorker);
    EXPECT_EQ(0.0, zSeen.zTol.pnttol);
    EXPECT_EQ(0.0, zSeen.zTol.fittol);
    EXPECT_EQ(0.0, zSeen.seamtol);
    EXPECT_EQ(1.0, zSeen.scrone);
    EXPECT_EQ(0, zSeen.zErStack.nEntry);
    // The default hook is a function that does nothing, so the slot counts as filled although the
    // main thread's OtherHook was not inherited.
    EXPECT_EQ(1, iHasHook);
    EXPECT_NE(OtherHook, zSeen.pfGeomChangeHook);
    EXPECT_EQ(-1, zSeen.iOwnerThreadId);
    // With an owner id of -1 no thread is the owner.
    EXPECT_EQ(0, iOwner);
    EXPECT_EQ(6.283185307179586, zSeen.zRevolution.maxang);
    EXPECT_EQ(4, zSeen.zRevolution.nbound);
    EXPECT_EQ(2.0943951023931957, zSeen.zCircle.angle[1]);
    EXPECT_EQ(6.283185307179586, zSeen.zCircle.angle[3]);
    // First entry past the four boundaries in use; the defaults clear the rest of the table.
    EXPECT_EQ(0.0, zSeen.zCircle.angle[4]);
    EXPECT_EQ(120.0, zSeen.zCircle.stepang);
    EXPECT_EQ(20u, zSeen.uiFitParam);
    EXPECT_EQ(-1.0, zSeen.zConic.value);
    EXPECT_EQ(1, zSeen.iProjectionSwitch);
    EXPECT_EQ(-1.0, zSeen.zProjection.tol);
    EXPECT_EQ(15, zSeen.zUvSettings.maxrnd);
    EXPECT_EQ(5, zSeen.zUvSettings.lmtrnd);
    EXPECT_EQ(0u, zSeen.zNwBuffer.capacity);
    // The main thread's settings were untouched by the worker.
    EXPECT_EQ(1e-4, zbGetPntTol());
    // Exactly the one entry pushed above, so the worker's start neither cleared nor added to this
    // stack.
    EXPECT_EQ(1, zbGetThreadContext()->zErStack.nEntry);
    // The context is also the tolerance record.
    EXPECT_EQ(static_cast<void*>(zbGetThreadContext()), static_cast<void*>(zbGetThreadTol()));
}

// The parallel-loop pattern: keep a copy, hand the caller's context to a
// worker, reset the worker at its end, restore the caller afterwards.
TEST_F(ZbContext, WorkerInheritsCallerContextAndCallerIsRestored)
{
    ZB_THREAD_CONTEXT* pzCaller = zbGetThreadContext();
    Configure(pzCaller);
    erPush("caller", 3, "kept");
    // Taken after Configure and erPush, so the kept copy holds both the settings and the one error
    // entry.
    ZB_THREAD_CONTEXT* pzKept = zbAllocThreadPrivate(pzCaller);
    ASSERT_NE(nullptr, pzKept);

    double dWorkerPnt = 0, dWorkerPole = 0;
    int32_t nWorkerEntries = -1, nAfterReset = -1;
    uint32_t uiFit = 0;
    ZB_GEOM_CHANGE_HOOK pfWorkerHook = nullptr;
    std::thread t([&] {
        ZB_THREAD_CONTEXT* pzOwn = zbGetThreadContext();
        // Claims the worker's buffer before the copy, so that the checks below can show the copy
        // leaving it alone. The 10 bytes are rounded up to 2048.
        ASSERT_NE(nullptr, zbAllocThreadLocalBufferMemory(&pzOwn->zNwBuffer, 10));
        // Reads the caller's context from another thread. This works because the caller does
        // nothing but wait in join meanwhile.
        zbCopyThreadPrivate(pzCaller, pzOwn);
        dWorkerPnt = zbGetPntTol();
        dWorkerPole = zbGetPoleTol();
        uiFit = *zbGetFitParam();
        nWorkerEntries = pzOwn->zErStack.nEntry;
        pfWorkerHook = pzOwn->pfGeomChangeHook;
        // Buffers are never copied: the worker keeps its own, still in use.
        EXPECT_EQ(1, pzOwn->zNwBuffer.inuse);
        EXPECT_EQ(2048u, pzOwn->zNwBuffer.capacity);
        erPush("worker", 9, "lost at reset");
        // A null source means defaults, here with the error stack too, so both the inherited entry
        // and the worker's own go.
        zbCopyThreadPrivate(nullptr, pzOwn);
        nAfterReset = pzOwn->zErStack.nEntry;
        EXPECT_EQ(0.0, zbGetPntTol());
        EXPECT_EQ(2048u, pzOwn->zNwBuffer.capacity);
    });
    t.join();
    EXPECT_EQ(1e-4, dWorkerPnt);
    EXPECT_EQ(7e-3, dWorkerPole);
    EXPECT_EQ(33u, uiFit);
    // The entry count was read before the worker pushed its own, so the 1 is the inherited
    // "caller" entry.
    EXPECT_EQ(1, nWorkerEntries);
    EXPECT_EQ(OtherHook, pfWorkerHook);
    EXPECT_EQ(0, nAfterReset);

    // The caller changed meanwhile; the kept copy brings it back.
    pzCaller->zTol.pnttol = 0.5;
    // Empties the caller's stack, so the entry found after the copy can only have come from
    // pzKept.
    erClear();
    zbCopyThreadPrivate(pzKept, pzCaller);
    EXPECT_EQ(1e-4, zbGetPntTol());
    ASSERT_EQ(1, pzCaller->zErStack.nEntry);
    EXPECT_STREQ("caller", pzCaller->zErStack.aEntry[0].acName);
    zbFreeThreadPrivate(&pzKept);
    EXPECT_EQ(nullptr, pzKept);
    // Neither a null argument nor a pointer that is already null is an error.
    zbFreeThreadPrivate(nullptr);
}

TEST_F(ZbContext, SettingsCopyAndResetKeepTheTargetsErrorStack)
{
    ZB_THREAD_CONTEXT* pzSource = zbAllocThreadPrivate(nullptr);
    ASSERT_NE(nullptr, pzSource);
    Configure(pzSource);
    // The source stack is empty while the target will hold one entry, so a stack copied by mistake
    // would show up as a count of 0.
    pzSource->zErStack.nEntry = 0;

    ZB_THREAD_CONTEXT* pzOwn = zbGetThreadContext();
    int iUser = 0;
    // The address of iUser serves as a marker: it must still be in the target's stack after the
    // settings are copied.
    erSetCallback(&iUser, nullptr);
    erSetFileName("keep.stat");
    erPush("mine", 2, "stays");
    zbCopyThreadPrivateSettings(pzSource, pzOwn);
    EXPECT_EQ(5e-3, zbGetFitTol());
    EXPECT_EQ(1, pzOwn->zErStack.nEntry);
    EXPECT_STREQ("keep.stat", pzOwn->zErStack.acFileName);
    // pUser lies behind the entry array, so this checks the end of the preserved stack as the file
    // name checks its start.
    EXPECT_EQ(&iUser, pzOwn->zErStack.pUser);

    // The kernel's reset: defaults for every setting, the stack as it was.
    zbResetThreadContext(nullptr, pzOwn);
    EXPECT_EQ(0.0, zbGetFitTol());
    EXPECT_EQ(20u, *zbGetFitParam());
    EXPECT_EQ(1, pzOwn->zErStack.nEntry);

    // Copying onto itself changes nothing.
    pzOwn->zTol.pnttol = 0.25;
    // Both forms return early when source and target are the same context.
    zbCopyThreadPrivate(pzOwn, pzOwn);
    zbCopyThreadPrivateSettings(pzOwn, pzOwn);
    EXPECT_EQ(0.25, zbGetPntTol());
    EXPECT_EQ(1, pzOwn->zErStack.nEntry);
    // A null target is ignored.
    zbCopyThreadPrivate(pzSource, nullptr);
    zbFreeThreadPrivate(&pzSource);
}

// The parameter-curve options go with the context: a saved copy brings
// them back and a reset clears them.
TEST_F(ZbContext, ParamCurveOptionsTravelWithTheContext)
{
    // Saved while the options still have their defaults; this is the state to go back to.
    ZB_THREAD_CONTEXT* pzSaved = zbAllocThreadPrivate(zbGetThreadContext());
    ASSERT_NE(nullptr, pzSaved);
    ASSERT_EQ(0, uvSetOption1(1));
    ASSERT_EQ(0, uvSetOption4(7));
    // The second copy is taken after the options were set. The two copies differ in chdmod, 0
    // against 1, so each restore below changes a value that can be seen.
    ZB_THREAD_CONTEXT* pzCopy = zbAllocThreadPrivate(zbGetThreadContext());
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_EQ(1, pzCopy->zUvSettings.chdmod);
    EXPECT_EQ(7, pzCopy->iUvSelfIntSwitch);
    // Leaves 0 in both options, although the live context held 1 and 7 just before.
    zbCopyThreadPrivateSettings(pzSaved, zbGetThreadContext());
    EXPECT_EQ(0, uvGetOption1());
    EXPECT_EQ(0, uvGetOption4());
    zbCopyThreadPrivateSettings(pzCopy, zbGetThreadContext());
    EXPECT_EQ(1, uvGetOption1());
    // Starts from the restored values 1 and 7, so the zeros that follow come from the reset.
    zbResetThreadContext(nullptr, zbGetThreadContext());
    EXPECT_EQ(0, uvGetOption1());
    EXPECT_EQ(0, uvGetOption4());
    zbFreeThreadPrivate(&pzCopy);
    zbFreeThreadPrivate(&pzSaved);
}

TEST_F(ZbContext, WorkBufferGrowsAndRefusesNestedUse)
{
    EXPECT_NE(zbGetNwThreadLocalBuffer(), zbGetNfThreadLocalBuffer());
    EXPECT_EQ(&zbGetThreadContext()->zNfBuffer, zbGetNfThreadLocalBuffer());
    // A context of its own, so that earlier users of the thread's buffers
    // do not show in the capacities.
    ZB_THREAD_CONTEXT* pzOwn = zbAllocThreadPrivate(nullptr);
    ASSERT_NE(nullptr, pzOwn);
    ZB_THREAD_LOCAL_BUFFER* pz = &pzOwn->zNwBuffer;
    // A zero size yields null but does not claim the buffer, so the next request can succeed.
    EXPECT_EQ(nullptr, zbAllocThreadLocalBufferMemory(pz, 0));
    EXPECT_EQ(0, pz->inuse);
    void* p = zbAllocThreadLocalBufferMemory(pz, 100);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(2048u, pz->capacity);
    // Refused although 100 bytes would fit in the 2048, because the first block has not been given
    // back.
    EXPECT_EQ(nullptr, zbAllocThreadLocalBufferMemory(pz, 100));
    // Errors land on the stack of the calling thread, not in pzOwn, which merely owns the buffer.
    const ER_STACK& z = zbGetThreadContext()->zErStack;
    // A count of 1 also shows that the zero-size request pushed nothing.
    ASSERT_EQ(1, z.nEntry);
    EXPECT_STREQ("zbAllocThreadLocalBufferMemory", z.aEntry[0].acName);
    EXPECT_EQ(0, z.aEntry[0].iCode);
    EXPECT_STREQ("zbFreeThreadLocalBufferMemory has not been called.", z.aEntry[0].acComment);
    zbFreeThreadLocalBufferMemory(pz, &p);
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(0, pz->inuse);
    p = zbAllocThreadLocalBufferMemory(pz, 5000);
    ASSERT_NE(nullptr, p);
    // Above the minimum of 2048 the capacity is the requested size itself.
    EXPECT_EQ(5000u, pz->capacity);
    // Writes the last byte of the block to touch its full length.
    static_cast<char*>(p)[4999] = 1;
    zbFreeThreadLocalBufferMemory(pz, &p);
    EXPECT_EQ(nullptr, zbAllocThreadLocalBufferMemory(nullptr, 10));
    // Second entry on the stack, after the refused nested request.
    EXPECT_STREQ("pzBuffer == NULL", z.aEntry[1].acComment);
    zbFreeThreadPrivate(&pzOwn);
}

TEST_F(ZbContext, HookSlotAnswersAndSwaps)
{
    EXPECT_EQ(1, zbHasGeomChangeHook());
    // Returns the hook that was set, which is kept to put it back at the end.
    ZB_GEOM_CHANGE_HOOK pfDefault = zbSetGeomChangeHook(nullptr);
    EXPECT_NE(nullptr, pfDefault);
    EXPECT_EQ(0, zbHasGeomChangeHook());
    ZB_CHANGE_HEADER zHeader{nullptr, 0};
    zbNotifyGeomChange(&zHeader);  // no hook: nothing to call
    // Each swap returns the previous value: null here, then OtherHook in the next call.
    EXPECT_EQ(nullptr, zbSetGeomChangeHook(OtherHook));
    EXPECT_EQ(OtherHook, zbSetGeomChangeHook(pfDefault));
}

std::atomic<int> g_nInside{0};
// Highest number of hooks seen running at the same time.
std::atomic<int> g_nMaxInside{0};
std::atomic<int> g_nCalls{0};

void SlowHook(ZB_CHANGE_HEADER*)
{
    const int n = ++g_nInside;
    int m = g_nMaxInside.load();
    // Raises the maximum to n. When another thread changes it first, the failed exchange reloads m
    // and the loop compares again.
    while (n > m && !g_nMaxInside.compare_exchange_weak(m, n)) {
    }
    // Stays inside long enough for a second thread to enter if nothing kept it out.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ++g_nCalls;
    --g_nInside;
}

TEST_F(ZbContext, HooksOfDifferentThreadsRunUnderOneLock)
{
    g_nInside = 0;
    g_nMaxInside = 0;
    g_nCalls = 0;
    auto run = [] {
        // The hook slot belongs to the thread, so each worker has to install SlowHook for itself.
        zbSetGeomChangeHook(SlowHook);
        ZB_CHANGE_HEADER zHeader{nullptr, 0};
        for (int i = 0; i < 10; ++i)
            zbNotifyGeomChange(&zHeader);
    };
    std::thread a(run), b(run), c(run);
    a.join();
    b.join();
    c.join();
    // Three threads with ten calls each make 30, so no notification was dropped while waiting for
    // the lock.
    EXPECT_EQ(30, g_nCalls.load());
    EXPECT_EQ(1, g_nMaxInside.load());
}

TEST_F(ZbContext, VectorSupportLeavesTheFirstFlagZero)
{
    int a = 7, b = 7;
    // With one pointer null nothing is written at all, so a keeps its 7.
    zbGetVectorOperationSupport(&a, nullptr);
    EXPECT_EQ(7, a);
    zbGetVectorOperationSupport(&a, &b);
    EXPECT_EQ(0, a);
    // The second flag depends on the processor and the environment, so the test only requires that
    // the 7 was replaced by 0 or 1.
    EXPECT_TRUE(b == 0 || b == 1);
}

} // namespace
