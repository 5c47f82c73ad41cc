/*
 * Checks the text rules of the XML writer: when a text can stand as it is, when it is escaped and
 * when it must be binary-coded, and how an element is named by an alias path. The last test covers
 * the check that keeps file names to single plain names. Most cases are small tables or literal
 * strings, so a changed rule shows up as one named case.
 */
#include "vuq_qox3/xml/KelXmlWriter.h"

#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mox;
using vuq::KelXmlWriter;

// The two questions differ in one row only: a UTF-8 letter needs coding by the first rule, yet can
// be written when the document is UTF-8.
TEST(Qox3XmlWriterTexts, WhichTextsNeedCoding)
{
    const struct {
        const char* acName;
        // A string with a length and not a char pointer, so that the row with a zero byte keeps
        // all three bytes.
        std::string strText;
        bool bNeedEncode;
        bool bWritableAsUtf8;
    } aCase[] = {
        {"empty", "", false, true},
        {"letters, blanks and markup", "a b&<>\"'", false, true},
        {"tab and line feed", "a\tb\nc", false, true},
        {"carriage return", "a\rb", true, false},
        {"control character", "a\x01", true, false},
        {"delete", "a\x7F", true, false},
        {"UTF-8 letter", "\xC3\xA9", true, true},
        {"not UTF-8", "\xFF\xFE", true, false},
        {"zero byte inside", std::string("a\0b", 3), true, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bNeedEncode, KelXmlWriter::IsNeedEncode(c.strText));
        EXPECT_EQ(c.bWritableAsUtf8, KelXmlWriter::IsWritableAsUTF8InXML(c.strText));
    }
    QrvErrorLogScope zLog;
    // The cast gives the null pointer a character type, so that the pointer check is what fails.
    EXPECT_THROW(KelXmlWriter::IsNeedEncode(static_cast<const char*>(nullptr)), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pcText != 0"));
    EXPECT_TRUE(zLog.HasName("KelXmlWriter::IsNeedEncode"));
}

TEST(Qox3XmlWriterTexts, Escaping)
{
    // Holds an "&amp;" that looks escaped already; it must become "&amp;amp;", because the
    // functions take raw text and do not detect earlier escaping.
    const std::string strText = "<a b=\"c\" d='e'>&amp;\t\n\r</a>";
    // Tab, line feed and carriage return become character references in attributes, since an XML
    // parser would otherwise turn them into blanks.
    EXPECT_EQ("&lt;a b=&quot;c&quot; d=&apos;e&apos;&gt;&amp;amp;&#x9;&#xA;&#xD;&lt;/a&gt;",
              KelXmlWriter::EscapeForAttribute(strText));
    // In element text the same three characters are left as they are.
    EXPECT_EQ("&lt;a b=&quot;c&quot; d=&apos;e&apos;&gt;&amp;amp;\t\n\r&lt;/a&gt;",
              KelXmlWriter::EscapeForText(strText));
}

TEST(Qox3XmlWriterTexts, ShortAttributeTexts)
{
    qox3test::CharSetModeScope zUtf8(KXU_CHARSET_UTF8);
    // Starts as true so that the first check proves the call resets it.
    bool bEncoded = true;
    EXPECT_EQ("a&lt;b&amp;c&#x9;", KelXmlWriter::MakeAttributeText("a<b&c\t", &bEncoded));
    EXPECT_FALSE(bEncoded);
    // In UTF-8 mode the letter is passed through, although IsNeedEncode says true for it.
    EXPECT_EQ("\xC3\xA9", KelXmlWriter::MakeAttributeText("\xC3\xA9", &bEncoded));
    EXPECT_FALSE(bEncoded);
    // One text for each reason to code: a carriage return, a control character, bytes that are not
    // UTF-8 and a zero byte inside.
    for (const std::string& str :
         {std::string("a\rb"), std::string("\x01"), std::string("\xFF"), std::string("x\0y", 3)}) {
        EXPECT_EQ(vuq::KelBinaryDataCoder::Encode(str), KelXmlWriter::MakeAttributeText(str, &bEncoded));
        EXPECT_TRUE(bEncoded);
    }
}

TEST(Qox3XmlWriterTexts, AliasPathOfAnElement)
{
    qox3test::SmallModel z;
    const std::string strPath = KelXmlWriter::GetAliasPathFor(z.zAlpha.pzRep);
    // The path is the component's id text, a slash and the alias id, here 1 for the first alias of
    // a new component.
    EXPECT_EQ("c" + std::to_string(z.zAlpha.pzComponent->GetElementId()) + "/1", strPath);
    // The alias now exists and is found again, not made twice.
    EXPECT_FALSE(z.zAlpha.pzComponent->LookupElementAliasFor(z.zAlpha.pzRep).IsNull());
    EXPECT_EQ(strPath, KelXmlWriter::GetAliasPathFor(z.zAlpha.pzRep));
    EXPECT_EQ(1u, z.zAlpha.pzComponent->OnGetChildScope()->GetAliasList().GetSize());

    QrvErrorLogScope zLog;
    EXPECT_THROW(KelXmlWriter::GetAliasPathFor(KxmElementPtr()), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pElem.IsNull()"));
    // A component has no element owner.
    EXPECT_THROW(KelXmlWriter::GetAliasPathFor(z.zAlpha.pzComponent), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pElemOwner.IsNull()"));
}

TEST(Qox3PlainFileNames, OnlySinglePlainNames)
{
    // Only the exact names "." and ".." are refused for their dots, so "..data" passes. Both kinds
    // of slash are refused anywhere in the name.
    const struct {
        std::string strName;
        bool bPlain;
    } aCase[] = {
        {"data.xml", true},
        {"AttachedFile_Model_notes.txt", true},
        {"datac5r9.qox_comprep", true},
        {"..data", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../data.xml", false},
        {"/etc/passwd", false},
        {"sub/file", false},
        {"sub\\file", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.strName);
        EXPECT_EQ(c.bPlain, vuq::KelIsPlainFileName(c.strName));
        // The asking and the throwing function must agree on the same name.
        if (c.bPlain)
            EXPECT_NO_THROW(vuq::KelCheckPlainFileName(c.strName));
        else
            EXPECT_THROW(vuq::KelCheckPlainFileName(c.strName), KxuRuntimeErrorWithMsg);
    }
}

} // namespace
