#include "vuq_utility/ax_IsValidFilenameOnWindows.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct NameCase {
    const char* acPath;
    int iValid;
    const char* acSanitized; // as ax_CreateSanitizedFilename leaves the path
};

const NameCase s_aCases[] = {
    {"dir/CON.prt", 0, "dir/CON_.prt"},
    {"nul", 0, "nul_"},
    {"console.prt", 1, "console_.prt"},
    {"com10.prt", 1, "com10_.prt"},
    {"lpt5.tar.gz", 0, "lpt5_.tar.gz"},
    {"Clock$", 0, "Clock$_"},
    {"com0.x", 0, "com0_.x"},
    {"prnt", 1, "prnt_"},
    // The dot search starts at the file name: dots of a directory stay put.
    {"a.b/nul", 0, "a.b/nul_"},
    {"a.b\\aux", 0, "a.b\\aux_"},
    {"x.y/", 1, "x.y/_"},
};

TEST(FilenameOnWindows, ReservedNamesAndTheirSanitizedForms)
{
    for (const NameCase& c : s_aCases) {
        SCOPED_TRACE(c.acPath);
        int iValid = -7;
        EXPECT_EQ(0, ax_IsValidFilenameOnWindows(c.acPath, &iValid));
        EXPECT_EQ(c.iValid, iValid);
        char acBuffer[64];
        std::strcpy(acBuffer, c.acPath);
        EXPECT_EQ(0, ax_CreateSanitizedFilename(sizeof acBuffer, acBuffer));
        EXPECT_STREQ(c.acSanitized, acBuffer);
    }
}

TEST(FilenameOnWindows, OnlyTheFileNamePartIsCompared)
{
    int iValid = -7;
    EXPECT_EQ(0, ax_IsValidFilenameOnWindows("nul/part.prt", &iValid));
    EXPECT_EQ(1, iValid);
    // A name longer than the 259-byte limit is cut, not overrun.
    std::string strLong = "dir/con" + std::string(400, 'x');
    EXPECT_EQ(0, ax_IsValidFilenameOnWindows(strLong.c_str(), &iValid));
    EXPECT_EQ(1, iValid);
}

TEST(FilenameOnWindows, SanitizingNeedsRoomForOneMoreByte)
{
    // Buffer sizes around the fit of "nul" + '_' + NUL (5 bytes); the bytes
    // past the buffer must stay untouched.
    const struct {
        int nBuffer;
        int iRc;
        const char* acResult;
    } aCases[] = {{5, 0, "nul_"}, {4, -1, "nul"}, {3, -1, "nul"}, {1, -1, "nul"}, {0, -1, "nul"}, {-5, -1, "nul"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nBuffer);
        char acBuffer[8];
        std::memset(acBuffer, '#', sizeof acBuffer);
        std::strcpy(acBuffer, "nul");
        EXPECT_EQ(c.iRc, ax_CreateSanitizedFilename(c.nBuffer, acBuffer));
        EXPECT_STREQ(c.acResult, acBuffer);
        EXPECT_EQ('#', acBuffer[5]);
    }
    char acEmpty[1] = {'\0'};
    EXPECT_EQ(-1, ax_CreateSanitizedFilename(1, acEmpty));
    EXPECT_EQ('\0', acEmpty[0]);
}

TEST(FilenameOnWindows, NullArgumentsAreLoggedAndGive99)
{
    QrvErrorLogScope zLog;
    int iValid = -7;
    EXPECT_EQ(99, ax_IsValidFilenameOnWindows(nullptr, &iValid));
    EXPECT_EQ(-7, iValid);
    EXPECT_EQ(99, ax_IsValidFilenameOnWindows("nul", nullptr));
    EXPECT_EQ(99, ax_CreateSanitizedFilename(16, nullptr));
    EXPECT_EQ(99, ax_CreateSanitizedFilename(0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CreateSanitizedFilename", "NULL pointer"));
    EXPECT_TRUE(zLog.Has("ax_IsValidFilenameOnWindows", "NULL pointer"));
}

} // namespace
