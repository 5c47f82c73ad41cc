#include "mox_utility/file/KxuFile.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"

#include <gtest/gtest.h>

using filetest::LogCapture;
using mox::KxuFile;

namespace {

// Seeks like a file of nLength bytes, but can be told to land elsewhere when
// sent back from the end.
class SeekOnlyFile : public KxuFile {
public:
    explicit SeekOnlyFile(int64_t nLength) : m_nLength(nLength) {}
    uint64_t OnRead(void*, uint64_t) override { return 0; }
    void OnWrite(const void*, uint64_t) override {}
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override
    {
        if (nFrom == FROM_BEGIN)
            m_iPos = iOffset + m_iSkew;
        else if (nFrom == FROM_CURRENT)
            m_iPos += iOffset;
        else
            m_iPos = m_nLength + iOffset;
        return m_iPos;
    }
    int64_t OnGetPosition() override { return m_iPos; }
    void OnFlush() override {}
    int64_t OnGetLength() override { return GetLengthBySeek(); }

    int64_t m_iSkew = 0;

private:
    int64_t m_nLength;
    int64_t m_iPos = 0;
};

} // namespace

TEST(KxuFile, LengthBySeekReturnsToThePosition)
{
    SeekOnlyFile file(1234);
    file.OnSeek(17, KxuFile::FROM_BEGIN);
    EXPECT_EQ(1234, file.OnGetLength());
    EXPECT_EQ(17, file.OnGetPosition());

    file.m_iSkew = 1;
    LogCapture log;
    EXPECT_THROW(file.OnGetLength(), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("iCur == iNewPos"));
    EXPECT_TRUE(LogCapture::Has("KxuFile::GetLengthBySeek", ""));
}
