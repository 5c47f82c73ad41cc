/*
 * Checks that the system name is fixed while the version numbers follow the running machine, and
 * that release texts are split into three numbers. The expected numbers come from uname at run
 * time, so the test does not depend on one kernel.
 */
#include "mox_utility/misc/MogSystemDescription.h"

#include "platform/sysinfo.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstring>

TEST(MogSystemDescription, NameIsFixedAndNumbersComeFromTheSystem)
{
    char acName[16];
    // Filling with 'x' makes a missing NUL show up in the string comparison.
    std::memset(acName, 'x', sizeof(acName));
    uint32_t uMajor = 99, uMinor = 99, uBuild = 99;
    ASSERT_EQ(mog_uname(acName, &uMajor, &uMinor, &uBuild), 0);
    EXPECT_STREQ(acName, "WINNT");

    struct utsname zName;
    ASSERT_EQ(uname(&zName), 0);
    uint32_t au[3];
    PlatformParseOsRelease(zName.release, &au[0], &au[1], &au[2]);
    EXPECT_EQ(uMajor, au[0]);
    EXPECT_EQ(uMinor, au[1]);
    EXPECT_EQ(uBuild, au[2]);

    uint32_t uOnlyMajor = 0;
    EXPECT_EQ(mog_GetWindowsOSVersionInfo(&uOnlyMajor, nullptr, nullptr), 0);
    EXPECT_EQ(uOnlyMajor, uMajor);
    EXPECT_EQ(mog_GetWindowsOSVersionInfo(nullptr, nullptr, nullptr), 0);
}

TEST(MogSystemDescription, ReleaseTexts)
{
    struct Case {
        const char* ac;
        uint32_t au[3];
    };
    // A part that is missing or too large for 32 bits gives 0 and ends the parse:
    // "2.99999999999.4" yields 2, 0, 0, not 4 at the end.
    const Case azCase[] = {
        {"6.1.0-13-amd64", {6, 1, 0}},
        {"5.15.153.1-microsoft-standard-WSL2", {5, 15, 153}},
        {"4.19", {4, 19, 0}},
        {"7", {7, 0, 0}},
        {"", {0, 0, 0}},
        {"abc", {0, 0, 0}},
        {"3-rc1.2.5", {3, 0, 0}},
        {"99999999999.1.2", {0, 0, 0}},
        {"2.99999999999.4", {2, 0, 0}},
    };
    for (const Case& c : azCase) {
        uint32_t au[3] = {7, 7, 7};
        PlatformParseOsRelease(c.ac, &au[0], &au[1], &au[2]);
        EXPECT_EQ(au[0], c.au[0]) << c.ac;
        EXPECT_EQ(au[1], c.au[1]) << c.ac;
        EXPECT_EQ(au[2], c.au[2]) << c.ac;
    }
    uint32_t u = 7;
    PlatformParseOsRelease(nullptr, &u, nullptr, nullptr);
    EXPECT_EQ(u, 0u);
}
