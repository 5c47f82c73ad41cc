// The status log: lines appended to the file QRV_STATUS_FILE names as
// bodies become current, messages come and volumes are processed.
#include "vuq_file/record_file/ax_InitializeStatusLog.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_assembly/KxmBody.h"
#include "mox_attribute/MogHandlePartProperty.h"
#include "mox_model/object/KxmElement.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Fixture for the log tests. The variable, the output flag and the body callback are process-wide,
// so they are saved or cleared around each test; otherwise one test's log would collect the lines
// of the next.
class StatusLogTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        const char* ac = std::getenv("QRV_STATUS_FILE");
        // An unset variable and one set to an empty value are told apart, so that TearDown
        // restores exactly the state it found. The value is copied because a later setenv may
        // invalidate the pointer getenv returned.
        m_bHadEnv = ac != nullptr;
        if (m_bHadEnv)
            m_strEnv = ac;
        m_iSavedFlag = ax_IsStatusLogEnabled();
        m_strPath = m_zDir.File("status.txt");
    }
    void TearDown() override
    {
        // The log is closed while its directory still exists, since m_zDir goes only with the
        // fixture object. The callback is taken out as well, because opening a log registers it
        // for the whole process.
        ax_TerminateStatusLog();
        ax_SetCallBackForBody(nullptr);
        ax_SetStatusLogEnabled(m_iSavedFlag);
        if (m_bHadEnv)
            setenv("QRV_STATUS_FILE", m_strEnv.c_str(), 1);
        else
            unsetenv("QRV_STATUS_FILE");
        BrepBodyFixture::TearDown();
    }
    // Expects 1 whether or not the file could be opened, so the tests for links and directories
    // can use it too; only the file's contents tell the two cases apart.
    void Open(const std::string& strPath, const char* acLabel)
    {
        setenv("QRV_STATUS_FILE", strPath.c_str(), 1);
        EXPECT_EQ(1, ax_InitializeStatusLog(acLabel));
    }
    std::string Log() const { return QrvTestDir::Read(m_strPath); }
    // A body with a name and, when given, a part number.
    _AX_BODY* NamedBody(const char* acName, const char* acPartNumber)
    {
        _AX_BODY* pzBody = NewBody();
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        pzKxmBody->SetBodyName(acName);
        if (acPartNumber != nullptr) {
            bool bAlreadySet = false;
            mox::MogSetPartNumberProperty(vuq::KacElementCast::GetElementForAttrUse(pzBody, false), acPartNumber,
                                          &bAlreadySet);
        }
        return pzBody;
    }

    QrvTestDir m_zDir;
    std::string m_strPath;
    QrvErrorLogScope m_zLog;

private:
    bool m_bHadEnv = false;
    std::string m_strEnv;
    int m_iSavedFlag = 1;
};

TEST_F(StatusLogTest, WithoutTheVariableNothingIsWritten)
{
    unsetenv("QRV_STATUS_FILE");
    EXPECT_EQ(1, ax_InitializeStatusLog("run"));
    // The flag is on here, so the silence that follows comes from no log being open and not from
    // switched-off output.
    EXPECT_EQ(ax_IsStatusLogEnabled(), 1);
    ax_ShowMessageInStatusLog("hello");
    ax_ShowCurrentVolumeInStatusLog("V1");
    NamedBody("Body", nullptr);
    setenv("QRV_STATUS_FILE", "", 1);
    EXPECT_EQ(1, ax_InitializeStatusLog("run"));
    ax_ShowMessageInStatusLog("hello");
    // Not even an empty file may appear in the directory.
    EXPECT_TRUE(std::filesystem::is_empty(m_zDir.Path()));
    EXPECT_EQ(m_zLog.Count(), 0);
}

TEST_F(StatusLogTest, LinesAreAppendedToWhatTheFileHeld)
{
    QrvTestDir::WriteAll(m_strPath, "earlier run\n");
    // Both bodies are made before the log is opened, so nothing done while making them can add a
    // line to the expected text.
    _AX_BODY* pzBracket = NamedBody("Bracket", "P-100");
    _AX_BODY* pzPlain = NamedBody("Plain", nullptr);
    Open(m_strPath, "conv");
    ASSERT_EQ(0, ax_SetCurrentBody(pzBracket));
    // The same body again adds no line. The message further down makes the log forget the last
    // body, so the third call for Bracket writes its line a second time.
    ASSERT_EQ(0, ax_SetCurrentBody(pzBracket));
    ax_ShowCurrentVolumeInStatusLog("Volume 1");
    ax_ShowMessageInStatusLog("reading faces");
    ASSERT_EQ(0, ax_SetCurrentBody(pzBracket));
    ASSERT_EQ(0, ax_SetCurrentBody(pzPlain));
    ax_TerminateStatusLog();
    ax_ShowMessageInStatusLog("after the end");
    EXPECT_EQ(Log(), "earlier run\n"
                     "Processing Body [Bracket (P-100)] Index=(1)\n"
                     "  Processing Volume [Volume 1]\n"
                     "[conv] reading faces\n"
                     "Processing Body [Bracket (P-100)] Index=(1)\n"
                     "Processing Body [Plain] Index=(2)\n");
    EXPECT_EQ(m_zLog.Count(), 0);
}

TEST_F(StatusLogTest, ALongLabelIsNotTaken)
{
    Open(m_strPath, "first");
    // 300 characters are too many, so the label "first" stays in force, but the file is still
    // reopened for appending. 255 characters, used below, is the longest label that is kept.
    Open(m_strPath, std::string(300, 'x').c_str());
    ax_ShowMessageInStatusLog("one");
    Open(m_strPath, std::string(255, 'y').c_str());
    ax_ShowMessageInStatusLog("two");
    EXPECT_EQ(Log(), "[first] one\n[" + std::string(255, 'y') + "] two\n");
}

TEST_F(StatusLogTest, NoLinesWhileOutputIsSwitchedOff)
{
    _AX_BODY* pzBody = NamedBody("Body", nullptr);
    Open(m_strPath, "run");
    // This has to follow Open, because opening a log switches output on again.
    ax_SetStatusLogEnabled(0);
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    ax_ShowMessageInStatusLog("hidden");
    ax_ShowCurrentVolumeInStatusLog("hidden");
    // The log stayed open while output was off, so the next message is appended without another
    // Open. The hidden lines are dropped, not held back for later.
    ax_SetStatusLogEnabled(1);
    ax_ShowMessageInStatusLog("shown");
    EXPECT_EQ(Log(), "[run] shown\n");
}

// The name comes from the environment: a link planted at it is not
// followed, so the file it points to does not grow.
TEST_F(StatusLogTest, ALinkAtThePathIsNotFollowed)
{
    const std::string strTarget = m_zDir.Write("precious.txt", "keep me\n");
    ASSERT_EQ(0, symlink(strTarget.c_str(), m_strPath.c_str()));
    Open(m_strPath, "run");
    ax_ShowMessageInStatusLog("into the link");
    ax_ShowCurrentVolumeInStatusLog("V");
    EXPECT_EQ(QrvTestDir::Read(strTarget), "keep me\n");
    // A directory is no log either.
    Open(m_zDir.Path().string(), "run");
    // A directory cannot be opened for writing, so the log stays closed and this message goes
    // nowhere.
    ax_ShowMessageInStatusLog("into the directory");
    EXPECT_EQ(QrvTestDir::Read(strTarget), "keep me\n");
}

TEST_F(StatusLogTest, ALineThatDoesNotReachTheFileIsReported)
{
    // On Linux /dev/full can be opened like a file, but writes to it fail for lack of space. That
    // gives an open log whose lines are lost, which a path that cannot be opened would not.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    _AX_BODY* pzBody = NamedBody("Body", nullptr);
    Open("/dev/full", "run");
    ax_ShowMessageInStatusLog("lost");
    EXPECT_TRUE(m_zLog.Has("ax_ShowMessageInStatusLog", "write"));
    // Cleared between the checks, so that each report is known to come from the call just before
    // it.
    m_zLog.Clear();
    ax_ShowCurrentVolumeInStatusLog("lost");
    EXPECT_TRUE(m_zLog.Has("ax_ShowCurrentVolumeInStatusLog", "write"));
    // The body line is reported through the printed and emptied stack: the
    // callback runs inside ax_SetCurrentBody, whose result stays its own.
    m_zLog.Clear();
    std::vector<std::string> vPrinted;
    erSetCallback(&vPrinted, [](void* pUser, const char* acLine) {
        static_cast<std::vector<std::string>*>(pUser)->push_back(acLine);
    });
    // The result is 0 although the body's line was lost: a log failure must not make changing the
    // current body fail.
    EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
    // The callback holds a pointer to the local vPrinted and must be removed before that goes out
    // of scope.
    erSetCallback(nullptr, nullptr);
    bool bReported = false;
    for (const std::string& str : vPrinted)
        bReported = bReported || str.find("ax_ShowCurrentBodyInStatusLog") != std::string::npos;
    EXPECT_TRUE(bReported);
}

} // namespace
