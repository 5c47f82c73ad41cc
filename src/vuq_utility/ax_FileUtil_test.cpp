#include "vuq_utility/ax_FileUtil.h"

#include "vuq_utility/ax_CheckFileStatus.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Bytes 0..255 over and over, so that a block out of place shows.
std::string Pattern(size_t n)
{
    std::string str(n, '\0');
    for (size_t i = 0; i < n; ++i)
        str[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return str;
}

TEST(FileStatus, KindsOfPath)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strFile = zDir.Write("f.txt", "x");
    EXPECT_EQ(0, ax_CheckFileStatus(strFile.c_str()));
    EXPECT_EQ(0, ax_CheckFileStatus2(strFile.c_str()));
    EXPECT_EQ(2, ax_CheckFileStatus(zDir.Path().string().c_str()));
    EXPECT_EQ(1, ax_CheckFileStatus(zDir.File("missing").c_str()));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CheckFileStatus(nullptr));
    EXPECT_TRUE(zLog.Raised("acFilePath != 0"));
    EXPECT_TRUE(zLog.HasName("st_CheckFileStatus"));
}

TEST(CopyFile, CopiesByteForByte)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    for (size_t n : {size_t(0), size_t(1), size_t(1023), size_t(1024), size_t(1025), size_t(5000)}) {
        const std::string strBytes = Pattern(n);
        const std::string strFrom = zDir.Write("from.bin", strBytes);
        const std::string strTo = zDir.File("to.bin");
        EXPECT_EQ(0, ax_CopyFile(strFrom.c_str(), strTo.c_str())) << n;
        EXPECT_EQ(strBytes, QrvTestDir::Read(strTo)) << n;
        uint64_t nSize = 99;
        EXPECT_EQ(0, ax_GetFileSize(strTo.c_str(), &nSize));
        EXPECT_EQ(n, nSize);
    }
    // An existing destination is replaced, not appended to.
    const std::string strTo = zDir.Write("old.bin", Pattern(3000));
    EXPECT_EQ(0, ax_CopyFile(zDir.Write("short.bin", "abc").c_str(), strTo.c_str()));
    EXPECT_EQ("abc", QrvTestDir::Read(strTo));
}

TEST(CopyFile, Failures)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    QrvErrorLogScope zLog;
    const std::string strFrom = zDir.Write("from.bin", Pattern(100));
    EXPECT_EQ(1, ax_CopyFile(nullptr, "x"));
    EXPECT_TRUE(zLog.HasExact("ax_CopyFile", "acFromFileName == NULL"));
    EXPECT_EQ(2, ax_CopyFile(strFrom.c_str(), nullptr));
    EXPECT_TRUE(zLog.HasExact("ax_CopyFile", "acToFileName == NULL"));
    EXPECT_EQ(3, ax_CopyFile(zDir.File("missing").c_str(), zDir.File("to").c_str()));
    EXPECT_EQ(1, ax_CheckFileStatus(zDir.File("to").c_str()));
    EXPECT_EQ(4, ax_CopyFile(strFrom.c_str(), zDir.File("no/such/dir").c_str()));
    EXPECT_TRUE(zLog.HasExact("ax_CopyFile", "fopen"));

    // A copy onto itself would truncate the source first.
    EXPECT_EQ(5, ax_CopyFile(strFrom.c_str(), strFrom.c_str()));
    const std::string strLink = zDir.File("link.bin");
    ASSERT_EQ(0, ::symlink(strFrom.c_str(), strLink.c_str()));
    EXPECT_EQ(5, ax_CopyFile(strFrom.c_str(), strLink.c_str()));
    EXPECT_EQ(Pattern(100), QrvTestDir::Read(strFrom));

    // A directory is no file to copy: it cannot be opened, and nothing is
    // made at the destination.
    zLog.Clear();
    EXPECT_EQ(3, ax_CopyFile(zDir.Path().string().c_str(), zDir.File("dircopy").c_str()));
    EXPECT_TRUE(zLog.HasExact("ax_CopyFile", "fopen"));
    EXPECT_EQ(1, ax_CheckFileStatus(zDir.File("dircopy").c_str()));

    if (ax_CheckFileStatus("/dev/full") == 0) {
        // Larger than the stream's buffer: the write itself fails.
        const std::string strBig = zDir.Write("big.bin", Pattern(200000));
        EXPECT_EQ(10, ax_CopyFile(strBig.c_str(), "/dev/full"));
        EXPECT_TRUE(zLog.HasExact("ax_CopyFile", "fwrite"));
        // Small enough to stay buffered: only the close sees it.
        EXPECT_EQ(12, ax_CopyFile(strFrom.c_str(), "/dev/full"));
        EXPECT_TRUE(zLog.HasExact("ax_CopyFile", "fclose"));
    }
}

TEST(FileFacts, SizeAndWriteTime)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    QrvErrorLogScope zLog;
    const std::string strFile = zDir.Write("f.bin", Pattern(1234));
    uint64_t nSize = 0;
    EXPECT_EQ(0, ax_GetFileSize(strFile.c_str(), &nSize));
    EXPECT_EQ(1234u, nSize);
    EXPECT_EQ(99, ax_GetFileSize(zDir.File("missing").c_str(), &nSize));
    EXPECT_EQ(99, ax_GetFileSize(nullptr, &nSize));
    EXPECT_TRUE(zLog.Raised("acFileName != 0"));
    EXPECT_EQ(99, ax_GetFileSize(strFile.c_str(), nullptr));
    EXPECT_TRUE(zLog.Raised("piFileSize != 0"));
    EXPECT_TRUE(zLog.HasName("ax_GetFileSize"));

    const time_t tBefore = time(nullptr);
    time_t t = 0;
    EXPECT_EQ(0, ax_GetFileLastWriteTime(strFile.c_str(), &t));
    EXPECT_LE(t, tBefore + 1);
    EXPECT_GE(t, tBefore - 3600);
    zLog.Clear();
    EXPECT_EQ(99, ax_GetFileLastWriteTime(zDir.File("missing").c_str(), &t));
    EXPECT_TRUE(zLog.Has("ax_GetFileLastWriteTime", "stat"));
    EXPECT_EQ(99, ax_GetFileLastWriteTime(strFile.c_str(), nullptr));
    EXPECT_TRUE(zLog.Raised("pzLastWriteTime != 0"));
}

std::vector<std::string> ReadLines(FILE* p)
{
    std::vector<std::string> vec;
    char ac[64];
    while (std::fgets(ac, sizeof(ac), p) != nullptr)
        vec.emplace_back(ac);
    return vec;
}

TEST(TextFile, EitherLineEndReadsAsLineFeeds)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::vector<std::string> vecExpect = {"one\n", "two\n", "three"};
    for (const char* acBytes : {"one\r\ntwo\r\nthree", "one\ntwo\nthree"}) {
        FILE* p = ax_OpenTextFileToRead(zDir.Write("t.txt", acBytes).c_str());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(vecExpect, ReadLines(p));
        std::rewind(p);
        EXPECT_EQ(vecExpect, ReadLines(p));
        std::fclose(p);
    }
    // A lone carriage return inside a CR LF file is kept.
    FILE* p = ax_OpenTextFileToRead(zDir.Write("t.txt", "a\r\nb\rc\r\n").c_str());
    ASSERT_NE(nullptr, p);
    EXPECT_EQ((std::vector<std::string>{"a\n", "b\rc\n"}), ReadLines(p));
    std::fclose(p);
    EXPECT_EQ(nullptr, ax_OpenTextFileToRead(zDir.Write("empty.txt", "").c_str()));
    EXPECT_EQ(nullptr, ax_OpenTextFileToRead(zDir.File("missing").c_str()));
}

TEST(StringHash, ByHand)
{
    uint32_t h = 7;
    EXPECT_EQ(0, ax_GenerateStringHash32("", &h));
    EXPECT_EQ(0u, h);
    EXPECT_EQ(0, ax_GenerateStringHash32("ab", &h));
    EXPECT_EQ((97u << 5) + 98u, h);
    EXPECT_EQ(0, ax_GenerateStringHash32("\xE3", &h));
    EXPECT_EQ(static_cast<uint32_t>(-29), h);
    // The top bits come round: 0x80000000 rotated by 5 is 0x10.
    EXPECT_EQ(0, ax_GenerateStringHash32("abcdefgh", &h));
    uint32_t u = 0;
    for (const char* p = "abcdefgh"; *p; ++p)
        u = ((u << 5) | (u >> 27)) + static_cast<uint32_t>(*p);
    EXPECT_EQ(u, h);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GenerateStringHash32(nullptr, &h));
    EXPECT_TRUE(zLog.HasExact("ax_GenerateStringHash32", "NULL pointer"));
}

TEST(Scrambling, PiecesAgreeWithOneCallAndTwiceRestores)
{
    const std::string strPlain = Pattern(10);
    std::string strWhole = strPlain;
    auto* pWhole = reinterpret_cast<unsigned char*>(&strWhole[0]);
    ASSERT_EQ(0, ax_CodeBufferWithKeyAndLocation(0x1234567, 6, 10, pWhole));
    EXPECT_NE(strPlain, strWhole);

    std::string strPieces = strPlain;
    auto* pPieces = reinterpret_cast<unsigned char*>(&strPieces[0]);
    ax_CodeBufferWithKeyAndLocation(0x1234567, 6, 2, pPieces);
    ax_CodeBufferWithKeyAndLocation(0x1234567, 8, 4, pPieces + 2);
    ax_CodeBufferWithKeyAndLocation(0x1234567, 12, 4, pPieces + 6);
    EXPECT_EQ(strWhole, strPieces);

    // Byte by byte as well.
    std::string strBytes = strPlain;
    for (int i = 0; i < 10; ++i)
        ax_CodeBufferWithKeyAndLocation(0x1234567, 6 + i, 1, reinterpret_cast<unsigned char*>(&strBytes[i]));
    EXPECT_EQ(strWhole, strBytes);

    ax_CodeBufferWithKeyAndLocation(0x1234567, 6, 10, pWhole);
    EXPECT_EQ(strPlain, strWhole);

    std::string strOtherKey = strPlain;
    ax_CodeBufferWithKeyAndLocation(0x7654321, 6, 10, reinterpret_cast<unsigned char*>(&strOtherKey[0]));
    EXPECT_NE(strPieces, strOtherKey);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CodeBufferWithKeyAndLocation(1, 0, 4, nullptr));
    EXPECT_EQ(0, ax_CodeBufferWithKeyAndLocation(1, 0, 0, pWhole));
}

TEST(SystemFacts, UnameAndNewLines)
{
    char ac[8] = {};
    unsigned uMajor = 0, uMinor = 0;
    int iBuild = -1;
    EXPECT_EQ(0, ax_uname(ac, &uMajor, &uMinor, &iBuild));
    EXPECT_STREQ("WINNT", ac);
    EXPECT_GE(iBuild, 0);

    FILE* p = std::tmpfile();
    ASSERT_NE(nullptr, p);
    int iCounter = 0;
    for (int i = 0; i < 7; ++i) {
        std::fputc('v', p);
        ax_WriteNewLineEvery(p, &iCounter, 3);
    }
    EXPECT_EQ(1, iCounter);
    std::rewind(p);
    char acText[32] = {};
    const size_t n = std::fread(acText, 1, sizeof(acText) - 1, p);
    std::fclose(p);
    EXPECT_EQ("vvv\nvvv\nv", std::string(acText, n));
    EXPECT_EQ(1, ax_WriteNewLineEvery(nullptr, &iCounter, 3));
}

} // namespace
