/*
 * Pins down how text moves between the ANSI code page, UTF-8 and UCS-2, and how the character
 * routines behave in both character-set modes. The mode, the code page, the error stack and the
 * print callback are process or thread state, so the fixture saves or resets them around each test
 * and a test sets what it needs before its first call. Expected values are written as raw bytes,
 * which keeps them independent of the source file's encoding. Failures are checked in two ways:
 * routines that throw leave entries on the error stack, while mog_strinc prints its error, clears
 * the stack and still returns a pointer.
 */
#include "mox_utility/base/KxuString.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"
#include "platform/codepage.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Byte forms of a few texts. CP1252: e-acute 0xE9, euro 0x80.
const std::string kCafeAcp = "caf\xE9";
const std::string kCafeUtf8 = "caf\xC3\xA9";
const std::string kEuroUtf8 = "\xE2\x82\xAC";
const std::string kSunUtf8 = "\xE6\x97\xA5"; // U+65E5, not in CP1252

// Runs a test in a given mode and code page and puts both back afterwards.
class StringTest : public ::testing::Test {
protected:
    // Sets neither a mode nor a code page, so a test that does not choose them runs with those the
    // process already has. Lines printed by the error stack go to Capture, with this fixture as
    // the user pointer.
    void SetUp() override
    {
        m_eMode = KxuString::GetCurrentCharSetMode();
        m_uiCodePage = PlatGetAnsiCodePage();
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        erSetCallback(this, &Capture);
        erClear();
    }
    // The callback holds a pointer to this fixture, so it must be taken off before the object goes
    // away. The stack is cleared as well, because several tests end with the entries of an
    // expected exception still on it.
    void TearDown() override
    {
        erClear();
        erSetCallback(nullptr, nullptr);
        KxuErrorLog::SetLoggingFlag(false);
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        PlatSetAnsiCodePage(m_uiCodePage);
    }
    static void Mode(KxuCharSetMode e) { KxuString::SetCurrentCharSetModeForVuqInternalUse(e); }
    // Static, because the callback is a plain function pointer; pUser is the fixture passed in
    // SetUp.
    static void Capture(void* pUser, const char* acLine)
    {
        static_cast<StringTest*>(pUser)->m_vPrinted.push_back(acLine);
    }
    static int32_t StackSize()
    {
        int32_t n = 0;
        erGetNum(&n);
        return n;
    }

    // Grows over the whole test; a test that checks two failures in turn must clear it between
    // them.
    std::vector<std::string> m_vPrinted;

private:
    // SetUp overwrites both initial values before a test body runs.
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    uint32_t m_uiCodePage = 1252;
};

using UnicodeUtilTest = StringTest;

TEST_F(UnicodeUtilTest, ConversionsBetweenCodePageUtf8AndUcs2)
{
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8(kCafeAcp), kCafeUtf8);
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(kCafeUtf8), kCafeAcp);
    // The same character takes three bytes in UTF-8 (E2 82 AC), one unit in UCS-2 (20AC) and one
    // byte in CP1252 (80).
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(kEuroUtf8), "\x80");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringAcpIntoUCS2("\x80"), u"\u20AC");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(kCafeUtf8), u"caf\u00E9");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(u"caf\u00E9"), kCafeUtf8);
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(u"caf\u00E9"), kCafeAcp);
    // Outside the basic plane: a surrogate pair in UCS-2, four bytes in UTF-8.
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // An embedded NUL ends the text.
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8(std::string("a\0b", 3)), "a");
    // The five bytes CP1252 leaves undefined survive the round trip.
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(KxuUnicodeUtil::KutConvertStringAcpToUTF8("\x81\x9D")),
              "\x81\x9D");
}

TEST_F(UnicodeUtilTest, EmptyAndNullInputsGiveEmptyText)
{
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(nullptr), "");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(u""), "");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(nullptr), "");
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8(""), "");
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(""), "");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(""), u"");
    // Empty and null inputs are ordinary values: no call above may leave an error entry behind.
    EXPECT_EQ(StackSize(), 0);
}

TEST_F(UnicodeUtilTest, MissingCharactersBecomeUnderscoreAndInvalidUtf8IsReplaced)
{
    // The three bytes of U+65E5 are first decoded into one character, so one underscore replaces
    // them, not three.
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp("a" + kSunUtf8 + "b"), "a_b");
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(u"\U0001F600"), "_"); // a pair is one character
    // Invalid UTF-8 is not rejected: each broken piece becomes U+FFFD.
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2("a\xC3" "b\xFF"), u"a\uFFFDb\uFFFD");
    // The number of replacements depends on where decoding breaks. After ED the byte A0 is not
    // allowed, so each of the three bytes is replaced by itself; E6 97 is a correct beginning that
    // just ends too soon, so it counts as one piece.
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // a surrogate
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2("\xE6\x97"), u"\uFFFD");                // cut short
    // The high surrogate D800 is followed by 'y' instead of a low surrogate. It becomes U+FFFD,
    // which is EF BF BD in UTF-8, and the 'y' after it is kept. The array needs its own final 0,
    // since a braced list adds none.
    const char16_t acLone[] = {u'x', 0xD800, u'y', 0};
    EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(acLone), "x\xEF\xBF\xBDy");
    EXPECT_EQ(StackSize(), 0);
}

TEST_F(UnicodeUtilTest, DoubleByteCodePage)
{
    // An assertion, not an expectation: under another code page the Shift-JIS bytes below would be
    // read as different characters and the later checks would mean nothing.
    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    const std::string strNihonSjis = "\x93\xFA\x96\x7B";
    const std::string strNihonUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC";
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8(strNihonSjis), strNihonUtf8);
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(strNihonUtf8), strNihonSjis);
    EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(kEuroUtf8), "_");
    // A code page that is refused must leave the earlier one in force.
    EXPECT_FALSE(PlatSetAnsiCodePage(12345));
    EXPECT_EQ(PlatGetAnsiCodePage(), 932u);
}

TEST_F(UnicodeUtilTest, CodePageTextSurvivesTheRoundTripsAndSeedsTheFuzzer)
{
    // Every character a code page defines comes back through UTF-8 and
    // UCS-2 unchanged. The texts, in both forms, seed the conversion fuzzer,
    // whose first byte picks the code page (bit 0: 932), the mode (bit 1:
    // UTF-8) and a cut length (the bits above).
    struct Case {
        // Labels failures and also forms the first part of the seed names, so it has to differ
        // from case to case.
        const char* acName;
        uint32_t uiCodePage;
        std::string strAcp;
    };
    // The literal "\x83\x5C" "a\\b\\" is split because 'a' is a hex digit and would otherwise be
    // taken into the escape. The double-byte cases include characters whose second byte is 5C, the
    // code of a backslash.
    const Case aCases[] = {
        {"ascii_path", 1252, "D:\\data\\model.qox"},
        {"cafe", 1252, kCafeAcp},
        {"euro", 1252, "\x80 100"},
        {"undefined_bytes", 1252, "\x81\x8D\x8F\x90\x9D"},
        {"latin_upper", 1252, "\xC0\xC9\xD6\xDF\xE0\xFF"},
        {"nihon", 932, "\x93\xFA\x96\x7B"},
        {"so_backslash", 932, "\x83\x5C" "a\\b\\"},
        {"half_width_katakana", 932, "\xB1\xB2\xDD"},
        {"mixed", 932, "dir\\\x95\x5C.b\x95\x5C"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        ASSERT_TRUE(PlatSetAnsiCodePage(c.uiCodePage));
        // The UTF-8 form is the hub of the checks: it goes straight back to the code page, then on
        // to UCS-2, and from there to both byte forms. The UCS-2 text must also equal the one made
        // directly from the code page.
        const std::string strUtf8 = KxuUnicodeUtil::KutConvertStringAcpToUTF8(c.strAcp);
        EXPECT_TRUE(KxuUnicodeUtil::IsProcessableAsUTF8String(strUtf8));
        EXPECT_EQ(c.strAcp, KxuUnicodeUtil::KutConvertStringUTF8ToAcp(strUtf8));
        const std::u16string strUcs2 = KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(strUtf8);
        EXPECT_EQ(strUcs2, KxuUnicodeUtil::ConvertStringAcpIntoUCS2(c.strAcp));
        EXPECT_EQ(c.strAcp, KxuUnicodeUtil::ConvertStringUCS2IntoAcp(strUcs2.c_str()));
        EXPECT_EQ(strUtf8, KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(strUcs2.c_str()));

        const uint8_t byCodePage = c.uiCodePage == 932 ? 1 : 0;
        // Half the code-page length, shifted past the two flag bits. For "nihon", 4 bytes give 2
        // << 2 = 8, so the first byte is 8 | 1 = 9 for the code-page seed and 8 | 1 | 2 = 11 for
        // the UTF-8 seed. The six bits left hold at most 63, so a text longer than 127 bytes would
        // lose the top of its value.
        const uint8_t byCut = static_cast<uint8_t>((c.strAcp.size() / 2) << 2);
        QrvWriteFuzzSeed("text_conversion", std::string(c.acName) + "_acp", byCodePage | byCut, c.strAcp.data(),
                         c.strAcp.size());
        QrvWriteFuzzSeed("text_conversion", std::string(c.acName) + "_utf8", byCodePage | 2 | byCut, strUtf8.data(),
                         strUtf8.size());
    }
}

TEST_F(UnicodeUtilTest, Utf8ShapeTest)
{
    struct Case {
        std::string str;
        bool bExpected;
    };
    // Shows that the check is looser than the converter: the surrogate ED A0 80 passes here, while
    // ConvertStringUTF8IntoUCS2 replaces it. The last case gives its length explicitly, otherwise
    // the string would end at the NUL and the FF would not be in it.
    const Case acCase[] = {
        {"abc", true},
        {"", true},
        {"ab\xC3", false},                 // lead byte at the end
        {"\xC3" "a", false},               // continuation missing
        {"a\xFE" "b", false},
        {"\xFF", false},
        {"\xF8\x80\x80\x80\x80", true},    // five-byte form
        {"\xFC\x80\x80\x80\x80\x80", true}, // six-byte form
        {"\x80", false},                   // stray continuation
        {"\xC0\x80", true},                // overlong passes
        {"\xED\xA0\x80", true},            // surrogate passes
        {kCafeUtf8 + kSunUtf8, true},
        {std::string("a\0\xFF", 3), true}, // the NUL ends the text
    };
    for (const Case& c : acCase)
        EXPECT_EQ(KxuUnicodeUtil::IsProcessableAsUTF8String(c.str), c.bExpected) << c.str;
}

// GetString brings the stored text into the current mode and changes the string's own mode with
// it. A second call in the same mode returns a reference to the same object with the same text.
TEST_F(StringTest, GetStringConvertsInPlaceOnce)
{
    KxuString str(kCafeAcp, KXU_CHARSET_ACP);
    Mode(KXU_CHARSET_UTF8);
    const std::string& strFirst = str.GetString();
    EXPECT_EQ(strFirst, kCafeUtf8);
    EXPECT_EQ(str.GetCharSetMode(), KXU_CHARSET_UTF8);
    const std::string& strAgain = str.GetString();
    EXPECT_EQ(&strFirst, &strAgain);
    EXPECT_EQ(strAgain, kCafeUtf8);
    // Back to mode 0: converted again, this time to the code page.
    Mode(KXU_CHARSET_ACP);
    EXPECT_EQ(str.GetString(), kCafeAcp);
    EXPECT_EQ(str.GetCharSetMode(), KXU_CHARSET_ACP);
}

// Unlike GetString, these two getters leave the string's own mode as it was, even when the
// encoding asked for is a different one.
TEST_F(StringTest, CopiesInOtherEncodingsLeaveTheStringAlone)
{
    KxuString strUtf8(kCafeUtf8, KXU_CHARSET_UTF8);
    EXPECT_EQ(strUtf8.GetAcpString(), kCafeAcp);
    EXPECT_EQ(strUtf8.GetUTF8String(), kCafeUtf8);
    EXPECT_EQ(strUtf8.GetCharSetMode(), KXU_CHARSET_UTF8);

    KxuString strAcp(kCafeAcp.c_str(), KXU_CHARSET_ACP);
    EXPECT_EQ(strAcp.GetUTF8String(), kCafeUtf8);
    EXPECT_EQ(strAcp.GetAcpString(), kCafeAcp);

    // The lost character stays lost on the way back.
    KxuString strSun(kSunUtf8, KXU_CHARSET_UTF8);
    // U+65E5 is not in CP1252, so the first step yields "_"; that is plain ASCII and comes through
    // the second step unchanged.
    EXPECT_EQ(KxuString(strSun.GetAcpString(), KXU_CHARSET_ACP).GetUTF8String(), "_");
}

// An assigned text is taken to be in the mode current at that moment; the mode the string was
// built with does not carry over.
TEST_F(StringTest, AssignmentTakesTheCurrentMode)
{
    Mode(KXU_CHARSET_UTF8);
    KxuString str("x", KXU_CHARSET_ACP);
    str = kCafeUtf8;
    EXPECT_EQ(str.GetCharSetMode(), KXU_CHARSET_UTF8);
    Mode(KXU_CHARSET_ACP);
    str = kCafeAcp.c_str();
    EXPECT_EQ(str.GetCharSetMode(), KXU_CHARSET_ACP);
    EXPECT_EQ(str.GetUTF8String(), kCafeUtf8);
    // The cast selects the assignment from const char*. Null is accepted and gives an empty text.
    str = static_cast<const char*>(nullptr);
    EXPECT_EQ(str.GetString(), "");
    EXPECT_EQ(KxuString().GetCharSetMode(), KXU_CHARSET_ACP);
}

// Strings of different modes are compared by their characters, strings of the same mode by their
// bytes. A plain char pointer counts as text in the current mode.
TEST_F(StringTest, EqualityAcrossModes)
{
    KxuString strAcp(kCafeAcp, KXU_CHARSET_ACP);
    KxuString strUtf8(kCafeUtf8, KXU_CHARSET_UTF8);
    EXPECT_TRUE(strAcp == strUtf8);
    EXPECT_TRUE(strAcp == kCafeAcp.c_str()); // current mode 0
    // In mode 0 the bytes C3 A9 are two CP1252 characters, so the text differs from the single E9.
    // After the switch to UTF-8 the same pointer compares equal.
    EXPECT_FALSE(strAcp == kCafeUtf8.c_str());
    Mode(KXU_CHARSET_UTF8);
    EXPECT_TRUE(strAcp == kCafeUtf8.c_str());
    EXPECT_TRUE(strAcp != KxuString("cafe", KXU_CHARSET_UTF8));
    // Same mode: bytes only.
    EXPECT_FALSE(KxuString("\xE9", KXU_CHARSET_ACP) == KxuString("\xC3\xA9", KXU_CHARSET_ACP));
    // The comparisons with UTF-8 text must not have converted the operand in place.
    EXPECT_EQ(strAcp.GetCharSetMode(), KXU_CHARSET_ACP);
}

// Blanks and '~' (7E) pass; a tab, 7F and bytes above it do not.
TEST_F(StringTest, PrintableCharacters)
{
    EXPECT_TRUE(KxuString("Ab  ~ z", KXU_CHARSET_ACP).IsPrintableCharactersString());
    EXPECT_FALSE(KxuString("a\tb", KXU_CHARSET_ACP).IsPrintableCharactersString());
    EXPECT_FALSE(KxuString(kCafeUtf8, KXU_CHARSET_UTF8).IsPrintableCharactersString());
    EXPECT_FALSE(KxuString("\x7F", KXU_CHARSET_ACP).IsPrintableCharactersString());
    // An empty string breaks a precondition and is reported by an exception rather than by true or
    // false.
    try {
        KxuString("", KXU_CHARSET_ACP).IsPrintableCharactersString();
        FAIL() << "no exception";
    } catch (KxuRuntimeError&) {
    }
    // Entry 0 is the error itself, entry 1 the function it passed through. The comment is compared
    // over its first 9 characters only, which are the condition and the comma after it.
    ER_STACK_ENTRY& z = zbGetThreadContext()->zErStack.aEntry[0];
    EXPECT_STREQ(z.acName, "KxuRuntimeError");
    EXPECT_EQ(std::strncmp(z.acComment, "!empty(),", 9), 0);
    // The stack keeps 34 characters of a name.
    EXPECT_STREQ(zbGetThreadContext()->zErStack.aEntry[1].acName,
                 std::string("KxuString::IsPrintableCharactersString").substr(0, 34).c_str());
}

// When both sides use the same encoding, a converter hands back the very pointer it was given;
// otherwise it gives converted text. The blocks end the converters of one mode before the next
// mode is set.
TEST_F(StringTest, Converters)
{
    KxuString strAcp(kCafeAcp, KXU_CHARSET_ACP);
    {
        KxuK2A k2a(strAcp); // mode 0 both ways: no copy
        // Compares addresses, not text: this is what proves that nothing was copied. The checks
        // further down wrap the value in a std::string because there the characters matter.
        EXPECT_EQ(k2a.GetValue(), strAcp.GetString().c_str());
        const char* ac = "abc";
        KxuK2A k2aText;
        k2aText.SetValue(ac);
        EXPECT_EQ(k2aText.GetValue(), ac);
        KxuA2K a2k;
        a2k.SetValue(ac);
        EXPECT_EQ(a2k.GetValue(), ac);
    }
    Mode(KXU_CHARSET_UTF8);
    {
        // The KxuString is a temporary that is gone after this statement, so the converted text
        // read on the next line has to be held by the converter.
        KxuK2A k2a(KxuString(kCafeUtf8, KXU_CHARSET_UTF8));
        EXPECT_EQ(std::string(k2a.GetValue()), kCafeAcp);
        KxuK2A k2aText;
        k2aText.SetValue(kCafeUtf8.c_str());
        EXPECT_EQ(std::string(k2aText.GetValue()), kCafeAcp);
        KxuA2K a2k;
        a2k.SetValue(kCafeAcp.c_str());
        EXPECT_EQ(std::string(a2k.GetValue()), kCafeUtf8);
        KxuK2W k2w;
        k2w.SetValue(kCafeUtf8.c_str());
        EXPECT_EQ(std::u16string(k2w.GetValue()), u"caf\u00E9");
        KxuW2K w2k;
        w2k.SetValue(u"caf\u00E9");
        EXPECT_EQ(std::string(w2k.GetValue()), kCafeUtf8);
    }
    Mode(KXU_CHARSET_ACP);
    KxuK2W k2w(strAcp);
    EXPECT_EQ(std::u16string(k2w.GetValue()), u"caf\u00E9");
    KxuK2W k2wText;
    k2wText.SetValue(kCafeAcp.c_str());
    EXPECT_EQ(std::u16string(k2wText.GetValue()), u"caf\u00E9");
    KxuW2K w2k;
    // The second character is missing from CP1252 and arrives as an underscore, just as in the
    // direct conversion.
    w2k.SetValue(u"caf\u00E9\u65E5");
    EXPECT_EQ(std::string(w2k.GetValue()), kCafeAcp + "_");
}

using MogStrTest = StringTest;

TEST_F(MogStrTest, CharacterSearchStepsOverDoubleByteCharacters)
{
    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    // Katakana "so" is 0x83 0x5C: its trail byte is a backslash.
    const char acText[] = "\x83\x5C" "a\\b\\";
    // The bytes are 83 5C | 61 | 5C | 62 | 5C, so the real backslashes are at 3 and 5. The 5C at
    // offset 1 belongs to the first character and must not be found.
    EXPECT_EQ(mog_strchr(acText, '\\'), acText + 3);
    EXPECT_EQ(mog_strrchr(acText, '\\'), acText + 5);
    // A double-byte character is searched by its lead byte times 256 plus its trail byte: 83 5C is
    // 0x835C.
    EXPECT_EQ(mog_strchr(acText, 0x835C), acText);
    EXPECT_EQ(mog_strrchr("\x83\x5C", '\\'), nullptr);
    EXPECT_EQ(mog_strchr(acText, 0), acText + 6);
    // The bytes 5C 61 do occur at offset 1, but that is the middle of a character, so there is no
    // match.
    EXPECT_EQ(mog_strstr(acText, "\\a"), nullptr);
    EXPECT_EQ(mog_strstr(acText, "a\\"), acText + 2);
    EXPECT_EQ(mog_strstr(acText, ""), acText);
    EXPECT_EQ(mog_strinc(acText), acText + 2);
    EXPECT_EQ(mog_strinc(acText + 2), acText + 3);
    // A lead byte just before the terminator is one character.
    const char acCut[] = "a\x83";
    EXPECT_EQ(mog_strinc(acCut + 1), acCut + 2);

    // Single-byte code page: every byte is a character.
    ASSERT_TRUE(PlatSetAnsiCodePage(1252));
    // The same bytes now read as single characters, so the former trail byte at offset 1 is a
    // backslash in its own right.
    EXPECT_EQ(mog_strchr(acText, '\\'), acText + 1);
    const char acCafe[] = "caf\xE9";
    // Where char is signed, '\xE9' arrives as -23, and -23 & 0xFF is 0xE9 again.
    EXPECT_EQ(mog_strchr(acCafe, '\xE9'), acCafe + 3); // as a signed char
    EXPECT_EQ(mog_strchr(acCafe, 0xE9), acCafe + 3);
}

TEST_F(MogStrTest, GivenModeIsUsedAndTheCurrentOneLeftAlone)
{
    // Code that walks code-page bytes passes mode 0 rather than setting it.
    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    Mode(KXU_CHARSET_UTF8);
    const char acText[] = "\x83\x5C" "a\\b\\";
    EXPECT_EQ(mog_strchr(acText, '\\', KXU_CHARSET_ACP), acText + 3);
    EXPECT_EQ(mog_strrchr("\x83\x5C", '\\', KXU_CHARSET_ACP), nullptr);
    EXPECT_EQ(mog_strinc(acText, KXU_CHARSET_ACP), acText + 2);
    // The limit of 2 falls inside 93 FA, so the cut moves back to offset 1. Read as UTF-8, FA
    // would not be a continuation byte, and the cut at 2 would leave half a character behind.
    char acSjis[] = "a\x93\xFA  ";
    MogStrRightCut(2, acSjis, KXU_CHARSET_ACP);
    EXPECT_STREQ(acSjis, "a");
    // The current mode would read the same bytes otherwise.
    EXPECT_EQ(mog_strchr(acText, '\\'), acText + 1);
    EXPECT_EQ(KXU_CHARSET_UTF8, KxuString::GetCurrentCharSetMode());

    Mode(KXU_CHARSET_ACP);
    const char acUtf8[] = "\xC3\xA9x";
    EXPECT_EQ(mog_strinc(acUtf8, KXU_CHARSET_UTF8), acUtf8 + 2);
    // The byte C3 is in the text, but with UTF-8 given a value of 128 or more is not searched at
    // all, although the current mode is 0.
    EXPECT_EQ(mog_strchr(acUtf8, 0xC3, KXU_CHARSET_UTF8), nullptr);
    EXPECT_EQ(KXU_CHARSET_ACP, KxuString::GetCurrentCharSetMode());
}

TEST_F(MogStrTest, Utf8ModeSearchesAsciiOnly)
{
    Mode(KXU_CHARSET_UTF8);
    const char acText[] = "a\xC8\x80" "b";
    // 200 is 0xC8, the lead byte at offset 1. Finding it would return a pointer to a piece of a
    // character.
    EXPECT_EQ(mog_strchr(acText, 200), nullptr); // the byte 0xC8 is there
    EXPECT_EQ(mog_strchr(acText, 'b'), acText + 3);
    const char acAbab[] = "abab";
    EXPECT_EQ(mog_strrchr(acAbab, 'a'), acAbab + 2);
    // The match begins on a continuation byte: in this mode the substring search pays no regard to
    // character limits.
    EXPECT_EQ(mog_strstr(acText, "\x80" "b"), acText + 2); // plain byte search
    EXPECT_EQ(mog_strinc(acText), acText + 1);
    EXPECT_EQ(mog_strinc(acText + 1), acText + 3);
    const char acFour[] = "\xF0\x9F\x98\x80";
    EXPECT_EQ(mog_strinc(acFour), acFour + 4);
}

// mog_strinc lets no exception out. The only traces of a failure are the printed lines and the
// fallback result: null for null, otherwise one byte further.
TEST_F(MogStrTest, StrIncFailuresAreLoggedPrintedAndCleared)
{
    EXPECT_EQ(mog_strinc(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(StackSize(), 0);
    ASSERT_FALSE(m_vPrinted.empty());
    bool bSeen = false;
    for (const std::string& s : m_vPrinted)
        bSeen = bSeen || s.find("pcCurrent != NULL") != std::string::npos;
    EXPECT_TRUE(bSeen);

    // Without this, lines from the first failure would still be there when the second one is
    // checked.
    m_vPrinted.clear();
    // Neither of the two known modes. The step then falls back to one byte, so the result lies
    // inside the two-byte character, where UTF-8 mode would give acText + 2.
    Mode(static_cast<KxuCharSetMode>(7));
    const char acText[] = "\xC3\xA9";
    EXPECT_EQ(mog_strinc(acText), acText + 1);
    EXPECT_EQ(StackSize(), 0);
    bSeen = false;
    for (const std::string& s : m_vPrinted)
        bSeen = bSeen || s.find("invalid character set mode") != std::string::npos;
    EXPECT_TRUE(bSeen);
}

TEST_F(MogStrTest, RightCut)
{
    struct Case {
        KxuCharSetMode eMode;
        size_t n;
        const char* acIn;
        const char* acOut;
    };
    // A limit counts bytes but the cut falls between characters: with limit 3, "ab" plus a
    // two-byte character ends at 4 and is cut back to 2. Control characters count as blanks. The
    // largest size_t means no limit, so only trailing blanks are removed.
    const Case acCase[] = {
        {KXU_CHARSET_ACP, 10, "ab  ", "ab"},
        {KXU_CHARSET_ACP, 2, "abc", "ab"},
        {KXU_CHARSET_UTF8, 3, "ab\xC3\xA9", "ab"},
        {KXU_CHARSET_UTF8, 4, "ab\xC3\xA9", "ab\xC3\xA9"},
        {KXU_CHARSET_ACP, 4, "abc   def", "abc "}, // the blank before the cut stays
        {KXU_CHARSET_ACP, 4, "abc   ", "abc"},     // trailing blanks of the whole text go
        {KXU_CHARSET_ACP, 9, "abc\t\n\r", "abc"},
        {KXU_CHARSET_ACP, 0, "abc", ""},
        {KXU_CHARSET_ACP, 3, "", ""},
        {KXU_CHARSET_ACP, 10, "a b", "a b"},
        {KXU_CHARSET_ACP, static_cast<size_t>(-1), "x ", "x"},
    };
    for (const Case& c : acCase) {
        Mode(c.eMode);
        // The cut writes into the text, so the literal is copied first; the + 1 brings its
        // terminator along.
        std::vector<char> v(c.acIn, c.acIn + std::strlen(c.acIn) + 1);
        MogStrRightCut(c.n, v.data());
        EXPECT_STREQ(v.data(), c.acOut) << c.acIn << " / " << c.n;
    }
    // Never inside a double-byte character.
    Mode(KXU_CHARSET_ACP);
    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    char acSjis[] = "a\x93\xFA";
    MogStrRightCut(2, acSjis);
    EXPECT_STREQ(acSjis, "a");

    // The null check throws inside the guard, so entry 0 is the failed condition and entry 1 names
    // the function.
    EXPECT_THROW(MogStrRightCut(3, nullptr), KxuRuntimeError);
    EXPECT_STREQ(zbGetThreadContext()->zErStack.aEntry[1].acName, "MogStrRightCut");
}

// Replacement keeps the byte length: each byte of an unwanted character becomes one cMod.
TEST_F(MogStrTest, Validate)
{
    char acLines[] = "one\ntwo\n";
    MogStrValidate("\n", ' ', acLines);
    EXPECT_STREQ(acLines, "one two ");

    Mode(KXU_CHARSET_UTF8);
    std::string str = "a" + kCafeUtf8 + "|b";
    // The set holds '|' and a two-byte character. That character gives two underscores and '|'
    // gives one, hence "___". Writing through &str[0] works because the length does not change.
    MogStrValidate(("|" + std::string("\xC3\xA9")).c_str(), '_', &str[0]);
    EXPECT_EQ(str, "acaf___b");
    // A run longer than any character is replaced whole.
    std::string strLong = "a\xC3\x80\x80\x80\x80\x80\x80" "b";
    MogStrValidate("|", '#', &strLong[0]);
    EXPECT_EQ(strLong, "a#######b");
    // A continuation byte alone in the set does not match a whole character.
    std::string strE = "\xC3\xA9";
    MogStrValidate("\xA9", '_', &strE[0]);
    EXPECT_EQ(strE, "\xC3\xA9");

    Mode(KXU_CHARSET_ACP);
    ASSERT_TRUE(PlatSetAnsiCodePage(932));
    char acSjis[] = "\x83\x5C\\x";
    MogStrValidate("\\", '/', acSjis); // the trail byte is not a backslash
    EXPECT_STREQ(acSjis, "\x83\x5C/x");
    // Here the set itself holds one double-byte character, and both of its bytes in the text are
    // overwritten.
    MogStrValidate("\x83\x5C", '-', acSjis);
    EXPECT_STREQ(acSjis, "--/x");
    // The mode given, whatever the process runs in.
    Mode(KXU_CHARSET_UTF8);
    char acGiven[] = "\x83\x5C\\x";
    MogStrValidate("\\", '/', acGiven, KXU_CHARSET_ACP);
    EXPECT_STREQ(acGiven, "\x83\x5C/x");
    Mode(KXU_CHARSET_ACP);

    char acText[] = "x";
    EXPECT_THROW(MogStrValidate(nullptr, ' ', acText), KxuRuntimeError);
    EXPECT_THROW(MogStrValidate("x", ' ', nullptr), KxuRuntimeError);
    // Drops the entries of the two exceptions above, so that entry 0 below belongs to the next
    // one.
    erClear();
    EXPECT_THROW(MogStrValidate("x", static_cast<char>(0xE9), acText), KxuRuntimeError);
    EXPECT_EQ(std::strncmp(zbGetThreadContext()->zErStack.aEntry[0].acComment,
                           "only ASCII character is supported (cMod),", 41),
              0);
    // The replacement character is checked before the text is touched, so a refused call changes
    // nothing.
    EXPECT_STREQ(acText, "x");
}

} // namespace
