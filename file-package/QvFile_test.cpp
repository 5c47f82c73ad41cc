#include "file-package/QvFile.h"

#include "file-package/QvFilePackageFormat.h"
#include "file-package/QvFilePackageUtilError.h"
#include "file-package/QvRawFile.h"
#include "file-package/QvRawFileFilterBase.h"
#include "file-package/QvFilePackageTestSupport.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace QvFilePackageUtil;

namespace {

// Records every call and can refuse or transform.
class RecordingFilter : public QvRawFileFilterBase {
public:
    std::vector<std::tuple<uint64_t, uint64_t, std::string>> m_vecReads, m_vecWrites;
    bool m_bRefuseRead = false;
    bool m_bRefuseWrite = false;

    bool ReadCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pby) override
    {
        m_vecReads.emplace_back(nPosition, nLength, std::string(reinterpret_cast<char*>(pby), nLength));
        return !m_bRefuseRead;
    }
    bool WriteCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pby) override
    {
        m_vecWrites.emplace_back(nPosition, nLength, std::string(reinterpret_cast<char*>(pby), nLength));
        return !m_bRefuseWrite;
    }
};

TEST(QvFilePackageUtilError, TextIsFunctionAndMessageCutTo255)
{
    const QvFilePackageUtilError e(QVFP_RC_READ, 1, "Cls::Fn", "fseek");
    EXPECT_STREQ("Cls::Fn : fseek", e.what());
    EXPECT_EQ(102, e.GetErrorCode());

    const std::string strLong(400, 'x');
    const QvFilePackageUtilError eLong(QVFP_RC_WRITE, 1, "F", strLong.c_str());
    EXPECT_EQ(255u, std::string(eLong.what()).size());
    EXPECT_EQ("F : " + std::string(251, 'x'), eLong.what());
    const QvFilePackageUtilError eCopy(eLong);
    EXPECT_STREQ(eLong.what(), eCopy.what());
    EXPECT_EQ(103, eCopy.GetErrorCode());
}

TEST(QvFilePackageFormat, SizeFieldWidthByVersion)
{
    EXPECT_EQ(4u, GetFormatFileSizeWidth(1));
    EXPECT_EQ(8u, GetFormatFileSizeWidth(2));
    try {
        GetFormatFileSizeWidth(3);
        FAIL();
    } catch (const QvFilePackageUtilError& e) {
        EXPECT_EQ(QVFP_RC_WIDTH_VERSION, e.GetErrorCode());
    }
}

// Both raw files behave alike through the base interface.
TEST(QvRawFile, WriteSeekReadBackThroughBothKinds)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QvRawFileBase>()>>> vecKinds = {
        {"descriptor", [] { return std::unique_ptr<QvRawFileBase>(new QvWin32RawFile); }},
        {"stdio", [] { return std::unique_ptr<QvRawFileBase>(new QvCStdRawFile); }},
    };
    for (const auto& zKind : vecKinds) {
        SCOPED_TRACE(zKind.first);
        const std::string strPath = zDir.File(std::string("raw_") + zKind.first);
        {
            auto pFile = zKind.second();
            ASSERT_TRUE(pFile->OpenWrite(strPath.c_str()));
            EXPECT_FALSE(pFile->OpenWrite(strPath.c_str())) << "opened twice";
            EXPECT_EQ(5u, pFile->Write("hello", 5));
            EXPECT_TRUE(pFile->SeekFromStart(1));
            EXPECT_EQ(2u, pFile->Write("EL", 2));
            uint64_t n = 0;
            EXPECT_TRUE(pFile->Tell(&n));
            EXPECT_EQ(3u, n);
            EXPECT_TRUE(pFile->Close());
            EXPECT_TRUE(pFile->Close()) << "closing a closed file succeeds";
        }
        EXPECT_EQ("hELlo", QrvTestDir::Read(strPath));
        auto pFile = zKind.second();
        ASSERT_TRUE(pFile->OpenRead(strPath.c_str()));
        EXPECT_TRUE(pFile->SeekToEnd());
        uint64_t n = 0;
        EXPECT_TRUE(pFile->Tell(&n));
        EXPECT_EQ(5u, n);
        EXPECT_TRUE(pFile->SeekFromStart(2));
        char ac[8] = {};
        EXPECT_EQ(3u, pFile->Read(ac, 8)) << "short at the end";
        EXPECT_STREQ("Llo", ac);
        EXPECT_FALSE(zKind.second()->OpenRead(zDir.File("missing").c_str()));
        EXPECT_FALSE(zKind.second()->OpenRead(zDir.Path().string().c_str())) << "a directory is no file";
    }
}

TEST(QvFile, TypedValuesAreBigEndianAndReadBack)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("typed");
    {
        QvFile zFile;
        ASSERT_EQ(0, zFile.OpenWriteMode(strPath.c_str()));
        EXPECT_EQ(0, zFile.WriteByte(0x81));
        EXPECT_EQ(0, zFile.WriteWord(0x0102));
        EXPECT_EQ(0, zFile.WriteDWord(0x03040506u));
        EXPECT_EQ(0, zFile.WriteQWord(0x0708090A0B0C0D0Eull));
        EXPECT_EQ(15u, zFile.GetCurrentPosition());
        EXPECT_EQ(0, zFile.Close());
    }
    EXPECT_EQ(std::string("\x81\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E"),
              QrvTestDir::Read(strPath));
    QvFile zFile;
    ASSERT_EQ(0, zFile.OpenReadMode(strPath.c_str()));
    uint8_t by = 0;
    uint16_t us = 0;
    uint32_t ui = 0;
    uint64_t ull = 0;
    EXPECT_EQ(0, zFile.ReadByte(&by));
    EXPECT_EQ(0, zFile.ReadWord(&us));
    EXPECT_EQ(0, zFile.ReadDWord(&ui));
    EXPECT_EQ(0, zFile.ReadQWord(&ull));
    EXPECT_EQ(0x81, by);
    EXPECT_EQ(0x0102, us);
    EXPECT_EQ(0x03040506u, ui);
    EXPECT_EQ(0x0708090A0B0C0D0Eull, ull);
}

TEST(QvFile, InvertedWordIsStoredComplemented)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("inverted");
    {
        QvFile zFile;
        ASSERT_EQ(0, zFile.OpenWriteMode(strPath.c_str()));
        zFile.SetInvertedFlag(true);
        const char ac[2] = {'a', 'b'};
        EXPECT_EQ(0, zFile.WriteWord(0x0102));
        EXPECT_EQ(0, zFile.WriteBuf(ac, 2));
        EXPECT_EQ('a', ac[0]) << "the caller's buffer is never changed";
        EXPECT_EQ(0, zFile.Close());
    }
    EXPECT_EQ(std::string("\xFE\xFD") + qvtest::Invert("ab"), QrvTestDir::Read(strPath));
    QvFile zFile;
    ASSERT_EQ(0, zFile.OpenReadMode(strPath.c_str()));
    zFile.SetInvertedFlag(true);
    uint16_t us = 0;
    EXPECT_EQ(0, zFile.ReadWord(&us));
    EXPECT_EQ(0x0102, us);
}

TEST(QvFile, WriteStopsAtTheMaximumSizeBeforeAnyByte)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("limit");
    QvFile zFile;
    ASSERT_EQ(0, zFile.OpenWriteMode(strPath.c_str()));
    zFile.SetMaxFileSize(QvFilePackageFormat::MAX_FILE_SIZE_VERSION1);
    ASSERT_EQ(0, zFile.JumpTo(1999999990ull));
    const std::string str(11, 'z');
    EXPECT_EQ(QVFP_RC_TOO_LARGE, zFile.WriteBuf(str.data(), 11));
    EXPECT_EQ(1999999990ull, zFile.GetCurrentPosition());
    EXPECT_EQ(0u, zFile.GetFileSize()) << "nothing was written";
    EXPECT_EQ(0, zFile.WriteBuf(str.data(), 10));
    EXPECT_EQ(2000000000ull, zFile.GetFileSize());
    EXPECT_EQ(QVFP_RC_TOO_LARGE, zFile.WriteByte(1));
}

TEST(QvFile, FilterSeesChunksAtFileOffsetsAsOnDisk)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("filtered");
    RecordingFilter zFilter;
    const std::string strData = qvtest::Pattern(10000);
    {
        QvFile zFile;
        zFile.SetRawFileFilter(&zFilter);
        ASSERT_EQ(0, zFile.OpenWriteMode(strPath.c_str()));
        ASSERT_EQ(0, zFile.JumpTo(100));
        zFile.SetInvertedFlag(true);
        ASSERT_EQ(0, zFile.WriteBuf(strData.data(), strData.size()));
        EXPECT_EQ(0, zFile.Close());
    }
    ASSERT_EQ(3u, zFilter.m_vecWrites.size());
    EXPECT_EQ(100u, std::get<0>(zFilter.m_vecWrites[0]));
    EXPECT_EQ(4096u, std::get<1>(zFilter.m_vecWrites[0]));
    EXPECT_EQ(4196u, std::get<0>(zFilter.m_vecWrites[1]));
    EXPECT_EQ(4096u, std::get<1>(zFilter.m_vecWrites[1]));
    EXPECT_EQ(8292u, std::get<0>(zFilter.m_vecWrites[2]));
    EXPECT_EQ(1808u, std::get<1>(zFilter.m_vecWrites[2]));
    EXPECT_EQ(qvtest::Invert(strData.substr(0, 4096)), std::get<2>(zFilter.m_vecWrites[0]));

    QvFile zFile;
    zFile.SetRawFileFilter(&zFilter);
    ASSERT_EQ(0, zFile.OpenReadMode(strPath.c_str()));
    ASSERT_EQ(0, zFile.JumpTo(8292));
    zFile.SetInvertedFlag(true);
    std::string strBack(1808, '\0');
    ASSERT_EQ(0, zFile.ReadBuf(&strBack[0], strBack.size()));
    EXPECT_EQ(strData.substr(8192), strBack);
    ASSERT_EQ(1u, zFilter.m_vecReads.size());
    EXPECT_EQ(8292u, std::get<0>(zFilter.m_vecReads[0]));
    EXPECT_EQ(qvtest::Invert(strBack), std::get<2>(zFilter.m_vecReads[0])) << "the filter sees disk bytes";
}

TEST(QvFile, RefusingFilterFailsTheOperationAndKeepsThePosition)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.Write("refused", "0123456789");
    RecordingFilter zFilter;
    zFilter.m_bRefuseRead = true;
    QvFile zFile;
    zFile.SetRawFileFilter(&zFilter);
    ASSERT_EQ(0, zFile.OpenReadMode(strPath.c_str()));
    ASSERT_EQ(0, zFile.JumpTo(2));
    char ac[4];
    EXPECT_EQ(QVFP_RC_READ, zFile.ReadBuf(ac, 4));
    EXPECT_EQ(2u, zFile.GetCurrentPosition());
    zFilter.m_bRefuseRead = false;
    ASSERT_EQ(0, zFile.ReadBuf(ac, 4));
    EXPECT_EQ("2345", std::string(ac, 4)) << "the raw file went back too";

    QvFile zOut;
    RecordingFilter zWriteFilter;
    zWriteFilter.m_bRefuseWrite = true;
    zOut.SetRawFileFilter(&zWriteFilter);
    ASSERT_EQ(0, zOut.OpenWriteMode(zDir.File("refused_out").c_str()));
    EXPECT_EQ(QVFP_RC_WRITE, zOut.WriteBuf("abc", 3));
    EXPECT_EQ(0u, zOut.GetCurrentPosition());
    EXPECT_EQ(0u, zOut.GetFileSize());
}

TEST(QvFile, ReadPastTheEndFailsAndKeepsThePosition)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.Write("short", "abcdef");
    QvFile zFile;
    EXPECT_EQ(0u, zFile.GetFileSize()) << "not open";
    EXPECT_EQ(0, zFile.Close()) << "closing what is not open succeeds";
    ASSERT_EQ(0, zFile.OpenReadMode(strPath.c_str()));
    EXPECT_EQ(6u, zFile.GetFileSize());
    ASSERT_EQ(0, zFile.JumpTo(4));
    uint32_t ui = 0;
    EXPECT_EQ(QVFP_RC_READ, zFile.ReadDWord(&ui));
    EXPECT_EQ(4u, zFile.GetCurrentPosition());
    uint16_t us = 0;
    ASSERT_EQ(0, zFile.ReadWord(&us));
    EXPECT_EQ(('e' << 8) | 'f', us);
    ASSERT_EQ(0, zFile.JumpToEnd());
    EXPECT_EQ(6u, zFile.GetCurrentPosition());
    EXPECT_EQ(QVFP_RC_READ, zFile.JumpTo(UINT64_MAX - 1)) << "beyond the system's offsets";
    EXPECT_EQ(6u, zFile.GetCurrentPosition());
}

TEST(QvFile, OpenFailuresAreReported)
{
    QrvTestDir zDir;
    QvFile zMissing;
    EXPECT_EQ(QVFP_RC_OPEN, zMissing.OpenReadMode(zDir.File("missing").c_str()));
    QvFile zDirectory;
    EXPECT_EQ(QVFP_RC_OPEN, zDirectory.OpenReadMode(zDir.Path().string().c_str()));
    QvFile zNoParent;
    EXPECT_EQ(QVFP_RC_OPEN, zNoParent.OpenWriteMode(zDir.File("no/such/dir").c_str()));
}

TEST(QvFile, FullDiskIsAWriteError)
{
    QvFile zFile;
    ASSERT_EQ(0, zFile.OpenWriteMode("/dev/full"));
    EXPECT_EQ(QVFP_RC_WRITE, zFile.WriteBuf("abc", 3));
    EXPECT_EQ(QVFP_RC_WRITE, zFile.WriteQWord(1));
    EXPECT_EQ(0u, zFile.GetCurrentPosition());
}

} // namespace
