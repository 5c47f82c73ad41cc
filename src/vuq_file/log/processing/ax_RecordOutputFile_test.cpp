// Output files that appear under their name only when complete.
#include "vuq_file/log/processing/ax_RecordOutputFile.h"

#include "platform/disk_limit_test_support.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Counts whatever is in the directory, so a leftover temporary file shows up as a second entry
// beside the target.
size_t EntriesOf(const QrvTestDir& zDir)
{
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(zDir.Path())) {
        (void)e;
        ++n;
    }
    return n;
}

TEST(RecordOutputFileTest, CommitReplacesTheTargetAndDiscardKeepsIt)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strTarget = zDir.Write("out.qox", "old\n");
    {
        // The inner block ends without Commit, so the destructor has removed the temporary file by
        // the time the checks below run.
        KelRecordOutputFile zFile;
        ASSERT_EQ(0, zFile.Open(strTarget.c_str()));
        EXPECT_NE(std::string::npos, zFile.TempPath().find("." + std::to_string(::getpid()) + "."))
            << "the process id in the temporary name";
        EXPECT_EQ(zDir.Path().string(), std::filesystem::path(zFile.TempPath()).parent_path().string())
            << "beside the target";
        std::fputs("partial", zFile.File());
    }
    EXPECT_EQ("old\n", QrvTestDir::Read(strTarget)) << "not committed: the old file stays";
    EXPECT_EQ(1u, EntriesOf(zDir));

    KelRecordOutputFile zFile;
    ASSERT_EQ(0, zFile.Open(strTarget.c_str()));
    std::fputs("new\n", zFile.File());
    ASSERT_EQ(0, zFile.Commit());
    EXPECT_EQ("new\n", QrvTestDir::Read(strTarget));
    EXPECT_EQ(1u, EntriesOf(zDir));
    // The first Commit cleared the stream pointer, and a holder without a stream answers 1 without
    // touching the target.
    EXPECT_EQ(1, zFile.Commit()) << "nothing open any more";
}

TEST(RecordOutputFileTest, AFailedFlushIsNoCommit)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strTarget = zDir.Write("out.qox", "old\n");
    KelRecordOutputFile zFile;
    ASSERT_EQ(0, zFile.Open(strTarget.c_str()));
    int iRc = 0;
    {
        // The 1000 bytes exceed the limit of 100. Commit has to run inside this block, since its
        // flush is where the buffered text meets the limit; the result is kept and checked
        // outside.
        PlatFileSizeLimitScope zLimit(100);
        if (!zLimit.Ok())
            GTEST_SKIP() << "no file-size limit";
        const std::string strLine(1000, 'x');
        std::fputs(strLine.c_str(), zFile.File());
        iRc = zFile.Commit();
    }
    EXPECT_EQ(2, iRc);
    EXPECT_EQ("old\n", QrvTestDir::Read(strTarget));
    EXPECT_EQ(1u, EntriesOf(zDir)) << "the temporary file is removed";
}

TEST(RecordOutputFileTest, ATargetThatCannotBeMade)
{
    KelRecordOutputFile zFile;
    EXPECT_EQ(1, zFile.Open(""));
    // The open fails with an error other than an existing name, so the loop stops at the first try
    // and gives 2.
    EXPECT_EQ(2, zFile.Open("/nonexistent-directory-of-the-test/out.qox"));
    EXPECT_EQ(nullptr, zFile.File());
}

} // namespace
