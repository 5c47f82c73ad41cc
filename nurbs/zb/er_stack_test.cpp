/*
 * Exercises the error stack through its public functions: capacity, text cuts, popping, print
 * layout, file selection and thread separation. The fixture saves the thread's context, resets it
 * to defaults and restores the settings afterwards, so tests can change file names and callbacks
 * freely. Printed text is checked either through a callback that collects lines or by reading back
 * a temporary file. The recovery test at the end takes a mark with erGetNum and clears back to it.
 */
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Lines {
    std::vector<std::string> v;
    // pUser must point to a Lines that outlives the printing. The text is copied because the
    // printing code formats its lines in a local buffer.
    static void Collect(void* pUser, const char* acLine) { static_cast<Lines*>(pUser)->v.emplace_back(acLine); }
};

class ErStack : public ::testing::Test {
protected:
    // Each test starts from the defaults; the settings the thread had
    // before (tolerances and all) are given back after it.
    void SetUp() override
    {
        // Both variables would change where and how the tests write, so values inherited from the
        // shell must go first.
        unsetenv("ER_OUTFILE");
        unsetenv("QRV_ER_STAT_ADD_MODE");
        m_pzSaved = zbAllocThreadPrivate(zbGetThreadContext());
        ASSERT_NE(nullptr, m_pzSaved);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    void TearDown() override
    {
        zbSetDefaultThreadContext(zbGetThreadContext());
        // TearDown also runs after a failed ASSERT in SetUp, when there may be no saved context to
        // give back.
        if (m_pzSaved != nullptr) {
            zbCopyThreadPrivateSettings(m_pzSaved, zbGetThreadContext());
            zbFreeThreadPrivate(&m_pzSaved);
        }
        unsetenv("ER_OUTFILE");
        unsetenv("QRV_ER_STAT_ADD_MODE");
    }
    ZB_THREAD_CONTEXT* m_pzSaved = nullptr;
    static int32_t Count()
    {
        // Starts at -1, which is no possible count, so a call that wrote nothing would show up.
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        return n;
    }
    static std::string TempName(const char* acTag)
    {
        // The process id keeps test programs running side by side apart, and the tag keeps the
        // tests within one program apart.
        return std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp") + "/erstack_" +
               std::to_string(getpid()) + "_" + acTag;
    }
    // A file that cannot be opened yields an empty string, so a missing file fails the caller's
    // comparison.
    static std::string Slurp(const std::string& str)
    {
        std::ifstream is(str);
        std::stringstream ss;
        ss << is.rdbuf();
        return ss.str();
    }
};

} // namespace

TEST_F(ErStack, CapacityAndCuts)
{
    // One push more than fits: the 51st is dropped and the count stays at 50.
    for (int i = 0; i < 51; ++i)
        erPush("f", static_cast<uint32_t>(i), "c");
    EXPECT_EQ(50, Count());
    erClear();

    // Lengths on both sides of each limit: 34 and 299 characters fit beside the terminator, while
    // 35 and 300 lose their last character.
    const std::string str34(34, 'n');
    const std::string str35(35, 'n');
    const std::string str299(299, 'c');
    const std::string str300(300, 'c');
    erPush(str34.c_str(), 1, str299.c_str());
    erPush(str35.c_str(), 2, str300.c_str());
    const ER_STACK& z = zbGetThreadContext()->zErStack;
    EXPECT_EQ(str34, z.aEntry[0].acName);
    EXPECT_EQ(str299, z.aEntry[0].acComment);
    EXPECT_EQ(str34, z.aEntry[1].acName);
    EXPECT_EQ(str299, z.aEntry[1].acComment);
}

TEST_F(ErStack, PopHandsOutNewestAndEmptyGivesNull)
{
    erPush("a", 1, "x");
    erPush("b", 2, "y");
    ER_STACK_ENTRY* pz = nullptr;
    int32_t iCode = 0;
    char* ac = nullptr;
    erPop(&pz, &iCode, &ac);
    ASSERT_NE(nullptr, pz);
    // pz points into the stack's array; its contents are still those of "b" because nothing has
    // been pushed since.
    EXPECT_STREQ("b", pz->acName);
    EXPECT_EQ(2, iCode);
    EXPECT_STREQ("y", ac);
    // All outputs are optional. This call removes "a", so the next pop meets an empty stack and
    // must overwrite the values left from "b".
    erPop(nullptr, nullptr, nullptr);
    erPop(&pz, &iCode, &ac);
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(0, iCode);
    EXPECT_EQ(nullptr, ac);
    EXPECT_EQ(0, Count());
}

TEST_F(ErStack, PrintFormatsEntriesOldestFirst)
{
    Lines lines;
    erSetCallback(&lines, &Lines::Collect);
    erPush("Func", 3, "illegal inputs");
    // A negative code passes through uint32_t and must come back as -5 when printed.
    erPush("Other", static_cast<uint32_t>(-5), "err in Func()");
    erPrint(); // empty file name: only the callback sees the lines
    // Title, time stamp, column header and two entries make five lines.
    ASSERT_EQ(5u, lines.v.size());
    EXPECT_EQ("erPrint : ", lines.v[0]);
    // Only the end of the stamp is compared since the time varies; 000 is the OpenMP thread number
    // outside a parallel region.
    EXPECT_NE(std::string::npos, lines.v[1].find(" printed in thread 000"));
    EXPECT_EQ("Index RC     FunctionName                        Comment", lines.v[2]);
    EXPECT_EQ(" 0th       3  Func                                illegal inputs", lines.v[3]);
    EXPECT_EQ(" 1th      -5  Other                               err in Func()", lines.v[4]);
}

// Comments with conversions in them (the polynomial builders push
// "err in nwXcnfPl() = %d") are text, never a format.
TEST_F(ErStack, CommentsWithConversionsPrintAsTheyStand)
{
    Lines lines;
    erSetCallback(&lines, &Lines::Collect);
    // Used as a format, this text would make printf read arguments that were never passed, and %n
    // would write through one.
    erPush("nwStPlcv", 3, "err in nwXcnfPl() = %d %s %n");
    erPrint();
    ASSERT_EQ(4u, lines.v.size());
    EXPECT_EQ(" 0th       3  nwStPlcv                            err in nwXcnfPl() = %d %s %n", lines.v[3]);
}

TEST_F(ErStack, EmptyPrintWritesHeaderAlone)
{
    Lines lines;
    erSetCallback(&lines, &Lines::Collect);
    erPrint();
    ASSERT_EQ(3u, lines.v.size());
    EXPECT_EQ("Index RC     FunctionName                        Comment", lines.v[2]);
}

TEST_F(ErStack, FileNameLimits)
{
    EXPECT_EQ(1, erSetFileName(nullptr));
    EXPECT_EQ(0, erSetFileName(std::string(255, 'a').c_str()));
    EXPECT_EQ(2, erSetFileName(std::string(256, 'b').c_str()));
    // erGetFileName copies the full 256-byte field, so a smaller buffer would be overrun.
    char ac[256];
    EXPECT_EQ(0, erGetFileName(ac));
    // The refused name of 256 characters has left the earlier one of 255 in place.
    EXPECT_EQ(std::string(255, 'a'), ac);
    EXPECT_EQ(1, erGetFileName(nullptr));
    EXPECT_EQ(1, erGetNum(nullptr));
}

TEST_F(ErStack, PrintAppendsToTheErrorFile)
{
    const std::string strFile = TempName("print");
    // A file left by an earlier run would add its own titles to the count below, as printing
    // appends.
    std::remove(strFile.c_str());
    erSetFileName(strFile.c_str());
    erPush("f", 1, "one");
    erPrint();
    erPrint();
    const std::string str = Slurp(strFile);
    std::remove(strFile.c_str());
    size_t n = 0;
    // Each print writes its title once, so two occurrences show that the second print kept the
    // first.
    for (size_t i = str.find("erPrint : "); i != std::string::npos; i = str.find("erPrint : ", i + 1))
        ++n;
    EXPECT_EQ(2u, n);
    EXPECT_NE(std::string::npos, str.find(" 0th       1  f"));
}

TEST_F(ErStack, OutFileIsNeverEmptied)
{
    const std::string strFile = TempName("outfile");
    {
        // The inner block closes the stream, so "kept" is on disk before the stack code opens the
        // same file.
        std::ofstream os(strFile);
        os << "kept\n";
    }
    setenv("ER_OUTFILE", strFile.c_str(), 1);
    erSetFileName("ignored-name");
    // The switch 1 asks for a new file, yet with ER_OUTFILE set the text must be appended and the
    // thread's own file name passed over.
    erPrintString("next", 1);
    const std::string str = Slurp(strFile);
    std::remove(strFile.c_str());
    std::remove("ignored-name");
    EXPECT_EQ("kept\nnext\n", str);
}

TEST_F(ErStack, NewFileSwitchEmptiesOwnFileUnlessAppendForced)
{
    const std::string strFile = TempName("newfile");
    struct Case {
        const char* acAddMode;
        const char* acExpected;
    };
    // Without forced appending the second call empties the file and only "b" remains. "0" is not
    // positive and "abc" is no number, so they act like an unset variable; "2" keeps both lines.
    const Case aCase[] = {{nullptr, "b\n"}, {"0", "b\n"}, {"abc", "b\n"}, {"2", "a\nb\n"}};
    for (const Case& c : aCase) {
        if (c.acAddMode != nullptr)
            setenv("QRV_ER_STAT_ADD_MODE", c.acAddMode, 1);
        else
            unsetenv("QRV_ER_STAT_ADD_MODE");
        erSetFileName(strFile.c_str());
        erPrintString("a", 1);
        erPrintString("b", 1);
        EXPECT_EQ(c.acExpected, Slurp(strFile)) << (c.acAddMode ? c.acAddMode : "(unset)");
        // The next round must start without a file, or the appending case would pick up older
        // text.
        std::remove(strFile.c_str());
    }
}

TEST_F(ErStack, StacksArePerThread)
{
    erPush("main", 1, "x");
    int32_t nOther = -1;
    std::thread t([&] {
        erPush("t", 1, "y");
        erPush("t", 2, "z");
        erGetNum(&nOther);
    });
    // Joining first makes the other thread's write to nOther visible before it is read.
    t.join();
    // With a shared stack this would be 3, and the count of the main thread below would be 3 as
    // well.
    EXPECT_EQ(2, nOther);
    EXPECT_EQ(1, Count());
}

namespace {

// A caller that recovers from a callee's failure keeps the entries of its own
// callers: only what the callee pushed goes.
class ErStackRecovery : public ErStack {};

TEST_F(ErStackRecovery, ClearToKeepsTheCallersEntries)
{
    erPush("outer", 1, "caller's failure");
    int32_t nKeep = 0;
    // The mark is the count before the callee runs, here 1, so clearing back to it removes just
    // the two entries pushed afterwards.
    erGetNum(&nKeep);
    erPush("callee", 2, "recovered");
    erPush("callee2", 3, "recovered too");
    EXPECT_EQ(0, erClearTo(nKeep));
    int32_t n = 0;
    erGetNum(&n);
    EXPECT_EQ(1, n);
    ER_STACK_ENTRY* pz = nullptr;
    int32_t iCode = 0;
    // The count alone would not show which entry survived; popping proves that it is the caller's,
    // and leaves the stack empty.
    erPop(&pz, &iCode, nullptr);
    ASSERT_NE(nullptr, pz);
    EXPECT_STREQ("outer", pz->acName);
    EXPECT_EQ(1, iCode);
    // A mark above the count and a negative mark are harmless.
    erPush("a", 1, "x");
    EXPECT_EQ(0, erClearTo(5));
    erGetNum(&n);
    EXPECT_EQ(1, n);
    // A negative mark counts as 0 and empties the stack.
    EXPECT_EQ(0, erClearTo(-3));
    erGetNum(&n);
    EXPECT_EQ(0, n);
}

} // namespace
