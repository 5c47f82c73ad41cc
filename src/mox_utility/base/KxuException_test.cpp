/*
 * Checks how kernel exceptions, the thread's error stack and the catch-log guards work together.
 * An exception takes the next id when built, and a KxuRuntimeError also pushes a record while
 * logging is on; a guard that catches it adds one under its own name with the same id. The tests
 * cause a failure, then read the stack through Count and Top or by index, oldest record first.
 */
#include "mox_utility/base/KxuException.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using LogOn = QrvErrorLogScope;

// The newest record; the stack must hold at least one, since the index is nEntry - 1.
ER_STACK_ENTRY Top()
{
    return zbGetThreadContext()->zErStack.aEntry[zbGetThreadContext()->zErStack.nEntry - 1];
}

int32_t Count()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

} // namespace

TEST(KxuException, IdsGrowAndCopiesKeepThem)
{
    // Ids are compared with this start value because exceptions built earlier in the same run may
    // have raised the counter.
    int32_t iBase = KxuException::GetLastId();
    KxuException a;
    KxuMemoryException b;
    EXPECT_EQ(iBase + 1, a.GetErrorCode());
    EXPECT_EQ(iBase + 2, b.GetErrorCode());
    KxuException c(a);
    EXPECT_EQ(a.GetErrorCode(), c.GetErrorCode());
    EXPECT_EQ(iBase + 2, KxuException::GetLastId());
    KxuErrorLog::SetLoggingFlag(false);
    KxuRuntimeError e("x", "f", 1);
    EXPECT_EQ(iBase + 3, e.GetErrorCode());
}

TEST(KxuException, Messages)
{
    KxuRuntimeError e("cond", "f", 1);
    EXPECT_STREQ("KxuException", e.GetMessage());
    std::string str(300, 'a');
    KxuRuntimeErrorWithMsg m(str.c_str(), "f", 1);
    EXPECT_EQ(std::string(255, 'a'), m.GetMessage());
    KxuRuntimeErrorWithMsg copy(m);
    EXPECT_EQ(std::string(255, 'a'), copy.GetMessage());
}

TEST(KxuException, PushFormatsMessageWithSourceAndLine)
{
    LogOn on;
    KxuErrorLog::ErrorPush("f", 7, "m", "a", 12);
    ASSERT_EQ(1, Count());
    EXPECT_STREQ("f", Top().acName);
    EXPECT_EQ(7, Top().iCode);
    EXPECT_STREQ("m,[a],[12]", Top().acComment);
}

TEST(KxuException, LogOffPushesNothingAndClearEmpties)
{
    KxuErrorLog::SetLoggingFlag(false);
    erClear();
    // A direct erPush still counts with logging off, so a count of 1 shows that only ErrorPush was
    // held back.
    erPush("x", 1, "y");
    KxuErrorLog::ErrorPush("f", 7, "m", "a", 12);
    EXPECT_EQ(1, Count());
    KxuErrorLog::ErrorClear("f", 0, "", "a", 1);
    EXPECT_EQ(0, Count());
}

TEST(KxuException, FileExceptionLogsCauseText)
{
    struct Case {
        int32_t iCause;
        const char* acName;
        const char* acText;
        int32_t nRecords;
    };
    // A case with a file name expects a second record, the null name just one; the cause text must
    // begin the first.
    const Case aCase[] = {{20, "n.txt", "unknown", 2}, {2, nullptr, "fileNotFound", 1}, {14, "e", "endOfFile", 2}};
    for (const Case& c : aCase) {
        LogOn on;
        try {
            MogThrowFileException(c.iCause, c.acName);
            FAIL();
        } catch (const KxuFileException& e) {
            EXPECT_EQ(c.iCause, e.GetCause());
            EXPECT_EQ(c.acName != nullptr ? c.acName : "", e.GetFileName());
        }
        ASSERT_EQ(c.nRecords, Count());
        EXPECT_EQ(0, std::string(zbGetThreadContext()->zErStack.aEntry[0].acComment).find(c.acText));
    }
}

TEST(KxuException, StandardHandlerDoesNotCatchKernelException)
{
    bool bCaughtStd = false;
    bool bCaughtKxu = false;
    try {
        try {
            // Were the class derived from std::exception, the inner handler would take it first;
            // this is why the guards catch KxuException separately.
            throw KxuNotSupportedException();
        } catch (const std::exception&) {
            bCaughtStd = true;
        }
    } catch (const KxuException&) {
        bCaughtKxu = true;
    }
    EXPECT_FALSE(bCaughtStd);
    EXPECT_TRUE(bCaughtKxu);
}

TEST(KxuGuard, RethrowLeavesChainOfRecords)
{
    LogOn on;
    // Record 0 comes from the failed assertion, record 1 from KxuLogRethrow, record 2 from
    // KxuLogReturn; the bare throw keeps the same object, hence the equal ids.
    auto inner = [] { return KXU_GUARD("Inner", [&]() -> int { KXU_ASSERT(1 == 2); return 0; }); };
    int rc = KXU_GUARD_RC("Outer", 99, [&] { return inner(); });
    EXPECT_EQ(99, rc);
    ASSERT_EQ(3, Count());
    const ER_STACK& z = zbGetThreadContext()->zErStack;
    EXPECT_STREQ("KxuRuntimeError", z.aEntry[0].acName);
    EXPECT_EQ(0, std::string(z.aEntry[0].acComment).find("1 == 2,["));
    EXPECT_STREQ("Inner", z.aEntry[1].acName);
    EXPECT_STREQ("Outer", z.aEntry[2].acName);
    EXPECT_EQ(z.aEntry[0].iCode, z.aEntry[2].iCode);
}

TEST(KxuGuard, ForeignExceptionsBecomeRuntimeErrors)
{
    LogOn on;
    EXPECT_THROW(KXU_GUARD("G", [] { throw std::runtime_error("boom"); }), KxuRuntimeError);
    EXPECT_THROW(KXU_GUARD("G", [] { throw 5; }), KxuRuntimeError);
    // One record per guard: KxuLogRethrow turns a foreign exception into a new KxuRuntimeError
    // without pushing under "G".
    ASSERT_EQ(2, Count());
    EXPECT_EQ(0, std::string(zbGetThreadContext()->zErStack.aEntry[0].acComment).find("boom,["));
    EXPECT_EQ(0, std::string(zbGetThreadContext()->zErStack.aEntry[1].acComment).find("Unknown exception,["));
}
