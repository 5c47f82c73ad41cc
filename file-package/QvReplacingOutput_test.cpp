// The replacing output: while it is written nothing new has a name in its
// directory; a commit puts the whole file under the final name (replacing
// an earlier file, whose other names keep it), a file given up leaves
// nothing, and a file without a name or a device is written directly.
#include "file-package/QvReplacingOutput.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(QvReplacingOutputTest, TheFileHasNoNameUntilItIsCommitted)
{
    struct Case {
        const char* acName;
        bool bEarlier;  // an earlier output with another name beside
        bool bCommit;
    } const azCase[] = {
        {"no earlier output", false, true},
        {"an earlier output", true, true},
        {"given up, no earlier output", false, false},
        {"given up over an earlier output", true, false},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        QrvTestDir zDir;
        const std::string strFinal = zDir.File("out.qox");
        std::vector<std::string> vecBefore;
        if (z.bEarlier) {
            QrvTestDir::WriteAll(strFinal, "old");
            ASSERT_EQ(0, ::link(strFinal.c_str(), zDir.File("other.qox").c_str()));
            vecBefore = {"other.qox", "out.qox"};
        }
        {
            QvReplacingOutput zOutput;
            ASSERT_TRUE(zOutput.Begin(strFinal.c_str()));
            ASSERT_NE(strFinal, zOutput.GetWritePath());
            QrvTestDir::WriteAll(zOutput.GetWritePath(), "new");
            EXPECT_EQ(vecBefore, QrvTestDir::Entries(zDir.Path())) << "a name while it is written";
            if (z.bCommit) {
                EXPECT_TRUE(zOutput.Commit());
            }
        }
        std::vector<std::string> vecAfter = vecBefore;
        if (!z.bEarlier && z.bCommit)
            vecAfter = {"out.qox"};
        EXPECT_EQ(vecAfter, QrvTestDir::Entries(zDir.Path()));
        if (z.bEarlier || z.bCommit) {
            EXPECT_EQ(z.bCommit ? "new" : "old", QrvTestDir::Read(strFinal));
        }
        if (z.bEarlier) {
            EXPECT_EQ("old", QrvTestDir::Read(zDir.File("other.qox")));
        }
    }
}

// An output written into another output's file (a package builder inside a
// package storage) writes it directly; the outer commit names it.
TEST(QvReplacingOutputTest, AnOutputIntoAFileWithoutANameOrADeviceIsWrittenDirectly)
{
    QrvTestDir zDir;
    const std::string strFinal = zDir.File("out.qox");
    QvReplacingOutput zOuter;
    ASSERT_TRUE(zOuter.Begin(strFinal.c_str()));
    {
        QvReplacingOutput zInner;
        ASSERT_TRUE(zInner.Begin(zOuter.GetWritePath().c_str()));
        EXPECT_EQ(zOuter.GetWritePath(), zInner.GetWritePath());
        QrvTestDir::WriteAll(zInner.GetWritePath(), "inner");
        EXPECT_TRUE(zInner.Commit());
    }
    EXPECT_TRUE(QrvTestDir::Entries(zDir.Path()).empty());
    EXPECT_TRUE(zOuter.Commit());
    EXPECT_EQ("inner", QrvTestDir::Read(strFinal));

    QvReplacingOutput zDevice;
    ASSERT_TRUE(zDevice.Begin("/dev/null"));
    EXPECT_EQ("/dev/null", zDevice.GetWritePath());
    EXPECT_TRUE(zDevice.Commit());
}

} // namespace
