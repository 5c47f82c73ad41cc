#include "vuq_utility/ax_GetMemoryInfo.h"

#include "platform/process_memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(MemoryInfo, ParsesTheStatusText)
{
    const char* acText = "Name:\tx\nVmPeak:\t  200 kB\nVmSize:\t  150 kB\nVmHWM:\t  40 kB\nVmRSS:\t  30 kB\n";
    PlatformProcessMemory z{};
    ASSERT_TRUE(PlatformParseProcessMemoryStatus(acText, &z));
    EXPECT_EQ(30 * 1024, z.iWorkingSet);
    EXPECT_EQ(150 * 1024, z.iPagefile);
    EXPECT_EQ(40 * 1024, z.iPeakWorkingSet);
    EXPECT_EQ(200 * 1024, z.iPeakPagefile);
    EXPECT_FALSE(PlatformParseProcessMemoryStatus("VmPeak:\t 1 kB\nVmSize:\t 1 kB\n", &z));
    EXPECT_FALSE(PlatformParseProcessMemoryStatus("VmRSSX: 1 kB\nVmRSS: x\nVmSize: 1\nVmHWM: 1\nVmPeak: 1\n", &z));
}

// The figures are available only while loaded; loaded once.
TEST(MemoryInfo, LoadQueryAndRelease)
{
    QrvErrorLogScope zLog;
    ax_FreeMemoryInfoLibrary();
    EXPECT_EQ(1, ax_FreeMemoryInfoLibrary());

    int iWs = 5, iPf = 5;
    EXPECT_EQ(1, ax_GetMemoryInfo(&iWs, &iPf));
    EXPECT_EQ(-1, iWs);
    EXPECT_EQ(-1, iPf);
    EXPECT_TRUE(zLog.HasExact("st_GetMemoryInfo", "NULL == s_pGetProcessMemoryInfo"));
    zLog.Clear();
    int64_t iWs64 = 0;
    EXPECT_EQ(1, st_GetMemoryInfo(&iWs64, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0, zLog.Count());
    char ac[AX_MEMORY_INFO_STRING_SIZE];
    EXPECT_EQ(0, ax_GetMemoryInfoString(ac));
    EXPECT_STREQ("wss: 0.000 MB pagefile: 0.000 MB", ac);
    EXPECT_EQ(0, zLog.Count());

    ASSERT_EQ(0, ax_LoadMemoryInfoLibrary());
    EXPECT_EQ(1, ax_LoadMemoryInfoLibrary());

    // Touch 32 MB so that the working set has something to show.
    std::vector<char> vecBlock(32u << 20);
    std::memset(vecBlock.data(), 1, vecBlock.size());
    int64_t iPf64 = 0, iPeakWs = 0, iPeakPf = 0;
    ASSERT_EQ(0, ax_GetMemoryInfo2(&iWs64, &iPf64, &iPeakWs, &iPeakPf));
    EXPECT_GE(iWs64, int64_t(32) << 20);
    EXPECT_GE(iPf64, iWs64);
    EXPECT_GE(iPeakWs, iWs64);
    EXPECT_GE(iPeakPf, iPf64);
    EXPECT_EQ(0, ax_GetMemoryInfo(&iWs, &iPf));
    EXPECT_GE(iWs, 32 << 20);

    EXPECT_EQ(0, ax_GetMemoryInfoString(ac));
    double dWs = 0, dPf = 0;
    ASSERT_EQ(2, std::sscanf(ac, "wss: %lf MB pagefile: %lf MB", &dWs, &dPf));
    EXPECT_GE(dWs, 32.0);
    std::string str;
    EXPECT_EQ(0, ax_GetMemoryInfoString2(&str));
    EXPECT_NE(std::string::npos, str.find(" MB peak_pagefile: "));
    EXPECT_EQ(0u, str.find("wss: "));
    EXPECT_EQ(99, ax_GetMemoryInfoString2(nullptr));
    EXPECT_TRUE(zLog.HasName("ax_GetMemoryInfoString2"));

    EXPECT_EQ(0, ax_FreeMemoryInfoLibrary());
    EXPECT_EQ(1, st_GetMemoryInfo(&iWs64, nullptr, nullptr, nullptr, 0));
}

} // namespace
