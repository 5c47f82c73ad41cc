/*
 * Checks XML escaping, the test for text that can be written as UTF-8 in XML, and the quoting of
 * CSV fields. The latter two run from tables that pair an input with its expected result.
 */
#include "mox_utility/misc/KxuXmlUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/misc/MogCsvField.h"
#include "mox_utility/misc/misc_test_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the string by value so that literals can be passed to a function that edits in place.
std::string Plain(std::string str)
{
    KxuXmlUtil::ReplaceSpecialCharacters(&str);
    return str;
}

std::string Attr(std::string str)
{
    KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(&str);
    return str;
}

} // namespace

TEST(KxuXmlUtil, ReplacesEntitiesInOneWalk)
{
    EXPECT_EQ(Plain("a<b&c\"d"), "a&lt;b&amp;c&quot;d");
    // The entities of the first pass are escaped again only at their "&".
    EXPECT_EQ(Plain(Plain("<&\"")), "&amp;lt;&amp;amp;&amp;quot;");
    EXPECT_EQ(Plain("'>"), "&apos;&gt;");
    EXPECT_EQ(Plain(""), "");
    // Element content keeps its whitespace; the attribute form on the next line must turn the same
    // three characters into references.
    EXPECT_EQ(Plain("x\ty\nz\r"), "x\ty\nz\r");
    EXPECT_EQ(Attr("x\ty\nz\r"), "x&#x9;y&#xA;z&#xD;");
    EXPECT_EQ(Attr("&<>\"'"), "&amp;&lt;&gt;&quot;&apos;");
    // Multibyte characters pass untouched.
    EXPECT_EQ(Attr("\xC3\xA9&"), "\xC3\xA9&amp;");
    KxuXmlUtil::ReplaceSpecialCharacters(nullptr);
    KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(nullptr);
}

TEST(KxuXmlUtil, WritableAsUTF8)
{
    struct Case {
        const char* ac;
        bool b;
    };
    // The literal "\xC3" "a" is split because a hex escape would otherwise take in the letter a as
    // another digit. It tests a lead byte followed by a byte that cannot continue it.
    const Case azCase[] = {
        {"abc", true},          {"", true},          {"a\tb\nc", true},     {"a\rb", false},
        {"\x01", false},        {"x\x08", false},    {"\x0B", false},       {"\x1F", false},
        {"\x7F", false},        {"\xC3\xA9", true},  {"\xC3", false},       {"\xC3" "a", false},
        {"ok\xFE", false},      {"\xE2\x82\xAC", true},
    };
    for (const Case& c : azCase)
        EXPECT_EQ(KxuXmlUtil::IsWritableAsUTF8InXML(c.ac), c.b) << c.ac;

    // Created ahead of the throwing call, because the last check looks in the log for the failed
    // condition.
    MiscTestLogOn zLog;
    EXPECT_THROW(KxuXmlUtil::IsWritableAsUTF8InXML(nullptr), KxuRuntimeError);
    EXPECT_TRUE(MiscTestLogOn::Has("KxuRuntimeError", "pcText != NULL,"));
}

TEST(MogEscapeTextForCsvField, QuotesOnlyWhenNeeded)
{
    struct Case {
        const char* acIn;
        bool bAlways;
        const char* acOut;
    };
    // A comma, quote, line feed or carriage return brings on quoting, but a tab does not. Inner
    // quotes are doubled, and an empty field is quoted only when bAlways is set.
    const Case azCase[] = {
        {"plain text", false, "plain text"},
        {"", false, ""},
        {"", true, "\"\""},
        {"plain", true, "\"plain\""},
        {"a,b", false, "\"a,b\""},
        {"say \"hi\"", false, "\"say \"\"hi\"\"\""},
        {"line\nbreak", false, "\"line\nbreak\""},
        {"cr\r", false, "\"cr\r\""},
        {"tab\there", false, "tab\there"},
    };
    for (const Case& c : azCase)
        EXPECT_EQ(MogEscapeTextForCsvField(c.acIn, c.bAlways), c.acOut) << c.acIn;
}
