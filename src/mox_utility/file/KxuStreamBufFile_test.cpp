/*
 * Drives KxuStreamBufFile with file buffers for true positions, string buffers for seeks that are
 * refused, and two local buffers that accept writes in small pieces or report their own deletion.
 * The object under test owns each raw pointer it is given, so a test may touch the pointer only
 * while it is attached or after it was detached. File contents are compared after Close, which
 * writes out what the buffer holds.
 */
#include "mox_utility/file/KxuStreamBufFile.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

using filetest::LogCapture;
using filetest::ScratchDir;
using mox::KxuFile;
using mox::KxuStreamBufFile;

namespace {

// Takes at most a few bytes per call, then nothing once full.
class TrickleBuf : public std::streambuf {
public:
    explicit TrickleBuf(size_t nCapacity) : m_nCapacity(nCapacity) {}
    std::string m_str;
    int m_nSyncs = 0;

protected:
    std::streamsize xsputn(const char* pc, std::streamsize n) override
    {
        // The smallest of the request, 3 and the free room. With capacity 10 and 8 bytes held, a
        // request for 5 gets 2, and the next one gets 0.
        const std::streamsize nTake = std::min<std::streamsize>({n, 3, std::streamsize(m_nCapacity - m_str.size())});
        m_str.append(pc, static_cast<size_t>(nTake));
        return nTake;
    }
    int sync() override
    {
        // Counts flushes, so a test can tell an explicit one from flushes made on the side.
        ++m_nSyncs;
        return 0;
    }

private:
    size_t m_nCapacity;
};

// Tells whether it was deleted.
class WatchedBuf : public std::stringbuf {
public:
    explicit WatchedBuf(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
    // The flag lives in the test and has to outlive the buffer.
    ~WatchedBuf() override { *m_pbDeleted = true; }

private:
    bool* m_pbDeleted;
};

} // namespace

namespace {

// A file buffer over a fresh file holding strBytes.
std::filebuf* OpenFileBuf(const ScratchDir& dir, const std::string& strBytes)
{
    // The name is fixed, so a second call with the same directory would overwrite the file of the
    // first.
    const std::string strPath = dir.File("buf.bin");
    filetest::WriteAll(strPath, strBytes);
    auto* pBuf = new std::filebuf;
    // A fatal assertion needs a function that returns void, so a failed open is only recorded
    // here.
    EXPECT_NE(nullptr, pBuf->open(strPath, std::ios::in | std::ios::out | std::ios::binary));
    return pBuf;
}

} // namespace

TEST(KxuStreamBufFile, ReadWriteSeekTrackThePosition)
{
    ScratchDir dir;
    KxuStreamBufFile file(OpenFileBuf(dir, "0123456789"));
    EXPECT_EQ(0, file.OnGetPosition());
    char ac[4];
    ASSERT_EQ(4u, file.OnRead(ac, 4));
    EXPECT_EQ("0123", std::string(ac, 4));
    EXPECT_EQ(4, file.OnGetPosition());
    // Two before the end of 10 is 8, which leaves 2 bytes for the next read although it asks for
    // 4.
    EXPECT_EQ(8, file.OnSeek(-2, KxuFile::FROM_END));
    EXPECT_EQ(2u, file.OnRead(ac, 4));
    EXPECT_EQ(10, file.OnGetPosition());
    EXPECT_EQ(2, file.OnSeek(2, KxuFile::FROM_BEGIN));
    // Any other origin seeks from the current position.
    EXPECT_EQ(5, file.OnSeek(3, 7));
    // From 5 to 6. This seek also separates the earlier reads from the write that follows, as a
    // file buffer requires.
    EXPECT_EQ(6, file.OnSeek(1, KxuFile::FROM_CURRENT));
    // Replaces the '6' and '7' at offsets 6 and 7 and moves the position to 8.
    file.OnWrite("AB", 2);
    EXPECT_EQ(8, file.OnGetPosition());
    file.Close();
    EXPECT_EQ("012345AB89", filetest::ReadAll(dir.File("buf.bin")));
}

TEST(KxuStreamBufFile, FailedSeekRaises)
{
    // A string buffer cannot seek both of its sequences from the current position.
    KxuStreamBufFile file(new std::stringbuf("abc", std::ios::in | std::ios::out));
    LogCapture log;
    EXPECT_THROW(file.OnSeek(1, KxuFile::FROM_CURRENT), KxuException);
    EXPECT_TRUE(LogCapture::Raised("pubseekoff was failed."));
    // From the end both sequences can be moved: 3 - 1 = 2. It also shows that the failed seek left
    // the buffer usable.
    EXPECT_EQ(2, file.OnSeek(-1, KxuFile::FROM_END));
}

TEST(KxuStreamBufFile, AttachStartsAtTheBuffersPosition)
{
    ScratchDir dir;
    std::filebuf* pBuf = OpenFileBuf(dir, "abcdef");
    // Moved before the attach, so the file can learn of the 3 only by asking the buffer.
    pBuf->pubseekoff(3, std::ios::beg, std::ios::in | std::ios::out);
    KxuStreamBufFile file(pBuf);
    EXPECT_EQ(3, file.OnGetPosition());
    LogCapture log;
    // Null is refused before the owned buffer is touched, which is why the steps below can go on
    // with it.
    EXPECT_THROW(file.AttachStreamBuf(nullptr), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("pzBuf != NULL"));
    // Re-attaching the owned buffer keeps it alive.
    file.AttachStreamBuf(pBuf);
    char ac[3];
    // The position is still 3, so exactly the last three of six bytes remain.
    ASSERT_EQ(3u, file.OnRead(ac, 3));
    EXPECT_EQ("def", std::string(ac, 3));
}

TEST(KxuStreamBufFile, WritesAreRepeatedUntilCompleteOrStuck)
{
    auto* pBuf = new TrickleBuf(10);
    KxuStreamBufFile file(pBuf);
    // Goes out in three calls of 3, 3 and 2 bytes.
    file.OnWrite("abcdefgh", 8);
    EXPECT_EQ("abcdefgh", pBuf->m_str);
    EXPECT_EQ(8, file.OnGetPosition());
    LogCapture log;
    int32_t iId = 0;
    try {
        // Two bytes of room are left: the first call takes "ij", the second takes nothing, and the
        // write raises. The two bytes taken still count, hence the position of 10 below.
        file.OnWrite("ijklm", 5);
        FAIL();
    } catch (const KxuException& e) {
        iId = e.GetErrorCode();
    }
    EXPECT_TRUE(LogCapture::Raised("failed to write all buffer"));
    // The copy carries the id of the original, and no record of this level.
    EXPECT_EQ(KxuException::GetLastId(), iId);
    EXPECT_EQ(1, LogCapture::Count());
    EXPECT_EQ(10, file.OnGetPosition());
    file.OnFlush();
    // Exactly one, so neither the writes nor the failure flushed the buffer.
    EXPECT_EQ(1, pBuf->m_nSyncs);
}

TEST(KxuStreamBufFile, LengthIsNeverAvailable)
{
    KxuStreamBufFile file(new std::stringbuf("abc"));
    LogCapture log;
    // The buffer holds three bytes, yet no attempt is made to measure them.
    EXPECT_THROW(file.OnGetLength(), KxuException);
    EXPECT_TRUE(LogCapture::Raised("false"));
}

TEST(KxuStreamBufFile, DetachGivesTheBufferBackAndCloseDeletesIt)
{
    bool bDeleted = false;
    auto* pBuf = new WatchedBuf(&bDeleted);
    {
        KxuStreamBufFile file(pBuf);
        file.OnWrite("xy", 2);
        EXPECT_EQ(pBuf, file.DetachStreamBuf());
        // A second detach returns null, where KxuStdioFile raises.
        EXPECT_EQ(nullptr, file.DetachStreamBuf());
        LogCapture log;
        char ac[2];
        EXPECT_THROW(file.OnRead(ac, 2), KxuException);
        EXPECT_TRUE(LogCapture::Raised("null access"));
        EXPECT_THROW(file.OnWrite(ac, 2), KxuException);
        EXPECT_THROW(file.OnSeek(0, KxuFile::FROM_BEGIN), KxuException);
    }
    // The file was destroyed with no buffer attached, so this one survived and still needs an
    // owner, which the next block provides.
    EXPECT_FALSE(bDeleted);
    EXPECT_EQ("xy", pBuf->str());
    {
        KxuStreamBufFile file(pBuf);
    }
    // The destructor deleted the buffer through Close, so pBuf must not be used from here on.
    EXPECT_TRUE(bDeleted);
}
