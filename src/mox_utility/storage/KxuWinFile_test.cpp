/*
 * Exercises the plain handle file and its mapped variant on real files, checking results both
 * through the object and from outside, by status, existence and contents on disk. The plain tests
 * follow who owns the name and the descriptor. The mapped ones cover how the mapping size is
 * chosen, the lending of direct pointers, and the state left after growth fails. Since a scratch
 * file vanishes with its object, checks of its disk contents run while the object is alive.
 */
#include "mox_utility/storage/KxuWinFile.h"

#include "mox_utility/storage/KxuWinMappedFile.h"
#include "mox_utility/storage/StorageTestSupport.h"
#include "platform/disk_limit_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace mox;
using filetest::LogCapture;
using filetest::ScratchDir;
using storagetest::Bytes;
using storagetest::Pattern;
using storagetest::RaisesRuntimeError;

namespace fs = std::filesystem;

TEST(KxuWinFile, ScratchFileIsPrivateTruncatedAndRemovedOnClose)
{
    ScratchDir dir;
    const std::string strPath = dir.File("scratch.bin");
    // Gives the path earlier contents, so the zero length below proves truncation and not just
    // creation.
    filetest::WriteAll(strPath, "old contents");
    {
        KxuWinFile zFile(strPath.c_str());
        EXPECT_EQ(0, zFile.OnGetLength());
        EXPECT_EQ(strPath, zFile.OnGetFilePath());
        struct stat st;
        ASSERT_EQ(0, stat(strPath.c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777u);

        const Bytes ab = Pattern(5000, 3);
        zFile.OnWrite(ab.data(), ab.size());
        EXPECT_EQ(5000, zFile.OnGetLength());
        EXPECT_EQ(5000, zFile.OnGetPosition());
        EXPECT_EQ(100, zFile.OnSeek(100, KxuFile::FROM_BEGIN));
        EXPECT_EQ(150, zFile.OnSeek(50, KxuFile::FROM_CURRENT));
        // 5000 - 10 = 4990, which leaves 10 bytes for the 20-byte read that follows.
        EXPECT_EQ(4990, zFile.OnSeek(-10, KxuFile::FROM_END));
        Bytes abBack(20, 0);
        EXPECT_EQ(10u, zFile.OnRead(abBack.data(), abBack.size()));
        EXPECT_TRUE(std::equal(ab.end() - 10, ab.end(), abBack.begin()));

        // Held exclusively: a second opener is refused.
        KxuWinFile zSecond;
        // The existence check after it matters as much: a refused open must not remove the file
        // that the first object still holds.
        EXPECT_FALSE(zSecond.Open(strPath.c_str()));
        EXPECT_TRUE(fs::exists(strPath));
    }
    EXPECT_FALSE(fs::exists(strPath));
}

TEST(KxuWinFile, OpenRefusesLinksAndOtherThings)
{
    ScratchDir dir;
    const std::string strTarget = dir.File("target");
    // Opening empties a file and closing removes it, so following the link would destroy this
    // target.
    filetest::WriteAll(strTarget, "keep me");
    const std::string strLink = dir.File("link");
    fs::create_symlink(strTarget, strLink);
    KxuWinFile zFile;
    EXPECT_FALSE(zFile.Open(strLink.c_str()));
    EXPECT_FALSE(zFile.IsOpen());
    EXPECT_EQ("keep me", filetest::ReadAll(strTarget));
    EXPECT_TRUE(fs::is_symlink(strLink));
    EXPECT_FALSE(zFile.Open(dir.Path().string().c_str()));
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST(KxuWinFile, NameConstructorRaisesFileExceptionWithTheName)
{
    ScratchDir dir;
    // The parent directories do not exist, so creation has to fail.
    const std::string strPath = dir.File("missing/dir/file");
    try {
        KxuWinFile zFile(strPath.c_str());
        FAIL() << "no exception";
    } catch (KxuFileException& e) {
        EXPECT_EQ(KXU_FILE_GENERIC, e.GetCause());
        EXPECT_EQ(strPath, e.GetFileName());
    }
}

TEST(KxuWinFile, ChecksOfTheHandleOperations)
{
    LogCapture log;
    KxuWinFile zClosed;
    EXPECT_TRUE(RaisesRuntimeError([&] { zClosed.DetachFile(); }, "m_hFile != INVALID_HANDLE_VALUE"));

    ScratchDir dir;
    KxuWinFile zFile(dir.File("f").c_str());
    // The value 3 names no origin. The two log checks then show the exception passing first
    // through the inner handler and then through the outer guard.
    EXPECT_TRUE(RaisesRuntimeError([&] { zFile.OnSeek(0, 3); }, "unknown nFrom value."));
    EXPECT_TRUE(LogCapture::Has("KxuWinFile::HandleException", ""));
    EXPECT_TRUE(LogCapture::Has("KxuWinFile::OnSeek", ""));
}

TEST(KxuWinFile, DetachAndAttachHandOverTheHandle)
{
    ScratchDir dir;
    const std::string strPath = dir.File("f");
    KxuWinFile zFile(strPath.c_str());
    zFile.OnWrite("abc", 3);
    // From here the test owns the descriptor, until zOther takes it over.
    const KxuWinFile::Handle h = zFile.DetachFile();
    EXPECT_FALSE(zFile.IsOpen());
    EXPECT_EQ("", zFile.OnGetFilePath());
    // The detached scratch file has lost its name but keeps its bytes.
    EXPECT_FALSE(fs::exists(strPath));
    {
        KxuWinFile zOther(h, "adopted");
        EXPECT_EQ("adopted", zOther.OnGetFilePath());
        EXPECT_EQ(3, zOther.OnGetLength());
        // The offset travels with the descriptor and still stands at 3 after the write; without
        // the rewind the read would return nothing.
        zOther.OnSeek(0, KxuFile::FROM_BEGIN);
        char ac[3];
        EXPECT_EQ(3u, zOther.OnRead(ac, 3));
        EXPECT_EQ(0, std::memcmp(ac, "abc", 3));
    }
    // The adopted handle was closed with its owner.
    EXPECT_EQ(-1, fcntl(h, F_GETFD));

    // A handle taken over is closed but its file is not removed.
    const std::string strKept = dir.File("kept");
    // Created outside the class, so no scratch name is ever recorded for it.
    const int hKept = open(strKept.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(hKept, 0);
    KxuWinFile zAttached;
    zAttached.AttachFile(hKept, nullptr);
    EXPECT_EQ("", zAttached.OnGetFilePath());
    zAttached.Close();
    EXPECT_TRUE(fs::exists(strKept));
}

// Each test gets its own directory and log capture. The files are locals of the test body, so they
// close before the fixture's directory object is destroyed.
class KxuWinMappedFileTest : public ::testing::Test {
protected:
    ScratchDir m_dir;
    LogCapture m_log;
};

TEST_F(KxuWinMappedFileTest, SmallMappingIsRaisedToTheGranularityAndGrowsTheFile)
{
    KxuWinMappedFile zFile(m_dir.File("m").c_str());
    zFile.OnWrite("xyz", 3);
    // The second argument, false, asks for a writable mapping, and only such a mapping may extend
    // the file: here from 3 bytes to 65536.
    ASSERT_TRUE(zFile.PrepareFileMapping(1024, false));
    EXPECT_EQ(65536u, zFile.GetMappingSize());
    EXPECT_EQ(65536, zFile.OnGetLength());
    // The logical position starts at the file pointer.
    EXPECT_EQ(3, zFile.OnGetPosition());

    // Offset 65535 is the last mapped byte, so a one-byte write ends exactly at the boundary and
    // must succeed.
    EXPECT_EQ(65535, zFile.OnSeek(65535, KxuFile::FROM_BEGIN));
    zFile.OnWrite("a", 1);
    EXPECT_EQ(65536, zFile.OnGetPosition());
    zFile.OnSeek(-1, KxuFile::FROM_END);
    // Two bytes from 65535 would end at 65537. A write does not enlarge the mapping, so it raises.
    EXPECT_TRUE(RaisesRuntimeError([&] { zFile.OnWrite("ab", 2); }, "fail to get view."));
    EXPECT_TRUE(RaisesRuntimeError([&] { zFile.OnSeek(0, 7); }, "unknown nFrom value."));
}

TEST_F(KxuWinMappedFileTest, OnePointerAtATimeAndBytesReachTheFile)
{
    const std::string strPath = m_dir.File("m");
    KxuWinMappedFile zFile(strPath.c_str());
    ASSERT_TRUE(zFile.PrepareFileMapping(3 * 65536, false));
    // A write across a granularity boundary.
    const Bytes ab = Pattern(300, 9);
    // The range runs from 65400 to 65700, with 136 bytes before the boundary at 65536 and 164
    // after it.
    zFile.OnSeek(65400, KxuFile::FROM_BEGIN);
    zFile.OnWrite(ab.data(), ab.size());

    unsigned char* p = static_cast<unsigned char*>(zFile.OnGetDirectBuffer(false, 65400, 300));
    ASSERT_NE(nullptr, p);
    // Refused although the range is elsewhere and only reading is asked for: one lent pointer
    // blocks the next until it is released.
    EXPECT_EQ(nullptr, zFile.OnGetDirectBuffer(true, 0, 10));
    EXPECT_EQ(0, std::memcmp(p, ab.data(), ab.size()));
    // Changes the first byte through the lent pointer; the later read and the disk check must both
    // see it.
    p[0] = 0xEE;
    zFile.OnReleaseDirectBuffer();
    EXPECT_NE(nullptr, zFile.OnGetDirectBuffer(true, 0, 10));
    zFile.OnReleaseDirectBuffer();
    // The range starts 5 bytes before the end and asks for 10. The previous pointer is already
    // released, so the range alone causes the refusal.
    EXPECT_EQ(nullptr, zFile.OnGetDirectBuffer(true, 3 * 65536 - 5, 10));

    zFile.OnSeek(65400, KxuFile::FROM_BEGIN);
    Bytes abBack(300);
    EXPECT_EQ(300u, zFile.OnRead(abBack.data(), abBack.size()));
    EXPECT_EQ(0xEE, abBack[0]);
    EXPECT_TRUE(std::equal(ab.begin() + 1, ab.end(), abBack.begin() + 1));

    // Closing the mapping leaves the file pointer at the logical position and
    // the bytes in the file, for plain access and for other readers.
    zFile.CloseFileMapping();
    EXPECT_FALSE(zFile.HasFileMapping());
    // 65400 + 300, the logical position after the last read.
    EXPECT_EQ(65700, zFile.OnGetPosition());
    zFile.OnFlush();
    const std::string strDisk = filetest::ReadAll(strPath);
    ASSERT_EQ(3u * 65536, strDisk.size());
    // The cast matters where char is signed: the stored byte is then negative and would not equal
    // the integer 0xEE.
    EXPECT_EQ(static_cast<char>(0xEE), strDisk[65400]);
    EXPECT_EQ(static_cast<char>(ab[299]), strDisk[65699]);
}

TEST_F(KxuWinMappedFileTest, ReadOnlyMappingLendsNoWritePointerAndStaysInsideTheFile)
{
    KxuWinMappedFile zFile(m_dir.File("m").c_str());
    // Size 0 stands for the current file length, which is still 0 here.
    EXPECT_FALSE(zFile.PrepareFileMapping(0, true)); // an empty file cannot be mapped
    const Bytes ab = Pattern(70000, 1);
    zFile.OnWrite(ab.data(), ab.size());
    // A read-only mapping cannot extend the file, so 200000 bytes over 70000 fail and the length
    // stays as it was.
    EXPECT_FALSE(zFile.PrepareFileMapping(200000, true));
    EXPECT_FALSE(zFile.HasFileMapping());
    EXPECT_EQ(70000, zFile.OnGetLength());
    ASSERT_TRUE(zFile.PrepareFileMapping(0, true));
    EXPECT_EQ(70000u, zFile.GetMappingSize());
    EXPECT_EQ(nullptr, zFile.OnGetDirectBuffer(false, 0, 1));
    EXPECT_TRUE(RaisesRuntimeError([&] { zFile.OnWrite("a", 1); }, "fail to get view."));
    // 69990 + 10 = 70000, so the read ends exactly at the end of a mapping whose size is no
    // multiple of 65536.
    zFile.OnSeek(69990, KxuFile::FROM_BEGIN);
    unsigned char ac[10];
    EXPECT_EQ(10u, zFile.OnRead(ac, 10));
    EXPECT_EQ(0, std::memcmp(ac, ab.data() + 69990, 10));
}

TEST_F(KxuWinMappedFileTest, UnmappedFileBehavesAsThePlainOne)
{
    const std::string strPath = m_dir.File("m");
    {
        KxuWinMappedFile zFile(strPath.c_str());
        EXPECT_EQ(nullptr, zFile.OnGetDirectBuffer(true, 0, 1));
        zFile.OnWrite("hello", 5);
        EXPECT_EQ(5, zFile.OnGetLength());
        ASSERT_TRUE(zFile.PrepareFileMapping(0, false));
        // A size taken from the file is used as it is, 5 bytes, and not raised to 65536 like an
        // explicit small request.
        EXPECT_EQ(5u, zFile.GetMappingSize());
        // Remapping replaces the mapping; the destructor releases it.
        ASSERT_TRUE(zFile.PrepareFileMapping(100000, false));
        // 65536 is a minimum and not a rounding unit: 100000 stays 100000.
        EXPECT_EQ(100000, zFile.OnGetLength());
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        char ac[5];
        EXPECT_EQ(5u, zFile.OnRead(ac, 5));
        EXPECT_EQ(0, std::memcmp(ac, "hello", 5));
    }
    EXPECT_FALSE(fs::exists(strPath));
}

TEST_F(KxuWinMappedFileTest, GrowthPastTheFileSizeLimitFailsAndPlainAccessGoesOn)
{
    constexpr uint64_t kLimit = 1 << 20;
    const std::string strPath = m_dir.File("m");
    KxuWinMappedFile zFile(strPath.c_str());
    zFile.OnWrite("xyz", 3);
    {
        PlatFileSizeLimitScope zLimit(kLimit);
        ASSERT_TRUE(zLimit.Ok());
        ASSERT_TRUE(zFile.PrepareFileMapping(65536, false));
        // Asks for 4 MiB under a limit of 1 MiB. The earlier mapping is gone after the failure,
        // but the file keeps its 65536 bytes.
        EXPECT_FALSE(zFile.PrepareFileMapping(4 * kLimit, false));
        EXPECT_FALSE(zFile.HasFileMapping());
        EXPECT_EQ(65536, zFile.OnGetLength());
        // Plain access continues at the logical position.
        EXPECT_EQ(3, zFile.OnGetPosition());
        // Lands directly after "xyz", which the final comparison relies on.
        zFile.OnWrite("abc", 3);
        // A plain write past the limit is an error.
        zFile.OnSeek(static_cast<int64_t>(kLimit) - 1, KxuFile::FROM_BEGIN);
        // One byte fits below the limit and the second does not, so the write ends short with an
        // error and fails the first check in OnWrite.
        EXPECT_TRUE(RaisesRuntimeError([&] { zFile.OnWrite("ab", 2); }, "iRet != 0"));
    }
    zFile.OnFlush();
    EXPECT_EQ("xyzabc", filetest::ReadAll(strPath).substr(0, 6));
}

TEST_F(KxuWinMappedFileTest, FullDiskFailsTheGrowthInsteadOfKillingTheProcess)
{
    const std::string strMount = m_dir.File("disk");
    ASSERT_EQ(0, mkdir(strMount.c_str(), 0700));
    // 256 KiB of disk and a mapping of 1 MiB, written whole.
    const int iRc = PlatRunOnFullDisk(strMount.c_str(), 256 * 1024, [](const char* acDir) {
        // The result codes are 0 for growth refused with no mapping left, 2 for refused with a
        // mapping still present, 1 for growth and write both done, and 3 for an exception.
        try {
            KxuWinMappedFile zFile((std::string(acDir) + "/m").c_str());
            if (!zFile.PrepareFileMapping(1 << 20, false))
                return zFile.HasFileMapping() ? 2 : 0;
            // Reached only if the growth claimed success. Filling every byte then touches pages
            // that 256 KiB of disk cannot back, which would kill the process if the space had not
            // been reserved.
            const Bytes ab(1 << 20, 0x5A);
            zFile.OnWrite(ab.data(), ab.size());
            return 1;
        } catch (...) {
            return 3;
        }
    });
    if (iRc == PLAT_FULL_DISK_UNAVAILABLE)
        GTEST_SKIP() << "no private file system can be mounted here";
    // Tested separately so that a killed process is reported with its cause and not just as a
    // wrong code.
    EXPECT_NE(PLAT_FULL_DISK_KILLED, iRc) << "a write into the mapping met the full disk";
    EXPECT_EQ(0, iRc);
}
