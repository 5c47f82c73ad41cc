#include "mox_utility/file/KxuPartialFile.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <string>

using filetest::LogCapture;
using mox::KxuFile;
using mox::KxuMemFile;
using mox::KxuPartialFile;

namespace {

std::string Bytes(size_t n)
{
    std::string str;
    for (size_t i = 0; i < n; ++i)
        str += static_cast<char>('a' + i % 26);
    return str;
}

// A memory file that lends its storage when the request fits one block.
class LendingFile : public KxuMemFile {
public:
    LendingFile(const std::string& str) : KxuMemFile(4096, nullptr), m_str(str)
    {
        KxuMemFile::OnWrite(str.data(), str.size());
    }
    void* OnGetDirectBuffer(bool, uint64_t nPosition, uint64_t nCount) override
    {
        m_nAskedAt = nPosition;
        return nPosition + nCount <= m_str.size() ? &m_str[static_cast<size_t>(nPosition)] : nullptr;
    }
    void OnReleaseDirectBuffer() override { ++m_nReleases; }

    std::string m_str;
    uint64_t m_nAskedAt = 0;
    int m_nReleases = 0;
};

} // namespace

TEST(KxuPartialFile, ReadsStayInsideTheWindow)
{
    const std::string str = Bytes(200);
    LendingFile inner(str);
    KxuPartialFile file(&inner, 100, 150);
    EXPECT_EQ(50, file.OnGetLength());
    EXPECT_EQ(0, file.OnSeek(0, KxuFile::FROM_BEGIN));
    EXPECT_EQ(100, inner.OnGetPosition());
    char ac[100];
    ASSERT_EQ(30u, file.OnRead(ac, 30));
    EXPECT_EQ(str.substr(100, 30), std::string(ac, 30));
    EXPECT_EQ(30, file.OnGetPosition());
    ASSERT_EQ(20u, file.OnRead(ac, 100));
    EXPECT_EQ(str.substr(130, 20), std::string(ac, 20));
    EXPECT_EQ(0u, file.OnRead(ac, 100));
    EXPECT_EQ(45, file.OnSeek(-5, KxuFile::FROM_END));
    EXPECT_EQ(40, file.OnSeek(-5, KxuFile::FROM_CURRENT));

    // No bytes of the neighbours before or after the window.
    EXPECT_EQ(-10, file.OnSeek(-10, KxuFile::FROM_BEGIN));
    EXPECT_EQ(0u, file.OnRead(ac, 20));
    EXPECT_EQ(60, file.OnSeek(10, KxuFile::FROM_END));
    EXPECT_EQ(0u, file.OnRead(ac, 20));
    EXPECT_EQ(150, inner.OnGetPosition() - 10);
}

TEST(KxuPartialFile, WritesMayGrowTheWindowUpToTheLimit)
{
    LendingFile inner(Bytes(300));
    KxuPartialFile file(KxuPartialFile::MODE_READ | KxuPartialFile::MODE_WRITE, &inner, 100, 150, 160);
    EXPECT_EQ(50, file.OnSeek(0, KxuFile::FROM_END));
    const std::string strNew(20, 'Z');
    LogCapture log;
    EXPECT_THROW(file.OnWrite(strNew.data(), 20), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("Some data cannot be written."));
    EXPECT_EQ(50, file.OnGetLength());
    file.OnWrite(strNew.data(), 10);
    EXPECT_EQ(60, file.OnGetLength());
    EXPECT_TRUE(file.IsInRange(160));
    EXPECT_FALSE(file.IsInRange(161));
    EXPECT_FALSE(file.IsInRange(99));
    // The bytes went to the inner file at the window's place.
    char ac[10];
    inner.OnSeek(150, KxuFile::FROM_BEGIN);
    ASSERT_EQ(10u, inner.OnRead(ac, 10));
    EXPECT_EQ(std::string(10, 'Z'), std::string(ac, 10));
    // Past the limit even an empty write is refused.
    file.OnSeek(0, KxuFile::FROM_END);
    EXPECT_NO_THROW(file.OnWrite(ac, 0));
    file.OnSeek(61, KxuFile::FROM_BEGIN);
    EXPECT_THROW(file.OnWrite(ac, 0), KxuRuntimeError);
}

TEST(KxuPartialFile, WritesBeforeTheWindowAreRefused)
{
    // The bytes before the window belong to a neighbour; a window seeked
    // before its start must not reach them, as reads do not.
    const std::string str = Bytes(300);
    LendingFile inner(str);
    KxuPartialFile file(KxuPartialFile::MODE_READ | KxuPartialFile::MODE_WRITE, &inner, 100, 150, 160);
    LogCapture log;
    struct Case {
        const char* acName;
        int64_t iOffset;
        uint64_t nCount;
    };
    const Case aCases[] = {
        {"one byte before", -1, 1},
        {"reaching into the window", -5, 10},
        {"far before", -100, 4},
        {"empty", -1, 0},
    };
    const std::string strNew(10, 'Z');
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iOffset, file.OnSeek(c.iOffset, KxuFile::FROM_BEGIN));
        EXPECT_THROW(file.OnWrite(strNew.data(), c.nCount), KxuRuntimeError);
        EXPECT_TRUE(LogCapture::Raised("Some data cannot be written."));
        EXPECT_EQ(50, file.OnGetLength());
    }
    char ac[300];
    inner.OnSeek(0, KxuFile::FROM_BEGIN);
    ASSERT_EQ(300u, inner.OnRead(ac, 300));
    EXPECT_EQ(str, std::string(ac, 300));
    // The window's first byte is still writable.
    file.OnSeek(0, KxuFile::FROM_BEGIN);
    file.OnWrite("Z", 1);
    inner.OnSeek(99, KxuFile::FROM_BEGIN);
    ASSERT_EQ(2u, inner.OnRead(ac, 2));
    EXPECT_EQ(str.substr(99, 1) + "Z", std::string(ac, 2));
}

TEST(KxuPartialFile, ModeBitsGuardReadsAndWrites)
{
    LendingFile inner(Bytes(10));
    KxuPartialFile reader(&inner, 0, 10);
    LogCapture log;
    EXPECT_THROW(reader.OnWrite("x", 0), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("IsWritable()"));
    KxuPartialFile writer(KxuPartialFile::MODE_WRITE, &inner, 0, 10, KxuPartialFile::NO_LIMIT);
    char ac[1];
    EXPECT_THROW(writer.OnRead(ac, 1), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("IsReadable()"));
    // No limit: the write's end must still not wrap around.
    inner.OnSeek(5, KxuFile::FROM_BEGIN);
    EXPECT_THROW(writer.OnWrite(ac, ~uint64_t(0)), KxuRuntimeError);
}

TEST(KxuPartialFile, DirectBuffersAreOffsetAndBounded)
{
    const std::string str = Bytes(200);
    LendingFile inner(str);
    KxuPartialFile file(&inner, 100, 150);
    const char* pc = static_cast<const char*>(file.OnGetDirectBuffer(true, 10, 40));
    ASSERT_NE(nullptr, pc);
    EXPECT_EQ(110u, inner.m_nAskedAt);
    EXPECT_EQ(str.substr(110, 40), std::string(pc, 40));
    file.OnReleaseDirectBuffer();
    EXPECT_EQ(1, inner.m_nReleases);
    EXPECT_EQ(nullptr, file.OnGetDirectBuffer(true, 10, 41));
    EXPECT_EQ(nullptr, file.OnGetDirectBuffer(true, 0, 0));
    EXPECT_EQ(nullptr, file.OnGetDirectBuffer(true, ~uint64_t(0), 2));
    EXPECT_EQ("", file.OnGetFilePath());
}
