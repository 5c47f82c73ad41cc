/*
 * Checks the string functions by their return codes, the texts they leave and the log entries of
 * their failures. Most cases choose a character-set mode first, and some an ANSI code page too,
 * because the same bytes divide into different characters under each. Both are state shared with
 * the functions under test, so the fixture restores them after a case. The parsing test at the end
 * depends on neither and stands outside the fixture.
 */
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuString.h"
#include "platform/codepage.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs each case in a chosen character-set mode and puts the mode back.
class StringUtilTest : public ::testing::Test {
protected:
    void SetUp() override { m_eMode = KxuString::GetCurrentCharSetMode(); }
    // Runs even when an ASSERT ends the test body early, so a changed mode or code page does not
    // leak into the next case.
    void TearDown() override
    {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        PlatSetAnsiCodePage(m_uiCodePage);
    }
    static void Mode(KxuCharSetMode e) { KxuString::SetCurrentCharSetModeForVuqInternalUse(e); }

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    // Read while the fixture object is constructed, which happens anew for each test and before
    // its body can change the code page.
    uint32_t m_uiCodePage = PlatGetAnsiCodePage();
};

// nBuffer may be at most 64 here, the size of the local array the function writes into.
std::string Copy(const char* acInput, int nBuffer)
{
    char acOut[64];
    // With a nonzero filler the terminator has to come from the function, not from bytes that
    // happened to be zero.
    std::memset(acOut, 'x', sizeof(acOut));
    EXPECT_EQ(ax_CopyMbcsString(acInput, nBuffer, acOut), 0);
    // Strictly less, because the NUL takes one of the nBuffer bytes.
    EXPECT_LT(std::strlen(acOut), static_cast<size_t>(nBuffer));
    return acOut;
}

TEST_F(StringUtilTest, CopyKeepsWholeCharactersInEveryMode)
{
    struct Case {
        KxuCharSetMode eMode;
        const char* acInput;
        int nBuffer;
        const char* acExpected;
    };
    // The three-byte character after "ab" ends at byte 5. A buffer of 5 leaves 4 bytes for text,
    // so the character is dropped whole and "ab" remains; a buffer of 6 holds everything. Alone in
    // a buffer of 3 it leaves an empty string.
    const Case azCase[] = {
        {KXU_CHARSET_ACP, "abcdef", 4, "abc"},
        {KXU_CHARSET_ACP, "abcdef", 7, "abcdef"},
        {KXU_CHARSET_ACP, "abcdef", 1, ""},
        {KXU_CHARSET_UTF8, "ab\xE3\x81\x82", 5, "ab"},
        {KXU_CHARSET_UTF8, "ab\xE3\x81\x82", 6, "ab\xE3\x81\x82"},
        {KXU_CHARSET_UTF8, "\xE3\x81\x82", 3, ""},
        {KXU_CHARSET_UTF8, "a\xC3\xA9z", 4, "a\xC3\xA9"},
        {KXU_CHARSET_UTF8, "abcdef", 4, "abc"},
    };
    for (const Case& c : azCase) {
        Mode(c.eMode);
        EXPECT_EQ(Copy(c.acInput, c.nBuffer), c.acExpected) << c.acInput << " " << c.nBuffer;
    }
}

TEST_F(StringUtilTest, CopyStepsOverDoubleByteCharactersOfTheCodePage)
{
    // In code page 932 the byte 0x82 leads a two-byte character. The expectations below mean
    // nothing without that page, hence ASSERT.
    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    Mode(KXU_CHARSET_ACP);
    // 0x82 0xA0 is one character; the byte 0xA0 after it is a single one.
    EXPECT_EQ(Copy("ab\x82\xA0", 4), "ab");
    EXPECT_EQ(Copy("ab\x82\xA0", 5), "ab\x82\xA0");
    // One byte, a two-byte character and a single byte make 4, and the NUL fills the buffer of 5,
    // so only "z" is lost.
    EXPECT_EQ(Copy("a\x82\xA0\xA0z", 5), "a\x82\xA0\xA0");
    // Any mode other than UTF-8 reads as the code page.
    Mode(static_cast<KxuCharSetMode>(5));
    EXPECT_EQ(Copy("ab\x82\xA0", 4), "ab");
}

TEST_F(StringUtilTest, CopyRejectsBadArgumentsAndWritesNothing)
{
    QrvErrorLogScope zLog;
    // The sentinel shows that a refused call does not even write an empty string.
    char acOut[8] = "keep";
    EXPECT_EQ(ax_CopyMbcsString(nullptr, 8, acOut), 1);
    EXPECT_TRUE(zLog.HasExact("ax_CopyMbcsString", "pcInput == NULL"));
    EXPECT_EQ(ax_CopyMbcsString("a", 8, nullptr), 2);
    EXPECT_EQ(ax_CopyMbcsString("a", 0, acOut), 3);
    EXPECT_TRUE(zLog.HasExact("ax_CopyMbcsString", "nBuffer < 1"));
    EXPECT_STREQ(acOut, "keep");
}

TEST_F(StringUtilTest, RightCutDropsTheTailAndTrailingBlanks)
{
    Mode(KXU_CHARSET_UTF8);
    char ac1[] = "abc   ";
    EXPECT_EQ(ax_StrRightCut(10, ac1), 0);
    EXPECT_STREQ(ac1, "abc");
    // Carriage return and line feed count as trailing blanks, and a limit beyond the text's length
    // cuts nothing.
    char ac2[] = "line\r\n";
    EXPECT_EQ(ax_StrRightCut(100, ac2), 0);
    EXPECT_STREQ(ac2, "line");
    // The multibyte character spans bytes 3 to 5 and so ends beyond the limit of 4. The cut falls
    // before it, and the "z" behind it goes too.
    char ac3[] = "ab\xE3\x81\x82z";
    EXPECT_EQ(ax_StrRightCut(4, ac3), 0);
    EXPECT_STREQ(ac3, "ab");

    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_StrRightCut(0, ac1), 1);
    EXPECT_TRUE(zLog.HasExact("ax_StrRightCut", "no max-length input"));
    EXPECT_EQ(ax_StrRightCut(5, nullptr), 99);
    EXPECT_TRUE(zLog.HasName("ax_StrRightCut"));
    EXPECT_TRUE(zLog.Raised("acStr != NULL"));
}

TEST_F(StringUtilTest, ValidateReplacesWhatIsInOrOutsideTheSet)
{
    for (KxuCharSetMode e : {KXU_CHARSET_ACP, KXU_CHARSET_UTF8}) {
        Mode(e);
        // The functions edit in place, so each mode needs a fresh array.
        char ac1[] = "a/b/c";
        EXPECT_EQ(ax_StrValidate("/", '_', ac1), 0);
        EXPECT_STREQ(ac1, "a_b_c");
        char ac2[] = "ab12c3";
        EXPECT_EQ(ax_StrValidate2("0123456789", '_', ac2), 0);
        EXPECT_STREQ(ac2, "__12_3");
    }
    // A multibyte character is replaced byte for byte, or kept whole.
    Mode(KXU_CHARSET_UTF8);
    // The literal is split because a hex escape would otherwise swallow the digit 2 that follows
    // it.
    char ac3[] = "1\xE3\x81\x82" "2\xC3\xA9";
    // "1", "2" and the two-byte character are in the set and stay. The three-byte one becomes
    // three fill bytes, so the text keeps its 7 bytes.
    EXPECT_EQ(ax_StrValidate2("12\xC3\xA9", '#', ac3), 0);
    EXPECT_STREQ(ac3, "1###2\xC3\xA9");

    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    Mode(KXU_CHARSET_ACP);
    char ac4[] = "\x82\xA0" "1\xA0";
    // The last 0xA0 is replaced although that byte also ends a character of the set: characters
    // are compared, not bytes.
    EXPECT_EQ(ax_StrValidate2("1\x82\xA0", '_', ac4), 0);
    EXPECT_STREQ(ac4, "\x82\xA0" "1_");
}

TEST_F(StringUtilTest, ValidateFailuresAreReported)
{
    QrvErrorLogScope zLog;
    char ac[] = "abc";
    EXPECT_EQ(ax_StrValidate(nullptr, '_', ac), 99);
    EXPECT_TRUE(zLog.HasName("ax_StrValidate"));
    // A non-ASCII fill gives 99 here but 1 from ax_StrValidate2 below.
    EXPECT_EQ(ax_StrValidate("a", static_cast<char>(0xE9), ac), 99);
    EXPECT_STREQ(ac, "abc");

    // These reach the stack even with the log off.
    KxuErrorLog::SetLoggingFlag(false);
    // Drops the entries of the two failures above, so that the count of 2 covers only the calls
    // below.
    zLog.Clear();
    EXPECT_EQ(ax_StrValidate2(nullptr, '_', ac), 1);
    EXPECT_EQ(ax_StrValidate2("a", static_cast<char>(0xE9), ac), 1);
    ASSERT_EQ(zLog.Count(), 2);
    EXPECT_STREQ(zLog.Entry(0).acComment, "NULL char*");
    EXPECT_STREQ(zLog.Entry(1).acComment, "only ASCII character is supported (cMod)");
    EXPECT_STREQ(ac, "abc");
}

TEST_F(StringUtilTest, ChrFindsOnlyWholeCharacters)
{
    // Offsets: "a" 0, the three-byte character 1 to 3, "/" 4, "b" 5, "/" 6.
    const char ac[] = "a\xE3\x81\x82/b/";
    Mode(KXU_CHARSET_UTF8);
    EXPECT_EQ(ax_StrChr(ac, '/'), ac + 4);
    EXPECT_EQ(ax_StrRChr(ac, '/'), ac + 6);
    // The byte 0xE3 does stand at offset 1, but as part of a longer character, so it is not a
    // match.
    EXPECT_EQ(ax_StrChr(ac, 0xE3), nullptr);
    EXPECT_EQ(ax_StrChr(ac, 'z'), nullptr);
    Mode(KXU_CHARSET_ACP);
    EXPECT_EQ(ax_StrChr(ac, 0xE3), ac + 1); // a single byte of windows-1252
}

TEST_F(StringUtilTest, EscapeSpecialCharacters)
{
    char acOut[3 * 16 + 1];
    // The six input bytes become 1 + 2 + 2 + 2 + 3 + 1 = 11.
    EXPECT_EQ(ax_EscapeSpecialCharacters("a\"$`%b", acOut), 0);
    EXPECT_STREQ(acOut, "a\\\"\\$\\`\"%\"b");
    // The worst case needs three bytes per input byte.
    EXPECT_EQ(ax_EscapeSpecialCharacters("%%%%", acOut), 0);
    EXPECT_STREQ(acOut, "\"%\"\"%\"\"%\"\"%\"");
    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_EscapeSpecialCharacters(nullptr, acOut), 1);
    EXPECT_EQ(ax_EscapeSpecialCharacters("a", nullptr), 2);
}

} // namespace

// Settings are read whole: trailing text or a number that does not fit
// keeps the caller's default.
TEST(ParseWholeRealTest, OnlyAWholeFiniteNumberIsRead)
{
    struct Case {
        const char* acText;
        bool bRead;
        double dValue;
    };
    // "0.2 0.3" fails because a blank is accepted only around the number, and "1e999" because it
    // exceeds the range of a double.
    const Case aCase[] = {{"0.25", true, 0.25}, {" +2.5e1\t\r\n", true, 25.0}, {"-1", true, -1.0},
                          {"0.2abc", false, 0.0}, {"0.2 0.3", false, 0.0}, {"", false, 0.0},
                          {"   ", false, 0.0},    {"nan", false, 0.0},     {"1e999", false, 0.0},
                          {nullptr, false, 0.0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acText != nullptr ? c.acText : "(null)");
        // None of the cases yields 7, so finding it afterwards proves that a refused text left the
        // variable alone.
        double d = 7.0;
        EXPECT_EQ(c.bRead, ax_ParseWholeReal(c.acText, &d));
        EXPECT_EQ(c.bRead ? c.dValue : 7.0, d);
    }
}
