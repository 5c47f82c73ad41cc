/*
 * Checks the conversions of property values between 80-column records and line-feed-joined memory
 * text, and the refusals of the record reader and writer. Input goes in as ANSI strings and
 * results are compared as bytes, so a lost or added blank fails a test. The fixture sets the
 * character-set mode to ANSI around each test, because some conversions answer in whatever mode is
 * current. Failure tests look for the failed check and the operation's name on the error stack as
 * well as for the exception.
 */
#include "mox_model/archive/KxmAttributeQox2PropertyUtil.h"

#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

using Util = KxmAttributeQox2PropertyUtil;

// Runs each test in a known character-set mode and puts the caller's back.
class Qox2PropertyUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_eSaved = KxuString::GetCurrentCharSetMode();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
    }
    // Runs after a failed ASSERT too, so the UTF-8 mode set by one of the tests does not carry
    // over into the next.
    void TearDown() override { KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eSaved); }

    static KxuString Acp(const std::string& s) { return KxuString(s, KXU_CHARSET_ACP); }
    static std::string Bytes(const KxuString& s) { return s.GetAcpString(); }

    KxuCharSetMode m_eSaved = KXU_CHARSET_ACP;
};

// The failed check is logged where it is thrown, the operation's name where
// it passes through.
bool LoggedUnder(const KxmTestErrorStack& zStack, const char* acName, const char* acCheck)
{
    // Both entries are required: the check's text alone would not tell which operation it failed
    // under.
    return zStack.Has("KxuRuntimeError", acCheck) && zStack.Has(acName, "");
}

// Builds the expected header without the code under test. The key is filled with blanks to 20
// bytes and the count is right-aligned in 8, so "POSI" and "2" give 4 + 16 + 7 + 1 = 28 bytes. The
// count is text so that a test can pass one that is no number. A key over 20 bytes or a count over
// 8 would wrap the unsigned subtraction.
std::string Header(const std::string& strKey, const char* acCount)
{
    std::string s = strKey + std::string(20 - strKey.size(), ' ');
    return s + std::string(8 - std::string(acCount).size(), ' ') + acCount;
}

TEST_F(Qox2PropertyUtilTest, OneLineToMemoryInRecordMode)
{
    // The first case shows that a record of 80 blanks is cut to nothing but keeps its line feed.
    // In the fourth, "a\nb" and 77 blanks fill exactly 80 bytes, so "cd" opens the second record.
    // The last two sit on either side of the limit: 80 bytes stay one record, 81 make two.
    const struct {
        std::string strIn;
        std::string strOut;
    } aCases[] = {
        {std::string(80, ' ') + "ab", "\nab"},
        {"", ""},
        {"abc   ", "abc"},
        // Line feeds inside a record are blanks; records are cut separately.
        {"a\nb" + std::string(77, ' ') + "cd  ", "a b\ncd"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(80, 'x') + "\nx"},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(c.strOut, Bytes(Util::Convert1LineToMemory(Acp(c.strIn), 0))) << "[" << c.strIn << "]";
}

TEST_F(Qox2PropertyUtilTest, OneLineToMemoryFreeTextAndOtherModes)
{
    const KxuString strFree = Util::Convert1LineToMemory(Acp("one\ntwo\nthree   "), 1);
    EXPECT_EQ("one two three", Bytes(strFree));

    // The 5 stands for the modes without a conversion of their own: line feed, trailing blanks and
    // the UTF-8 tag must survive although the current mode is ANSI.
    const KxuString strCopy = Util::Convert1LineToMemory(KxuString("x\ny  ", KXU_CHARSET_UTF8), 5);
    EXPECT_EQ(KXU_CHARSET_UTF8, strCopy.GetCharSetMode());
    EXPECT_EQ("x\ny  ", strCopy.GetUTF8String());
}

TEST_F(Qox2PropertyUtilTest, RecordModeRestoresTheCallersMode)
{
    // Sets a current mode that differs from the ANSI result, so a conversion that left its working
    // mode behind would show.
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    const KxuString strOut = Util::Convert1LineToMemory(KxuString("ab", KXU_CHARSET_UTF8), 0);
    EXPECT_EQ(KXU_CHARSET_UTF8, KxuString::GetCurrentCharSetMode());
    EXPECT_EQ(KXU_CHARSET_ACP, strOut.GetCharSetMode());
    EXPECT_EQ("ab", strOut.GetAcpString());
}

TEST_F(Qox2PropertyUtilTest, MemoryToOneLine)
{
    const std::string strPad78(78, ' ');
    // A line feed at the end opens no further line, so "ab\n" gives one record of 80 bytes, while
    // an empty line between two others becomes 80 blanks.
    const struct {
        std::string strIn;
        bool bPad;
        std::string strOut;
    } aCases[] = {
        {"ab\ncd", true, "ab" + strPad78 + "cd" + strPad78},
        {"ab\ncd", false, "abcd"},
        {"ab\n", true, "ab" + strPad78},
        {"ab\n\ncd", true, "ab" + strPad78 + std::string(80, ' ') + "cd" + strPad78},
        {"", true, ""},
        // Longer lines are neither cut nor padded.
        {std::string(85, 'z'), true, std::string(85, 'z')},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(c.strOut, Bytes(Util::ConvertMemoryTo1line(Acp(c.strIn), c.bPad))) << "[" << c.strIn << "]";
}

TEST_F(Qox2PropertyUtilTest, MemoryToRecordLines)
{
    std::vector<std::string> vLines;
    // The longest allowed key leaves no blank before the count field, and an empty value still
    // takes one data line, hence the count of 1.
    Util::ConvertMemoryToAcpAttrData(Acp(std::string(20, 'K')), Acp(""), &vLines);
    ASSERT_EQ(2u, vLines.size());
    EXPECT_EQ(std::string(20, 'K') + "       1", vLines[0]);
    EXPECT_EQ("", vLines[1]);

    // The same vector is passed to each call, so the sizes checked also show that earlier lines
    // are replaced and not appended to. Text without line feeds is split by width: 81 bytes give
    // lines of 80 and 1.
    Util::ConvertMemoryToAcpAttrData(Acp("POSI"), Acp(std::string(81, 'a')), &vLines);
    ASSERT_EQ(3u, vLines.size());
    EXPECT_EQ(Header("POSI", "2"), vLines[0]);
    EXPECT_EQ(std::string(80, 'a'), vLines[1]);
    EXPECT_EQ("a", vLines[2]);

    // Lines of the memory form are kept whole, with their blanks.
    const std::string strLong(90, 'b');
    // Once the value holds a line feed, only line feeds divide it: the 90 bytes stay one line, and
    // the closing line feed adds no third.
    Util::ConvertMemoryToAcpAttrData(Acp("K"), Acp("x  \n" + strLong + "\n"), &vLines);
    ASSERT_EQ(3u, vLines.size());
    EXPECT_EQ(Header("K", "2"), vLines[0]);
    EXPECT_EQ("x  ", vLines[1]);
    EXPECT_EQ(strLong, vLines[2]);

    // 170 characters: three records of 80, 80 and 10, trailing blanks kept.
    Util::ConvertMemoryToAcpAttrData(Acp("V"), Acp(std::string(160, 'c') + "d         "), &vLines);
    ASSERT_EQ(4u, vLines.size());
    EXPECT_EQ(Header("V", "3"), vLines[0]);
    EXPECT_EQ(10u, vLines[3].size());
}

TEST_F(Qox2PropertyUtilTest, MemoryToRecordLinesRefusesBadArguments)
{
    KxmTestErrorStack zStack;
    std::vector<std::string> vLines = {"keep"};
    // One byte over KXMKW_KW_MAX_LEN. The key is refused before the output is touched, which the
    // surviving "keep" entry proves.
    EXPECT_THROW(Util::ConvertMemoryToAcpAttrData(Acp(std::string(21, 'K')), Acp("v"), &vLines), KxuRuntimeError);
    EXPECT_TRUE(LoggedUnder(zStack, "KxmAttributeQox2PropertyUtil::ConvertMemoryToAcpAttrData", "Too long key"));
    EXPECT_EQ(std::vector<std::string>{"keep"}, vLines);

    EXPECT_THROW(Util::ConvertMemoryToAcpAttrData(Acp("K"), Acp("v"), nullptr), KxuRuntimeError);
    EXPECT_TRUE(LoggedUnder(zStack, "KxmAttributeQox2PropertyUtil::ConvertMemoryToAcpAttrData",
                            "pvecstrAcpQox2Data != NULL"));
}

TEST_F(Qox2PropertyUtilTest, RecordLinesRoundTrip)
{
    // The second value has no line feed and is cut by width into 80, 80 and 4 bytes, so it only
    // comes back unchanged when the lines are joined without line feeds.
    const struct {
        std::string strValue;
        bool bJoinWithLF;
    } aCases[] = {
        {"first\nsecond\nthird", true},
        {std::string(80, 'p') + std::string(80, 'q') + "rest", false},
        {"", true},
    };
    for (const auto& c : aCases) {
        std::vector<std::string> vLines;
        Util::ConvertMemoryToAcpAttrData(Acp("MYKEY"), Acp(c.strValue), &vLines);
        // A second header follows the property, so the reader has to stop by the count in the
        // first one, and the returned position can be checked against a real line.
        vLines.push_back(Header("NEXT", "1"));
        KxuString strKey;
        KxuString strValue;
        auto it = Util::ConvertAcpAttrDataToMemory(vLines.cbegin(), vLines.cend(), c.bJoinWithLF, &strKey, &strValue);
        EXPECT_EQ("MYKEY", Bytes(strKey));
        EXPECT_EQ(c.strValue, Bytes(strValue));
        ASSERT_TRUE(it != vLines.cend());
        EXPECT_EQ(Header("NEXT", "1"), *it);
    }
}

TEST_F(Qox2PropertyUtilTest, ReadingRecordLinesChecksEveryStep)
{
    KxmTestErrorStack zStack;
    const char* acName = "KxmAttributeQox2PropertyUtil::ConvertAcpAttrDataToMemory";
    // The cases fail at successive points: no header, a header of exactly 20 bytes and so without
    // a count, no data line, a count that is no number, and a count of 900 with one line present.
    const struct {
        std::vector<std::string> vLines;
        const char* acCheck;
    } aCases[] = {
        {{}, "it != itEnd"},
        {{std::string(20, 'K'), "x"}, "strAcpLine.size() > KXMKW_KW_MAX_LEN"},
        {{Header("KEY", "1")}, "it != itEnd"},
        {{Header("KEY", "nope"), "x"}, "iRcF == 1"},
        // The count promises more lines than there are.
        {{Header("KEY", "900"), "x"}, "it != itEnd"},
    };
    for (const auto& c : aCases) {
        // Entries of the previous case would otherwise satisfy the check below.
        zStack.Clear();
        KxuString strKey;
        KxuString strValue;
        EXPECT_THROW(Util::ConvertAcpAttrDataToMemory(c.vLines.cbegin(), c.vLines.cend(), true, &strKey, &strValue),
                     KxuRuntimeError)
            << c.acCheck;
        EXPECT_TRUE(LoggedUnder(zStack, acName, c.acCheck)) << c.acCheck;
        EXPECT_EQ(KXU_CHARSET_ACP, KxuString::GetCurrentCharSetMode());
    }
}

TEST_F(Qox2PropertyUtilTest, ByteHelpers)
{
    EXPECT_EQ("a b", Util::CutOffRightSpace("a b   "));
    EXPECT_EQ("", Util::CutOffRightSpace("    "));
    EXPECT_EQ("", Util::CutOffRightSpace(""));
    // Each line feed is exchanged for one blank, so the length stays and the last one leaves a
    // trailing blank.
    EXPECT_EQ("a b c ", Util::ReplaceLFToSpace("a\nb\nc\n"));
}

} // namespace
} // namespace mox
