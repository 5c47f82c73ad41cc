/*
 * Checks the process-wide runtime services: allocation codes, the status file, the error records
 * and the interrupt callback. The fixture saves the shared state and starts each test with no
 * status file and no callback. Effects are observed from outside, by reading the file back,
 * popping or counting records on the error stack, and asking the system about descriptors. The
 * last test runs four threads against the callback and message locks together.
 */
#include "ts_utility/ts_runtime.h"

#include "mox_utility/misc/misc_test_tempdir.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gathers the lines printed from the error stack. Collect is static so that it fits a plain
// function pointer; the object comes back to it through pUser.
struct Lines {
    std::vector<std::string> v;
    static void Collect(void* pUser, const char* acLine) { static_cast<Lines*>(pUser)->v.emplace_back(acLine); }
};

// Process-wide state is saved and put back, so cases do not depend on order.
class TsRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_iLevel = ts_GetDebugLevel();
        m_pFile = ts_GetStatusFile();
        m_iSwitch = ts_GetErrorPushSwitch();
        m_iStatus = ts_GetInterruptStatus();
        m_pfCallback = ts_GetInterruptCallback();
        // This only detaches: a file that was set before the test stays open, so TearDown can put
        // it back.
        ts_SetStatusFile(nullptr);
        ts_SetInterruptCallback(nullptr);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    void TearDown() override
    {
        ts_SetDebugLevel(m_iLevel);
        // The setter does not close what it replaces, so a test that opens a status file has to
        // close it itself.
        ts_SetStatusFile(m_pFile);
        ts_SetErrorPushSwitch(m_iSwitch);
        ts_SetInterruptStatus(m_iStatus);
        ts_SetInterruptCallback(m_pfCallback);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    static int32_t StackSize()
    {
        // If erGetNum stored nothing, -1 would match none of the expected sizes.
        int32_t n = -1;
        erGetNum(&n);
        return n;
    }

    MiscTestTempDir m_zDir;

private:
    int32_t m_iLevel = 0;
    FILE* m_pFile = nullptr;
    int m_iSwitch = 0;
    int32_t m_iStatus = 0;
    TS_INTERRUPT_CALLBACK m_pfCallback = nullptr;
};

// s_iInside is the number of threads in the callback right now, s_iOverlap counts entries that
// found another thread there, and s_iCalls counts all entries.
std::atomic<int> s_iInside{0};
std::atomic<int> s_iOverlap{0};
std::atomic<int> s_iCalls{0};

int32_t CountingCallback()
{
    // fetch_add returns the value before the addition, so anything but 0 means another thread is
    // already inside.
    if (s_iInside.fetch_add(1) != 0)
        s_iOverlap.fetch_add(1);
    s_iCalls.fetch_add(1);
    // Giving up the processor here widens the window in which a second thread could enter, so a
    // missing lock is more likely to show.
    std::this_thread::yield();
    s_iInside.fetch_sub(1);
    return TS_INTERRUPT_ABORTED;
}

// Its answer 0 differs from CountingCallback's 2 and from the stored status 5, so the poll result
// tells which source was used.
int32_t ZeroCallback()
{
    return 0;
}

} // namespace

TEST_F(TsRuntime, AllocationCodes)
{
    void* p = reinterpret_cast<void*>(&m_zDir); // any non-null value
    EXPECT_EQ(ts_calloc(4, 8, nullptr), 1);
    // An empty request is a success that still writes null over the old value.
    EXPECT_EQ(ts_calloc(0, 8, &p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ts_calloc(3, 0, &p), 0);
    EXPECT_EQ(p, nullptr);
    ASSERT_EQ(ts_calloc(16, 4, &p), 0);
    ASSERT_NE(p, nullptr);
    // 16 elements of 4 bytes make the 64 bytes that must be zero.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(p)[i], 0);
    EXPECT_EQ(ts_free(&p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ts_free(&p), 0); // a variable holding null stays null
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ts_free(nullptr), 1);

    void** ppArray = nullptr;
    ASSERT_EQ(ts_calloc(3, sizeof(void*), reinterpret_cast<void**>(&ppArray)), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ts_calloc(1, 10, &ppArray[i]), 0);
    // The array is passed by value, so the caller's ppArray is not cleared and must not be used
    // after this call.
    EXPECT_EQ(ts_FreePointerArray(3, ppArray), 0); // the sanitizer build checks for leaks
    EXPECT_EQ(ts_FreePointerArray(3, nullptr), 0);
}

TEST_F(TsRuntime, MessagesFollowTheDebugLevel)
{
    ASSERT_TRUE(m_zDir.Ok());
    std::string strPath = m_zDir.File("status.txt");
    FILE* p = ts_OpenStatusFile(strPath.c_str(), "w");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ts_GetStatusFile(), p);

    // A message of level 1 needs a debug level of at least 1: it is dropped at 0 and written at 1,
    // where one of level 2 is still dropped.
    ts_SetDebugLevel(0);
    ts_ShowMessage(1, TS_MSG_WARNING, "hidden");
    ts_SetDebugLevel(1);
    EXPECT_EQ(ts_GetDebugLevel(), 1);
    ts_ShowMessage(1, TS_MSG_WARNING, "shown");
    ts_ShowMessage(2, TS_MSG_ERROR, "too deep");
    struct Label {
        int32_t iType;
        const char* ac;
    };
    // Types 7 and -1 take the default label. Labels are padded to seven characters, which keeps
    // the colons in one column.
    const Label azLabel[] = {{0, "STATUS "}, {1, "INFO   "}, {2, "WARNING"}, {3, "ERROR  "}, {7, "UNKNOWN"},
                             {-1, "UNKNOWN"}};
    std::string strExpected = "WARNING: shown\n";
    for (const Label& z : azLabel) {
        // ts_PrintMessage does not look at the debug level, so every type must reach the file.
        ts_PrintMessage(z.iType, "x");
        strExpected += std::string(z.ac) + ": x\n";
    }
    // Written lines are flushed at once.
    EXPECT_EQ(MiscTestTempDir::Read(strPath), strExpected);

    ts_CloseStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr);
    ts_CloseStatusFile(); // nothing to close
    ts_PrintMessage(0, "nowhere");
    EXPECT_EQ(MiscTestTempDir::Read(strPath), strExpected);
}

TEST_F(TsRuntime, StatusFileOpenFailureAndStandardStreams)
{
    ASSERT_TRUE(m_zDir.Ok());
    std::string strPath = m_zDir.File("kept.txt");
    FILE* p = ts_OpenStatusFile(strPath.c_str(), "w");
    ASSERT_NE(p, nullptr);
    // The open fails before the stored pointer is exchanged, which is why the first file is still
    // current below.
    EXPECT_EQ(ts_OpenStatusFile(m_zDir.File("no/such/dir").c_str(), "w"), nullptr);
    EXPECT_EQ(ts_OpenStatusFile(nullptr, "w"), nullptr);
    EXPECT_EQ(ts_GetStatusFile(), p);
    ts_CloseStatusFile();

    // The kernel points the status file at standard output; closing detaches it only.
    ts_SetStatusFile(stdout);
    ts_CloseStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr);
    // A successful flush shows that the stream itself is still open.
    EXPECT_NE(std::fflush(stdout), EOF);
}

TEST_F(TsRuntime, StatusFileIsNeverOpenedThroughALinkOrAsANonFile)
{
    ASSERT_TRUE(m_zDir.Ok());
    const std::string strTarget = m_zDir.Write("target.txt", "keep\n");
    const std::string strLink = m_zDir.File("link.txt");
    ASSERT_EQ(::symlink(strTarget.c_str(), strLink.c_str()), 0);
    const std::string strDangling = m_zDir.File("dangling.txt");
    const std::string strMissing = m_zDir.File("made_through_link.txt");
    // This link names a file that does not exist; an ordinary creating open would follow it and
    // make the file there.
    ASSERT_EQ(::symlink(strMissing.c_str(), strDangling.c_str()), 0);
    const std::string strDirectory = m_zDir.File("a_directory");
    ASSERT_EQ(::mkdir(strDirectory.c_str(), 0700), 0);
    struct Case {
        const char* acName;
        std::string strPath;
        const char* acMode;
    };
    // For the links and the directory the exclusive create finds the name taken, and the second
    // open then fails, on O_NOFOLLOW for a link and on write access for a directory. Mode "x" is
    // turned down before any open.
    const Case azCase[] = {
        {"link, replacing", strLink, "w"},       {"link, appending", strLink, "a"},
        {"dangling link", strDangling, "w"},     {"dangling link, appending", strDangling, "a"},
        {"directory", strDirectory, "w"},        {"directory, appending", strDirectory, "a"},
        {"unknown mode", m_zDir.File("x"), "x"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(ts_OpenStatusFile(c.strPath.c_str(), c.acMode), nullptr);
        EXPECT_EQ(ts_GetStatusFile(), nullptr);
    }
    // The "w" case must not have emptied the target: truncation comes only after the open and the
    // regular-file check have succeeded.
    EXPECT_EQ(MiscTestTempDir::Read(strTarget), "keep\n");
    struct stat zStat;
    EXPECT_NE(::lstat(strMissing.c_str(), &zStat), 0) << "nothing is created through a link";

    // A plain file: "a" appends, "w" starts it afresh.
    ts_SetDebugLevel(1);
    // The file exists, so the exclusive create gives way to a plain open, and O_APPEND puts the
    // new line after the old one.
    ASSERT_NE(ts_OpenStatusFile(strTarget.c_str(), "a"), nullptr);
    ts_PrintMessage(TS_MSG_INFO, "more");
    ts_CloseStatusFile();
    EXPECT_EQ(MiscTestTempDir::Read(strTarget), "keep\nINFO   : more\n");
    ASSERT_NE(ts_OpenStatusFile(strTarget.c_str(), "w"), nullptr);
    ts_PrintMessage(TS_MSG_INFO, "new");
    ts_CloseStatusFile();
    EXPECT_EQ(MiscTestTempDir::Read(strTarget), "INFO   : new\n");
}

TEST_F(TsRuntime, OpeningAnotherStatusFileClosesTheFirst)
{
    ASSERT_TRUE(m_zDir.Ok());
    FILE* pFirst = ts_OpenStatusFile(m_zDir.File("first.txt").c_str(), "w");
    ASSERT_NE(pFirst, nullptr);
    // The number is taken now because the next open closes pFirst, after which the stream may no
    // longer be used.
    const int fdFirst = ::fileno(pFirst);
    FILE* pSecond = ts_OpenStatusFile(m_zDir.File("second.txt").c_str(), "w");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(ts_GetStatusFile(), pSecond);
    // The second file is opened before the first is closed, so the numbers differ. Were the order
    // reversed, the number could be reused and the check below would find an open descriptor.
    EXPECT_NE(::fileno(pSecond), fdFirst);
    EXPECT_EQ(::fcntl(fdFirst, F_GETFD), -1) << "the first file's descriptor is still open";
    ts_CloseStatusFile();
    // Standard output is the process's, never closed.
    ts_SetStatusFile(stdout);
    // The stream being replaced is standard output, which IsStandardStream exempts from the
    // fclose.
    ASSERT_NE(ts_OpenStatusFile(m_zDir.File("third.txt").c_str(), "w"), nullptr);
    EXPECT_NE(::fcntl(::fileno(stdout), F_GETFD), -1);
    ts_CloseStatusFile();
}

TEST_F(TsRuntime, AFailedCloseForgetsTheStreamAndIsReported)
{
    // Writes to this Linux device fail as if the disk were full. It is opened directly because
    // ts_OpenStatusFile accepts regular files only.
    FILE* pFull = std::fopen("/dev/full", "w");
    if (pFull == nullptr)
        GTEST_SKIP() << "no /dev/full";
    ts_SetErrorPushSwitch(1);
    erClear();
    ts_SetStatusFile(pFull);
    // The short text stays in the stream's buffer, so fputs succeeds and the failure first appears
    // when fclose flushes.
    ASSERT_GT(std::fputs("buffered, never written", pFull), 0);
    ts_CloseStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr) << "a released stream is still the status file";
    EXPECT_EQ(StackSize(), 1);
    ts_PrintMessage(TS_MSG_ERROR, "goes nowhere");
    erClear();
}

TEST_F(TsRuntime, ErrorRecordsFollowTheSwitch)
{
    ts_SetErrorPushSwitch(0);
    ts_ErrorPush("f", 3, "comment", "file.cpp", 12);
    EXPECT_EQ(StackSize(), 0);
    // erPush is called directly, past the ts switch, so that ts_ErrorClear has something to empty
    // while the switch is off.
    erPush("g", 1, "already there");
    ts_ErrorClear("f", 3, "comment", "file.cpp", 12);
    EXPECT_EQ(StackSize(), 0); // emptied even with the switch off

    ts_SetErrorPushSwitch(1);
    ts_ErrorPush("ts_Func", 7, "bad input", "src/a.cpp", 42);
    ASSERT_EQ(StackSize(), 1);
    ER_STACK_ENTRY* pz = nullptr;
    int32_t iCode = 0;
    char* acComment = nullptr;
    erPop(&pz, &iCode, &acComment);
    ASSERT_NE(pz, nullptr);
    EXPECT_STREQ(pz->acName, "ts_Func");
    EXPECT_EQ(iCode, 7);
    EXPECT_STREQ(acComment, "bad input,[src/a.cpp],[42]");

    // The file name is cut to 255 bytes.
    std::string strLong(300, 'f');
    ts_ErrorPush("ts_Func", 1, "", strLong.c_str(), 5);
    erPop(&pz, &iCode, &acComment);
    // The empty comment leaves the text starting with the comma. The 256-byte buffer in PushRecord
    // keeps one byte for the terminator, so 45 of the 300 characters are dropped.
    EXPECT_EQ(std::string(acComment), ",[" + std::string(255, 'f') + "],[5]");
}

TEST_F(TsRuntime, ErrorClearPrintsThenEmpties)
{
    Lines zLines;
    erSetCallback(&zLines, &Lines::Collect);
    ts_SetErrorPushSwitch(1);
    ts_ErrorPush("first", 1, "a", "x.cpp", 1);
    ts_ErrorClear("second", 2, "b", "y.cpp", 2);
    EXPECT_EQ(StackSize(), 0);
    // The printout ends with the two records in the order they were pushed; what stands between
    // the heading and them is not checked.
    ASSERT_GE(zLines.v.size(), 4u);
    EXPECT_EQ(zLines.v[0], "erPrint : ");
    EXPECT_NE(zLines.v[zLines.v.size() - 2].find("first"), std::string::npos);
    EXPECT_NE(zLines.v.back().find("b,[y.cpp],[2]"), std::string::npos);
    // zLines is a local object, so the callback must be removed before it goes out of scope.
    erSetCallback(nullptr, nullptr);
}

TEST_F(TsRuntime, InterruptStatusAndCallback)
{
    ts_SetInterruptStatus(0);
    // Without a callback the poll falls back to the stored status, first 0 and then 5.
    EXPECT_EQ(ts_PollInterruptCallback(), 0);
    ts_SetInterruptStatus(5);
    EXPECT_EQ(ts_GetInterruptStatus(), 5);
    EXPECT_EQ(ts_PollInterruptCallback(), 5);

    // Callers remove the user's callback and put it back afterwards.
    ts_SetInterruptCallback(&ZeroCallback);
    TS_INTERRUPT_CALLBACK pfSaved = ts_GetInterruptCallback();
    ts_SetInterruptCallback(&CountingCallback);
    EXPECT_EQ(ts_PollInterruptCallback(), TS_INTERRUPT_ABORTED);
    EXPECT_EQ(ts_GetInterruptStatus(), 5); // polling does not store the answer
    ts_SetInterruptCallback(pfSaved);
    // The status is still 5, so a 0 can only come from the restored ZeroCallback.
    EXPECT_EQ(ts_PollInterruptCallback(), 0);
}

TEST_F(TsRuntime, CallbackIsNeverEnteredTwiceAtOnce)
{
    // The totals below are exact, so counts from earlier polls must not carry over.
    s_iInside = 0;
    s_iOverlap = 0;
    s_iCalls = 0;
    ts_SetInterruptCallback(&CountingCallback);
    ASSERT_TRUE(m_zDir.Ok());
    std::string strPath = m_zDir.File("parallel.txt");
    ASSERT_NE(ts_OpenStatusFile(strPath.c_str(), "w"), nullptr);
    std::vector<std::thread> az;
    // Four threads with 200 rounds each give the 800 calls and 800 lines expected below.
    for (int t = 0; t < 4; ++t) {
        az.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                ts_PollInterruptCallback();
                ts_PrintMessage(TS_MSG_INFO, "0123456789");
            }
        });
    }
    // All threads must have finished before the file is closed and the counters are read.
    for (std::thread& z : az)
        z.join();
    ts_CloseStatusFile();
    EXPECT_EQ(s_iCalls.load(), 800);
    EXPECT_EQ(s_iOverlap.load(), 0);
    // Concurrent messages arrive whole, line by line.
    std::string str = MiscTestTempDir::Read(strPath);
    std::string strLine = "INFO   : 0123456789\n";
    // Each line is 20 bytes, so the file must hold 16000. All lines are equal, so the order in
    // which the threads wrote does not matter, while a torn line would break the comparison.
    ASSERT_EQ(str.size(), strLine.size() * 800);
    for (size_t i = 0; i < 800; ++i)
        ASSERT_EQ(str.compare(i * strLine.size(), strLine.size(), strLine), 0);
}
