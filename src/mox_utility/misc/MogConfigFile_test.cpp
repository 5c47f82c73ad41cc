#include "mox_utility/misc/MogConfigFile.h"

#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/misc_test_tempdir.h"
#include "testing/FuzzSeed.h"

#include "testing/CharSetModeWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

class MogConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        m_eMode = KxuString::GetCurrentCharSetMode();
    }
    void TearDown() override { KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode); }

    // Every file written is also a seed of the configuration reader's fuzzer.
    std::string Write(const std::string& strBytes)
    {
        std::string strName = "conf" + std::to_string(m_n++) + ".ini";
        QrvWriteFuzzSeed("config_file", strName, strBytes);
        return m_zDir.Write(strName, strBytes);
    }

    MiscTestTempDir m_zDir;

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    int m_n = 0;
};

} // namespace

TEST_F(MogConfigFileTest, SingleValueLines)
{
    struct Case {
        std::string strFile;
        const char* acSection;
        const char* acEntry;
        int iRc;
        const char* acValue;
    };
    const Case azCase[] = {
        {"[A]\nx=1\n", "A", "x", 0, "1"},
        {"x=1\n[A]\n", "A", "x", 255, ""},          // before any header
        {"[A]\n x=1\n", "A", "x", 255, ""},         // the blank belongs to the name
        {"[A]\nx= 1\n", "A", "x", 0, " 1"},         // and to the value
        {"[A]\nx=1  \t \n", "A", "x", 0, "1"},      // trailing blanks go
        {"[A]\r\nx=1\r\n", "A", "x", 0, "1"},       // a Windows line end
        {"[A]\nx=1=2\n", "A", "x", 0, "1=2"},       // split at the first "="
        {"[A]\nx=\n", "A", "x", 0, ""},
        {"[A]\ny=2\nx=3\nx=4\n", "A", "x", 0, "3"}, // the first match
        {"[A]\nx=5", "A", "x", 0, "5"},             // no line end at the end
        {"[a]\nx=1\n", "A", "x", 255, ""},          // case-sensitive section
        {"[A]\nX=1\n", "A", "x", 255, ""},          // case-sensitive name
        {" [A]\nx=1\n", "A", "x", 255, ""},         // leading blanks stay
        {"[A]   \nx=1\n", "A", "x", 0, "1"},
        {"[A]\n[B]\nx=1\n", "A", "x", 255, ""},     // another header ends the section
        {"[A]\n[A]\nx=1\n", "A", "x", 255, ""},     // so does a second copy of it
        {"[A]\n[B]\n[A]\nx=6\n", "A", "x", 0, "6"}, // a later header opens it again
        {"[A]\n# x=7\nx=8\n", "A", "x", 0, "8"},    // no comment syntax
        {"[A]\nx\n", "A", "x", 255, ""},
        {std::string("[A]\nx=1\0junk\n", 13), "A", "x", 0, "1"},
        {"", "A", "x", 255, ""},
    };
    for (const Case& c : azCase) {
        std::string strPath = Write(c.strFile);
        KxuString zValue("untouched", KXU_CHARSET_ACP);
        EXPECT_EQ(MogReadConfigFile(strPath.c_str(), c.acSection, c.acEntry, &zValue), c.iRc) << c.strFile;
        if (c.iRc == 0) {
            EXPECT_EQ(zValue.GetCharSetMode(), KXU_CHARSET_ACP);
            EXPECT_EQ(zValue.GetAcpString(), c.acValue) << c.strFile;
        } else {
            EXPECT_EQ(zValue.GetAcpString(), "untouched") << c.strFile;
        }
    }
}

TEST_F(MogConfigFileTest, LongLinesAreReadWhole)
{
    const std::string strLong(3000, 'v');
    const std::string strJunk(5000, '=');
    std::string strPath = Write("[A]\n" + strJunk + "\nx=" + strLong + "\ny=" + std::string(1021, 'w') + "\n");
    KxuString zValue;
    ASSERT_EQ(MogReadConfigFile(strPath.c_str(), "A", "x", &zValue), 0);
    EXPECT_EQ(zValue.GetAcpString(), strLong);
    // 1023 bytes with the name: exactly one read's worth.
    ASSERT_EQ(MogReadConfigFile(strPath.c_str(), "A", "y", &zValue), 0);
    EXPECT_EQ(zValue.GetAcpString(), std::string(1021, 'w'));
}

TEST_F(MogConfigFileTest, MultipleValuesAcrossSections)
{
    std::string strPath = Write("[A]\nx=1\n[B]\nx=2\n[A]\nx=3\nx=4\n[A]\nx=5\n");
    std::vector<KxuString> vec;
    vec.emplace_back("old", KXU_CHARSET_ACP);
    ASSERT_EQ(MogReadConfigFileMultipleValue(strPath.c_str(), "A", "x", &vec), 0);
    // Appended, not replaced. The third header of A is met while A is open:
    // it closes the section, so x=5 is not read.
    ASSERT_EQ(vec.size(), 4u);
    const char* aacExpected[] = {"old", "1", "3", "4"};
    for (size_t i = 0; i < vec.size(); ++i)
        EXPECT_EQ(vec[i].GetAcpString(), aacExpected[i]);

    // Values the caller already held are not a match of this file.
    EXPECT_EQ(MogReadConfigFileMultipleValue(strPath.c_str(), "A", "nothing", &vec), 255);
    EXPECT_EQ(vec.size(), 4u);
}

TEST_F(MogConfigFileTest, ResultCodes)
{
    std::string strPath = Write("[A]\nx=1\n");
    std::string strMissing = m_zDir.File("missing.ini");
    KxuString zValue;
    std::vector<KxuString> vec;
    EXPECT_EQ(MogReadConfigFile(nullptr, "A", "x", &zValue), 1);
    EXPECT_EQ(MogReadConfigFile("", "A", "x", &zValue), 1);
    EXPECT_EQ(MogReadConfigFile(strMissing.c_str(), "A", "x", &zValue), 2);
    EXPECT_EQ(MogReadConfigFile(strMissing.c_str(), nullptr, "x", &zValue), 2);  // the file is tried first
    // A directory where the file belongs cannot be opened either (Linux would
    // open it and read it as empty: 255).
    const std::string strDirectory = m_zDir.Path().string();
    EXPECT_EQ(MogReadConfigFile(strDirectory.c_str(), "A", "x", &zValue), 2);
    EXPECT_EQ(MogReadConfigFileMultipleValue(strDirectory.c_str(), "A", "x", &vec), 2);
    EXPECT_EQ(MogReadConfigFile(strPath.c_str(), nullptr, "x", &zValue), 3);
    EXPECT_EQ(MogReadConfigFile(strPath.c_str(), "A", nullptr, &zValue), 3);
    EXPECT_EQ(MogReadConfigFile(strPath.c_str(), "A", "x", nullptr), 3);
    EXPECT_EQ(MogReadConfigFile(strPath.c_str(), "Z", "x", &zValue), 255);
    EXPECT_EQ(MogReadConfigFileMultipleValue("", "A", "x", &vec), 1);
    EXPECT_EQ(MogReadConfigFileMultipleValue(strMissing.c_str(), "A", "x", &vec), 2);
    EXPECT_EQ(MogReadConfigFileMultipleValue(strPath.c_str(), "A", "x", nullptr), 3);
    EXPECT_EQ(MogReadConfigFileMultipleValue(strPath.c_str(), "Z", "x", &vec), 255);
    EXPECT_TRUE(vec.empty());
}

TEST_F(MogConfigFileTest, Utf8CallerAndCodePageFile)
{
    // The file is in the ANSI code page (Windows-1252: 0xC4 is "Ä", 0xE9 "é").
    std::string strPath = Write("[\xC4]\n\xE9=caf\xE9\n");
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    KxuString zValue;
    ASSERT_EQ(MogReadConfigFile(strPath.c_str(), "\xC3\x84", "\xC3\xA9", &zValue), 0);
    EXPECT_EQ(KxuString::GetCurrentCharSetMode(), KXU_CHARSET_UTF8); // restored after the scan
    EXPECT_EQ(zValue.GetCharSetMode(), KXU_CHARSET_ACP);
    EXPECT_EQ(zValue.GetString(), "caf\xC3\xA9");

    std::vector<KxuString> vec;
    ASSERT_EQ(MogReadConfigFileMultipleValue(strPath.c_str(), "\xC3\x84", "\xC3\xA9", &vec), 0);
    EXPECT_EQ(KxuString::GetCurrentCharSetMode(), KXU_CHARSET_UTF8);
    ASSERT_EQ(vec.size(), 1u);
    EXPECT_EQ(vec[0].GetUTF8String(), "caf\xC3\xA9");

    // The same names in mode 0 are taken as code-page bytes already.
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
    ASSERT_EQ(MogReadConfigFile(strPath.c_str(), "\xC4", "\xE9", &zValue), 0);
    EXPECT_EQ(zValue.GetString(), "caf\xE9");
}

TEST_F(MogConfigFileTest, ThreadReadingLeavesTheModeOfOtherThreads)
{
    // The reader walks code-page bytes without switching the process-wide
    // mode, so a thread converting text meanwhile keeps its mode.
    const std::string strPath = Write("[\xC4]\n\xE9=caf\xE9\n");
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    std::atomic<int> nWrong{0};
    const int nChanges = QrvCountModeChangesWhile(KXU_CHARSET_UTF8, [&] {
        for (int i = 0; i < 2000; ++i) {
            KxuString zValue;
            std::vector<KxuString> vec;
            if (MogReadConfigFile(strPath.c_str(), "\xC3\x84", "\xC3\xA9", &zValue) != 0 ||
                zValue.GetUTF8String() != "caf\xC3\xA9" ||
                MogReadConfigFileMultipleValue(strPath.c_str(), "\xC3\x84", "\xC3\xA9", &vec) != 0 || vec.size() != 1)
                ++nWrong;
        }
    });
    EXPECT_EQ(0, nChanges);
    EXPECT_EQ(0, nWrong.load());
}
