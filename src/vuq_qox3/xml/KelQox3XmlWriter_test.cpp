/*
 * Writes small models at several format versions and compares the document text, the sub files and
 * the errors with what is expected. The cases share the model builders and WriteToText of the test
 * support, and LinesWith and PropertyLines cut the lines of interest out of a whole document.
 * Failures are checked by the exception and by what the error log scope recorded, often the
 * literal text of the asserted condition. Rewording such a condition in the code under test
 * therefore breaks a case here. The last cases leave the document writer and test the hatching
 * pattern writer, the directory storage and the sub-file names directly.
 */
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"
#include "vuq_qox3/xml/DummyWriterFileStorage.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_qox3/xml/KelXmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"
#include "vuq_qox3/xml/KelXmlWriterHatchingPattern.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <memory>
#include <sstream>

namespace {

using namespace mox;
using namespace qox3test;
using vuq::KelQox3XmlWriter;

// The lines of the text that contain the part.
std::vector<std::string> LinesWith(const std::string& strText, const std::string& strPart)
{
    // getline drops the line feed, so the results carry none. A line that holds the part twice is
    // returned once, and a property value that spans several lines gives only the line that holds
    // the part.
    std::vector<std::string> v;
    std::istringstream is(strText);
    for (std::string strLine; std::getline(is, strLine);)
        if (strLine.find(strPart) != std::string::npos)
            v.push_back(strLine);
    return v;
}

// The whole main document of the rich model, every "$PersistId" value
// replaced by "ID".
const char* const s_acGolden = R"(<?xml version="1.0" encoding="UTF-8"?>
<QOX3 xmlns="urn:qrv:neutral-format:qox3" version="3.4" productId="42">

<Head>
<Colors>
<Color id="1" value="1:1 0 0 "/>
</Colors>
<HatchingPatterns>
<HatchingPattern id="1" name="Cross &amp; &lt;45&gt;">
<Subpattern angle="45" pitch="2.5" offset="0" color="1">
<Line v="0.5"/>
<Line u="1" v="2">
1 0.5
0.25 1e-07
</Line>
</Subpattern>
<Subpattern angle="90" pitch="1.23457e+06" offset="0.1">
<Line v="0"/>
</Subpattern>
</HatchingPattern>
</HatchingPatterns>
<ModelAttachedFiles>
<AttachedFile id="notes.txt"/>
</ModelAttachedFiles>
</Head>
<Component id="c3" type="part">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Rep id="r1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
</Rep>
<OccTree id="t1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Occ id="o1" rep="c3/2" isConfigured="true">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
</Occ>
<Aliases>
<Alias id="1" ref="o1"/>
</Aliases>
</OccTree>
<Aliases>
<Alias id="1" ref="t1"/>
<Alias id="2" ref="r1"/>
</Aliases>
</Component>
<Component id="c1" type="part">
<Properties>
<Property key="$Big" type="int64" value="-9223372036854775807" />
<Property key="$Color" type="color" value="1" />
<Property key="$Count" type="int" value="-7" />
<Property key="$Dir" type="3d_vec" value="1 2.5 -3" />
<Property key="$Empty" type="str" value="" />
<Property key="$Flag" type="bool" value="t" />
<Property key="$Hatch" type="hatching_pattern" value="1" />
<Property key="$Inertia" type="inertia_array" value="2 0.5 -2" />
<Property key="$Key&lt;&amp;&gt;&quot;" type="str" value="v" />
<Property key="$Name" type="str" value="Alpha &amp; &lt;Beta&gt; &quot;q&quot; &apos;a&apos;" />
<Property key="$Note" type="str">line one
line &lt;two&gt;</Property>
<Property key="$Pair" type="float^2" value="0.5 -2" />
<Property key="$PersistId" type="str" value="ID" />
<Property key="$Point" type="3d_coord" value="1 2.5 -3" />
<Property key="$Raw" type="str" encode="true" value="h1gY" />
<Property key="$Tol" type="float" value="0.10000000000000001" />
</Properties>
<Rep id="r1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
</Rep>
<OccTree id="t1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Occ id="o1" rep="c1/2" isConfigured="true">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Occ id="o2" base="c3/1/1" isConfigured="false">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<OccInst isConfigured="true">
<Properties>
<Property key="$Xform" type="xform">1 0 0 10
0 1 0 20
0 0 1 30.5
0 0 0 1
</Property>
</Properties>
</OccInst>
</Occ>
</Occ>
<Aliases>
<Alias id="1" ref="o1"/>
</Aliases>
</OccTree>
<Attrs>
<Attr id="a1" type="1000">
<Property key="$PersistId" type="str" value="ID" />
<Property key="$Text" type="str" value="t" />
<Property key="$Target" type="elem" value="r1" />
<Property key="$QOX2Data/$n" type="int" value="2" />
<Property key="$QOX2Data/$0" type="str" value="item 0" />
<Property key="$QOX2Data/$1" type="str" value="item &lt;1&gt;" />
<QOX2Property key="KEY" value="raw value"/>
</Attr>
</Attrs>
<Aliases>
<Alias id="1" ref="t1"/>
<Alias id="2" ref="r1"/>
</Aliases>
</Component>
<Component id="c2" type="part">
<Properties>
<Property key="$Gone" type="cancelled" value="" />
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Rep id="r1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
</Rep>
<OccTree id="t1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Occ id="o1" rep="c2/2" isConfigured="true">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
</Occ>
<Aliases>
<Alias id="1" ref="o1"/>
</Aliases>
</OccTree>
<Attrs>
</Attrs>
<Aliases>
<Alias id="1" ref="t1"/>
<Alias id="2" ref="r1"/>
</Aliases>
</Component>
<Component id="c0" type="model">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Rep id="r1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
</Rep>
<OccTree id="t1">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Occ id="o1" rep="c0/1" isConfigured="true">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<Occ id="o2" base="c1/1/1" isConfigured="false">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<OccInst isConfigured="true">
</OccInst>
</Occ>
<Occ id="o3" base="c2/1/1" isConfigured="false">
<Properties>
<Property key="$PersistId" type="str" value="ID" />
</Properties>
<OccInst isConfigured="true">
</OccInst>
</Occ>
</Occ>
</OccTree>
<Aliases>
<Alias id="1" ref="r1"/>
</Aliases>
</Component>
</QOX3>
)";

TEST(Qox3Writer, MainDocumentOfASmallModel)
{
    RichModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.SetProductId(42);
    MemoryStorage zStorage;
    const std::string strText = WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage);
    // The expected text also fixes the order of components: c3 comes before c1, whose occurrence
    // o2 refers to it, and the model c0 comes last. References are alias paths. "c3/1/1" means
    // component c3, its alias 1, which is tree t1, and in that tree alias 1, which is o1. In the
    // same way "c1/2" leads to r1, while c0 has r1 as its alias 1 and so uses "c0/1".
    EXPECT_EQ(s_acGolden, WithoutPersistIds(strText));
    // The attached file's bytes went to its sub file.
    EXPECT_EQ(std::vector<std::string>{"AttachedFile_Model_notes.txt"}, zStorage.Ids);
    // The same model written again gives the same bytes.
    EXPECT_EQ(strText, WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage));
    QOX3_EXPECT_WELL_FORMED(strText);
}

TEST(Qox3Writer, FrameOfTheDocument)
{
    SmallModel z;
    const struct {
        const char* acName;
        KutVersionInfo zVersion;
        int32_t iProductId;
        const char* acRoot;
    } aCase[] = {
        {"newest", KutVersionInfo(3, 4, 0, 0), 7,
         R"(<QOX3 xmlns="urn:qrv:neutral-format:qox3" version="3.4" productId="7">)"},
        {"release part", KutVersionInfo(3, 3, 1, 0), 0,
         R"(<QOX3 xmlns="urn:qrv:neutral-format:qox3" version="3.3.1">)"},
        {"3.0.0.0 asked", KutVersionInfo(3, 0, 0, 0), -5,
         R"(<QOX3 xmlns="urn:qrv:neutral-format:qox3" version="3.0.0.1">)"},
        {"build part", KutVersionInfo(3, 2, 0, 5), 1,
         R"(<QOX3 xmlns="urn:qrv:neutral-format:qox3" version="3.2.0.5" productId="1">)"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        KelQox3XmlWriter zWriter(c.zVersion);
        zWriter.SetProductId(c.iProductId);
        EXPECT_EQ(c.iProductId > 0 ? c.iProductId : -1, zWriter.GetProductId());
        const std::string strText = WriteToText(zWriter, z.pzSession);
        // Without colours, patterns and attached files there is no "Head":
        // the first component follows the root's two line feeds.
        const std::string strStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(c.acRoot) +
                                     "\n\n<Component id=\"c3\" type=\"part\">\n";
        EXPECT_EQ(strStart, strText.substr(0, strStart.size()));
        // The end tag and its line feed are 8 characters, so this position means that the tag
        // closes the text and nothing follows it.
        EXPECT_EQ(strText.size() - 8, strText.rfind("</QOX3>\n"));
        // Line ends are single line feeds. An XML parser turns a carriage return into a line feed,
        // so a raw one would not survive reading.
        EXPECT_EQ(std::string::npos, strText.find('\r'));
    }
}

// One property on a component written at a version: its "Property" lines.
std::string PropertyLines(const KutVersionInfo& zVersion, const std::function<void(const KxmComponentPtr&)>& fnSet)
{
    SmallModel z;
    // The property has to be set before the write, on a model of its own, so that one case cannot
    // leave a value behind for the next.
    fnSet(z.zBeta.pzComponent);
    KelQox3XmlWriter zWriter(zVersion);
    const std::string strText = WriteToText(zWriter, z.pzSession);
    std::string strLines;
    // Callers use the key "$V", which picks their line out of the document. For a value with line
    // feeds only the first line comes back.
    for (const std::string& strLine : LinesWith(WithoutPersistIds(strText), "$V"))
        strLines += strLine + "\n";
    return strLines;
}

TEST(Qox3Writer, CodingOfPropertyValues)
{
    qox3test::CharSetModeScope zUtf8(KXU_CHARSET_UTF8);
    const KutVersionInfo v30(3, 0, 0, 1), v34(3, 4, 0, 0);
    // Three forms are told apart. Text that XML can hold stays readable with its markup escaped,
    // and a tab becomes a character reference because a parser would turn a raw tab in an
    // attribute into a space. A line feed moves the value from the attribute into the element's
    // text. A carriage return, a control character, a zero byte or bytes that are not UTF-8 are
    // coded and marked with encode="true". The version matters for the letter beyond ASCII: 3.4
    // writes it as it is, 3.0 codes it.
    const struct {
        const char* acName;
        KutVersionInfo zVersion;
        std::string strValue;
        std::string strLines;
    } aCase[] = {
        {"plain", v34, "abc", "<Property key=\"$V\" type=\"str\" value=\"abc\" />\n"},
        {"empty, never coded", v30, "", "<Property key=\"$V\" type=\"str\" value=\"\" />\n"},
        {"markup", v34, "<&>\"'", "<Property key=\"$V\" type=\"str\" value=\"&lt;&amp;&gt;&quot;&apos;\" />\n"},
        {"tab", v34, "a\tb", "<Property key=\"$V\" type=\"str\" value=\"a&#x9;b\" />\n"},
        {"line feed goes into the text", v30, "a\n<b>", "<Property key=\"$V\" type=\"str\">a\n"},
        {"carriage return, 3.4", v34, "a\rb", "<Property key=\"$V\" type=\"str\" encode=\"true\" value=\"h1gY\" />\n"},
        {"carriage return, 3.0", v30, "a\rb", "<Property key=\"$V\" type=\"str\" encode=\"true\" value=\"h1gY\" />\n"},
        {"control character", v34, "\x01", "<Property key=\"$V\" type=\"str\" encode=\"true\" value=\"BA==\" />\n"},
        {"UTF-8 letter, 3.4", v34, "\xC3\xA9", "<Property key=\"$V\" type=\"str\" value=\"\xC3\xA9\" />\n"},
        {"UTF-8 letter, 3.0 local code page", v30, "\xC3\xA9",
         "<Property key=\"$V\" type=\"str\" encode=\"true\" value=\"pD==\" />\n"},
        {"not UTF-8", v34, "\xFF", "<Property key=\"$V\" type=\"str\" encode=\"true\" value=\"/D==\" />\n"},
        {"zero byte inside", v34, std::string("a\0b", 3),
         "<Property key=\"$V\" type=\"str\" encode=\"true\" value=\"hBgY\" />\n"},
    };
    // The line feed case expects text that stops after "a", because the rest of the value stands
    // on the next line, which does not contain "$V".
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.strLines, PropertyLines(c.zVersion, [&](const KxmComponentPtr& p) {
                      p->SetProperty("$V", KxmPropertyValue(KxuString(c.strValue, KXU_CHARSET_UTF8)));
                  }));
    }
    // A coded value decodes to the bytes of its version's code page.
    EXPECT_EQ("a\rb", vuq::KelBinaryDataCoder::Decode("h1gY"));
    // The length 3 is passed explicitly, since a plain literal would end at the zero byte and
    // compare only "a".
    EXPECT_EQ(std::string("a\0b", 3), vuq::KelBinaryDataCoder::Decode("hBgY"));
    // The letter went in as the two UTF-8 bytes C3 A9 and comes back as the single byte E9, so at
    // 3.0 the conversion to the code page happens before the coding.
    EXPECT_EQ("\xE9", vuq::KelBinaryDataCoder::Decode("pD=="));
}

TEST(Qox3Writer, GeometricValuesTakeTheirPropertyText)
{
    // Curve, surface, volume and polygon-set values are written with the
    // text of the property-value conversion, as element text when it
    // holds line feeds.
    const double adPoint[] = {0, 0, 0, 1, 1, 2, 0, 0.5, 3, 1, -1, 2};
    // Six knots belong to three points at order three, as a spline needs points plus order. The 12
    // numbers of the point array are four for each point.
    const double adKnot[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adPoint, adKnot, 3, 1, &pzCurve));
    const KxmPropertyValue zCurve(pzCurve, KxmEnumPropertyType(KXM_PROPTYPE_3D_CURVE));
    // The curve is freed while zCurve is still used below, so the case relies on the property
    // value holding geometry of its own.
    nwFreNbs(&pzCurve);
    KxuString strCurve;
    // The expected text comes from the conversion itself. The case therefore checks the type name
    // and the framing round the text, not the digits of the curve.
    ASSERT_EQ(0, ax_GetPropertyValueAsText(zCurve, &strCurve));
    SmallModel z;
    z.zBeta.pzComponent->SetProperty("$Curve", zCurve);
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    const std::string strText = WriteToText(zWriter, z.pzSession);
    const std::string strCurveText = strCurve.GetUTF8String();
    const bool bText = strCurveText.find('\n') != std::string::npos;
    // The two forms differ in more than their place: as an attribute the text is escaped, as
    // element text it is expected unchanged.
    const std::string strExpected =
        "<Property key=\"$Curve\" type=\"3d_curve\"" +
        (bText ? ">" + strCurveText + "</Property>\n"
               : " value=\"" + vuq::KelXmlWriter::EscapeForAttribute(strCurveText) + "\" />\n");
    EXPECT_NE(std::string::npos, strText.find(strExpected)) << strText;
    QOX3_EXPECT_WELL_FORMED(strText);
}

// Decimal comma and digit grouping, as a user's locale may have them.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    // This separator only shows in numbers of more than three digits: 1234567 would become
    // "1.234.567".
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character with the value 3, not the digit, and stands for groups of
    // three that repeat.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Qox3Writer, NumbersDoNotFollowTheStreamsLocale)
{
    RichModel z;
    // The rich model's own integers are either short or, like "$Big", set as 64-bit values; seven
    // digits make a plain integer show any grouping.
    z.zAlpha.pzComponent->SetIntegerProperty("$Large", 1234567);
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    MemoryStorage zStorage;
    const std::string strC = WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage);
    EXPECT_NE(std::string::npos, strC.find("value=\"1234567\""));
    // 0.1 is written with 17 significant digits, which is enough to read back exactly the same
    // double.
    EXPECT_NE(std::string::npos, strC.find("value=\"0.10000000000000001\""));
    {
        // The locale of the stream the document goes to.
        std::ostringstream os;
        // The locale takes over the facet and deletes it with its last copy, so the bare new needs
        // no delete here.
        os.imbue(std::locale(std::locale::classic(), new CommaNumpunct));
        KelQox3XmlWriter::WriteTarget zTarget;
        zTarget.strTargetName = "data.xml";
        zTarget.pzFileStorage = &zStorage;
        zTarget.pzStream = &os;
        // The write goes through WriteTarget directly because the stream has to carry its locale
        // before the first byte is written.
        zWriter.WriteQox3(z.pzSession, KxmComponentPtr(), zTarget, nullptr);
        // Comparing the whole documents covers integers, floating point values, transformations
        // and hatching patterns at once.
        EXPECT_EQ(strC, os.str());
    }
}

TEST(Qox3Writer, NumbersDoNotFollowTheCallersLocale)
{
    RichModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    MemoryStorage zStorage;
    const std::string strC = WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage);
    // Only the numeric category is replaced. Two locales with a decimal comma are tried because
    // neither has to be installed; with none of them the case is skipped and not passed.
    locale_t zComma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        zComma = newlocale(LC_NUMERIC_MASK, "fr_FR.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // uselocale changes the calling thread only, unlike setlocale, and returns the locale to put
    // back.
    const locale_t zBefore = uselocale(zComma);
    const std::string strComma = WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage);
    // The former locale is put back before the other is freed, because a locale that is still in
    // use must not be freed.
    uselocale(zBefore);
    freelocale(zComma);
    EXPECT_EQ(strC, strComma);
}

TEST(Qox3Writer, KeysThatXmlCannotHoldAreRefused)
{
    QrvErrorLogScope zLog;
    SmallModel z;
    // The escape ends after two digits because "K" is not a hexadecimal digit, so the key really
    // holds the character 1.
    z.zBeta.pzComponent->SetTextProperty("$Bad\x01Key", "v");
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    // The same character in a value would be coded and marked. A key has no such mark, so the
    // write has to fail.
    EXPECT_THROW(WriteToText(zWriter, z.pzSession), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("KelXmlWriter::IsWritableAsUTF8InXML(strUtf8Key)"));
    // Besides the condition, the log has to name the public method, which shows that the error
    // passed through it on its way out.
    EXPECT_TRUE(zLog.HasName("KelQox3XmlWriter::WriteQox3"));
}

TEST(Qox3Writer, ValuesThatCannotBeWritten)
{
    QrvErrorLogScope zLog;
    {
        // A colour that is not among the session's colours.
        SmallModel z;
        MogMaterialColor zRgb{MATERIAL_COLOR_RGB, {0.25, 0.5, 1}};
        // This object never came from the session. Colour ids are looked up by object identity in
        // the table made for the document's head, so it cannot be found there.
        KxmMaterialColor zColor(zRgb);
        z.zBeta.pzComponent->SetMaterialColorProperty("$C", &zColor);
        KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
        EXPECT_THROW(WriteToText(zWriter, z.pzSession), KxuRuntimeError);
        EXPECT_TRUE(zLog.Raised("itFound != m_zMaterialColorToIdTable.end()"));
        // The log is emptied after each part, so that a later check cannot be met by an earlier
        // error.
        zLog.Clear();
    }
    {
        // The model holds no attached-file id that needs coding.
        SmallModel z;
        KxuMemFile zFile(4096, nullptr);
        // The session refuses the id when the file is added, so no writer is needed to see the
        // failure.
        EXPECT_THROW(z.pzSession->AddModelAttachedFile("bad\x01id", &zFile), KxuRuntimeError);
        zLog.Clear();
    }
    {
        // Sub files need a storage.
        SmallModel z;
        KxuMemFile zFile(4096, nullptr);
        z.pzSession->AddModelAttachedFile("notes.txt", &zFile);
        KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
        // No storage is given here, and the attached file is what makes the writer ask for one.
        EXPECT_THROW(WriteToText(zWriter, z.pzSession), KxuRuntimeError);
        EXPECT_TRUE(zLog.Raised("m_pzFileStorage != 0"));
    }
}

TEST(Qox3Writer, NeutralFormat2DataByVersion)
{
    // fnLines leaves the number of converted lines of its latest call here. It is read after that
    // call, so the call has to be finished first.
    size_t nConverted = 0;
    // Builds one attribute with nRaw raw properties and nItems items of its own, writes it at
    // version v and returns two counts: the lines with "$QOX2Data" and the lines with
    // "<QOX2Property".
    const auto fnLines = [&](const KutVersionInfo& v, int nRaw, int nItems) {
        SmallModel z;
        KxmAttributePtr pzAttribute = z.zBeta.pzComponent->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        for (int i = 0; i < nItems; ++i)
            pzAttribute->AddQox2Data({KxuString("item" + std::to_string(i), KXU_CHARSET_UTF8)});
        for (int i = 0; i < nRaw; ++i)
            pzAttribute->AddQox2PropertyRawDataForVuqInternalUse(KxuString("K" + std::to_string(i), KXU_CHARSET_UTF8),
                                                                 KxuString("v" + std::to_string(i), KXU_CHARSET_UTF8));
        std::vector<std::string> vConverted;
        // The expected number is asked from the attribute and not computed from nRaw, because one
        // raw property may give more than one line.
        pzAttribute->GetAllQox2PropertyAsQox2DataFormat(&vConverted);
        nConverted = vConverted.size();
        KelQox3XmlWriter zWriter(v);
        const std::string strText = WriteToText(zWriter, z.pzSession);
        std::vector<std::string> vCount = LinesWith(strText, "key=\"$QOX2Data/$n\"");
        EXPECT_LE(vCount.size(), 1u);
        // The count line itself contains "$QOX2Data", hence the minus one. For one item at 3.2
        // there are two such lines, "$n" and "$0", and "$n" has to say 1.
        if (vCount.size() == 1) {
            EXPECT_NE(std::string::npos,
                      vCount[0].find("value=\"" + std::to_string(LinesWith(strText, "$QOX2Data").size() - 1) + "\""));
        }
        return std::make_pair(LinesWith(strText, "$QOX2Data").size(), LinesWith(strText, "<QOX2Property").size());
    };
    const KutVersionInfo v31(3, 1, 0, 0), v32(3, 2, 0, 0);
    EXPECT_EQ(std::make_pair(size_t(0), size_t(0)), fnLines(v31, 0, 0));
    // Without data even the count line is left out; a "$n" of 0 would make the first number 1.
    EXPECT_EQ(std::make_pair(size_t(0), size_t(0)), fnLines(v32, 0, 0));
    // Below 3.2 raw properties become further items after the attribute's
    // own: the count, then one item per converted line.
    // Each write is taken before the count it sets is read.
    const auto zTwoRaw = fnLines(v31, 2, 0);
    EXPECT_EQ(std::make_pair(1 + nConverted, size_t(0)), zTwoRaw);
    // Without this bound, a conversion that returned nothing would still satisfy the comparison
    // above, with a lone count line.
    EXPECT_GE(nConverted, 2u);
    EXPECT_EQ(std::make_pair(size_t(0), size_t(2)), fnLines(v32, 2, 0));
    // From 3.2 the two kinds stay apart: the count line and one item make two lines, and the raw
    // properties have two elements of their own.
    EXPECT_EQ(std::make_pair(size_t(2), size_t(2)), fnLines(v32, 2, 1));
    const auto zTwoRawOneItem = fnLines(v31, 2, 1);
    // The 2 stands for the count line and the attribute's own item, and the converted lines are
    // added to it.
    EXPECT_EQ(std::make_pair(2 + nConverted, size_t(0)), zTwoRawOneItem);
}

TEST(Qox3Writer, ChildInstancesBelow33GetAPlacement)
{
    // The write itself puts the missing "$Xform" on the instances, so the model is changed and
    // every version needs a fresh one. The returned flags say only whether the property exists
    // afterwards; the 16 values of the matrix are not looked at.
    const auto fnPlaced = [](const KutVersionInfo& v) {
        SmallModel z;
        KelQox3XmlWriter zWriter(v);
        WriteToText(zWriter, z.pzSession);
        double ad[16];
        return std::vector<bool>{z.pzAlphaInst->GetTransformationProperty("$Xform", ad),
                                 z.pzBetaInst->GetTransformationProperty("$Xform", ad),
                                 z.pzGammaInst->GetTransformationProperty("$Xform", ad)};
    };
    // The model tree's own children are spared; deeper levels are not.
    EXPECT_EQ((std::vector<bool>{false, false, true}), fnPlaced(KutVersionInfo(3, 2, 0, 0)));
    // From 3.3 the write leaves all three instances as they were.
    EXPECT_EQ((std::vector<bool>{false, false, false}), fnPlaced(KutVersionInfo(3, 3, 0, 0)));
}

TEST(Qox3Writer, CompRepsBelow33AreWrittenInline)
{
    SmallModel z;
    // An attribute gives this comp rep contents. The others have none and keep a plain "Rep"
    // element at both versions.
    z.zBeta.pzRep->CreateAttribute()->SetAttributeType(1000);
    KelQox3XmlWriter z32(KutVersionInfo(3, 2, 0, 0));
    const std::string strText = WithoutPersistIds(WriteToText(z32, z.pzSession));
    EXPECT_NE(std::string::npos,
              strText.find("<Rep id=\"r1\">\n<Properties>\n<Property key=\"$PersistId\" type=\"str\" "
                           "value=\"ID\" />\n</Properties>\n<Attrs>\n<Attr id=\"a1\" type=\"1000\">"))
        << strText;
    QOX3_EXPECT_WELL_FORMED(strText);
    // From 3.3 such contents go into a serialized sub file that the element names.
    KelQox3XmlWriter z34(KutVersionInfo(3, 4, 0, 0));
    MemoryStorage zStorage;
    const std::string strText34 = WriteToText(z34, z.pzSession, KxmComponentPtr(), &zStorage);
    // Exactly one sub file, since Beta's comp rep is the only one with contents. The assertion has
    // to stop the case here, because the next check reads the first id.
    ASSERT_EQ(zStorage.Ids.size(), 1u);
    EXPECT_NE(std::string::npos, strText34.find("<Rep id=\"r1\" file=\"" + zStorage.Ids[0] + "\">\n<Properties>"))
        << strText34;
    // The attribute must not appear twice: once it is in the sub file, the document holds no
    // "Attrs" at all.
    EXPECT_EQ(std::string::npos, strText34.find("<Attrs>")) << strText34;
}

TEST(Qox3Writer, ElementReferencesOfAttributes)
{
    SmallModel z;
    KxmAttributePtr pzAttribute = z.pzTop->CreateAttribute();
    pzAttribute->SetAttributeType(1001);
    // An element of another owner is referred to through an element
    // reference: its alias path is written, not what it resolves to.
    pzAttribute->InsertElementProperty("$Ref", z.zAlpha.pzRep);
    pzAttribute->InsertElementProperty("$Ref", z.zAlpha.pzTree);
    // This tree belongs to the same component as the attribute, so the short text "t1" is enough
    // for it.
    pzAttribute->InsertElementProperty("$Own", z.pzTop->GetFirstOccTree());
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    const std::string strText = WriteToText(zWriter, z.pzSession);
    const std::string strAlpha = "c" + std::to_string(z.zAlpha.pzComponent->GetElementId());
    const std::string strRep = vuq::KelXmlWriter::GetAliasPathFor(z.zAlpha.pzRep);
    const std::string strTree = vuq::KelXmlWriter::GetAliasPathFor(z.zAlpha.pzTree);
    // The path has to start at the component that owns the target, as "c1/2" does in the expected
    // document above, because "r1" alone exists in every component.
    EXPECT_EQ(strAlpha, strRep.substr(0, strAlpha.size()));
    // "$Own" was inserted last but is expected first, so the lines follow the keys; the two values
    // under "$Ref" keep the order in which they were inserted.
    EXPECT_EQ((std::vector<std::string>{"<Property key=\"$Own\" type=\"elem\" value=\"t1\" />",
                                        "<Property key=\"$Ref\" type=\"elem\" value=\"" + strRep + "\" />",
                                        "<Property key=\"$Ref\" type=\"elem\" value=\"" + strTree + "\" />"}),
              LinesWith(strText, "type=\"elem\""));
}

TEST(Qox3Writer, IdTextsSplitByTheAnchorRule)
{
    SmallModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    KxmAttributePtr pzAttribute = z.zAlpha.pzComponent->CreateAttribute();
    const KxmOccurrencePtr pzOcc = z.pzGammaInst->GetChildOccurrence();
    // Together these elements cover the six initials. "o" and "oi" matter most, because one is the
    // beginning of the other.
    const struct {
        const char* acName;
        KxmElementPtr pzElement;
        const char* acInitial;
    } aCase[] = {
        {"occurrence", pzOcc, "o"},        {"attribute", pzAttribute, "a"},          {"tree", z.zAlpha.pzTree, "t"},
        {"comp rep", z.zAlpha.pzRep, "r"}, {"component", z.zGamma.pzComponent, "c"}, {"instance", z.pzGammaInst, "oi"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strText = zWriter.GetElementIdText(c.pzElement);
        EXPECT_EQ(c.acInitial + std::to_string(c.pzElement->GetElementId()), strText);
        // The text is taken apart again by the class for reference texts: "oi3" has to give "oi"
        // and 3. An initial that ended in a digit would break this split.
        const KelXmlAnchorText zAnchor(strText);
        EXPECT_EQ(c.acInitial, zAnchor.GetHeader());
        EXPECT_EQ(c.pzElement->GetElementId(), zAnchor.GetIdNumber());
    }
    QrvErrorLogScope zLog;
    EXPECT_THROW(zWriter.GetElementIdText(KxmElementPtr()), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pElem.IsNull()"));
}

// A comp-rep writer that names itself in the document.
class TaggingCompRepWriter : public vuq::KelXmlWriterCompRep {
public:
    // Only the pointer is kept, so the tag has to outlive the writer; the callers pass string
    // literals.
    explicit TaggingCompRepWriter(const char* acTag) : m_acTag(acTag) {}
    void WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep) override
    {
        // The tag goes in as the comp rep's type, so the document shows which writer was chosen.
        // Opening and closing without anything between leaves out properties and contents.
        OpenRepTag(pzWriter, pzRep, m_acTag, std::string());
        CloseRepTag(pzWriter);
    }

private:
    const char* m_acTag;
};

TEST(Qox3Writer, CompRepWritersByType)
{
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    const vuq::KelElementPtr<vuq::KelXmlWriterCompRep> pzShared = vuq::KelXmlWriterCompRep::GetInstance();
    // With nothing registered, a lookup returns the shared instance and not null.
    EXPECT_EQ(pzShared, zWriter.GetCompRepWriterFor("brep"));
    vuq::KelElementPtr<vuq::KelXmlWriterCompRep> pzFirst(new TaggingCompRepWriter("first"));
    vuq::KelElementPtr<vuq::KelXmlWriterCompRep> pzSecond(new TaggingCompRepWriter("second"));
    vuq::KelElementPtr<vuq::KelXmlWriterCompRep> pzDefault(new TaggingCompRepWriter("default"));
    zWriter.RegisterCompRepWriter("brep", pzFirst);
    zWriter.RegisterCompRepWriter("brep", pzSecond);
    // The second registration for "brep" replaced the first, and a count of 1 shows that the
    // writer let go of the old object: only pzFirst still holds it.
    EXPECT_EQ(1, pzFirst->GetReferenceCount());
    EXPECT_EQ(pzSecond, zWriter.GetCompRepWriterFor("brep"));
    // A registration counts for its own type only; another type still gets the shared instance.
    EXPECT_EQ(pzShared, zWriter.GetCompRepWriterFor("PolygonRep"));
    zWriter.RegisterCompRepWriter(pzDefault);
    // Once a default is registered, it takes the place of the shared instance for types without a
    // writer of their own.
    EXPECT_EQ(pzDefault, zWriter.GetCompRepWriterFor("PolygonRep"));

    SmallModel z;
    z.zBeta.pzRep->SetCompRepTypeName("brep");
    const std::string strText = WriteToText(zWriter, z.pzSession);
    EXPECT_EQ(1u, LinesWith(strText, "type=\"second\"").size());
    // The model has four comp reps: Beta's is of type "brep", and the other three fall back to the
    // default.
    EXPECT_EQ(3u, LinesWith(strText, "type=\"default\"").size());

    QrvErrorLogScope zLog;
    EXPECT_THROW(zWriter.RegisterCompRepWriter("", pzFirst), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!strType.empty()"));
    EXPECT_THROW(zWriter.RegisterCompRepWriter("brep", nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pWriter.IsNull()"));
}

TEST(Qox3Writer, LooseDocumentWithItsSubFiles)
{
    RichModel z;
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.File("data.xml");
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.WriteQox3(z.pzSession, strPath);
    // The sub file lies beside the document and is named after the attached file's id with a
    // prefix, while the document itself lists only "notes.txt".
    EXPECT_EQ("hello", QrvTestDir::Read(zDir.File("AttachedFile_Model_notes.txt")));
    const std::string strText = QrvTestDir::Read(strPath);
    // Only the first 60 characters are compared: the XML declaration with its line feed takes 39
    // and the start of the root element 21. The whole text would differ, because no product id is
    // set here and the expected document has 42.
    EXPECT_EQ(WithoutPersistIds(strText).substr(0, 60), std::string(s_acGolden).substr(0, 60));
    // Nothing but the document and its sub file is left in the directory.
    EXPECT_EQ(2,
              std::distance(std::filesystem::directory_iterator(zDir.Path()), std::filesystem::directory_iterator()));
    QOX3_EXPECT_WELL_FORMED(strText);
}

TEST(Qox3Writer, FailedLooseWriteKeepsWhatWasThere)
{
    QrvErrorLogScope zLog;
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // The document goes one level down, so that "../escape.txt" would still land inside the test
    // directory, where it can be looked for.
    std::filesystem::create_directory(zDir.Path() / "out");
    const std::string strPath = zDir.Write("out/data.xml", "old document");
    SmallModel z;
    KxuMemFile zFile(4096, nullptr);
    zFile.OnWrite("x", 1);
    // The file is put back to its start, so that there is a byte to read and the id is the only
    // reason to fail.
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    // An attached-file id must not lead out of the document's directory.
    z.pzSession->AddModelAttachedFile("../escape.txt", &zFile);
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    EXPECT_THROW(zWriter.WriteQox3(z.pzSession, strPath), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has(nullptr, "not a plain file name"));
    EXPECT_FALSE(std::filesystem::exists(zDir.Path() / "escape.txt"));
    // The document is written beside its target and renamed at the end, so a failed write must
    // leave the old one untouched.
    EXPECT_EQ("old document", QrvTestDir::Read(strPath));
    // One entry means that the unfinished document was removed as well, not only kept from
    // replacing the old one.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(zDir.Path() / "out"),
                               std::filesystem::directory_iterator()));
}

TEST(Qox3Writer, FullDiskIsAFailure)
{
    // The device accepts being opened and then fails writes as a full disk does. Where it is
    // missing the case is skipped.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    QrvErrorLogScope zLog;
    RichModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    // A stream that cannot take the document.
    std::filebuf zFull;
    // Opening succeeds and the buffer takes the first bytes, so the failure may only show when the
    // buffer is flushed. The writer has to look at the stream's state and cannot rely on an
    // exception from it.
    ASSERT_NE(nullptr, zFull.open("/dev/full", std::ios::out | std::ios::binary));
    std::ostream os(&zFull);
    KelQox3XmlWriter::WriteTarget zTarget;
    zTarget.strTargetName = "data.xml";
    MemoryStorage zStorage;
    // The rich model has an attached file, so without a storage the write would fail for another
    // reason than the one tested.
    zTarget.pzFileStorage = &zStorage;
    zTarget.pzStream = &os;
    EXPECT_THROW(zWriter.WriteQox3(z.pzSession, KxmComponentPtr(), zTarget, nullptr), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("KelQox3XmlWriter::WriteQox3XmlImpl", "failed to write the document"));
}

TEST(Qox3Writer, CompRepDocument)
{
    SmallModel z;
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.File("Rep.rep_xml");
    // At 3.2 a comp rep's contents stand in the element itself. No product id is set, so the root
    // carries only the version.
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 2, 0, 0));
    zWriter.WriteQox3CompRep(z.zAlpha.pzRep, strPath);
    const std::string strText = WithoutPersistIds(QrvTestDir::Read(strPath));
    // The frame is the one of the main document, but "Rep" stands directly under the root, without
    // a "Component" round it.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<QOX3 xmlns=\"urn:qrv:neutral-format:qox3\" version=\"3.2\">\n\n"
              "<Rep id=\"r1\">\n<Properties>\n<Property key=\"$PersistId\" type=\"str\" value=\"ID\" />\n"
              "</Properties>\n</Rep>\n</QOX3>\n",
              strText);
    QrvErrorLogScope zLog;
    EXPECT_THROW(zWriter.WriteQox3CompRep(KxmCompRepPtr(), strPath), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pzRep.IsNull()"));
}

TEST(Qox3Writer, HatchingPatternNamesAndResourceFile)
{
    qox3test::CharSetModeScope zUtf8(KXU_CHARSET_UTF8);
    SmallModel z;
    KxmHatchingPatternContainer& zContainer = z.pzSession->GetModel()->ModifyHatchingPatternContainer();
    z.pzRed = z.pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
    // The name holds letters beyond ASCII in UTF-8 and is expected unchanged, without a mark for
    // coding.
    zContainer.CreatePattern("\xC3\xA9t\xC3\xA9")->AddSubpattern(0, 1, 0, z.pzRed);
    // The literal is split because "b" is a hexadecimal digit and would otherwise become part of
    // the escape. The angle is given in radians and written in degrees, so pi gives "180", and the
    // null colour leaves the "color" attribute out.
    zContainer
        .CreatePattern("a\x01"
                       "b")
        ->AddSubpattern(3.141592653589793, 0.5, -1, nullptr);
    std::ostringstream os;
    // The container is written without a document writer, to a plain stream; this text is also the
    // reference for the resource file below.
    vuq::KelXmlWriterHatchingPattern().WriteContainer(nullptr, os, zContainer);
    EXPECT_EQ("<HatchingPatterns>\n"
              "<HatchingPattern id=\"1\" name=\"\xC3\xA9t\xC3\xA9\">\n"
              "<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\" color=\"1\">\n</Subpattern>\n</HatchingPattern>\n"
              "<HatchingPattern id=\"2\" name=\"" +
                  vuq::KelBinaryDataCoder::Encode("a\x01"
                                                  "b") +
                  "\" encode=\"true\">\n"
                  "<Subpattern angle=\"180\" pitch=\"0.5\" offset=\"-1\">\n</Subpattern>\n</HatchingPattern>\n"
                  "</HatchingPatterns>\n",
              os.str());

    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.File("patterns.xml");
    vuq::KelXmlWriterHatchingPattern().WriteHatchingPatternFile(zContainer, strPath);
    const std::string strFile = QrvTestDir::Read(strPath);
    // The resource file wraps the same pattern text in a root of its own, which has no version.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QOX3Resource xmlns=\"urn:qrv:neutral-format:qox3\">\n" +
                  os.str() + "</QOX3Resource>\n",
              strFile);
    QOX3_EXPECT_WELL_FORMED(strFile);

    QrvErrorLogScope zLog;
    // The directory does not exist, so the file cannot be created, and the caller has to learn
    // this by an exception.
    EXPECT_THROW(vuq::KelXmlWriterHatchingPattern().WriteHatchingPatternFile(zContainer, zDir.File("no/such/dir.xml")),
                 KxuException);
    EXPECT_TRUE(zLog.HasName("KelXmlWriterHatchingPattern::WriteHatchingPatternFile"));
}

TEST(Qox3Writer, DirectoryStorageOfSubFiles)
{
    QrvErrorLogScope zLog;
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    vuq::DummyWriterFileStorage zStorage(zDir.Path().string());
    {
        mox::KxuStreamBufFile zFile(zStorage.OpenStreamBuf("sub.bin"));
        zFile.OnWrite("abc", 3);
        // Closing comes before the read below, since bytes may still wait in the buffer until
        // then.
        zFile.Close();
    }
    EXPECT_EQ("abc", QrvTestDir::Read(zDir.File("sub.bin")));
    // A path that is already directory/id copies nothing; another is copied.
    EXPECT_NO_THROW(zStorage.AddFile("sub.bin", zDir.File("sub.bin")));
    const std::string strOther = zDir.Write("other.bin", "xyz");
    // This source has another name than the id asks for, so its bytes have to be copied to
    // "copy.bin".
    zStorage.AddFile("copy.bin", strOther);
    EXPECT_EQ("xyz", QrvTestDir::Read(zDir.File("copy.bin")));

    EXPECT_THROW(zStorage.AddFile("c2.bin", zDir.File("missing.bin")), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("DummyWriterFileStorage::AddFile", "ax_CopyFile"));
    // An id must be a plain file name. One that climbs up, names a subdirectory or is ".." itself
    // is refused both when a buffer is opened and when a file is added.
    for (const char* ac : {"../up.bin", "a/b.bin", ".."}) {
        SCOPED_TRACE(ac);
        EXPECT_THROW(zStorage.OpenStreamBuf(ac), KxuRuntimeErrorWithMsg);
        EXPECT_THROW(zStorage.AddFile(ac, strOther), KxuRuntimeErrorWithMsg);
    }
    EXPECT_FALSE(std::filesystem::exists(zDir.Path().parent_path() / "up.bin"));
    // A missing directory is not noticed when the storage is made, only when the first file is
    // opened.
    vuq::DummyWriterFileStorage zMissing(zDir.File("no_such_dir"));
    EXPECT_THROW(zMissing.OpenStreamBuf("x.bin"), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("DummyWriterFileStorage::OpenStreamBuf", "failed to open filebuf."));
    // An empty id is a broken precondition and raises the assertion's exception, not the one with
    // a message used for bad names.
    EXPECT_THROW(zStorage.OpenStreamBuf(""), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!strFileId.empty()"));
}

// A sub file holds every write in its order, whatever the sizes against
// the buffer, also around a seek back; a device that takes nothing fails.
TEST(Qox3Writer, SubFilesHoldEveryWriteInOrder)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    vuq::DummyWriterFileStorage zStorage(zDir.Path().string());
    // Every change to the file is repeated on this string, which makes it the reference for the
    // final comparison.
    std::string strExpected;
    {
        mox::KxuStreamBufFile zFile(zStorage.OpenStreamBuf("pieces.bin"));
        unsigned uNext = 1;
        // The sizes lie just below, at and above powers of two, with small pieces between large
        // ones, so that writes meet a buffer that is empty, partly filled or too small. Together
        // they make 307222 bytes.
        for (const size_t n : {size_t(1), size_t(1023), size_t(1024), size_t(4096), size_t(65535), size_t(65536),
                               size_t(100000), size_t(7), size_t(70000)}) {
            std::string str(n, '\0');
            // The bytes come from a fixed number sequence, so every run writes the same data, and
            // a lost, doubled or swapped block would not go unnoticed as it could with one
            // repeated character. The unsigned arithmetic may wrap round; the top byte is used.
            for (char& c : str)
                c = static_cast<char>((uNext = uNext * 1103515245u + 12345u) >> 24);
            zFile.OnWrite(str.data(), str.size());
            strExpected += str;
        }
        // A length written in front afterwards, as block writers do.
        zFile.OnSeek(2, mox::KxuFile::FROM_BEGIN);
        // Bytes 2 to 4 are overwritten and nothing is inserted, so the length stays the same, as
        // with the replace on the string.
        zFile.OnWrite("LEN", 3);
        strExpected.replace(2, 3, "LEN");
        zFile.OnSeek(0, mox::KxuFile::FROM_END);
        // Without the seek to the end these bytes would land at offset 5, right behind "LEN".
        zFile.OnWrite("end", 3);
        strExpected += "end";
        zFile.Close();
    }
    // The comparison is inside EXPECT_TRUE so that a failure does not print some 300000 binary
    // bytes twice.
    EXPECT_TRUE(QrvTestDir::Read(zDir.File("pieces.bin")) == strExpected);

    if (std::filesystem::exists("/dev/full")) {
        QrvErrorLogScope zLog;
        // With "/dev" as the directory, the plain id "full" opens the device that refuses data.
        vuq::DummyWriterFileStorage zFull("/dev");
        mox::KxuStreamBufFile zFile(zFull.OpenStreamBuf("full"));
        // The piece is larger than any size used above. The error may come from the write or only
        // from the close, so both stand inside the expectation.
        const std::string str(200000, 'x');
        EXPECT_THROW(
            {
                zFile.OnWrite(str.data(), str.size());
                zFile.Close();
            },
            KxuException);
    }
}

TEST(Qox3Writer, SubFileNamesOfCompReps)
{
    SmallModel z;
    const std::string strAlpha = std::to_string(z.zAlpha.pzComponent->GetElementId());
    // The name is the base, the component's id text, the comp rep's id text and the ending. With
    // component id 1 this is "datac1r1.qox_comprep", so comp reps of different components, which
    // may all be "r1", do not collide.
    EXPECT_EQ("datac" + strAlpha + "r1.qox_comprep",
              vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(z.zAlpha.pzRep, "data", ".qox_comprep"));
    EXPECT_EQ("Repc" + strAlpha + "r1.rep_xml",
              vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(z.zAlpha.pzRep, "Rep", ".rep_xml"));
    QrvErrorLogScope zLog;
    // A base of 255 characters is refused on its own, before a name is put together.
    const std::string strLong(255, 'b');
    EXPECT_THROW(vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(z.zAlpha.pzRep, strLong.c_str(), ".qox_comprep"),
                 KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has(nullptr, "File name is too long."));
    // This base passes the first check, but the id texts and ".rep" add at least 8 characters and
    // make 262, so the finished name is refused with a message of its own.
    const std::string strAlmost(254, 'b');
    EXPECT_THROW(vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(z.zAlpha.pzRep, strAlmost.c_str(), ".rep"),
                 KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has(nullptr, "Created file name is too long."));
    EXPECT_THROW(vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(z.zAlpha.pzRep, nullptr, ".x"), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pcBaseName != 0"));
}

} // namespace
