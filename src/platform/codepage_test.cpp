/*
 * Tests the conversions through their public functions: the counting rules, the choice of the ANSI
 * code page, lead-byte ranges, round trips and substitution of text that can't be converted. The
 * fixture restores the process-wide ANSI code page after each test, since a test may change it.
 * The code pages under test must be available in the system's iconv.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CodePageTest : public ::testing::Test {
protected:
    void SetUp() override { m_uiSaved = PlatGetAnsiCodePage(); }
    // Runs even when an ASSERT has ended the test early, so a changed code page doesn't leak into
    // the next test.
    void TearDown() override { PlatSetAnsiCodePage(m_uiSaved); }

private:
    uint32_t m_uiSaved = 1252;
};

TEST_F(CodePageTest, CountingLikeTheWindowsCalls)
{
    // The count includes the terminator; too small an output fails.
    EXPECT_EQ(PlatMultiByteToWideChar(PLAT_CP_UTF8, "a\xC3\xA9", nullptr, 0), 3u);
    // Filled with ones so that the string comparison below depends on the conversion writing its
    // own terminator.
    char16_t aw[3] = {1, 1, 1};
    // The two characters would fit, but the terminator makes it three units, so the call fails
    // instead of truncating.
    EXPECT_EQ(PlatMultiByteToWideChar(PLAT_CP_UTF8, "a\xC3\xA9", aw, 2), 0u);
    EXPECT_EQ(PlatMultiByteToWideChar(PLAT_CP_UTF8, "a\xC3\xA9", aw, 3), 3u);
    EXPECT_EQ(std::u16string(aw), u"a\u00E9");
    // One byte for "a", two for U+00E9 and the terminator; in 1252 below, U+00E9 takes one byte
    // and the count drops to 3.
    EXPECT_EQ(PlatWideCharToMultiByte(PLAT_CP_UTF8, u"a\u00E9", nullptr, 0, nullptr), 4u);
    char ac[4];
    EXPECT_EQ(PlatWideCharToMultiByte(PLAT_CP_ACP, u"a\u00E9", ac, sizeof ac, "_"), 3u);
    EXPECT_EQ(std::string(ac), "a\xE9");
    // Empty text still needs room for its terminator, which sets it apart from the null pointer's
    // 0.
    EXPECT_EQ(PlatMultiByteToWideChar(PLAT_CP_UTF8, "", nullptr, 0), 1u);
    EXPECT_EQ(PlatMultiByteToWideChar(PLAT_CP_UTF8, nullptr, nullptr, 0), 0u);
    // An unknown code page fails, plain ASCII included.
    EXPECT_EQ(PlatMultiByteToWideChar(437, "abc", nullptr, 0), 0u);
    EXPECT_EQ(PlatWideCharToMultiByte(437, u"abc", nullptr, 0, "_"), 0u);
}

TEST_F(CodePageTest, SelectionAndLeadBytes)
{
    EXPECT_EQ(PlatGetAnsiCodePage(), 1252u);
    EXPECT_FALSE(PlatIsLeadByte(PLAT_CP_ACP, 0x81));
    const uint32_t auiCodePage[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
    for (uint32_t cp : auiCodePage)
        EXPECT_TRUE(PlatIsSupportedCodePage(cp)) << cp;
    EXPECT_FALSE(PlatSetAnsiCodePage(65001)); // UTF-8 is mode 1, not a code page
    EXPECT_FALSE(PlatSetAnsiCodePage(0));

    struct Case {
        uint32_t cp;
        unsigned char b;
        bool bLead;
    };
    // The values sit mostly on the edges of the ranges, where an off-by-one would show.
    const Case acCase[] = {
        {932, 0x81, true},  {932, 0x9F, true},  {932, 0xA0, false}, {932, 0xDF, false}, {932, 0xE0, true},
        {932, 0xFC, true},  {932, 0xFD, false}, {936, 0x80, false}, {936, 0x81, true},  {936, 0xFE, true},
        {936, 0xFF, false}, {949, 0xB0, true},  {950, 0xA4, true},  {950, 0x7F, false}, {1250, 0xC8, false},
        {PLAT_CP_UTF8, 0xC3, false},
    };
    for (const Case& c : acCase)
        EXPECT_EQ(PlatIsLeadByte(c.cp, c.b), c.bLead) << c.cp << " " << int(c.b);
    // PLAT_CP_ACP follows the selection: 0x81 was no lead byte under 1252 above and is one now.
    ASSERT_TRUE(PlatSetAnsiCodePage(936));
    EXPECT_TRUE(PlatIsLeadByte(PLAT_CP_ACP, 0x81));
}

TEST_F(CodePageTest, RoundTripsAndSubstitutes)
{
    struct Case {
        uint32_t cp;
        std::string strBytes;
        std::u16string strWide;
    };
    // Each pair is checked in both directions, so the bytes must be the exact encoding of the wide
    // text.
    const Case acCase[] = {
        {1252, "\x80\x9F\xFF", u"\u20AC\u0178\u00FF"},
        {1251, "\xC0\xFF", u"\u0410\u044F"},
        {932, "\x93\xFA\x96\x7B\xB1", u"\u65E5\u672C\uFF71"}, // with a half-width kana
        {936, "\xD6\xD0\x80", u"\u4E2D\u20AC"},
        {949, "\xC7\xD1", u"\uD55C"},
        {950, "\xA4\xA4", u"\u4E2D"},
    };
    for (const Case& c : acCase) {
        char16_t aw[16] = {};
        ASSERT_NE(PlatMultiByteToWideChar(c.cp, c.strBytes.c_str(), aw, 16), 0u) << c.cp;
        EXPECT_EQ(std::u16string(aw), c.strWide) << c.cp;
        char ac[16] = {};
        ASSERT_NE(PlatWideCharToMultiByte(c.cp, c.strWide.c_str(), ac, sizeof ac, "_"), 0u) << c.cp;
        EXPECT_EQ(std::string(ac), c.strBytes) << c.cp;
    }
    // No best fit: a character the code page lacks is the default text.
    char ac[16] = {};
    // U+0100 isn't turned into a plain "A", and the surrogate pair at the end yields one "_"
    // rather than two.
    PlatWideCharToMultiByte(1252, u"x\u0100y\U0001F600", ac, sizeof ac, "_");
    EXPECT_EQ(std::string(ac), "x_y_");
    PlatWideCharToMultiByte(1252, u"\u0100", ac, sizeof ac, nullptr);
    EXPECT_EQ(std::string(ac), "?");
    // A lead byte without its trail decodes to a replacement, and the next
    // character survives.
    char16_t aw[8] = {};
    PlatMultiByteToWideChar(932, "\x81" "\n" "a", aw, 8);
    EXPECT_EQ(std::u16string(aw), u"\uFFFD\na");
    // Here the lead byte is the last input, so iconv reports an incomplete character rather than
    // an invalid one; the result is the same replacement.
    PlatMultiByteToWideChar(932, "a\x81", aw, 8);
    EXPECT_EQ(std::u16string(aw), u"a\uFFFD");
}

} // namespace
