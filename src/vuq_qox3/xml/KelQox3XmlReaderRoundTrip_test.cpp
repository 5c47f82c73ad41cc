// Documents written by the format-3 writer, read back and written again.
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// A component with one comp rep, made the same way in every session so
// that the elements get the same ids.
struct RepModel {
    KxmModelSessionPtr pzSession;
    KxmComponentPtr pzComponent;
    KxmCompRepPtr pzRep;

    // The component comes from the new session's model, and the comp rep is made in that same
    // session's object family and then put into the component's scope. The byte comparisons below
    // rest on these steps running in the same order for every RepModel.
    RepModel()
    {
        pzSession = QrvNewMoxSession();
        pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }

    // Values of every plain type, attributes referring to each other with
    // neutral-format-2 data and raw properties, and aliases.
    void Fill()
    {
        // The five characters that have a predefined XML entity all occur here, so escaping and
        // unescaping must cancel out exactly.
        pzRep->SetTextProperty("$Name", "Rep & <one> \"q\" 'a'");
        pzRep->SetTextProperty("$Note", "line one\nline <two>");
        // An XML 1.0 parser turns a bare carriage return into a line feed and rejects the
        // character U+0001, so this value returns unchanged only if the writer stores it in some
        // encoded form.
        pzRep->SetTextProperty("$Raw", "a\rb\x01");
        pzRep->SetTextProperty("$Empty", "");
        pzRep->SetProperty("$Umlaut", KxmPropertyValue(KxuString("M\xC3\xBC" "ller", KXU_CHARSET_UTF8)));
        pzRep->SetIntegerProperty("$Count", -7);
        // One above the smallest 64-bit value: a detour through a 32-bit integer or a double would
        // change it.
        pzRep->SetInteger64Property("$Big", -9223372036854775807LL);
        pzRep->SetFloatingPointProperty("$Tol", 0.1);
        const double adPoint[] = {1, 2.5, -3e-12};
        // The same three numbers go in under three property types, so the values alone cannot tell
        // these properties apart.
        pzRep->SetFloatingPoint3Property("$Point", adPoint, KXM_PROPTYPE_3D_COORD);
        pzRep->SetFloatingPoint3Property("$Dir", adPoint, KXM_PROPTYPE_3D_VECTOR);
        pzRep->SetFloatingPoint3Property("$Plain3", adPoint, KXM_PROPTYPE_FLOATING_POINT_3);
        const double adPair[] = {0.5, -2};
        pzRep->SetFloatingPoint2Property("$Pair", adPair, KXM_PROPTYPE_FLOATING_POINT_2);
        pzRep->SetBoolProperty("$Flag", true);
        pzRep->SetBoolProperty("$Off", false);
        const KxmEnumPropertyType eInertia(KXM_PROPTYPE_INERTIA_ARRAY);
        pzRep->SetFloatingPointArrayProperty("$Inertia", adPoint, 3, &eInertia);
        const KxmEnumPropertyType eCoords(KXM_PROPTYPE_3D_COORD_ARRAY);
        pzRep->SetFloatingPointArrayProperty("$Coords", adPoint, 3, &eCoords);
        // Read four at a time, this is an identity rotation with 10, 20 and 30.5 at the end of the
        // first three rows. The offsets differ from each other, so a transposed or reordered
        // matrix would show.
        const double adXform[] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30.5, 0, 0, 0, 1};
        pzRep->SetTransformationProperty("$Xform", adXform);
        pzRep->SetProperty("$Gone", KxmPropertyValue::MakeCancelled());

        const KxmAttributePtr pzFirst = pzRep->CreateAttribute();
        pzFirst->SetAttributeType(1000);
        pzFirst->SetTextProperty("$Text", "t");
        pzFirst->AddQox2Data({KxuString("item 0", KXU_CHARSET_UTF8), KxuString("item <1>", KXU_CHARSET_UTF8)});
        pzFirst->AddQox2PropertyRawDataForVuqInternalUse(KxuString("KEY", KXU_CHARSET_UTF8),
                                                         KxuString("raw value", KXU_CHARSET_UTF8));
        // A parser turns a literal line break inside an XML attribute value into a space, so the
        // break has to be stored in a way that survives this.
        pzFirst->AddQox2PropertyRawDataForVuqInternalUse(KxuString("LINES", KXU_CHARSET_UTF8),
                                                         KxuString("a\nb", KXU_CHARSET_UTF8));
        const KxmAttributePtr pzSecond = pzRep->CreateAttribute();
        pzSecond->SetAttributeType(1001);
        pzSecond->InsertElementProperty("$Target", KxmElementPtr(pzFirst));
        // The two attributes now refer to each other, so in whichever order they are read, one
        // reference names an element that does not exist yet.
        pzFirst->InsertElementProperty("$Back", KxmElementPtr(pzSecond));
        // The alias gives pzSecond the index 3 within the scope of the comp rep, a second way to
        // name an element beside the references above.
        pzRep->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(3, KxmElementPtr(pzSecond));
    }
};

// Both documents of a comparison go through this function with the same format version, so a
// difference in the bytes comes from the models. Give each write its own name, as the directory is
// shared and the first file is still to be read.
std::string WriteRep(const RepModel& zModel, const QrvTestDir& zDir, const char* acName)
{
    vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 2, 0, 0));
    const std::string strPath = zDir.File(acName);
    zWriter.WriteQox3CompRep(zModel.pzRep, strPath);
    return QrvTestDir::Read(strPath);
}

// Comparing the whole second document with the first covers every value of Fill without naming it,
// so a property type added there is tested with no change here.
TEST(Qox3RoundTrip, CompRepDocumentWriteReadWriteGivesTheSameBytes)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    RepModel zFirst;
    zFirst.Fill();
    const std::string strFirst = WriteRep(zFirst, zDir, "first.rep_xml");
    // Equal documents would not show an alias that is absent from both, so its element is looked
    // for in the first one.
    ASSERT_NE(strFirst.find("<Alias "), std::string::npos);
    QrvWriteFuzzSeed("qox3_sax_reader", "round_trip_comp_rep", 1, strFirst.data(), strFirst.size());

    // Fill is not called on this model: whatever the second document has beyond an empty comp rep
    // must have come from the read.
    RepModel zSecond;
    // Read by the reader's own default comp-rep reader.
    KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadQox3CompRep(zSecond.pzSession, zSecond.pzRep, zDir.File("first.rep_xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    EXPECT_EQ(WriteRep(zSecond, zDir, "second.rep_xml"), strFirst);
}

TEST(Qox3RoundTrip, MainDocumentPropertiesAndAttributesComeBack)
{
    // The model component with its properties and attributes: what the
    // main document's component sub-handler reads.
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    RepModel zFirst;
    // This is the model's own component, not the part that RepModel created; the same call fetches
    // its counterpart after the read.
    const KxmComponentPtr pzTop = zFirst.pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    pzTop->SetTextProperty("$Name", "Top & <one>");
    const KxmAttributePtr pzAttribute = pzTop->CreateAttribute();
    pzAttribute->SetAttributeType(1000);
    pzAttribute->SetIntegerProperty("$Level", 4);
    // 3.4 is the latest major.minor that the reader accepts, so a higher version here would make
    // the read throw.
    vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.WriteQox3(zFirst.pzSession, zDir.File("data.xml"));
    const std::string strDocument = QrvTestDir::Read(zDir.File("data.xml"));
    QrvWriteFuzzSeed("qox3_sax_reader", "round_trip_main", 0, strDocument.data(), strDocument.size());

    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadQox3(pzSession, zDir.File("data.xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    const KxmComponentPtr pzRead = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    std::string strName;
    EXPECT_TRUE(pzRead->GetTextProperty("$Name", &strName));
    EXPECT_EQ(strName, "Top & <one>");
    // The attribute is found by its type, the one thing known about it in the new session; the
    // null check must stop the test because the next step dereferences it.
    const KxmAttributePtr pzReadAttribute = pzRead->GetFirstAttributeOfType(1000);
    ASSERT_FALSE(pzReadAttribute.IsNull());
    int32_t iLevel = 0;
    EXPECT_TRUE(pzReadAttribute->GetIntegerProperty("$Level", &iLevel));
    EXPECT_EQ(iLevel, 4);
    // The version of the document stays available after the read, unlike the current session,
    // which is null again by then.
    EXPECT_EQ(zReader.GetFileVersionToRead(), KutVersionInfo(3, 4, 0, 0));
}

// An attribute's relation list comes back in its written order, also when
// some of its entries refer to attributes written after it (they used to be
// related when read, after the entries already known).
TEST(Qox3RoundTrip, RelationListsKeepTheirOrderOverForwardReferences)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    RepModel zFirst;
    // Each attribute gets a type of its own, because the type is what identifies it after the
    // read, when the pointers of the first session are of no use.
    auto add = [&](int32_t iType) {
        const KxmAttributePtr pz = zFirst.pzRep->CreateAttribute();
        pz->SetAttributeType(iType);
        return pz;
    };
    const KxmAttributePtr pzBefore = add(1100);
    const KxmAttributePtr pzList = add(1000);
    const KxmAttributePtr pzB = add(1101), pzC = add(1102), pzD = add(1103);
    // Only pzBefore was created ahead of the list, and it stands second. A reader that related
    // known entries at once and the others later would give 1100, 1102, 1101, 1103 instead of
    // 1102, 1100, 1101, 1103.
    for (const KxmAttributePtr& pz : {pzC, pzBefore, pzB, pzD})
        ASSERT_NE(nullptr, pzList->InsertElementProperty("$List", KxmElementPtr(pz)));
    // A second key of the same attribute with only a known entry.
    ASSERT_NE(nullptr, pzList->InsertElementProperty("$One", KxmElementPtr(pzBefore)));
    const std::string strFirst = WriteRep(zFirst, zDir, "first.rep_xml");

    RepModel zSecond;
    KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadQox3CompRep(zSecond.pzSession, zSecond.pzRep, zDir.File("first.rep_xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    const KxmAttributePtr pzRead = zSecond.pzRep->GetFirstAttributeOfType(1000);
    ASSERT_FALSE(pzRead.IsNull());
    std::vector<KxmElementPtr> vecElement;
    int32_t n = 0;
    ASSERT_TRUE(pzRead->GetElementPropertyAsElement("$List", &n, &vecElement));
    std::vector<int32_t> vecType;
    for (const KxmElementPtr& pz : vecElement) {
        KxmAttributePtr pzAttribute;
        // The list holds plain elements, so each one is cast down to an attribute before its type
        // can be asked for.
        ASSERT_TRUE(pz.DynamicCast(pzAttribute));
        vecType.push_back(pzAttribute->GetAttributeType());
    }
    EXPECT_EQ(vecType, (std::vector<int32_t>{1102, 1100, 1101, 1103}));
    ASSERT_TRUE(pzRead->GetElementPropertyAsElement("$One", &n, &vecElement));
    // pzBefore stands under both keys, and a count of 1 shows that the entries of $List did not
    // run into this one.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(WriteRep(zSecond, zDir, "second.rep_xml"), strFirst);
}

} // namespace
