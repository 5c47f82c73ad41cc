/*
 * Runs KxuStdioFile against real files in a scratch directory and covers positions, the change
 * between writing and reading, failed opens, the handover of streams and write errors that show up
 * late. What arrived on disk is read back by path through filetest::ReadAll, apart from the object
 * under test, so a test has to flush or destroy its KxuStdioFile before it compares. Where the log
 * matters too, a LogCapture is set up or cleared shortly before the call that must fail.
 */
#include "mox_utility/file/KxuStdioFile.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"
#include "platform/disk_limit_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

using filetest::LogCapture;
using filetest::ScratchDir;
using mox::KxuFile;
using mox::KxuStdioFile;

TEST(KxuStdioFile, WritesReachTheDiskByteForByte)
{
    ScratchDir dir;
    const std::string strPath = dir.File("out.bin");
    std::string strBytes;
    // Covers each byte value, zero and the line-end bytes included, so a text translation or a
    // stop at a terminator would show up in the comparison.
    for (int i = 0; i < 256; ++i)
        strBytes += static_cast<char>(i);
    {
        // The inner scope ends before the file is read back: the destructor closes the stream, and
        // only that brings the buffered bytes to the disk.
        KxuStdioFile file(strPath.c_str(), "wb");
        EXPECT_EQ(strPath, file.OnGetFilePath());
        file.OnWrite(strBytes.data(), strBytes.size());
        file.OnWrite("\r\n", 2);
        // 256 byte values plus the two bytes of the line end; a translated line end would give
        // another number.
        EXPECT_EQ(258, file.OnGetPosition());
    }
    EXPECT_EQ(strBytes + "\r\n", filetest::ReadAll(strPath));
}

TEST(KxuStdioFile, ReadAfterWriteWithoutSeekSeesTheFollowingBytes)
{
    ScratchDir dir;
    const std::string strPath = dir.File("rw.bin");
    filetest::WriteAll(strPath, "0123456789");
    KxuStdioFile file(strPath.c_str(), "r+b");
    // Replaces offsets 0 and 1 and leaves the position at 2, so the read must return "234" and
    // stop at 5. C demands a flush or a positioning call between the two, and the test makes none
    // on purpose: the class has to see to it.
    file.OnWrite("ab", 2);
    char ac[4] = {};
    ASSERT_EQ(3u, file.OnRead(ac, 3));
    EXPECT_EQ("234", std::string(ac, 3));
    // And back the other way.
    file.OnWrite("X", 1);
    // The single byte went over the '5' at offset 5, so the position is now 6.
    EXPECT_EQ(6, file.OnGetPosition());
    // The object stays open here, so without the flush the read by path could miss bytes still in
    // the buffer.
    file.OnFlush();
    EXPECT_EQ("ab234X6789", filetest::ReadAll(strPath));
}

TEST(KxuStdioFile, LengthBySeekKeepsThePosition)
{
    ScratchDir dir;
    const std::string strPath = dir.File("len.bin");
    filetest::WriteAll(strPath, std::string(1000, 'x'));
    KxuStdioFile file(strPath.c_str(), "rb");
    EXPECT_EQ(400, file.OnSeek(400, KxuFile::FROM_BEGIN));
    EXPECT_EQ(1000, file.OnGetLength());
    EXPECT_EQ(400, file.OnGetPosition());
    // Ten before the end of 1000 is 990, and five further is 995. That leaves 5 bytes for the read
    // that asks for 20, and none for the one after it.
    EXPECT_EQ(990, file.OnSeek(-10, KxuFile::FROM_END));
    EXPECT_EQ(995, file.OnSeek(5, KxuFile::FROM_CURRENT));
    char ac[20];
    // A short count at the end is no error.
    EXPECT_EQ(5u, file.OnRead(ac, 20));
    EXPECT_EQ(0u, file.OnRead(ac, 20));
}

TEST(KxuStdioFile, UnknownOriginRaisesAndLogsBothLevels)
{
    ScratchDir dir;
    const std::string strPath = dir.File("o.bin");
    filetest::WriteAll(strPath, "abc");
    KxuStdioFile file(strPath.c_str(), "rb");
    LogCapture log;
    // Unlike KxuStreamBufFile, which takes an unknown origin as the current position, this class
    // refuses it.
    EXPECT_THROW(file.OnSeek(0, 3), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("unknown nFrom value."));
    EXPECT_TRUE(LogCapture::Has("KxuStdioFile::HandleException", ""));
    EXPECT_TRUE(LogCapture::Has("KxuStdioFile::OnSeek", ""));
}

TEST(KxuStdioFile, OpenFailures)
{
    ScratchDir dir;
    const std::string strMissing = dir.File("no/such/file");
    // The parent directories do not exist, so the open must fail. The constructor has no return
    // value and reports this by an exception that carries the file name; Open, further down,
    // returns false for the same path.
    try {
        KxuStdioFile file(strMissing.c_str(), "rb");
        FAIL();
    } catch (const KxuFileException& e) {
        EXPECT_EQ(KXU_FILE_GENERIC, e.GetCause());
        EXPECT_EQ(strMissing, e.GetFileName());
    }
    KxuStdioFile file;
    EXPECT_FALSE(file.Open(strMissing.c_str(), "rb"));
    EXPECT_FALSE(file.IsOpen());
    // The failed name is kept.
    EXPECT_EQ(strMissing, file.OnGetFilePath());
}

TEST(KxuStdioFile, AttachAndDetachHandOverTheStream)
{
    ScratchDir dir;
    const std::string strPath = dir.File("a.bin");
    // Opened for update, because the test later reads back through the same stream what the class
    // wrote.
    FILE* pFile = std::fopen(strPath.c_str(), "w+b");
    ASSERT_NE(nullptr, pFile);
    KxuStdioFile file;
    file.AttachFile(pFile, "name");
    EXPECT_EQ("name", file.OnGetFilePath());
    file.OnWrite("hello", 5);
    // From here on the caller owns the stream again, and the object has dropped the name along
    // with it.
    EXPECT_EQ(pFile, file.DetachFile());
    EXPECT_EQ("", file.OnGetFilePath());
    // Still open: the file gave it back unclosed.
    EXPECT_EQ(0, std::fseek(pFile, 0, SEEK_SET));
    char ac[5];
    // The fseek before this read is also the positioning call that C requires after the write.
    EXPECT_EQ(5u, std::fread(ac, 1, 5, pFile));
    EXPECT_EQ("hello", std::string(ac, 5));

    {
        // Takes the stream over once more and closes it at the end of the block, so pFile must not
        // be used after that.
        KxuStdioFile owner(pFile, nullptr);
        EXPECT_EQ("", owner.OnGetFilePath());
        EXPECT_EQ(5, owner.OnGetLength());
    }
    LogCapture log;
    // This object has held no stream since the first detach, so there is nothing to hand back and
    // the call raises.
    EXPECT_THROW(file.DetachFile(), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("m_pFile"));
}

TEST(KxuStdioFile, ClosedFileRaisesInsteadOfCrashing)
{
    KxuStdioFile file;
    char ac[4];
    EXPECT_THROW(file.OnRead(ac, 4), KxuRuntimeError);
    EXPECT_THROW(file.OnWrite(ac, 4), KxuRuntimeError);
    EXPECT_THROW(file.OnGetPosition(), KxuRuntimeError);
    // With no stream, closing is a quiet no-op, while reading, writing and asking for the position
    // raise.
    EXPECT_NO_THROW(file.Close());
}

TEST(KxuStdioFile, BytesThatNeverReachTheFileAreReported)
{
    // Small writes stay in the stream's buffer, so a full disk or the
    // file-size limit shows only when the buffer goes out, on a flush or at
    // the close: neither may pass as success.
    ScratchDir dir;
    constexpr int64_t kLimit = 1 << 20;
    struct Case {
        const char* acName;
        bool bFullDisk;
        bool bFlush;
    };
    const Case aCases[] = {
        {"file-size limit, close", false, false},
        {"file-size limit, flush", false, true},
        {"full disk, close", true, false},
        {"full disk, flush", true, true},
    };
    LogCapture log;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        // Writes to this Linux device fail as on a full disk. Where it is absent or not writable,
        // the case is skipped.
        if (c.bFullDisk && access("/dev/full", W_OK) != 0)
            continue;
        const std::string strPath = c.bFullDisk ? "/dev/full" : dir.File("limited.bin");
        KxuStdioFile file(strPath.c_str(), "wb");
        bool bRaised = false;
        {
            PlatFileSizeLimitScope zLimit(kLimit);
            ASSERT_TRUE(zLimit.Ok());
            // Just below the limit, so that the buffer's bytes pass it.
            if (!c.bFullDisk) {
                // The limit is 1048576, so writing starts at 1048566: ten of the 16 bytes fit and
                // the last six go beyond it.
                ASSERT_EQ(kLimit - 10, file.OnSeek(kLimit - 10, KxuFile::FROM_BEGIN));
            }
            // Sixteen bytes fit into the stream's buffer, so this call is expected to succeed
            // although the bytes cannot all be stored.
            file.OnWrite("0123456789abcdef", 16);
            // Drops earlier records, so that the check below can match only what the flush or the
            // close logs.
            LogCapture::Clear();
            try {
                if (c.bFlush)
                    file.OnFlush();
                else
                    file.Close();
            } catch (const KxuRuntimeError&) {
                bRaised = true;
            }
            EXPECT_TRUE(LogCapture::Raised(c.bFlush ? "iFlush == 0" : "iClose == 0"));
            // A failed close still lets the stream go.
            EXPECT_EQ(c.bFlush, file.IsOpen());
            if (c.bFlush) {
                // A failed flush leaves the stream open, and the close then fails as well, since
                // the cause still holds. The stream is released all the same.
                EXPECT_THROW(file.Close(), KxuRuntimeError);
            }
            EXPECT_FALSE(file.IsOpen());
        }
        EXPECT_TRUE(bRaised);
    }
    // Within the limit the same bytes arrive, and nothing is raised.
    const std::string strPath = dir.File("fits.bin");
    {
        // The same limit, but writing starts at offset 0, so the 16 bytes stay far below it.
        PlatFileSizeLimitScope zLimit(kLimit);
        KxuStdioFile file(strPath.c_str(), "wb");
        file.OnWrite("0123456789abcdef", 16);
        EXPECT_NO_THROW(file.OnFlush());
        EXPECT_NO_THROW(file.Close());
    }
    EXPECT_EQ("0123456789abcdef", filetest::ReadAll(strPath));
}

TEST(KxuStdioFile, DirectoryIsNotAFile)
{
    // Linux would open a directory for reading and read it as empty.
    ScratchDir dir;
    // The modes that write are refused by fopen itself on a directory; the two that only read are
    // the ones that need a check in the class.
    for (const char* acMode : {"rb", "r", "r+b", "wb"}) {
        SCOPED_TRACE(acMode);
        KxuStdioFile file;
        EXPECT_FALSE(file.Open(dir.Path().c_str(), acMode));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_THROW(KxuStdioFile(dir.Path().c_str(), acMode), KxuFileException);
    }
}
