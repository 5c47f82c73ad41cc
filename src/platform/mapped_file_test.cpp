#include "platform/mapped_file.h"

#include "platform/disk_limit_test_support.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint64_t kMiB = 1024 * 1024;

// A file of the scratch directory, open for reading and writing.
class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.Ok());
        m_iFd = open(m_dir.File("mapped.bin").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_LE(0, m_iFd);
    }
    void TearDown() override
    {
        if (m_iFd >= 0)
            close(m_iFd);
    }
    // Bytes of disk space the file holds.
    int64_t Allocated() const
    {
        struct stat st;
        return fstat(m_iFd, &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : -1;
    }

    QrvTestDir m_dir;
    int m_iFd = -1;
};

// Maps a writable mapping of nSize bytes at acDir and writes every byte of it:
// 0 when the growth failed as an error, 1 when it succeeded and the bytes
// went in (a full disk would have killed the process on the way).
int GrowAndWrite(const char* acDir, uint64_t nSize)
{
    const std::string strPath = std::string(acDir) + "/mapped.bin";
    const int iFd = open(strPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (iFd < 0)
        return 3;
    uint64_t n = nSize;
    if (!PlatformPrepareMapping(iFd, &n, false))
        return errno == ENOSPC ? 0 : 4;
    void* p = PlatformMapView(iFd, 0, n, false);
    if (p == nullptr)
        return 5;
    std::memset(p, 0x5A, static_cast<size_t>(n));
    PlatformUnmapView(p, n);
    return 1;
}

} // namespace

TEST_F(MappedFileTest, WritableMappingReservesTheSpaceOfAllItsBytes)
{
    // Holes of earlier writes count as well: the file below has 2 MiB with
    // only its first and last byte written.
    ASSERT_EQ(1, pwrite(m_iFd, "a", 1, 0));
    ASSERT_EQ(1, pwrite(m_iFd, "z", 1, 2 * kMiB - 1));
    uint64_t nSize = 0;
    ASSERT_TRUE(PlatformPrepareMapping(m_iFd, &nSize, false));
    EXPECT_EQ(2 * kMiB, nSize);
    EXPECT_LE(static_cast<int64_t>(2 * kMiB), Allocated());

    nSize = 3 * kMiB;
    ASSERT_TRUE(PlatformPrepareMapping(m_iFd, &nSize, false));
    EXPECT_EQ(static_cast<int64_t>(3 * kMiB), PlatformGetFileSize(m_iFd));
    EXPECT_LE(static_cast<int64_t>(3 * kMiB), Allocated());
    // Growth keeps what was there.
    char ac[1] = {};
    ASSERT_EQ(1, pread(m_iFd, ac, 1, 2 * kMiB - 1));
    EXPECT_EQ('z', ac[0]);

    // Read-only mappings neither grow nor pass the end.
    nSize = 4 * kMiB;
    EXPECT_FALSE(PlatformPrepareMapping(m_iFd, &nSize, true));
    EXPECT_EQ(static_cast<int64_t>(3 * kMiB), PlatformGetFileSize(m_iFd));
}

TEST_F(MappedFileTest, FileSizeLimitFailsTheGrowth)
{
    uint64_t nSize = 4 * kMiB;
    {
        PlatFileSizeLimitScope zLimit(kMiB);
        ASSERT_TRUE(zLimit.Ok());
        EXPECT_FALSE(PlatformPrepareMapping(m_iFd, &nSize, false));
        EXPECT_EQ(EFBIG, errno);
        EXPECT_EQ(4 * kMiB, nSize);
        nSize = kMiB / 2;
        EXPECT_TRUE(PlatformPrepareMapping(m_iFd, &nSize, false));
    }
    EXPECT_EQ(static_cast<int64_t>(kMiB / 2), PlatformGetFileSize(m_iFd));
}

TEST_F(MappedFileTest, FullDiskFailsTheGrowthInsteadOfKillingTheProcess)
{
    const std::string strMount = m_dir.File("disk");
    ASSERT_EQ(0, mkdir(strMount.c_str(), 0700));
    // 256 KiB of disk and a mapping of 1 MiB.
    const int iRc = PlatRunOnFullDisk(strMount.c_str(), 256 * 1024,
                                      [](const char* acDir) { return GrowAndWrite(acDir, kMiB); });
    if (iRc == PLAT_FULL_DISK_UNAVAILABLE)
        GTEST_SKIP() << "no private file system can be mounted here";
    EXPECT_NE(PLAT_FULL_DISK_KILLED, iRc) << "a write into the mapping met the full disk";
    EXPECT_EQ(0, iRc);
    // And a mapping that fits is written whole.
    EXPECT_EQ(1, PlatRunOnFullDisk(strMount.c_str(), 4 * kMiB,
                                   [](const char* acDir) { return GrowAndWrite(acDir, kMiB); }));
}
