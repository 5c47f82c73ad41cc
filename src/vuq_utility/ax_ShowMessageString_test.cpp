/*
 * Checks how messages travel from the show calls to the host's callbacks and to the status file,
 * by comparing recorded calls and the bytes of the file with expected values. The layer's settings
 * are process-wide, so one fixture clears the environment and the recorders before a test and puts
 * the settings back after it. The recorder callbacks append to two static vectors that the tests
 * then read. Order matters: the debug level and the environment variables are set before
 * ax_OpenStatusFile, which picks the destination from them, and a file is read back only after
 * ax_CloseStatusFile, when nothing is left in a stream buffer.
 */
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One call of the message callback. The text is copied, so the tests may compare it after the
// shown string is gone.
struct Received {
    int iKind;
    int iLevel;
    std::string strText;
};
std::vector<Received> s_azReceived;

// Stores the call in arrival order. A null text becomes "(null)", because building a std::string
// from a null pointer is undefined.
int Record(int iKind, int iLevel, const char* acText)
{
    s_azReceived.push_back({iKind, iLevel, acText != nullptr ? acText : "(null)"});
    return 1;
}

// Takes one message, then steps aside.
int RecordOnce(int iKind, int iLevel, const char* acText)
{
    // The callback is removed while the layer is still inside the call to it; Record is then
    // called directly, so the message is still counted.
    ax_SetMessageCallback(nullptr);
    return Record(iKind, iLevel, acText);
}

// One call of the by-id callback, with the argument texts copied out of the caller's array.
struct ReceivedById {
    int iKind, iLevel, iNumber, nArgument;
    std::vector<std::string> astrArgument;
};
std::vector<ReceivedById> s_azReceivedById;

// Reads exactly nArgument texts, so a null array is fine as long as the count is 0.
void RecordById(int iKind, int iLevel, int iNumber, int nArgument, const char* const* aacArgument)
{
    ReceivedById z{iKind, iLevel, iNumber, nArgument, {}};
    for (int i = 0; i < nArgument; ++i)
        z.astrArgument.push_back(aacArgument[i]);
    s_azReceivedById.push_back(z);
}

// Variables that steer the layer: the status file's name, the directory that switches on numbered
// files, and a level that overrides the one passed in. SetUp and TearDown both clear them, so
// neither the shell nor an earlier test decides where output goes.
const char* const ENV_NAMES[] = {"AXSTATUS", "QRV_ALWAYS_DEBUG_STAT_DIR", "QRV_ALWAYS_DEBUG_LEVEL"};

// Every process-wide setting of the message layer back as it was.
class StatusFileTest : public ::testing::Test {
protected:
    // The variables are cleared and a leftover status file is closed before the current settings
    // are saved for TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        for (const char* ac : ENV_NAMES)
            unsetenv(ac);
        ax_CloseStatusFile();
        m_eMode = KxuString::GetCurrentCharSetMode();
        m_iLevel = ax_GetDebugLevel();
        m_bLogging = KxuErrorLog::IsLogging();
        s_azReceived.clear();
        s_azReceivedById.clear();
    }
    // Closes the file first, while the settings it was opened under still hold.
    void TearDown() override
    {
        ax_CloseStatusFile();
        // Must come before the level is restored, because QRV_ALWAYS_DEBUG_LEVEL would win over
        // the saved value.
        for (const char* ac : ENV_NAMES)
            unsetenv(ac);
        ax_SetMessageCallback(nullptr);
        ax_SetMessageByIdCallback(nullptr);
        ax_SetAlwaysToStatusFile(0);
        ax_SetStatusFileName(nullptr);
        ax_SetDebugLevelOnly(m_iLevel);
        // Follows the level on purpose: setting the level also switches error logging, so
        // restoring the flag earlier would be undone.
        KxuErrorLog::SetLoggingFlag(m_bLogging);
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        erClear();
    }

    // Opens dir/strName as the status file at debug level iLevel.
    std::string Open(const std::string& strName, int iLevel)
    {
        const std::string strPath = m_zDir.File(strName);
        setenv("AXSTATUS", strPath.c_str(), 1);
        // The level has to be set before opening, since at level 0 the layer uses standard output
        // and creates no file.
        ax_SetDebugLevelOnly(iLevel);
        ax_OpenStatusFile();
        return strPath;
    }

    // A member is destroyed after TearDown has run, so the status file is already closed when the
    // directory object goes.
    QrvTestDir m_zDir;

private:
    // Initial values count only when SetUp stops at its first assertion: gtest still runs
    // TearDown, which then applies these.
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    int m_iLevel = 0;
    bool m_bLogging = false;
};

// With the level at 2, messages of level 0, 1 and 2 are written and the one of level 3 is dropped,
// although it is an error: the level decides, not the kind. Kind words are padded to seven
// characters, and the line feed is added even to a text that already ends in one, which gives the
// empty line in the expected bytes.
TEST_F(StatusFileTest, LinesAreWrittenByteForByteUpToTheDebugLevel)
{
    const std::string strPath = Open("run.stat", 2);
    EXPECT_EQ(std::string(ax_GetStatusFileName()), strPath);
    EXPECT_NE(ts_GetStatusFile(), stdout);

    EXPECT_EQ(ax_ShowMessageString(AX_MESSAGE_STATUS, 0, "zero"), 0);
    EXPECT_EQ(ax_ShowMessageString(AX_MESSAGE_INFO, 1, "one"), 0);
    EXPECT_EQ(ax_ShowMessageString(AX_MESSAGE_WARNING, 2, "two"), 0);
    EXPECT_EQ(ax_ShowMessageString(AX_MESSAGE_ERROR, 3, "above the level"), 0);
    EXPECT_EQ(ax_ShowMessageString(AX_MESSAGE_ERROR, 0, "ends in a line feed\n"), 0);
    EXPECT_EQ(ax_ShowMessageString(7, 1, "odd kind"), 0);
    ax_CloseStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr);

    EXPECT_EQ(QrvTestDir::Read(strPath), "STATUS : zero\n"
                                         "INFO   : one\n"
                                         "WARNING: two\n"
                                         "ERROR  : ends in a line feed\n\n"
                                         "UNKNOWN: odd kind\n");
}

// The two UTF-8 bytes C3 A9 must arrive in the file as the single byte E9, so the expectation
// relies on an ANSI code page that has the letter at that place.
TEST_F(StatusFileTest, TextReachesTheFileInTheAnsiCodePage)
{
    const std::string strPath = Open("acp.stat", 1);
    ASSERT_TRUE(ax_SetMessageCallback(&Record) == nullptr);
    // Without this flag Record would take the message and the file would stay empty.
    ax_SetAlwaysToStatusFile(1);
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "caf\xC3\xA9");
    ax_CloseStatusFile();
    EXPECT_EQ(QrvTestDir::Read(strPath), "INFO   : caf\xE9\n");
    // The host gets the text as given.
    ASSERT_EQ(s_azReceived.size(), 1u);
    EXPECT_EQ(s_azReceived[0].strText, "caf\xC3\xA9");
}

// The callback sees four messages and the file three lines. "deep trace" has level 5 against a
// debug level of 1, so the level limits the file but not the callback. "callback left" appears on
// both sides: whether a callback took the message is judged after the call, when RecordOnce has
// already removed itself.
TEST_F(StatusFileTest, CallbackTakesEveryMessageUnlessTheFileAlwaysGetsThem)
{
    const std::string strPath = Open("callback.stat", 1);
    ax_SetMessageCallback(&Record);
    ax_ShowMessageString(AX_MESSAGE_WARNING, 5, "deep trace");   // above the level: still the callback's
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "taken");
    ax_SetAlwaysToStatusFile(1);
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "both");
    ax_SetAlwaysToStatusFile(0);
    EXPECT_EQ(ax_SetMessageCallback(&RecordOnce), &Record);
    ax_ShowMessageString(AX_MESSAGE_ERROR, 1, "callback left");   // it removed itself: the file gets it
    ax_ShowMessageString(AX_MESSAGE_ERROR, 1, "no callback");
    ax_CloseStatusFile();

    ASSERT_EQ(s_azReceived.size(), 4u);
    EXPECT_EQ(s_azReceived[0].iKind, AX_MESSAGE_WARNING);
    EXPECT_EQ(s_azReceived[0].iLevel, 5);
    EXPECT_EQ(s_azReceived[0].strText, "deep trace");
    EXPECT_EQ(s_azReceived[2].strText, "both");
    EXPECT_EQ(s_azReceived[3].strText, "callback left");
    EXPECT_EQ(QrvTestDir::Read(strPath), "INFO   : both\nERROR  : callback left\nERROR  : no callback\n");
}

// Both ways to standard output: level 0 beats the name in AXSTATUS, and the name WINDOW selects it
// at a level that would otherwise open a file. Closing sets the status file to null in this case
// too.
TEST_F(StatusFileTest, LevelZeroAndWindowUseStandardOutput)
{
    ax_SetMessageCallback(&Record);
    const std::string strPath = Open("never.stat", 0);
    EXPECT_EQ(ts_GetStatusFile(), stdout);
    EXPECT_FALSE(std::filesystem::exists(strPath));
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "seen by the host");
    ASSERT_EQ(s_azReceived.size(), 1u);
    ax_CloseStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr);

    setenv("AXSTATUS", "WINDOW", 1);
    ax_SetDebugLevelOnly(3);
    ax_OpenStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), stdout);
    EXPECT_STREQ(ax_GetStatusFileName(), "WINDOW");
    // WINDOW would be a relative path, so a file made by mistake would turn up in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists("WINDOW"));
}

// The directories in the name do not exist, so opening fails. The failure reaches the host once,
// as an error of level 1.
TEST_F(StatusFileTest, FailedOpeningIsShownAndFallsBackToStandardOutput)
{
    ax_SetMessageCallback(&Record);
    Open("no/such/dir/x.stat", 1);
    EXPECT_EQ(ts_GetStatusFile(), stdout);
    ASSERT_EQ(s_azReceived.size(), 1u);
    EXPECT_EQ(s_azReceived[0].iKind, AX_MESSAGE_ERROR);
    EXPECT_EQ(s_azReceived[0].iLevel, 1);
    EXPECT_EQ(s_azReceived[0].strText, "Fail to open status file\n");
}

TEST_F(StatusFileTest, PresetNameIsBoundedAndUsedWithoutAxstatus)
{
    QrvErrorLogScope zLog;
    const std::string strDir = m_zDir.Path().string() + "/";
    // Fills the path up to 259 bytes, which with the NUL is exactly AX_STATUS_PATH_SIZE; one more
    // letter is the shortest name to be refused.
    std::string strName = strDir + std::string(259 - strDir.size(), 'p');
    ASSERT_EQ(strName.size(), 259u);
    EXPECT_EQ(ax_SetStatusFileName(strName.c_str()), 0);
    EXPECT_EQ(ax_SetStatusFileName((strName + "q").c_str()), 1);
    EXPECT_TRUE(zLog.HasExact("ax_SetStatusFileName", "too long file name"));

    // The refused name left the accepted one in place.
    ax_SetDebugLevelOnly(1);
    ax_OpenStatusFile();
    EXPECT_EQ(std::string(ax_GetStatusFileName()), strName);
    ax_ShowMessageString(AX_MESSAGE_STATUS, 1, "preset");
    ax_CloseStatusFile();
    EXPECT_EQ(QrvTestDir::Read(strName), "STATUS : preset\n");

    // Cleared: the default name (not opened at level 0).
    EXPECT_EQ(ax_SetStatusFileName(""), 0);
    ax_SetDebugLevelOnly(0);
    ax_OpenStatusFile();
    EXPECT_STREQ(ax_GetStatusFileName(), "./axnut.stat");
}

// A numbered name is the directory, "/axnut_", at least four digits and ".stat". The test reads
// the first number instead of assuming one, because earlier openings in the same process may have
// moved the counter.
TEST_F(StatusFileTest, NumberedFilesCountUpAndEmptyOnesAreRemoved)
{
    setenv("QRV_ALWAYS_DEBUG_STAT_DIR", m_zDir.Path().c_str(), 1);
    ax_SetDebugLevelOnly(1);
    ax_OpenStatusFile();
    const std::string strFirst = ax_GetStatusFileName();
    const std::string strPrefix = m_zDir.Path().string() + "/axnut_";
    ASSERT_EQ(strFirst.compare(0, strPrefix.size(), strPrefix), 0) << strFirst;
    // 4 digits plus the 5 characters of ".stat".
    ASSERT_EQ(strFirst.size(), strPrefix.size() + 4 + 5) << strFirst; // four digits while the counter is small
    const int iFirst = std::atoi(strFirst.c_str() + strPrefix.size());
    EXPECT_TRUE(std::filesystem::exists(strFirst));

    // Reopening: the first one had no line and goes.
    ax_CloseStatusFile();
    ax_OpenStatusFile();
    const std::string strSecond = ax_GetStatusFileName();
    char acExpected[32];
    std::snprintf(acExpected, sizeof(acExpected), "axnut_%04d.stat", iFirst + 1);
    // Cutting the 6 characters of "axnut_" leaves the directory with its slash, to which the
    // expected file name is added.
    EXPECT_EQ(strSecond, strPrefix.substr(0, strPrefix.size() - 6) + acExpected);
    EXPECT_FALSE(std::filesystem::exists(strFirst));

    // The numbered mode also sends the host's messages to the file.
    ax_SetMessageCallback(&Record);
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "kept");
    ax_CloseStatusFile();
    EXPECT_EQ(QrvTestDir::Read(strSecond), "INFO   : kept\n");
    EXPECT_EQ(s_azReceived.size(), 1u);

    // A directory that is not there: no status file at all.
    setenv("QRV_ALWAYS_DEBUG_STAT_DIR", (m_zDir.Path() / "missing").c_str(), 1);
    // Unlike a bad AXSTATUS name, which falls back to standard output, a failure in the numbered
    // mode leaves the status file null.
    ax_OpenStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr);
    EXPECT_EQ(s_azReceived.back().strText, "Fail to open status file\n");
}

// Opening must fail when the name is already a symbolic link, in both naming modes, and the link's
// target must keep its contents.
TEST_F(StatusFileTest, APlantedLinkIsNeverWrittenThrough)
{
    const std::string strTarget = m_zDir.Write("victim.txt", "keep\n");
    ax_SetMessageCallback(&Record);

    // The name from AXSTATUS.
    const std::string strLink = m_zDir.File("status_link.stat");
    ASSERT_EQ(::symlink(strTarget.c_str(), strLink.c_str()), 0);
    Open("status_link.stat", 1);
    EXPECT_EQ(ts_GetStatusFile(), stdout);
    ASSERT_EQ(s_azReceived.size(), 1u);
    EXPECT_EQ(s_azReceived[0].strText, "Fail to open status file\n");
    ax_CloseStatusFile();

    // The next numbered file of the directory.
    setenv("QRV_ALWAYS_DEBUG_STAT_DIR", m_zDir.Path().c_str(), 1);
    // This opening only serves to learn the counter: the file it makes is empty and goes at
    // closing, and the next name is the same with the number plus one. AXSTATUS is still set here,
    // so the prefix check also shows that the numbered mode comes first.
    ax_OpenStatusFile();
    const std::string strFirst = ax_GetStatusFileName();
    ax_CloseStatusFile();
    const std::string strPrefix = m_zDir.Path().string() + "/axnut_";
    ASSERT_EQ(strFirst.compare(0, strPrefix.size(), strPrefix), 0) << strFirst;
    char acNext[32];
    std::snprintf(acNext, sizeof(acNext), "axnut_%04d.stat", std::atoi(strFirst.c_str() + strPrefix.size()) + 1);
    const std::string strNumberedLink = m_zDir.File(acNext);
    ASSERT_EQ(::symlink(strTarget.c_str(), strNumberedLink.c_str()), 0);
    // Drops earlier records, so the single entry checked below belongs to the opening that
    // follows.
    s_azReceived.clear();
    ax_OpenStatusFile();
    EXPECT_EQ(ts_GetStatusFile(), nullptr);
    ASSERT_EQ(s_azReceived.size(), 1u);
    EXPECT_EQ(s_azReceived[0].strText, "Fail to open status file\n");
    // Shown while there is no status file, in a mode that also writes what a callback took, so the
    // layer has to cope with a null stream.
    ax_ShowMessageString(AX_MESSAGE_ERROR, 0, "nowhere");
    ax_CloseStatusFile();
    EXPECT_TRUE(std::filesystem::is_symlink(strNumberedLink)) << "the link is left alone";

    EXPECT_EQ(QrvTestDir::Read(strTarget), "keep\n");
}

// Opening twice without a close in between must not leak the first stream.
TEST_F(StatusFileTest, OpeningAgainClosesTheFileOpenBefore)
{
    Open("first.stat", 1);
    FILE* pFirst = ts_GetStatusFile();
    ASSERT_NE(pFirst, stdout);
    // The descriptor is taken while the stream is open, because pFirst must not be dereferenced
    // once the layer has closed it; afterwards only the pointer is compared.
    const int fdFirst = ::fileno(pFirst);
    Open("second.stat", 1);
    ASSERT_NE(ts_GetStatusFile(), pFirst);
    // F_GETFD fails only if no open file holds this number. The check therefore also needs the
    // second file to have another number, which a first file closed before the second was opened
    // could have passed on to it.
    EXPECT_EQ(::fcntl(fdFirst, F_GETFD), -1) << "the first status file is still open";
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "second");
    ax_CloseStatusFile();
    EXPECT_EQ(QrvTestDir::Read(m_zDir.File("second.stat")), "INFO   : second\n");
}

// Without a by-id callback a numbered message is formatted and takes the way of any other message;
// with one, the number and the raw argument texts are handed over and message 148 leaves no line
// in the file.
TEST_F(StatusFileTest, NumberedMessagesAreFormattedOrHandedOver)
{
    const std::string strPath = Open("numbered.stat", 1);
    const char* aacRename[] = {"old", "new"};
    ax_ShowMessageById(AX_MESSAGE_INFO, 1, 147, 2, aacRename);
    ax_ShowIdMessage(AX_MESSAGE_STATUS, 1, -42);
    ax_ShowMessageById(AX_MESSAGE_INFO, 2, 1, 0, nullptr); // above the level
    {
        QrvErrorLogScope zLog;
        // Leaves an entry pending, so that a count of 0 proves the stack was emptied and not
        // merely left without a new entry.
        erPush("caller", 5, "pending");
        ax_ShowMessageById(AX_MESSAGE_INFO, 1, 147, 1, aacRename); // wrong count: nothing, stack emptied
        EXPECT_EQ(zLog.Count(), 0);
    }
    EXPECT_EQ(ax_SetMessageByIdCallback(&RecordById), nullptr);
    // Level 9 is far above the debug level of 1, yet the by-id callback still receives the
    // message.
    ax_ShowMessageById(AX_MESSAGE_WARNING, 9, 148, 2, aacRename);
    ax_CloseStatusFile();

    EXPECT_EQ(QrvTestDir::Read(strPath), "INFO   :    Renamed a body.      (old) -> (new)\n"
                                         "STATUS :        ID=(-42)\n");
    ASSERT_EQ(s_azReceivedById.size(), 1u);
    const ReceivedById& z = s_azReceivedById[0];
    EXPECT_EQ(z.iKind, AX_MESSAGE_WARNING);
    EXPECT_EQ(z.iLevel, 9);
    EXPECT_EQ(z.iNumber, 148);
    EXPECT_EQ(z.astrArgument, (std::vector<std::string>{"old", "new"}));
}

// The variable's 3 replaces the argument 1. A level above 0 turns on the logging flag and the push
// switch; level 0 turns both off again.
TEST_F(StatusFileTest, DebugLevelDrivesBothErrorSwitches)
{
    setenv("QRV_ALWAYS_DEBUG_LEVEL", "3", 1);
    char acOld[512] = {};
    // The error file's name is not among the settings TearDown restores, so this test saves it
    // here and puts it back at its end.
    erGetFileName(acOld);
    EXPECT_EQ(ax_SetDebugLevel(1), 0);
    EXPECT_EQ(ax_GetDebugLevel(), 3);
    EXPECT_TRUE(KxuErrorLog::IsLogging());
    EXPECT_EQ(ts_GetErrorPushSwitch(), 1);
    char acName[512] = {};
    erGetFileName(acName);
    EXPECT_STREQ(acName, "./erutil.stat");

    unsetenv("QRV_ALWAYS_DEBUG_LEVEL");
    EXPECT_EQ(ax_SetDebugLevelOnly(0), 0);
    EXPECT_EQ(ax_GetDebugLevel(), 0);
    EXPECT_FALSE(KxuErrorLog::IsLogging());
    EXPECT_EQ(ts_GetErrorPushSwitch(), 0);
    erGetFileName(acName);
    EXPECT_STREQ(acName, "./erutil.stat"); // the file name stays without the error-file switch
    erSetFileName(acOld);
}

} // namespace
