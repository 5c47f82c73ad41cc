/*
 * Checks the date text against fixed times, and checks which receiver gets which form of a status
 * message. The second test swaps the message callback for a collector and sends the status log to
 * a file in a test directory, so both outputs can be read back. Debug level, callback and
 * environment variable are restored before the first assertion that can end the test early.
 */
#include "vuq_file/entry_point/ax_ReportStatus.h"

#include "vuq_file/record_file/ax_InitializeStatusLog.h"

#include "vuq_env/environment/ax_GetCurrentDateTimeString.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_vShown;

int st_Collect(int, int, const char* acText)
{
    s_vShown.push_back(acText);
    return 1;
}

// The date text pads hour, minute and second, not the day.
TEST(ReportStatusTest, TheDateTextOfAStatusLine)
{
    struct tm zTime = {};
    // struct tm counts years from 1900 and months from 0, so 2026 is stored as 126 and month 2 is
    // March.
    zTime.tm_year = 2026 - 1900;
    zTime.tm_mon = 2;
    zTime.tm_mday = 3;
    zTime.tm_hour = 9;
    zTime.tm_min = 5;
    zTime.tm_sec = 7;
    char ac[64] = {0};
    ax_FormatCurrentDateTimeString(zTime, ac, sizeof(ac));
    EXPECT_STREQ("2026-Mar-3  09:05:07", ac);
    zTime.tm_mon = 11;
    zTime.tm_mday = 31;
    zTime.tm_hour = 23;
    ax_FormatCurrentDateTimeString(zTime, ac, sizeof(ac));
    EXPECT_STREQ("2026-Dec-31  23:05:07", ac);
    EXPECT_EQ(1, ax_GetCurrentDateTimeString(nullptr, 10));
}

// Debug level 0: nothing on the message channel, the bare message in the
// status log; above 0 the line with date and memory is shown.
TEST(ReportStatusTest, TheStatusLogGetsTheBareMessage)
{
    QrvTestDir zDir;
    const std::string strLog = zDir.File("status.log");
    ::setenv("QRV_STATUS_FILE", strLog.c_str(), 1);
    ax_InitializeStatusLog("run");
    const int iLevel = ax_GetDebugLevel();
    AX_MESSAGE_CALLBACK pfSaved = ax_SetMessageCallback(st_Collect);
    // The collector is shared by the whole file, so it is emptied before the calls that are
    // counted.
    s_vShown.clear();
    ax_SetDebugLevelOnly(0);
    ax_ReportStatus("Reading a neutral file.");
    EXPECT_TRUE(s_vShown.empty());
    ax_SetDebugLevelOnly(1);
    ax_ReportStatus2("End of Reading a neutral file.");
    ax_SetDebugLevelOnly(iLevel);
    ax_SetMessageCallback(pfSaved);
    // The log is closed before its content is read back and compared.
    ax_TerminateStatusLog();
    ::unsetenv("QRV_STATUS_FILE");
    ASSERT_EQ(1u, s_vShown.size());
    EXPECT_EQ(0u, s_vShown[0].find("End of Reading a neutral file. ["));
    EXPECT_NE(std::string::npos, s_vShown[0].find("] wss: "));
    EXPECT_NE(std::string::npos, s_vShown[0].find(" MB peak_pagefile: "));
    // Both messages are in the log, also the one sent at debug level 0, and neither carries the
    // date or memory text.
    EXPECT_EQ("[run] Reading a neutral file.\n[run] End of Reading a neutral file.\n", QrvTestDir::Read(strLog));
}

} // namespace
