/*
 * Checks the log writer by producing real files in a scratch directory and comparing their bytes.
 * Most tests open a log, write, terminate and only then read, because a new log stands under its
 * own name only after ax_LogTerminate. The writer keeps one open log for the process, so every
 * test has to close what it opened, and return codes are checked together with the errors that
 * were reported. The tests go from tags and escaping through opening, continuing and failing files
 * to the encoding; the last ones cover the stream writers and models that refuse a log.
 */
#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_file/log/processing/ProcessLogTestSupport.h"
#include "vuq_file/log/processing/ax_LogProcessInfo.h"

#include "platform/disk_limit_test_support.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace {

using logtest::EnvScope;
using logtest::LogScope;

// Holds for UTF-8 logs only; a Shift_JIS log has another first line.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<KorvainLogList xmlns=\"http://www.quarvel.com/KorvainLog\" version=\"0.0\">\n";
// Closes the run and then the root. A continued log contains the root's closing tag once, after
// its last run.
const char* const kEnd = "</KorvainLog>\n</KorvainLogList>\n";

// Run and Body carry most of the tests: Run gives the whole finished file, Body only what the
// writes added to it. The fixture also unsets the encoding variable, so the environment of the
// caller cannot change the expected bytes.
class LogFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a directory.
    void SetUp() override { ASSERT_TRUE(m_zDir.Ok()); }
    std::string Path(const char* acName = "run.xml") const { return m_zDir.File(acName); }
    // The names in the directory of the log.
    std::vector<std::string> Entries() const
    {
        // The iteration order is unspecified, so the tests compare the list only when one name is
        // expected and otherwise just its size. A temporary file left behind shows up as an extra
        // name.
        std::vector<std::string> vec;
        for (const auto& zEntry : std::filesystem::directory_iterator(m_zDir.Path()))
            vec.push_back(zEntry.path().filename().string());
        return vec;
    }
    // Opens a new log, runs the writes, terminates and gives the file.
    std::string Run(const std::function<void()>& fnWrite, int iType = AX_LOG_CAD2QOX)
    {
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. The last two arguments make the run primary and force a new file.
        EXPECT_EQ(0, ax_LogInitialize(Path().c_str(), iType, 1, 1));
        fnWrite();
        EXPECT_EQ(0, ax_LogTerminate());
        return QrvTestDir::Read(Path());
    }
    // The bytes the writes put between the run's start tag and its end.
    std::string Body(const std::function<void()>& fnWrite)
    {
        const std::string strDoc = Run(fnWrite);
        // Matches the default type of Run only, which is why Body takes no type of its own.
        const std::string strStart = std::string(kHeader) + "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n";
        EXPECT_EQ(0u, strDoc.find(strStart)) << strDoc;
        EXPECT_GE(strDoc.size(), strStart.size() + std::strlen(kEnd));
        // The EXPECT above does not stop the function. Without this return, a file that is too
        // short would make the unsigned differences below wrap around and substr throw.
        if (strDoc.size() < strStart.size() + std::strlen(kEnd))
            return std::string();
        EXPECT_EQ(kEnd, strDoc.substr(strDoc.size() - std::strlen(kEnd)));
        return strDoc.substr(strStart.size(), strDoc.size() - strStart.size() - std::strlen(kEnd));
    }

    // Members are destroyed in reverse order, so the directory outlives the log scope and the
    // environment scope.
    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    LogScope m_zLog;
    EnvScope m_zSjis{"QRV_WRITE_SJIS_XML_LOG", nullptr};
};

TEST_F(LogFileTest, NewLogHasTheHeaderTheRootAndOneRun)
{
    const std::string strDoc = Run([] {}, AX_LOG_AUTOHEAL);
    EXPECT_EQ(std::string(kHeader) + "<KorvainLog type=\"AUTOHEAL\" isPrimary=\"yes\">\n" + kEnd, strDoc);
    EXPECT_EQ(0, ax_LogIsOpen());
    // -1 alone does not prove that no log is open: a log opened with type -1 reports the same
    // number.
    EXPECT_EQ(-1, ax_LogGetProcessType());
}

TEST_F(LogFileTest, TypeKeywordsAndTypeText)
{
    const struct {
        const char* acName;
        int iType;
        const char* acTypeText;
        int bPrimary;
        const char* acExpected;
    } azCase[] = {
        {"first keyword", 0, nullptr, 1, "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n"},
        {"last keyword", 15, nullptr, 0, "<KorvainLog type=\"DRAWDIFF\" isPrimary=\"no\">\n"},
        {"unknown type", 99, nullptr, 1, "<KorvainLog type=\"UNKNOWN\" isPrimary=\"yes\">\n"},
        {"negative type", -1, nullptr, 1, "<KorvainLog type=\"UNKNOWN\" isPrimary=\"yes\">\n"},
        {"type text", 3, "MyCheck", 1, "<KorvainLog type=\"MyCheck\" isPrimary=\"yes\">\n"},
        {"escaped type text", 3, "a<b", 0, "<KorvainLog type=\"a&lt;b\" isPrimary=\"no\">\n"},
    };
    // Unknown and negative types are accepted and written as "UNKNOWN"; a type text takes the
    // place of the keyword and is escaped like other values.
    for (const auto& zCase : azCase) {
        // ASSERT, because a log that stays open would make the next case fail with "Cannot
        // initialize twice".
        ASSERT_EQ(0, ax_LogInitialize2(Path().c_str(), zCase.iType, zCase.acTypeText, zCase.bPrimary, 1))
            << zCase.acName;
        // The number is kept even when a text replaces the keyword: type 3 with "MyCheck" still
        // reports 3.
        EXPECT_EQ(zCase.iType, ax_LogGetProcessType()) << zCase.acName;
        ASSERT_EQ(0, ax_LogTerminate()) << zCase.acName;
        EXPECT_EQ(std::string(kHeader) + zCase.acExpected + kEnd, QrvTestDir::Read(Path())) << zCase.acName;
    }
}

TEST_F(LogFileTest, PrimitivesWriteTheirExactBytes)
{
    // Each entry runs in a log of its own, so the expected text is all that the call wrote. Where
    // the two- and four-attribute forms get a null value, they leave that attribute out and keep
    // the rest; with no attribute left, the tag has no blank either.
    const struct {
        const char* acName;
        std::function<int()> fnWrite;
        const char* acExpected;
    } azCase[] = {
        {"open tag with attribute text", [] { return ax_LogOpenTag("A", "x=\"1\"", nullptr, 0); }, "<A x=\"1\">\n"},
        {"closed empty tag", [] { return ax_LogOpenTag("A", nullptr, nullptr, 1); }, "<A/>\n"},
        {"tag with text, closed", [] { return ax_LogOpenTag("A", nullptr, "t", 1); }, "<A>\nt\n</A>\n"},
        {"tag with text, left open", [] { return ax_LogOpenTag("A", "y=\"2\"", "t", 0); }, "<A y=\"2\">\nt\n"},
        {"closing tag", [] { return ax_LogCloseTag("A"); }, "</A>\n"},
        {"attributes end with a blank",
         [] {
             // ax_LogOpenTag2 puts a blank after the last attribute, whereas ax_LogOpenTag writes
             // its ready attribute text without one.
             const char* aacName[] = {"a", "b"};
             const char* aacValue[] = {"1", "2"};
             return ax_LogOpenTag2("T", 2, aacName, aacValue, nullptr, 1);
         },
         "<T a=\"1\" b=\"2\" />\n"},
        {"every special character escaped once",
         [] {
             const char* aacName[] = {"v"};
             // Text that already looks escaped is not recognised: the ampersand of "&amp;" is
             // escaped again and gives "&amp;amp;". Callers must pass raw text.
             const char* aacValue[] = {"&\"<>'&amp;"};
             return ax_LogOpenTag2("T", 1, aacName, aacValue, "x<y", 1);
         },
         "<T v=\"&amp;&quot;&lt;&gt;&apos;&amp;amp;\" >\nx&lt;y\n</T>\n"},
        {"special characters of names become underscores",
         [] {
             // Names cannot carry escapes, so each special character turns into one underscore:
             // the five between a and b give "a_____b", and "T<>" becomes "T__".
             const char* aacName[] = {"a&\"<>'b"};
             const char* aacValue[] = {"1"};
             return ax_LogOpenTag2("T<>", 1, aacName, aacValue, nullptr, 1);
         },
         "<T__ a_____b=\"1\" />\n"},
        {"empty text counts as absent",
         [] { return ax_LogOpenTag2("T", 0, nullptr, nullptr, "", 0); }, "<T>\n"},
        {"two attributes, second value null",
         [] { return ax_LogOpenTagTwoAttr("T", "a", "1", "b", nullptr, nullptr, 1); }, "<T a=\"1\" />\n"},
        {"two attributes, both values null, closed",
         [] { return ax_LogOpenTagTwoAttr("T", "a", nullptr, "b", nullptr, nullptr, 1); }, "<T/>\n"},
        {"two attributes, both values null, open",
         [] { return ax_LogOpenTagTwoAttr("T", "a", nullptr, "b", nullptr, nullptr, 0); }, "<T>\n"},
        {"four attributes, the last null",
         [] { return ax_LogOpenTagFourAttr("T", "a", "1", "b", "2", "c", "3", "d", nullptr, nullptr, 1); },
         "<T a=\"1\" b=\"2\" c=\"3\" />\n"},
        {"six attributes",
         [] { return ax_LogOpenTagSixAttr("T", "a", "1", "b", "2", "c", "3", "d", "4", "e", "5", "f", "6", nullptr, 1); },
         "<T a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\" />\n"},
        {"ready XML text", [] { return ax_LogWriteXMLString("<X/>\n"); }, "<X/>\n"},
    };
    for (const auto& zCase : azCase) {
        // Starts at a value no case expects, so a write that never ran cannot pass.
        int iRc = -1;
        const std::string strBody = Body([&] { iRc = zCase.fnWrite(); });
        EXPECT_EQ(0, iRc) << zCase.acName;
        EXPECT_EQ(zCase.acExpected, strBody) << zCase.acName;
    }
}

TEST_F(LogFileTest, RefusedPrimitivesWriteNothingOfTheirElement)
{
    // The six- and eleven-attribute forms refuse a null with 1, where the two- and four-attribute
    // forms would skip a null value. The array form and a null tag name give 99.
    const struct {
        const char* acName;
        std::function<int()> fnWrite;
        int iExpected;
    } azCase[] = {
        {"six attributes with a null value",
         [] { return ax_LogOpenTagSixAttr("T", "a", "1", "b", "2", "c", "3", "d", "4", "e", nullptr, "f", "6", nullptr, 0); },
         1},
        {"eleven attributes with a null name",
         [] {
             return ax_LogOpenTagElevenAttr("T", "a", "1", "b", "2", "c", "3", "d", "4", "e", "5", "f", "6", "g", "7",
                                            "h", "8", "i", "9", nullptr, "10", "k", "11", nullptr, 0);
         },
         1},
        {"array with a null value",
         [] {
             const char* aacName[] = {"a", "b"};
             const char* aacValue[] = {"1", nullptr};
             return ax_LogOpenTag2("T", 2, aacName, aacValue, nullptr, 0);
         },
         99},
        {"null tag name", [] { return ax_LogOpenTag(nullptr, nullptr, nullptr, 0); }, 99},
    };
    for (const auto& zCase : azCase) {
        int iRc = 0;
        const std::string strBody = Body([&] { iRc = zCase.fnWrite(); });
        EXPECT_EQ(zCase.iExpected, iRc) << zCase.acName;
        // The arguments are checked before the first byte goes out; otherwise a piece such as "<T
        // a=" would stay in the file and spoil the document.
        EXPECT_EQ("", strBody) << zCase.acName;
    }
}

TEST_F(LogFileTest, NothingIsWrittenWhileNoLogIsOpen)
{
    // Without a log the functions answer differently: ax_LogOpenTag reports an error and gives 11,
    // ax_LogCloseTag gives 2, ax_LogOpenTag2 gives 22, and ax_LogWriteXMLString skips the text and
    // gives 0.
    EXPECT_EQ(11, ax_LogOpenTag("A", nullptr, nullptr, 1));
    EXPECT_TRUE(m_zErrors.Has("ax_LogOpenTag", "Log file is not initialized"));
    EXPECT_EQ(2, ax_LogCloseTag("A"));
    EXPECT_EQ(0, ax_LogWriteXMLString("<A/>"));
    EXPECT_EQ(22, ax_LogOpenTag2("A", 0, nullptr, nullptr, nullptr, 1));
    // Neither 0 nor 1, so an output that was touched in spite of the error would show.
    int bWrite = 7;
    EXPECT_EQ(2, ax_IsLogProcessTypeToWriteQox(&bWrite));
    EXPECT_EQ(7, bWrite);
    // Both conditions hold here; the 1 shows that the null pointer is tested before the missing
    // log.
    EXPECT_EQ(1, ax_IsLogProcessTypeToWriteQox(nullptr));
}

TEST_F(LogFileTest, ProcessTypesThatWriteANeutralFile)
{
    // Runs from one below the first keyword to one past the last, so both kinds of unknown type
    // are covered; they count as writing the file.
    for (int iType = -1; iType <= 16; ++iType) {
        ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), iType, 1, 1));
        int bWrite = -1;
        EXPECT_EQ(0, ax_IsLogProcessTypeToWriteQox(&bWrite));
        const bool bReader = iType == 1 || iType == 3 || iType == 7 || iType == 13;
        EXPECT_EQ(bReader ? 0 : 1, bWrite) << iType;
        ASSERT_EQ(0, ax_LogTerminate());
    }
}

TEST_F(LogFileTest, ConfigIsZeroed)
{
    // Every field starts positive, so a single one left as it was makes the sum below differ from
    // zero.
    AX_XML_LOG_CONFIG zConfig = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(0, ax_InitializeXmlLogConfig(&zConfig));
    EXPECT_EQ(0, zConfig.iWritePdqInfo + zConfig.iWriteDiffInfo + zConfig.iWriteSimpErrors + zConfig.iSkipBodyData +
                     zConfig.iSkipStructure + zConfig.iVuqVer);
    EXPECT_EQ(99, ax_InitializeXmlLogConfig(nullptr));
}

TEST_F(LogFileTest, LifeCycleFlagsAndRefusals)
{
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 0, 1, 1));
    EXPECT_EQ(1, ax_GetLogActiveFlag());
    // The refusal must not harm the log that is already open: it stays active, takes the next tag
    // and ends normally, and no second file appears.
    EXPECT_EQ(99, ax_LogInitialize(Path("other.xml").c_str(), 0, 1, 1));
    EXPECT_TRUE(m_zErrors.Has("ax_LogInitialize", "Cannot initialize twice"));
    EXPECT_EQ(1, ax_LogIsOpen());
    EXPECT_EQ(0, ax_LogOpenTag("Still", nullptr, nullptr, 1));
    ASSERT_EQ(0, ax_LogTerminate());
    EXPECT_EQ(0, ax_GetLogActiveFlag());
    EXPECT_NE(std::string::npos, QrvTestDir::Read(Path()).find("<Still/>"));
    EXPECT_FALSE(std::filesystem::exists(Path("other.xml")));

    // Terminating without a log fails and still clears the flag.
    ax_SetLogActiveFlag(1);
    EXPECT_EQ(11, ax_LogTerminate());
    EXPECT_EQ(0, ax_GetLogActiveFlag());
}

TEST_F(LogFileTest, PathLengthLimit)
{
    const std::string strDir = m_zDir.Path().string() + "/";
    // Fills the name up so that the whole path has 259 characters; a directory part of 40, for
    // example, gets 219 letters. One character more is refused before any file is created.
    const std::string strOk = strDir + std::string(259 - strDir.size(), 'a');
    const std::string strLong = strDir + std::string(260 - strDir.size(), 'b');
    ASSERT_EQ(259u, strOk.size());
    EXPECT_EQ(0, ax_LogInitialize(strOk.c_str(), 0, 1, 1));
    EXPECT_EQ(0, ax_LogTerminate());
    EXPECT_TRUE(std::filesystem::exists(strOk));
    EXPECT_EQ(99, ax_LogInitialize(strLong.c_str(), 0, 1, 1));
    EXPECT_TRUE(m_zErrors.Has("ax_LogInitialize", "The log file name is too log"));
    EXPECT_EQ(0, ax_LogIsOpen());
    EXPECT_FALSE(std::filesystem::exists(strLong));
}

TEST_F(LogFileTest, NewLogAppearsUnderItsNameOnlyWhenComplete)
{
    const std::string strOld = "old bytes that must survive a failed run\n";
    m_zDir.Write("run.xml", strOld);
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 0, 1, 1));
    // While the log is open, its bytes go to a second file in the same directory, so a reader
    // still finds the old content under the log's name.
    EXPECT_EQ(strOld, QrvTestDir::Read(Path()));
    EXPECT_EQ(2u, Entries().size());
    ASSERT_EQ(0, ax_LogTerminate());
    EXPECT_EQ(std::string(kHeader) + "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n" + kEnd,
              QrvTestDir::Read(Path()));
    // Terminating puts the new file in place of the old one, and no temporary name remains.
    EXPECT_EQ(std::vector<std::string>{"run.xml"}, Entries());
}

TEST_F(LogFileTest, ContinuedLogHoldsBothRunsUnderOneRoot)
{
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 0, 1, 1));
    ASSERT_EQ(0, ax_LogOpenTag("First", nullptr, nullptr, 1));
    ASSERT_EQ(0, ax_LogTerminate());
    // A last argument of 0 continues the existing file. Type and primary flag belong to the run
    // and not to the file, so the second run has its own.
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 2, 0, 0));
    ASSERT_EQ(0, ax_LogOpenTag("Second", nullptr, nullptr, 1));
    ASSERT_EQ(0, ax_LogTerminate());
    const std::string strDoc = QrvTestDir::Read(Path());
    // The root's closing tag of the first run is gone from the middle and comes back once after
    // the second run; otherwise the file would not be one well-formed document.
    EXPECT_EQ(std::string(kHeader) + "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n<First/>\n</KorvainLog>\n" +
                  "<KorvainLog type=\"AUTOHEAL\" isPrimary=\"no\">\n<Second/>\n" + kEnd,
              strDoc);
    EXPECT_EQ(std::vector<std::string>{"run.xml"}, Entries());
    // Checked only where the tool is installed; the byte comparison above holds in either case.
    if (logtest::HasXmlLint()) {
        EXPECT_EQ(0, logtest::RunXmlLint(Path())) << strDoc;
    }

    // forceNew replaces the file.
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 2, 0, 1));
    ASSERT_EQ(0, ax_LogTerminate());
    EXPECT_EQ(std::string(kHeader) + "<KorvainLog type=\"AUTOHEAL\" isPrimary=\"no\">\n" + kEnd,
              QrvTestDir::Read(Path()));
}

TEST_F(LogFileTest, ContinuingAFileThatIsNoLogLeavesItsBytes)
{
    // A file can be continued only if its last line is the root's closing tag. The second case has
    // a proper header but stops within a run, and in the last one the tag ends a line that starts
    // with other text.
    const struct {
        const char* acName;
        std::string strBytes;
    } azCase[] = {
        {"other text", "a text file of somebody else\nwith a last line\n"},
        {"run left open", std::string(kHeader) + "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n<ProcessInfo>\n"},
        {"empty file", ""},
        // A last line longer than any read piece.
        {"long last line", std::string(3000, 'x') + "</KorvainLogList>\n"},
    };
    for (const auto& zCase : azCase) {
        m_zDir.Write("run.xml", zCase.strBytes);
        // The refusal comes while opening, so no log is left to terminate and the next case can
        // start at once.
        EXPECT_EQ(99, ax_LogInitialize(Path().c_str(), 0, 1, 0)) << zCase.acName;
        EXPECT_EQ(0, ax_LogIsOpen()) << zCase.acName;
        EXPECT_EQ(zCase.strBytes, QrvTestDir::Read(Path())) << zCase.acName;
        EXPECT_EQ(std::vector<std::string>{"run.xml"}, Entries()) << zCase.acName;
    }
}

TEST_F(LogFileTest, ALinkAtThePathNeverLetsTheLogWriteAnotherFile)
{
    const std::string strOther = "the bytes of another file\n";
    const std::string strTarget = m_zDir.Write("other.txt", strOther);
    std::filesystem::create_symlink(strTarget, Path());
    // Opened for continuing, and yet it succeeds, although a plain file with such bytes would be
    // refused with 99. The link is not followed: a regular file with a new log takes its place,
    // and the target keeps its bytes.
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 0, 1, 0));
    ASSERT_EQ(0, ax_LogTerminate());
    EXPECT_EQ(strOther, QrvTestDir::Read(strTarget));
    EXPECT_FALSE(std::filesystem::is_symlink(Path()));
    EXPECT_EQ(std::string(kHeader) + "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n" + kEnd,
              QrvTestDir::Read(Path()));
}

TEST_F(LogFileTest, ADirectoryIsNoLogFile)
{
    std::filesystem::create_directory(Path("dir.xml"));
    // Refused both for continuing and for a new log, so forcing a new file does not remove a
    // directory.
    EXPECT_EQ(99, ax_LogInitialize(Path("dir.xml").c_str(), 0, 1, 0));
    EXPECT_EQ(99, ax_LogInitialize(Path("dir.xml").c_str(), 0, 1, 1));
    EXPECT_TRUE(m_zErrors.Has("ax_LogInitialize", "Cannot open the log file"));
    EXPECT_EQ(0, ax_LogIsOpen());
    EXPECT_TRUE(std::filesystem::is_directory(Path("dir.xml")));
}

TEST_F(LogFileTest, AFailedWriteNeverReplacesTheLog)
{
    // A complete log, so that it can also be continued in the second pass.
    const std::string strOld = std::string(kHeader) + "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n" + kEnd;
    for (int bContinue = 0; bContinue <= 1; ++bContinue) {
        m_zDir.Write("run.xml", strOld);
        ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 0, 1, bContinue ? 0 : 1));
        {
            // Set only after the log is open. The limit leaves 200 bytes beyond the old log, far
            // less than the 100000 characters written next. The inner block lifts it again before
            // the next pass writes its file.
            PlatFileSizeLimitScope zLimit(strOld.size() + 200);
            if (!zLimit.Ok()) {
                // The log has to be closed before the skip leaves the test.
                ax_LogTerminate();
                GTEST_SKIP() << "the file-size limit cannot be set";
            }
            const std::string strBig(100000, 'z');
            // The result is not checked, because the error has to reach the caller from
            // ax_LogTerminate at the latest.
            ax_LogOpenTag("Big", nullptr, strBig.c_str(), 1);
            EXPECT_EQ(11, ax_LogTerminate());
        }
        // A failed termination still closes the log and clears the active flag, so the next pass
        // can open one.
        EXPECT_EQ(0, ax_LogIsOpen());
        EXPECT_EQ(0, ax_GetLogActiveFlag());
        // The incomplete file is discarded and not renamed, both for a new and for a continued
        // log.
        EXPECT_EQ(strOld, QrvTestDir::Read(Path())) << bContinue;
        EXPECT_EQ(std::vector<std::string>{"run.xml"}, Entries()) << bContinue;
    }
}

TEST_F(LogFileTest, ADeviceIsWrittenDirectlyAndAFullOneIsAnError)
{
    // A device cannot be replaced by a finished file, so it is opened and written in place, even
    // when continuing is asked for.
    ASSERT_EQ(0, ax_LogInitialize("/dev/null", 0, 1, 0));
    EXPECT_EQ(0, ax_LogOpenTag("A", nullptr, "text", 1));
    EXPECT_EQ(0, ax_LogTerminate());
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    // On Linux each write to /dev/full fails for lack of space. Opening still works, and the loss
    // is reported when the log is terminated.
    ASSERT_EQ(0, ax_LogInitialize("/dev/full", 0, 1, 1));
    ax_LogOpenTag("A", nullptr, "text", 1);
    EXPECT_EQ(11, ax_LogTerminate());
    EXPECT_EQ(0, ax_LogIsOpen());
    EXPECT_EQ(0, ax_GetLogActiveFlag());
}

TEST_F(LogFileTest, ShiftJisLogWritesShiftJisText)
{
    // Has to be set before the log is opened, since the first line of the file already names the
    // encoding.
    EnvScope zSjis("QRV_WRITE_SJIS_XML_LOG", "1");
    // The character set mode outlives the test, so it is saved here and put back once the log is
    // closed.
    const KxuCharSetMode eSaved = KxuString::GetCurrentCharSetMode();
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    // "日本" in UTF-8 as the kernel gives it; Shift_JIS 93 FA 96 7B.
    const std::string strUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC";
    ASSERT_EQ(0, ax_LogInitialize(Path().c_str(), 0, 1, 1));
    EXPECT_EQ(0, ax_LogGetEncoding());
    EXPECT_EQ(0, ax_LogOpenTagOneAttr("Name", "value", strUtf8.c_str(), strUtf8.c_str(), 1));
    ASSERT_EQ(0, ax_LogTerminate());
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eSaved);
    const std::string strDoc = QrvTestDir::Read(Path());
    EXPECT_EQ(0u, strDoc.find("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\n")) << strDoc;
    // The three UTF-8 bytes of each character become two, in the attribute value as well as in the
    // text.
    EXPECT_NE(std::string::npos, strDoc.find("<Name value=\"\x93\xFA\x96\x7B\" >\n\x93\xFA\x96\x7B\n</Name>\n"))
        << strDoc;
    EXPECT_EQ(std::string::npos, strDoc.find(strUtf8));
    if (logtest::HasXmlLint()) {
        EXPECT_EQ(0, logtest::RunXmlLint(Path())) << strDoc;
    }
}

TEST_F(LogFileTest, EncodingFromTheEnvironment)
{
    const struct {
        const char* acValue;
        int iExpected;
    } azCase[] = {{nullptr, 1}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"1", 0}, {"7", 0}};
    // Only a number above zero selects Shift_JIS (0). An unset variable, zero, a negative number
    // and text without digits all give UTF-8 (1).
    for (const auto& zCase : azCase) {
        EnvScope zSjis("QRV_WRITE_SJIS_XML_LOG", zCase.acValue);
        ax_LogReadEncoding();
        EXPECT_EQ(zCase.iExpected, ax_LogGetEncoding()) << (zCase.acValue ? zCase.acValue : "(unset)");
    }
    // The last case leaves Shift_JIS selected. Reading again, now that its scope has ended and the
    // variable is unset, brings UTF-8 back for the tests that follow.
    ax_LogReadEncoding();
}

// Needs no fixture, as the stream writers work without an open log.
TEST(LogStreamTest, StreamElementsAndRefusals)
{
    QrvErrorLogScope zErrors;
    std::ostringstream os;
    const char* aacName[] = {"n<", "v"};
    const char* aacValue[] = {"a&b", "'"};
    EXPECT_EQ(0, ax_LogOStreamOpenTag(os, "E", 2, aacName, aacValue, nullptr, 0));
    // The stream form writes the blank before ">" even when there are no attributes.
    EXPECT_EQ(0, ax_LogOStreamOpenTag(os, "F", 0, nullptr, nullptr, "t>", 1));
    EXPECT_EQ(0, ax_LogOStreamCloseTag(os, "E"));
    EXPECT_EQ("<E n_=\"a&amp;b\" v=\"&apos;\" >\n<F >\nt&gt;\n</F>\n</E>\n", os.str());
    const char* aacNull[] = {nullptr};
    std::ostringstream osRefused;
    // A null value is refused before anything reaches the stream, as with the array form for the
    // file.
    EXPECT_EQ(99, ax_LogOStreamOpenTag(osRefused, "E", 1, aacName, aacNull, nullptr, 1));
    EXPECT_EQ("", osRefused.str());
}

} // namespace

namespace {

// A log blocks undo while it is open, so it cannot start on a model that
// already records its changes: an undo would step back past the log.
class LogStartOnModelTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base class comes first, because it provides the model and the session the tests
        // change.
        KernelModelFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
    }
    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    logtest::LogScope m_zLog;
};

TEST_F(LogStartOnModelTest, AModelWithUndoOnRefusesTheLog)
{
    mox::KxmUndoManager* pzUndo = m_pzSession->GetUndoManager();
    ASSERT_NE(nullptr, pzUndo);
    // Undo has to be on before the log is opened, since the check is made while opening.
    pzUndo->SetEnabled(true);
    const std::string strPath = m_zDir.File("run.xml");
    EXPECT_EQ(99, ax_LogInitialize(strPath.c_str(), AX_LOG_CAD2QOX, 1, 1));
    EXPECT_TRUE(m_zErrors.Raised("bUndoEnabled == ( 0 )"));
    EXPECT_TRUE(m_zErrors.HasName("ax_LogInitialize"));
    EXPECT_EQ(0, ax_LogIsOpen());
    EXPECT_FALSE(std::filesystem::exists(strPath));
    // Nothing but the undo state changes between the two attempts, so the refusal left nothing
    // behind that would block a later log.
    pzUndo->SetEnabled(false);
    EXPECT_EQ(0, ax_LogInitialize(strPath.c_str(), AX_LOG_CAD2QOX, 1, 1));
    EXPECT_EQ(0, ax_LogTerminate());
    EXPECT_TRUE(std::filesystem::exists(strPath));
}

TEST_F(LogStartOnModelTest, AModelWithoutSessionRefusesTheLog)
{
    // Without a session the undo state cannot be asked for. The failed query, named in the
    // reported error, refuses the log; it is not taken as undo being off.
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, mox::KxmModelSessionPtr()));
    const std::string strPath = m_zDir.File("run.xml");
    EXPECT_EQ(99, ax_LogInitialize(strPath.c_str(), AX_LOG_CAD2QOX, 1, 1));
    EXPECT_TRUE(m_zErrors.Has("ax_LogInitialize", "ax_IsModelUndoEnabled"));
    EXPECT_EQ(0, ax_LogIsOpen());
    // Gives the model its session back, so the teardown finds what the set-up built.
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, m_pzSession));
}

} // namespace
