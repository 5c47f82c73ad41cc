/*
 * Runs an 8-byte buffer over an in-memory file and compares the bytes, the positions of both files
 * and the sizes of the inner calls. RecordingFile notes the size of each call to its overridden
 * read and write, so a test can tell a buffered transfer from a direct one. Where stored content
 * is checked, the buffered file lives in an inner block, because its destructor passes on the last
 * bytes.
 */
#include "mox_utility/file/KxuBufferFile.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using filetest::LogCapture;
using mox::KxuBufferFile;
using mox::KxuFile;
using mox::KxuMemFile;

namespace {

std::string Bytes(size_t n)
{
    std::string str;
    for (size_t i = 0; i < n; ++i)
        str += static_cast<char>('A' + i % 26);
    return str;
}

// A memory file that records the sizes it was asked to read and write.
class RecordingFile : public KxuMemFile {
public:
    RecordingFile() : KxuMemFile(64, nullptr) {}
    explicit RecordingFile(const std::string& str) : KxuMemFile(64, nullptr)
    {
        // The qualified calls skip the recording overrides, so the lists start empty, and the seek
        // puts the first read at byte 0.
        KxuMemFile::OnWrite(str.data(), str.size());
        KxuMemFile::OnSeek(0, FROM_BEGIN);
    }
    uint64_t OnRead(void* pBuf, uint64_t nCount) override
    {
        m_vecReads.push_back(nCount);
        return KxuMemFile::OnRead(pBuf, nCount);
    }
    void OnWrite(const void* pBuf, uint64_t nCount) override
    {
        m_vecWrites.push_back(nCount);
        KxuMemFile::OnWrite(pBuf, nCount);
    }
    std::string Content()
    {
        // The position is saved and put back, so looking at the content does not disturb later
        // transfers.
        const int64_t iPos = OnGetPosition();
        std::string str(static_cast<size_t>(OnGetLength()), '\0');
        KxuMemFile::OnSeek(0, FROM_BEGIN);
        KxuMemFile::OnRead(&str[0], str.size());
        KxuMemFile::OnSeek(iPos, FROM_BEGIN);
        return str;
    }

    std::vector<uint64_t> m_vecReads;
    std::vector<uint64_t> m_vecWrites;
};

} // namespace

TEST(KxuBufferFile, ReadsGoThroughTheBufferAndBypassItForWholeBuffers)
{
    const std::string str = Bytes(20);
    RecordingFile inner(str);
    KxuBufferFile file(&inner, 8);
    EXPECT_EQ(0, file.OnGetPosition());

    char ac[32] = {};
    ASSERT_EQ(3u, file.OnRead(ac, 3));
    EXPECT_EQ(str.substr(0, 3), std::string(ac, 3));
    // Three bytes were wanted, yet a whole block of 8 is asked for; 5 of them wait in the buffer.
    EXPECT_EQ(std::vector<uint64_t>({8}), inner.m_vecReads);
    EXPECT_EQ(3, file.OnGetPosition());
    EXPECT_EQ(8, inner.OnGetPosition());

    // 5 from the buffer, 8 straight from the inner file, then a refill that
    // finds the last 4 bytes.
    inner.m_vecReads.clear();
    ASSERT_EQ(13u, file.OnRead(ac, 13));
    EXPECT_EQ(str.substr(3, 13), std::string(ac, 13));
    EXPECT_EQ(std::vector<uint64_t>({8, 8}), inner.m_vecReads);
    EXPECT_EQ(16, file.OnGetPosition());

    // The 4 bytes read ahead are all that is left, so the refill gets nothing and the count is
    // short.
    ASSERT_EQ(4u, file.OnRead(ac, 10));
    EXPECT_EQ(str.substr(16), std::string(ac, 4));
    EXPECT_EQ(0u, file.OnRead(ac, 10));
    EXPECT_EQ(20, file.OnGetLength());
}

TEST(KxuBufferFile, ReadsOfEverySizeDeliverTheSameBytes)
{
    const std::string str = Bytes(100);
    // Sizes below, at and above the buffer size, with 16 and 40 as exact multiples. 100 is no
    // multiple of 8, so the end falls inside a block.
    for (uint64_t nStep : {1u, 3u, 7u, 8u, 9u, 16u, 17u, 40u}) {
        RecordingFile inner(str);
        KxuBufferFile file(&inner, 8);
        std::string strBack;
        char ac[64];
        for (;;) {
            const uint64_t n = file.OnRead(ac, nStep);
            if (n == 0)
                break;
            strBack.append(ac, static_cast<size_t>(n));
            EXPECT_EQ(static_cast<int64_t>(strBack.size()), file.OnGetPosition());
        }
        EXPECT_EQ(str, strBack) << nStep;
    }
}

TEST(KxuBufferFile, FlushGivesBackTheUnreadBytes)
{
    const std::string str = Bytes(20);
    RecordingFile inner(str);
    {
        KxuBufferFile file(&inner, 8);
        char ac[2];
        // This fetches 8 bytes and hands out 2; the flush then seeks the inner file back by 6.
        file.OnRead(ac, 2);
        file.OnFlush();
        EXPECT_EQ(2, inner.OnGetPosition());
        EXPECT_EQ(2, file.OnGetPosition());
        // Seeking flushes first, then seeks the inner file.
        file.OnRead(ac, 1);
        EXPECT_EQ(10, file.OnSeek(10, KxuFile::FROM_BEGIN));
        // The refill moves the inner file from 10 to 18, and the destructor takes it back to 12.
        ASSERT_EQ(2u, file.OnRead(ac, 2));
        EXPECT_EQ(str.substr(10, 2), std::string(ac, 2));
    }
    // The destructor gave the read-ahead back as well.
    EXPECT_EQ(12, inner.OnGetPosition());
}

TEST(KxuBufferFile, WritesAreHeldUntilTheBufferOverflows)
{
    RecordingFile inner;
    const std::string str = Bytes(23);
    {
        KxuBufferFile file(&inner, 8);
        file.OnWrite(str.data(), 3);
        EXPECT_TRUE(inner.m_vecWrites.empty());
        EXPECT_EQ(3, file.OnGetPosition());
        // The full buffer, then one whole buffer directly; 7 bytes stay.
        file.OnWrite(str.data() + 3, 20);
        EXPECT_EQ(std::vector<uint64_t>({8, 8}), inner.m_vecWrites);
        EXPECT_EQ(16, inner.OnGetLength());
        EXPECT_EQ(23, file.OnGetLength());
        EXPECT_EQ(23, file.OnGetPosition());
    }
    EXPECT_EQ(std::vector<uint64_t>({8, 8, 7}), inner.m_vecWrites);
    EXPECT_EQ(str, inner.Content());
}

TEST(KxuBufferFile, WritesOfEverySizeStoreTheSameBytes)
{
    const std::string str = Bytes(100);
    for (size_t nStep : {1u, 5u, 8u, 13u, 24u, 99u}) {
        RecordingFile inner;
        {
            KxuBufferFile file(&inner, 8);
            // The last write is cut to what remains. With step 99 the first write flushes 8 bytes,
            // passes 88 on directly and holds 3.
            for (size_t i = 0; i < str.size(); i += nStep)
                file.OnWrite(str.data() + i, std::min(nStep, str.size() - i));
            EXPECT_EQ(100, file.OnGetPosition());
        }
        EXPECT_EQ(str, inner.Content()) << nStep;
    }
}

TEST(KxuBufferFile, DirectionIsFixedByTheFirstUse)
{
    RecordingFile inner(Bytes(20));
    char ac[4] = {};
    {
        KxuBufferFile file(&inner, 8);
        file.OnRead(ac, 1);
        LogCapture log;
        // The read above made this a loading buffer, so the write fails before it copies a byte.
        EXPECT_THROW(file.OnWrite(ac, 1), KxuRuntimeError);
        EXPECT_TRUE(LogCapture::Raised("IsStoring()"));
        EXPECT_TRUE(LogCapture::Has("KxuBufferFile::OnWrite", ""));
    }
    {
        // A new buffer over the same inner file may take the other direction, since the buffer
        // object alone keeps it.
        KxuBufferFile file(&inner, 8);
        file.OnWrite(ac, 1);
        LogCapture log;
        EXPECT_THROW(file.OnRead(ac, 1), KxuRuntimeError);
        EXPECT_TRUE(LogCapture::Raised("IsLoading()"));
        // Even on a storing buffer a null pointer fails the pointer check, which comes before the
        // direction check.
        EXPECT_THROW(file.OnRead(nullptr, 1), KxuRuntimeError);
        EXPECT_TRUE(LogCapture::Raised("lpBuf != NULL"));
    }
}

TEST(KxuBufferFile, ShortDirectReadKeepsTheBufferEmpty)
{
    RecordingFile inner(Bytes(12));
    KxuBufferFile file(&inner, 8);
    char ac[32];
    // 16 wanted directly, 12 there: no refill follows.
    ASSERT_EQ(12u, file.OnRead(ac, 16));
    EXPECT_EQ(std::vector<uint64_t>({16, 4}), inner.m_vecReads);
    EXPECT_EQ(12, file.OnGetPosition());
    EXPECT_EQ(0u, file.OnRead(ac, 1));
}

TEST(KxuBufferFile, FailingFlushInTheDestructorIsLoggedNotThrown)
{
    KxuMemFile inner(4, nullptr);
    inner.Close();
    LogCapture log;
    // Three bytes fit into the buffer, so the write itself succeeds and the closed inner file is
    // first touched by the destructor's flush.
    EXPECT_NO_THROW({
        KxuBufferFile file(&inner, 8);
        file.OnWrite("abc", 3);
    });
    // The stack was printed and cleared.
    EXPECT_EQ(0, LogCapture::Count());
}
