/*
 * Reads small documents through the reader and checks what ends up as typed properties, attribute
 * data or raw neutral-format-2 properties. The fixture puts a piece of content into a component
 * with id c2, reads it in the session made for the test, and keeps the resulting component for the
 * lookups. One session and one reader serve all reads of a test, so a test can register colours,
 * patterns or a comp-rep reader first, and can read the same content under two versions. The
 * parameterised cases check how single values are converted; the tests after them cover dropped
 * values, version rules, attribute data, references between elements, and the rule that takes
 * properties for itself.
 */
#include "vuq_qox3/xml/KelPropertySubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "mox_model/archive/MogCreateObject.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// The helpers work on the component of the latest successful read. A read that throws leaves the
// previous component, or none, in place, so a test must assert that the read succeeded before it
// looks up values.
class Qox3Properties : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so session, reader and ids are never shared
    // between tests.
    void SetUp() override { m_pzSession = QrvNewMoxSession(); }

    // Component c2 with the content; true when the read succeeded.
    bool ReadComponent(const std::string& strContent, const char* acVersion = "3.4", const char* acSeed = nullptr)
    {
        // The id c2 fixes the number used for the lookup below. The version goes into the
        // document, where it decides how texts and neutral-format-2 items are treated.
        const std::string strDocument =
            Qox3Document("<Component id=\"c2\" type=\"part\">\n" + strContent + "</Component>\n", acVersion);
        // The seed is written before the read, so a document that is expected to fail still
        // becomes part of the fuzz corpus. Tests that pass no name write nothing.
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("qox3_sax_reader", acSeed, 0, strDocument.data(), strDocument.size());
        // Only this exception type counts as a refused document and turns into false. Another type
        // leaves the helper and fails the test, so an unexpected kind of failure cannot pass for
        // an expected one.
        try {
            ReadDocument(m_zReader, m_pzSession, strDocument);
        } catch (const KxuRuntimeErrorWithMsg&) {
            // Kept because the assertions print it after the helper has returned. A later
            // successful read does not clear it.
            m_strErrors = ErrorStackText();
            return false;
        }
        // The number is the one from id c2. A read that ends without an exception but creates no
        // such component also counts as failed.
        m_pzComponent = m_zReader.LookupCreatedComponent(2);
        return !m_pzComponent.IsNull();
    }
    // The list sits directly in the component, so the component is the property owner. Tests for
    // attributes or comp reps call ReadComponent with their own elements instead.
    bool ReadProperties(const std::string& strProperties, const char* acVersion = "3.4", const char* acSeed = nullptr)
    {
        return ReadComponent("<Properties>\n" + strProperties + "</Properties>\n", acVersion, acSeed);
    }
    // The result of GetProperty is ignored on purpose of the callers: for a key that was not
    // stored they expect an empty value and test it with IsEmpty. A component must have been read
    // before.
    KxmPropertyValue Value(const char* acKey)
    {
        KxmPropertyValue zValue;
        m_pzComponent->GetProperty(acKey, &zValue);
        return zValue;
    }
    std::string Text(const char* acKey)
    {
        std::string str;
        EXPECT_TRUE(m_pzComponent->GetTextProperty(acKey, &str)) << acKey;
        return str;
    }
    // Copies the attributes out of the component's child scope so that a test can address them by
    // position. The tests count on document order: index 0 is the first attribute that was kept.
    std::vector<KxmAttributePtr> Attributes()
    {
        std::vector<KxmAttributePtr> vec;
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = m_pzComponent->OnGetChildScope();
        for (KxmAttributePtr pz : pzScope->GetAttributeList())
            vec.push_back(pz);
        return vec;
    }

    // Declared before the reader and the component, so it is destroyed after both.
    KxmModelSessionPtr m_pzSession;
    // Lives for the whole test, which lets registrations made before a read take effect during it.
    KelQox3XmlReader m_zReader;
    // Replaced by each successful read. Anything needed from an earlier read has to be copied out
    // first.
    KxmComponentPtr m_pzComponent;
    QrvErrorLogScope m_zLog;
    std::string m_strErrors;
};

// One "Property" and what must have been stored.
struct TypedCase {
    // Serves both as the test name suffix and as the seed name, as in "property_float3". It must
    // be unique and consist of letters, digits and underscores, which is what googletest accepts
    // in a test name.
    const char* acName;
    // A complete element whose key has to be "$P", because the test looks up that key.
    std::string strProperty;
    // Called only with a value that is not empty, so a check can go straight to the type or
    // content.
    std::function<void(const KxmPropertyValue&)> fnCheck;
};

// Copies the items into a vector so that one comparison covers both their number and their values.
std::vector<double> Array(const KxmPropertyValue& zValue)
{
    // The pointer carries no length; the end of the range comes from the value's own count.
    const double* ad = zValue.GetFloatingPointArray();
    return std::vector<double>(ad, ad + zValue.GetFloatingPointArrayCount());
}

class Qox3TypedProperty : public Qox3Properties, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(Qox3TypedProperty, IsStoredWithItsType)
{
    const std::string strSeed = std::string("property_") + GetParam().acName;
    // Must stop the test on failure, since the lookup below goes through the component.
    ASSERT_TRUE(ReadProperties(GetParam().strProperty, "3.4", strSeed.c_str())) << m_strErrors;
    const KxmPropertyValue zValue = Value("$P");
    // Separates a property that was dropped from one stored with a wrong value, and keeps the
    // checks from running on an empty value.
    ASSERT_FALSE(zValue.IsEmpty());
    GetParam().fnCheck(zValue);
}

// Some cases pin down results that are easy to change by accident. The bool "yes" is stored as
// false and not dropped. The float array "3 1.5 2" announces three items but brings two, and the
// third is filled with 0. The int64 case uses the smallest value plus one, because the positive
// literal 9223372036854775808 does not fit a long long. The float text has 17 significant digits,
// enough to get exactly the double 0.1 back, so the comparison needs no tolerance.
INSTANTIATE_TEST_SUITE_P(
    Types, Qox3TypedProperty,
    ::testing::Values(
        TypedCase{"str", "<Property key=\"$P\" type=\"str\" value=\"a &amp; &lt;b&gt;\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetPropertyMajorType(), KXM_PROPTYPE_TEXT);
                      KxuString str = z.GetText();
                      // The parser has already resolved the three entities, so the stored text
                      // holds the bare ampersand and angle brackets.
                      EXPECT_EQ(str.GetUTF8String(), "a & <b>");
                  }},
        TypedCase{"str_lines", "<Property key=\"$P\" type=\"str\">line one\nline &lt;two&gt;</Property>\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetText().GetUTF8String(), "line one\nline <two>"); }},
        TypedCase{"str_encoded",
                  "<Property key=\"$P\" type=\"str\" encode=\"true\" value=\"" +
                      vuq::KelBinaryDataCoder::Encode(std::string("a\rb")) + "\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetText().GetUTF8String(), "a\rb"); }},
        TypedCase{"int", "<Property key=\"$P\" type=\"int\" value=\"-42\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetInteger(), -42); }},
        // Only text values are decoded.
        TypedCase{"int_encode_ignored", "<Property key=\"$P\" type=\"int\" encode=\"true\" value=\"17\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetInteger(), 17); }},
        TypedCase{"int64", "<Property key=\"$P\" type=\"int64\" value=\"-9223372036854775807\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetInteger64(), -9223372036854775807LL); }},
        TypedCase{"float", "<Property key=\"$P\" type=\"float\" value=\"0.10000000000000001\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetFloatingPoint(), 0.1); }},
        TypedCase{"float2", "<Property key=\"$P\" type=\"float^2\" value=\"0.5 -2\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetPropertyMajorType(), KXM_PROPTYPE_FLOATING_POINT_2);
                      EXPECT_EQ(z.GetFloatingPoint2()[1], -2.0);
                  }},
        TypedCase{"float3", "<Property key=\"$P\" type=\"float^3\" value=\"1 2.5 -3\" />\n",
                  [](const KxmPropertyValue& z) {
                      // float^3, 3d_coord and 3d_vec all take three numbers, so the numbers alone
                      // would not show a mix-up. These cases compare the full type.
                      EXPECT_EQ(z.GetEnumPropertyType().GetValue(), uint32_t(KXM_PROPTYPE_FLOATING_POINT_3));
                      EXPECT_EQ(z.GetFloatingPoint3()[1], 2.5);
                  }},
        TypedCase{"coord3", "<Property key=\"$P\" type=\"3d_coord\" value=\"1 2.5 -3\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetEnumPropertyType().GetValue(), uint32_t(KXM_PROPTYPE_3D_COORD));
                  }},
        TypedCase{"vec3", "<Property key=\"$P\" type=\"3d_vec\" value=\"0 0 1\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetEnumPropertyType().GetValue(), uint32_t(KXM_PROPTYPE_3D_VECTOR));
                  }},
        TypedCase{"xform",
                  "<Property key=\"$P\" type=\"xform\">1 0 0 10\n0 1 0 20\n0 0 1 30.5\n0 0 0 1\n</Property>\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetPropertyMajorType(), KXM_PROPTYPE_TRANSFORMATION);
                      // The sixteen numbers are stored row by row: index 11 is row 2, column 3
                      // counted from 0 (2 * 4 + 3), the last number of the third line.
                      EXPECT_EQ(z.GetTransformation()[11], 30.5);
                  }},
        TypedCase{"bool_t", "<Property key=\"$P\" type=\"bool\" value=\"t\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_TRUE(z.GetBool()); }},
        TypedCase{"bool_yes", "<Property key=\"$P\" type=\"bool\" value=\"yes\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_FALSE(z.GetBool()); }},
        TypedCase{"float_array_short", "<Property key=\"$P\" type=\"float_array\" value=\"3 1.5 2\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(Array(z), (std::vector<double>{1.5, 2, 0})); }},
        TypedCase{"offset_array", "<Property key=\"$P\" type=\"2d_coord_with_offset_array\" value=\"2 1 2\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetEnumPropertyType().GetValue(), uint32_t(KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY));
                  }},
        TypedCase{"coord_array", "<Property key=\"$P\" type=\"3d_coord_array\" value=\"3 1 2 3\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetEnumPropertyType().GetValue(), uint32_t(KXM_PROPTYPE_3D_COORD_ARRAY));
                  }},
        TypedCase{"inertia_array", "<Property key=\"$P\" type=\"inertia_array\" value=\"1 7\" />\n",
                  [](const KxmPropertyValue& z) {
                      EXPECT_EQ(z.GetEnumPropertyType().GetValue(), uint32_t(KXM_PROPTYPE_INERTIA_ARRAY));
                      // The first number is the count and does not become an item: "1 7" gives one
                      // item, 7.
                      EXPECT_EQ(Array(z), (std::vector<double>{7}));
                  }},
        TypedCase{"cancelled", "<Property key=\"$P\" type=\"cancelled\" value=\"\" />\n",
                  [](const KxmPropertyValue& z) { EXPECT_EQ(z.GetPropertyMajorType(), KXM_PROPTYPE_CANCELLED); }}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.acName); });

// Each entry fails for its own reason: too few numbers, text that is no curve, a type name the
// reader does not know, a missing key, and a pattern and a colour whose numbers nobody registered
// in this test.
TEST_F(Qox3Properties, ValuesThatCannotBeStoredAreDroppedAndTheReadGoesOn)
{
    // Opened before the read so that the count at the end covers the errors of this read.
    QrvErrorLogScope zLog;
    ASSERT_TRUE(ReadProperties("<Property key=\"$Short\" type=\"float^3\" value=\"1 2\" />\n"
                               "<Property key=\"$Curve\" type=\"curve\" value=\"not a curve\" />\n"
                               "<Property key=\"$Unknown\" type=\"double\" value=\"1\" />\n"
                               "<Property type=\"int\" value=\"1\" />\n"
                               "<Property key=\"$Hatch\" type=\"hatching_pattern\" value=\"9\" />\n"
                               "<Property key=\"$Color\" type=\"color\" value=\"4\" />\n"
                               "<Property key=\"$After\" type=\"int\" value=\"5\" />\n")) << m_strErrors;
    EXPECT_TRUE(Value("$Short").IsEmpty());
    EXPECT_TRUE(Value("$Curve").IsEmpty());
    EXPECT_TRUE(Value("$Unknown").IsEmpty());
    EXPECT_TRUE(Value("$Hatch").IsEmpty());
    EXPECT_TRUE(Value("$Color").IsEmpty());
    // This property comes last in the list, so finding it shows that the read got past all six
    // failures, including the entry without a key, which cannot be looked up.
    EXPECT_EQ(Value("$After").GetInteger(), 5);
    // Every failure was reported and the stack emptied.
    EXPECT_EQ(zLog.Count(), 0);
}

TEST_F(Qox3Properties, ColoursAndPatternsComeFromTheDocumentsNumbers)
{
    KxmMaterialColor* pzRed = m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
    const KxmHatchingPatternPtr pzPattern =
        m_pzSession->GetModel()->ModifyHatchingPatternContainer().CreatePattern("cross");
    // The document holds just the numbers 4 and 9. Both have to be registered before the read,
    // because otherwise the properties are dropped as in the test above.
    m_zReader.RegisterColor(4, pzRed);
    m_zReader.RegisterHatchingPattern(9, pzPattern);
    ASSERT_TRUE(ReadProperties("<Property key=\"$Color\" type=\"color\" value=\"4\" />\n"
                               "<Property key=\"$Hatch\" type=\"hatching_pattern\" value=\"9\" />\n")) << m_strErrors;
    KxmMaterialColor* pzRead = nullptr;
    EXPECT_TRUE(m_pzComponent->GetMaterialColorProperty("$Color", &pzRead));
    // Compares pointers: the property must refer to the registered colour object itself, not to
    // another one with the same RGB values.
    EXPECT_EQ(pzRead, pzRed);
    EXPECT_EQ(Value("$Hatch").GetPropertyMajorType(), KXM_PROPTYPE_HATCHING_PATTERN);
}

TEST_F(Qox3Properties, TextsFollowTheDocumentsVersion)
{
    // "é": before 3.1 in the local code page, from 3.1 in UTF-8; the parser
    // hands over the same characters either way.
    ASSERT_TRUE(ReadProperties("<Property key=\"$A\" type=\"str\" value=\"caf\xC3\xA9\" />\n", "3.0")) << m_strErrors;
    // Taken before the second read, which replaces the component that owns this text.
    const KxuCharSetMode eOld = m_pzComponent->GetProperty("$A")->GetText().GetCharSetMode();
    // Converts from the local code page to UTF-8, so the comparison below relies on a code page
    // that contains the accented letter.
    std::string strOld = KxuString(m_pzComponent->GetProperty("$A")->GetText()).GetUTF8String();
    ASSERT_TRUE(ReadProperties("<Property key=\"$A\" type=\"str\" value=\"caf\xC3\xA9\" />\n", "3.1")) << m_strErrors;
    EXPECT_EQ(eOld, KXU_CHARSET_ACP);
    // The character set mode has to be checked beside the text, since both versions give the same
    // UTF-8 string.
    EXPECT_EQ(m_pzComponent->GetProperty("$A")->GetText().GetCharSetMode(), KXU_CHARSET_UTF8);
    EXPECT_EQ(KxuString(m_pzComponent->GetProperty("$A")->GetText()).GetUTF8String(), "caf\xC3\xA9");
    EXPECT_EQ(strOld, "caf\xC3\xA9");
}

TEST_F(Qox3Properties, Qox2DataItemsBecomeAttributeData)
{
    // The properties stand directly in the "Attr" element, without a "Properties" element around
    // them. An ordinary key is mixed in to show that the two kinds are told apart by key.
    ASSERT_TRUE(ReadComponent("<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                              "<Property key=\"$Text\" type=\"str\" value=\"t\" />\n"
                              "<Property key=\"$QOX2Data/$n\" type=\"int\" value=\"3\" />\n"
                              "<Property key=\"$QOX2Data/$0\" type=\"str\" value=\"zero\" />\n"
                              "<Property key=\"$QOX2Data/$1\" type=\"str\" value=\"one\" />\n"
                              "<Property key=\"$QOX2Data/$2\" type=\"str\" value=\"two\" />\n"
                              "</Attr>\n</Attrs>\n",
                              "3.4", "qox2_data")) << m_strErrors;
    const KxmAttributePtr pzAttribute = m_pzComponent->GetFirstAttribute();
    ASSERT_FALSE(pzAttribute.IsNull());
    // "$n" gives the count and is not an item itself, so the length is 3 and the valid indices are
    // 0 to 2.
    ASSERT_EQ(pzAttribute->GetQox2DataLength(), 3);
    EXPECT_EQ(pzAttribute->GetQox2DataAt(2).GetUTF8String(), "two");
    std::string strText;
    // "$Text" is not a data key and therefore stays a normal property of the attribute.
    EXPECT_TRUE(pzAttribute->GetTextProperty("$Text", &strText));
}

// The count says 3 but only items 0 and 1 follow. Unlike a single bad value, which is dropped,
// this ends the whole read.
TEST_F(Qox3Properties, Qox2DataCountMustMatchTheItems)
{
    QrvErrorLogScope zLog;
    EXPECT_FALSE(ReadComponent("<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                               "<Property key=\"$QOX2Data/$n\" type=\"int\" value=\"3\" />\n"
                               "<Property key=\"$QOX2Data/$0\" type=\"str\" value=\"zero\" />\n"
                               "<Property key=\"$QOX2Data/$1\" type=\"str\" value=\"one\" />\n"
                               "</Attr>\n</Attrs>\n"));
    // The log is searched for the text of the failed condition, so rewording that condition in the
    // handler also means changing this string.
    EXPECT_TRUE(zLog.Raised("m_nQox2Data == m_vecstrQox2Data.size()"));
}

// Two ways to ask for a huge list. In the first document the index lies far outside the count of
// 2. In the second, index 999999999 is below the count of 1000000000, so comparing the index with
// the count would not be enough to stop it. Both reads must fail.
TEST_F(Qox3Properties, Qox2DataIndexFarBeyondItsCountSizesNothing)
{
    // An index of a billion would make a list of a billion items.
    QrvErrorLogScope zLog;
    EXPECT_FALSE(ReadComponent("<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                               "<Property key=\"$QOX2Data/$n\" type=\"int\" value=\"2\" />\n"
                               "<Property key=\"$QOX2Data/$1000000000\" type=\"str\" value=\"far\" />\n"
                               "</Attr>\n</Attrs>\n",
                               "3.4", "qox2_data_far_index"));
    // The far item does not count towards the two that were announced, so the check at the end of
    // the list fails.
    EXPECT_TRUE(zLog.Raised("m_nQox2Data == m_vecstrQox2Data.size()"));
    // The same with a count of a billion and one item.
    EXPECT_FALSE(ReadComponent("<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                               "<Property key=\"$QOX2Data/$n\" type=\"int\" value=\"1000000000\" />\n"
                               "<Property key=\"$QOX2Data/$999999999\" type=\"str\" value=\"far\" />\n"
                               "</Attr>\n</Attrs>\n"));
}

TEST_F(Qox3Properties, OlderDocumentsSplitItemsIntoDataAndQox2Properties)
{
    // Type 9 carries two data items; further items of a 3.0 document are
    // the record lines of neutral-format-2 properties.
    const std::string strAttr = "<Attrs>\n<Attr id=\"a1\" type=\"9\">\n"
                                "<Property key=\"$QOX2Data/$n\" type=\"int\" value=\"4\" />\n"
                                "<Property key=\"$QOX2Data/$0\" type=\"str\" value=\"d0\" />\n"
                                "<Property key=\"$QOX2Data/$1\" type=\"str\" value=\"d1\" />\n"
                                "<Property key=\"$QOX2Data/$2\" type=\"str\" value=\"KEY                        1\" />\n"
                                "<Property key=\"$QOX2Data/$3\" type=\"str\" value=\"value\" />\n"
                                "</Attr>\n</Attrs>\n";
    // Of the four items, 0 and 1 are the data of type 9. Items 2 and 3, a key line and a value
    // line, together make one property, which gives the 2 and the 1 expected below.
    ASSERT_TRUE(ReadComponent(strAttr, "3.0")) << m_strErrors;
    KxmAttributePtr pzAttribute = m_pzComponent->GetFirstAttribute();
    EXPECT_EQ(pzAttribute->GetQox2DataLength(), 2);
    EXPECT_EQ(pzAttribute->GetQox2PropertiesForMoxInternalUse().size(), 1u);
    // The same text under 3.2 is not split: all four items remain data, because from that version
    // on such properties have an element of their own.
    ASSERT_TRUE(ReadComponent(strAttr, "3.2")) << m_strErrors;
    // Has to be fetched again, since the second read created a new component with new attributes.
    pzAttribute = m_pzComponent->GetFirstAttribute();
    EXPECT_EQ(pzAttribute->GetQox2DataLength(), 4);
    EXPECT_TRUE(pzAttribute->GetQox2PropertiesForMoxInternalUse().empty());
}

TEST_F(Qox3Properties, Qox2PropertiesFromVersionThreeTwo)
{
    const std::string strAttr = "<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                                "<QOX2Property key=\"KEY\" value=\"raw value\"/>\n"
                                "<QOX2Property key=\"CODED\" encode=\"true\" value=\"" +
                                vuq::KelBinaryDataCoder::Encode(std::string("x\ry")) +
                                "\"/>\n<QOX2Property key=\"LINES\">a\nb</QOX2Property>\n</Attr>\n</Attrs>\n";
    // Under 3.1 the elements are passed over without ending the read and leave nothing on the
    // attribute.
    ASSERT_TRUE(ReadComponent(strAttr, "3.1")) << m_strErrors;
    EXPECT_TRUE(m_pzComponent->GetFirstAttribute()->GetQox2PropertiesForMoxInternalUse().empty());
    ASSERT_TRUE(ReadComponent(strAttr, "3.2", "qox2_property")) << m_strErrors;
    const auto& vecPairs = m_pzComponent->GetFirstAttribute()->GetQox2PropertiesForMoxInternalUse();
    // One for each way to write a value: plain, encoded, and as element text. They are read back
    // by position, in document order.
    ASSERT_EQ(vecPairs.size(), 3u);
    KxuString strValue;
    KxuString strKey;
    m_pzComponent->GetFirstAttribute()->GetQox2PropertyRawDataAtForVuqInternalUse(1, &strKey, &strValue);
    // XML turns a literal carriage return in an attribute value into a space, so this result shows
    // that the value travelled encoded and was decoded again.
    EXPECT_EQ(strValue.GetUTF8String(), "x\ry");
    m_pzComponent->GetFirstAttribute()->GetQox2PropertyRawDataAtForVuqInternalUse(2, &strKey, &strValue);
    // Without a "value" attribute the text inside the element is the value. Written there, the
    // line break survives; in an attribute it would have become a space.
    EXPECT_EQ(strValue.GetUTF8String(), "a\nb");
}

TEST_F(Qox3Properties, ElementPropertiesWaitForAttributesReadLater)
{
    QrvErrorLogScope zLog;
    // "$Next" points forward to an attribute that does not exist yet when the property is read,
    // while "$Back" points to one already read. The reference to a99 can never be resolved, and it
    // must not make the read fail.
    ASSERT_TRUE(ReadComponent("<Attrs>\n"
                              "<Attr id=\"a1\" type=\"1000\">\n"
                              "<Property key=\"$Next\" type=\"elem\" value=\"a12\" />\n"
                              "<Property key=\"$Never\" type=\"elem\" value=\"a99\" />\n"
                              "<Property key=\"$Empty\" type=\"elem\" value=\"\" />\n"
                              "</Attr>\n"
                              "<Attr id=\"a12\" type=\"1000\">\n"
                              "<Property key=\"$Back\" type=\"elem\" value=\"a1\" />\n"
                              "</Attr>\n</Attrs>\n",
                              "3.4", "elem_forward")) << m_strErrors;
    const std::vector<KxmAttributePtr> vec = Attributes();
    ASSERT_EQ(vec.size(), 2u);
    std::vector<KxmElementPtr> vecTargets;
    int32_t n = 0;
    ASSERT_TRUE(vec[0]->GetElementPropertyAsElement("$Next", &n, &vecTargets));
    ASSERT_EQ(n, 1);
    // The reference must lead to the very attribute object in the component, not to a copy.
    EXPECT_TRUE(vecTargets[0] == vec[1]);
    ASSERT_TRUE(vec[1]->GetElementPropertyAsElement("$Back", &n, &vecTargets));
    EXPECT_TRUE(vecTargets[0] == vec[0]);
    // A reference still open when the document ends leaves no property behind.
    EXPECT_FALSE(vec[0]->GetElementPropertyAsElement("$Never", &n, &vecTargets));
    // An empty reference is reported at once instead of waiting for a later element. Method name
    // and message both have to match.
    EXPECT_TRUE(zLog.HasExact("KelPropertySubHandler::SetElementProperty", "Property value is empty."));
}

TEST_F(Qox3Properties, AttributesWithHiddenTypesOrOddIdsAreHandled)
{
    ASSERT_TRUE(ReadComponent("<Attrs>\n<Attr id=\"a3\" type=\"31\">\n"
                              "<Property key=\"$X\" type=\"int\" value=\"1\" />\n</Attr>\n"
                              "<Attr id=\"a0\" type=\"1000\"/>\n<Attr id=\"b5\" type=\"1000\"/>\n"
                              "<Attr id=\"a4\" type=\"1000\"/>\n<Attr id=\"a4\" type=\"1001\"/>\n"
                              "<Attr type=\"1000\">\n<Property key=\"$Ref\" type=\"elem\" value=\"a4\" />\n"
                              "<Property key=\"$Zero\" type=\"elem\" value=\"a0\" />\n</Attr>\n"
                              "</Attrs>\n")) << m_strErrors;
    // The hidden attribute and its content are skipped.
    const std::vector<KxmAttributePtr> vec = Attributes();
    // Six "Attr" elements minus the hidden a3. The rest keep their order: a0, b5, a4 with type
    // 1000, a4 with type 1001, and at index 4 the one without an id. Odd, repeated or missing ids
    // cost no attribute.
    ASSERT_EQ(vec.size(), 5u);
    std::vector<KxmElementPtr> vecTargets;
    int32_t n = 0;
    ASSERT_TRUE(vec[4]->GetElementPropertyAsElement("$Ref", &n, &vecTargets));
    // The id points at the second attribute that claimed it.
    EXPECT_EQ(static_cast<KxmAttribute*>(vecTargets[0].Get())->GetAttributeType(), 1001);
    // The attribute written with a0 is kept, but it cannot be found under that id.
    EXPECT_FALSE(vec[4]->GetElementPropertyAsElement("$Zero", &n, &vecTargets));
}

// A rule that keeps "$Layer" for itself.
class LayerRule : public KelReadPropertyCompatibilityRule {
public:
    // Returning true means the rule has dealt with the property and the owner does not get it;
    // false leaves it to be stored as usual.
    bool HandleReadProperty(uint32_t /*uType*/, const std::string& strKey, const KxuString& /*strValue*/,
                            const std::string& /*strOccurrence*/) override
    {
        // Recorded before the decision, so the list also shows the keys the rule turns down.
        Seen.push_back(strKey);
        return strKey == "$Layer";
    }
    std::vector<std::string> Seen;
};

// A comp-rep sub-handler that hands the rule over with every list.
class RuleCompRepSubHandler : public KelCompRepSubHandler {
public:
    RuleCompRepSubHandler(KelQox3XmlReader* pzReader, const KelReadPropertyCompatibilityRulePtr& pzRule)
        : KelCompRepSubHandler(pzReader), m_pzRule(pzRule)
    {
    }
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override
    {
        // The base class goes first, because its result tells whether this element opens a
        // property list.
        KelQox3Sax2SubHandler* pz = KelCompRepSubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
        // The property sub-handler drops its rule at the end of a list, so the rule has to be
        // handed over again each time a list starts. Other children are left alone.
        if (pz == GetReader()->GetPropertySubHandler())
            GetReader()->GetPropertySubHandler()->SetCompatibilityRule(m_pzRule);
        return pz;
    }

private:
    // Holds a reference of its own for as long as the sub-handler lives; the reference count at
    // the end of the test below includes it.
    KelReadPropertyCompatibilityRulePtr m_pzRule;
};

// Uses a single sub-handler for all its comp reps, which is aimed at the current one before it is
// handed out.
class RuleCompRepReader : public KelCompRepReader {
public:
    RuleCompRepReader(KelQox3XmlReader* pzReader, const KelReadPropertyCompatibilityRulePtr& pzRule)
        : m_zSubHandler(pzReader, pzRule), m_pzReader(pzReader)
    {
    }
    void CreateCompRep(const std::string&, const std::string& strSubFileName, KxmSmartPtr<KxmCompRep>& pzCompRep,
                       KelCompRepSubHandler** ppzSubHandler) override
    {
        // The new comp rep takes its object family from the model being read. It has to exist
        // before the next step, which aims the sub-handler at it.
        pzCompRep = MogCreateObject<KxmCompRep>(m_pzReader->GetCurrentModel()->GetObjectFamily());
        *ppzSubHandler = GetSubHandler(pzCompRep, strSubFileName);
    }
    KelCompRepSubHandler* GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep, const std::string&) override
    {
        // Without this call the shared sub-handler would go on filling the comp rep of the
        // previous use.
        m_zSubHandler.SetCompRep(pzCompRep);
        // Points to a member, so the result is usable only while this reader exists.
        return &m_zSubHandler;
    }

private:
    RuleCompRepSubHandler m_zSubHandler;
    KelQox3XmlReader* m_pzReader;
};

TEST_F(Qox3Properties, RuleTakesPropertiesItDealsWith)
{
    // The plain pointer gives access to Seen, which the rule's interface does not offer. The smart
    // pointer below keeps the object alive.
    LayerRule* pzRule = new LayerRule;
    const KelReadPropertyCompatibilityRulePtr pzHeld(pzRule);
    // The name matches the type of the "Rep" element in the document and must be registered before
    // the read.
    m_zReader.RegisterCompRepReader("ruled", new RuleCompRepReader(&m_zReader, pzHeld));
    ASSERT_TRUE(ReadComponent("<Rep id=\"r1\" type=\"ruled\">\n<Properties>\n"
                              "<Property key=\"$Layer\" type=\"int\" value=\"3\" />\n"
                              "<Property key=\"$Name\" type=\"str\" value=\"kept\" />\n"
                              "</Properties>\n</Rep>\n")) << m_strErrors;
    // The rule is asked about both properties in document order, including the one it declines.
    EXPECT_EQ(pzRule->Seen, (std::vector<std::string>{"$Layer", "$Name"}));
    const KxmCompRepPtr pzRep = m_pzComponent->GetFirstCompRep();
    KxmPropertyValue zValue;
    // Taken by the rule, so it never reaches the comp rep, whereas "$Name" was declined and is
    // stored normally.
    EXPECT_FALSE(pzRep->GetProperty("$Layer", &zValue));
    EXPECT_TRUE(pzRep->GetProperty("$Name", &zValue));
    // Released at the end of the list: only the test holds it now... and
    // the sub-handler of the registered reader.
    EXPECT_EQ(pzHeld->GetReferenceCount(), 2);
}

} // namespace
