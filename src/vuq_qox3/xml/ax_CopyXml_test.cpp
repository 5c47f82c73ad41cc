// Copying XML files through the copying sub-handler, and the UTF-16 to UTF-8
// transcoding of parser texts.
#include "vuq_qox3/xml/ax_CopyXml.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/KelXercesKutString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace mox;

// One document and the exact bytes its copy must have. acName ends up in the gtest name, so it has
// to be unique and made of letters, digits and underscores.
struct CopyCase {
    const char* acName;
    const char* acDocument;
    const char* acCopy;
};

class CopyXml : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyXml, CopiesElementsAttributesAndText)
{
    const CopyCase& zCase = GetParam();
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.Write("in.xml", zCase.acDocument);
    QrvWriteFuzzSeed("copy_xml", zCase.acName, std::string(zCase.acDocument));
    std::ostringstream os;
    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_CopyXml(strPath.c_str(), os, true), AX_COPY_XML_RC_OK);
    EXPECT_EQ(os.str(), zCase.acCopy);
    EXPECT_EQ(zLog.Count(), 0);
}

// An empty Property comes back with a space before its slash, an empty B without one, and text of
// white space alone is kept. The attribute's &#10; must return as the reference &#xA;, because a
// parser turns a raw line feed in an attribute into a space.
const CopyCase COPY_CASES[] = {
    // Declaration, comment and processing instruction are not copied; the
    // root's end tag is followed by a line feed.
    {"frame", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- note --><?pi x?><Root/>\n", "<Root/>\n"},
    {"empty_elements", "<R><A x=\"1\"/><Property key=\"k\"></Property><B></B></R>",
     "<R><A x=\"1\"/><Property key=\"k\" /><B/></R>\n"},
    {"content_keeps_its_tags", "<R>\n<A>t</A>\n<W> \t </W>\n</R>", "<R>\n<A>t</A>\n<W> \t </W>\n</R>\n"},
    {"attribute_controls_are_referenced", "<R a=\"x&#9;y&#10;z&#13;w\" b=\"&lt;&amp;&quot;&apos;&gt;\"/>",
     "<R a=\"x&#x9;y&#xA;z&#xD;w\" b=\"&lt;&amp;&quot;&apos;&gt;\"/>\n"},
    {"text_is_escaped", "<R>a &amp; b &lt;c&gt; \"q\"</R>", "<R>a &amp; b &lt;c&gt; &quot;q&quot;</R>\n"},
    {"utf8_text", "<R v=\"caf\xC3\xA9\">\xF0\x9F\x98\x80</R>", "<R v=\"caf\xC3\xA9\">\xF0\x9F\x98\x80</R>\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CopyXml, ::testing::ValuesIn(COPY_CASES),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.acName; });

TEST(CopyXmlFailure, MissingMalformedAndDirectoryInputsReturn99)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strBroken = zDir.Write("broken.xml", "<R><A></R>");
    QrvWriteFuzzSeed("copy_xml", "broken", std::string("<R><A></R>"));
    // A file never written, one where R closes while A is still open, and the directory itself.
    // The output is not compared, since a copy that fails midway may have written part of it.
    for (const std::string& strPath : {zDir.File("missing.xml"), strBroken, zDir.Path().string()}) {
        std::ostringstream os;
        QrvErrorLogScope zLog;
        EXPECT_EQ(ax_CopyXml(strPath.c_str(), os, true), AX_COPY_XML_RC_FAILED) << strPath;
        EXPECT_TRUE(zLog.HasName("ax_CopyXml")) << strPath;
    }
    std::ostringstream os;
    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_CopyXml(nullptr, os, true), AX_COPY_XML_RC_FAILED);
}

TEST(CopyXmlFailure, AStreamThatRefusesTheBytesIsAFailure)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.Write("in.xml", "<R>text</R>");
    std::ostringstream os;
    // A standard stream in this state drops writes and by default throws nothing, so the loss goes
    // unseen until ax_CopyXml tests the stream after reading.
    os.setstate(std::ios::badbit);
    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_CopyXml(strPath.c_str(), os, true), AX_COPY_XML_RC_FAILED);
    EXPECT_TRUE(zLog.HasName("ax_CopyXml"));
}

TEST(CopyXmlCodePage, TextOutsideTheCodePageFollowsItsRules)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // U+00E9 is in the default code page (1252), U+4E00 is not.
    const std::string strPath = zDir.Write("in.xml", "<R v=\"\xC3\xA9\">\xE4\xB8\x80</R>");
    std::ostringstream osAcp;
    ASSERT_EQ(ax_CopyXml(strPath.c_str(), osAcp, false), AX_COPY_XML_RC_OK);
    const std::string strAcp = osAcp.str();
    // Nine bytes reach to the end of the start tag: six up to the opening quote, then E9 as the
    // single code-page byte, the closing quote and the bracket.
    EXPECT_EQ(strAcp.substr(0, 9), "<R v=\"\xE9\">");
    // What replaces U+4E00 is left open; only its raw UTF-8 bytes must not appear. The copy still
    // counts as a success.
    EXPECT_EQ(strAcp.find("\xE4\xB8\x80"), std::string::npos) << strAcp;
}

struct TranscodeCase {
    const char* acName;
    std::u16string strUtf16;
    std::string strUtf8;
};

class TranscodeUtf16 : public ::testing::TestWithParam<TranscodeCase> {};

TEST_P(TranscodeUtf16, GivesTheUtf8Bytes)
{
    const TranscodeCase& zCase = GetParam();
    // c_str() hands over a null-terminated text without its length, so a case with an embedded
    // null would be cut there.
    EXPECT_EQ(KelXercesKutString::TranscodeUTF16ToUTF8(zCase.strUtf16.c_str()), zCase.strUtf8);
}

// Several values sit on the limits of the encoded lengths: 07FF is the last with two bytes, 0800
// the first with three. The pair D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600 in hex, thus
// four bytes.
const TranscodeCase TRANSCODE_CASES[] = {
    {"empty", u"", ""},
    {"ascii", u"Abc~\x7F", "Abc~\x7F"},
    {"two_bytes", u"\x00E9\x07FF", "\xC3\xA9\xDF\xBF"},
    {"three_bytes", u"\x0800\x4E00\xFFFF", "\xE0\xA0\x80\xE4\xB8\x80\xEF\xBF\xBF"},
    {"surrogate_pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {"last_code_point", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
    // A lead unit right before the end is not paired with the terminator.
    {"lone_lead_at_end", u"a\xD800", "a\xED\xA0\x80"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TranscodeUtf16, ::testing::ValuesIn(TRANSCODE_CASES),
                         [](const ::testing::TestParamInfo<TranscodeCase>& info) { return info.param.acName; });

TEST(TranscodeUtf16Failure, NullTextIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_THROW(KelXercesKutString::TranscodeUTF16ToUTF8(nullptr), KxuRuntimeError);
    // The log is searched for the text of the failed condition, so rewording that check or
    // renaming its parameter breaks this test.
    EXPECT_TRUE(zLog.Raised("pcUTF16 != 0"));
}

TEST(TranscodeUtf16Modes, ToKxuStringByMode)
{
    const std::u16string str = u"caf\x00E9";
    const KxuString strUtf8 = KelXercesKutString::ToKxuString(str.c_str(), KXU_CHARSET_UTF8);
    EXPECT_EQ(strUtf8.GetUTF8String(), "caf\xC3\xA9");
    KxuString strAcp = KelXercesKutString::ToKxuString(str.c_str(), KXU_CHARSET_ACP);
    EXPECT_EQ(strAcp.GetAcpString(), "caf\xE9");
}

} // namespace
