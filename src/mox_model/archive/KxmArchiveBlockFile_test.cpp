// The memory file of the archive's sized blocks: what is written reads
// back, seeks keep to the file's contract, a reset empties it for the next
// block, and a write after a seek beyond the end leaves zeros in the gap.
#include "mox_model/archive/KxmArchiveBlockFile.h"

#include <gtest/gtest.h>

#include <string>

namespace mox {
namespace {

std::string ReadAll(KxmArchiveBlockFile& z)
{
    z.OnSeek(0, KxuFile::FROM_BEGIN);
    std::string str(static_cast<size_t>(z.OnGetLength()) + 4, '?');
    str.resize(static_cast<size_t>(z.OnRead(&str[0], str.size())));
    return str;
}

TEST(KxmArchiveBlockFileTest, BytesWrittenReadBackThroughGrowthAndReset)
{
    KxmArchiveBlockFile z;
    std::string strExpected;
    // Runs of many lengths over several chunks.
    for (int i = 0; i < 700; ++i) {
        const std::string str(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
        z.OnWrite(str.data(), str.size());
        strExpected += str;
    }
    EXPECT_EQ(static_cast<int64_t>(strExpected.size()), z.OnGetLength());
    EXPECT_EQ(strExpected, ReadAll(z));
    std::string strRuns;
    z.ForEachRun(strExpected.size(), [&](const uint8_t* p, uint64_t n) {
        EXPECT_LE(n, KxmArchiveBlockFile::CHUNK_SIZE);
        strRuns.append(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
    });
    EXPECT_EQ(strExpected, strRuns);
    std::string strHead;
    z.ForEachRun(5, [&](const uint8_t* p, uint64_t n) { strHead.append(reinterpret_cast<const char*>(p), n); });
    EXPECT_EQ(strExpected.substr(0, 5), strHead);
    z.Reset();
    EXPECT_EQ(0, z.OnGetLength());
    EXPECT_EQ(0, z.OnGetPosition());
    z.OnWrite("xy", 2);
    EXPECT_EQ("xy", ReadAll(z));
}

TEST(KxmArchiveBlockFileTest, SeeksKeepToTheFile)
{
    struct Case {
        const char* acName;
        int64_t iOffset;
        int32_t nFrom;
        int64_t iResult;
        int64_t iPositionAfter;
    };
    // The file holds 10 bytes, the position is 4.
    const Case aCases[] = {
        {"from the start", 7, KxuFile::FROM_BEGIN, 7, 7},
        {"back from here", -4, KxuFile::FROM_CURRENT, 0, 0},
        {"from the end", -3, KxuFile::FROM_END, 7, 7},
        {"beyond the end", 5, KxuFile::FROM_END, 15, 15},
        {"before the start", -5, KxuFile::FROM_CURRENT, -1, 4},
        {"an unknown origin", 0, 3, -1, 4},
    };
    for (const Case& zCase : aCases) {
        SCOPED_TRACE(zCase.acName);
        KxmArchiveBlockFile z;
        z.OnWrite("0123456789", 10);
        z.OnSeek(4, KxuFile::FROM_BEGIN);
        EXPECT_EQ(zCase.iResult, z.OnSeek(zCase.iOffset, zCase.nFrom));
        EXPECT_EQ(zCase.iPositionAfter, z.OnGetPosition());
        EXPECT_EQ(10, z.OnGetLength());
    }
}

TEST(KxmArchiveBlockFileTest, AWriteBeyondTheEndFillsTheGapWithZeros)
{
    KxmArchiveBlockFile z;
    z.OnWrite("ab", 2);
    z.OnSeek(5, KxuFile::FROM_BEGIN);
    z.OnWrite("c", 1);
    EXPECT_EQ(std::string("ab\0\0\0c", 6), ReadAll(z));
    // Also across chunks.
    const int64_t iFar = 2 * static_cast<int64_t>(KxmArchiveBlockFile::CHUNK_SIZE) + 3;
    z.OnSeek(iFar, KxuFile::FROM_BEGIN);
    z.OnWrite("d", 1);
    const std::string str = ReadAll(z);
    ASSERT_EQ(static_cast<size_t>(iFar + 1), str.size());
    EXPECT_EQ(std::string(static_cast<size_t>(iFar - 6), '\0'), str.substr(6, static_cast<size_t>(iFar - 6)));
    EXPECT_EQ('d', str.back());
    char c = 0;
    EXPECT_EQ(0u, z.OnRead(&c, 1));
}

} // namespace
} // namespace mox
