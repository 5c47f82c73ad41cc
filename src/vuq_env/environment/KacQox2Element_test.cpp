// The format-2 element bridge: elements of histories and primitives that
// point back at their records, keep their properties and relations while
// the record lives and count as deleted once it is freed; unloaded texts.
#include "vuq_env/environment/KacQox2Element.h"

#include "vuq_access/element_access/body_model/ax_SetElementType.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/KevTestSupport.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"

namespace {

using kevtest::ThrowsWith;
using mox::KxmElement;
using mox::KxmSmartPtr;
using vuq::KacQox2Element;

class Qox2ElementTest : public kevtest::VuqModelFixture {};

TEST_F(Qox2ElementTest, HistoryElementIsMadeOnceAndPointsBothWays)
{
    _AX_BODY* pzBody = MakeBody();
    _AX_HISTORY* pzHistory = MakeHistory(pzBody);

    // Without create nothing is made.
    EXPECT_TRUE(KacQox2Element::CreateForHistory(pzHistory, false).IsNull());
    KacQox2Element::Ptr pzStored;
    ASSERT_EQ(0, ax_GetHistoryQox3Element(pzHistory, &pzStored));
    EXPECT_TRUE(pzStored.IsNull());

    const KacQox2Element::Ptr pzElement = KacQox2Element::CreateForHistory(pzHistory, true);
    ASSERT_FALSE(pzElement.IsNull());
    EXPECT_EQ(pzElement.GetObjectHeader()->GetTypeCode(), AX_TYPE_HISTORY);
    EXPECT_EQ(pzElement->GetElementRecord(), static_cast<AX_ELEMENT*>(pzHistory));
    ASSERT_EQ(0, ax_GetHistoryQox3Element(pzHistory, &pzStored));
    EXPECT_EQ(pzStored.Get(), pzElement.Get());
    EXPECT_FALSE(pzElement->IsDeletedObject());
    EXPECT_EQ(pzElement->GetElementId(), 1);

    EXPECT_EQ(KacQox2Element::CreateForHistory(pzHistory, true).Get(), pzElement.Get());
    EXPECT_EQ(KacQox2Element::CreateForHistory(pzHistory, false).Get(), pzElement.Get());
}

TEST_F(Qox2ElementTest, PrimitiveElementTakesTypeCode12AndTheNextIdOfTheBrep)
{
    _AX_BODY* pzBody = MakeBody();
    const KacQox2Element::Ptr pzFirst = KacQox2Element::CreateForPrimitive(MakePrimitive(pzBody), true);
    const KacQox2Element::Ptr pzSecond = KacQox2Element::CreateForPrimitive(MakePrimitive(pzBody), true);
    ASSERT_FALSE(pzFirst.IsNull());
    ASSERT_FALSE(pzSecond.IsNull());
    EXPECT_EQ(pzFirst.GetObjectHeader()->GetTypeCode(), AX_TYPE_PRIMITIVE);
    EXPECT_EQ(pzSecond->GetElementId(), pzFirst->GetElementId() + 1);

    pzFirst->AttachToBrep(RepOf(pzBody));
    EXPECT_EQ(pzFirst->GetElementId(), pzSecond->GetElementId() + 1);
    EXPECT_EQ(RepOf(pzBody)->GetCompRepScope()->GetLargestElementId(), pzFirst->GetElementId());
    EXPECT_TRUE(ThrowsWith([&] { pzFirst->AttachToBrep(KxmSmartPtr<mox::KxmCompRep>()); }, "!pzBrep.IsNull()",
                           "KacQox2Element::AttachToBrep"));
}

TEST_F(Qox2ElementTest, PropertiesAndUsesStayUntilTheRecordIsFreed)
{
    _AX_BODY* pzBody = MakeBody();
    _AX_HISTORY* pzHistory = MakeHistory(pzBody);
    const KxmSmartPtr<KxmElement> pzElement = vuq::KacElementCast::GetElementForProperty(pzHistory, true);
    ASSERT_FALSE(pzElement.IsNull());
    pzElement->SetTextProperty("$Name", "hole");

    // An attribute of another owner relates to the element directly.
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = RepOf(pzBody)->GetOwnerComponent()->CreateAttribute();
    const int32_t iCode = pzAttr->PrepareGruhMeaningCode("$RelElem");
    ASSERT_NE(pzAttr->AddGruhPair(pzElement, iCode, 0, false), nullptr);

    const KxmSmartPtr<KxmElement> pzAgain = vuq::KacElementCast::GetElementForAttrUse(pzHistory, false);
    ASSERT_EQ(pzAgain.Get(), pzElement.Get());
    std::string strName;
    EXPECT_TRUE(pzAgain->GetTextProperty("$Name", &strName));
    EXPECT_EQ(strName, "hole");
    EXPECT_EQ(pzAgain->GetGruhListSize(iCode, false, true), 1);

    FreeHistory(pzHistory);
    EXPECT_TRUE(pzElement->IsDeletedObject());
    EXPECT_EQ(static_cast<KacQox2Element*>(pzElement.Get())->GetElementRecord(), nullptr);
    EXPECT_EQ(pzElement->GetGruhListSize(iCode, false, true), 0);
    EXPECT_EQ(pzAttr->GetGruhListSize(iCode, true, false), 0);
}

TEST_F(Qox2ElementTest, UnloadedElementKeepsItsTextAndHangsFromTheBrep)
{
    _AX_BODY* pzBody = MakeBody();
    const std::string strText = "#12=FACE(3,4,5)\n";
    KacQox2Element* pzRaw = nullptr;
    {
        const KacQox2Element::Ptr pzElement = KacQox2Element::CreateUnloadedElement(pzBody, strText);
        ASSERT_FALSE(pzElement.IsNull());
        pzRaw = pzElement.Get();
        EXPECT_TRUE(KacQox2Element::IsUnloadedElement(pzElement));
        EXPECT_FALSE(pzElement->IsDeletedObject());
        EXPECT_EQ(pzElement.GetObjectHeader()->GetTypeCode(), mox::KxmObjectHeader::NO_TYPE_CODE);
        EXPECT_TRUE(KacQox2Element::IsQox2Element(pzElement));
        EXPECT_EQ(pzElement->GetElementRecord(), nullptr);
    }
    // The B-rep keeps it: the relation is its only holder.
    const KxmSmartPtr<mox::KxmCompRep> pzRep = RepOf(pzBody);
    const int32_t iCode = pzRep->PrepareGruhMeaningCode("$UnloadedElement");
    ASSERT_EQ(pzRep->GetGruhListSize(iCode, true, false), 1);
    const KxmSmartPtr<KxmElement> pzHeld = pzRep->FindConnectingRelation(iCode, KxmSmartPtr<KxmElement>(pzRaw))
                                               ->GetSlaveElement();
    ASSERT_EQ(pzHeld.Get(), pzRaw);
    EXPECT_EQ(pzRaw->GetUnloadedText(), strText);

    // An element made for a record is not unloaded.
    const KacQox2Element::Ptr pzPlain = KacQox2Element::CreateInBody(pzBody, true, false);
    EXPECT_FALSE(KacQox2Element::IsUnloadedElement(pzPlain));
    EXPECT_TRUE(pzPlain->IsDeletedObject());
}

TEST_F(Qox2ElementTest, Qox2ElementsByHeaderCodeAndClass)
{
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    struct Case {
        int iCode;
        bool bExpected;
    };
    const Case azCase[] = {{0, true},   {1, false},  {2, true},   {5, true},   {9, true},   {10, false},
                           {11, false}, {12, true},  {13, true},  {14, false}, {15, false}, {16, false},
                           {17, true},  {18, false}, {255, false}};
    for (const Case& c : azCase) {
        ASSERT_EQ(0, ax_SetElementType(pzFace.GetObjectHeader(), c.iCode));
        EXPECT_EQ(KacQox2Element::IsQox2Element(pzFace), c.bExpected) << c.iCode;
    }
    ASSERT_EQ(0, ax_SetElementType(pzFace.GetObjectHeader(), AX_TYPE_FACE));

    // A body's and an attribute's element.
    _AX_BODY* pzBody = MakeBody();
    EXPECT_FALSE(KacQox2Element::IsQox2Element(KxmBodyOf(pzBody)));
    EXPECT_FALSE(KacQox2Element::IsQox2Element(Model()->GetModelComponentForVuqInternalUse()->CreateAttribute()));
    EXPECT_TRUE(ThrowsWith([] { KacQox2Element::IsQox2Element(KxmSmartPtr<KxmElement>()); }, "!pzElement.IsNull()",
                           "KacQox2Element::IsQox2Element"));
}

TEST_F(Qox2ElementTest, BodiesWithoutBrepAreRefusedOrAnswerNull)
{
    _AX_BODY* pzPolygonBody = MakeBody("PolygonRep");
    EXPECT_TRUE(ThrowsWith([&] { KacQox2Element::CreateInBody(pzPolygonBody, true, false); },
                           "pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE", "KacQox2Element::CreateInBody"));
    _AX_BODY* pzBare = MakeBody(nullptr);
    EXPECT_TRUE(KacQox2Element::CreateInBody(pzBare, false, false).IsNull());
    EXPECT_TRUE(ThrowsWith([&] { KacQox2Element::CreateInBody(pzBare, true, false); }, "!pzCompRep.IsNull()"));

    // A history in no body: nothing to make it in.
    _AX_HISTORY* pzLoose = MakeHistory(nullptr);
    EXPECT_TRUE(KacQox2Element::CreateForHistory(pzLoose, false).IsNull());
    EXPECT_TRUE(ThrowsWith([&] { KacQox2Element::CreateForHistory(pzLoose, true); }, "ax_GetBodyQox3CompRep",
                           "KacQox2Element::CreateForHistory"));
    KacQox2Element::Ptr pzStored;
    ASSERT_EQ(0, ax_GetHistoryQox3Element(pzLoose, &pzStored));
    EXPECT_TRUE(pzStored.IsNull());
    EXPECT_TRUE(ThrowsWith([] { KacQox2Element::CreateForHistory(nullptr, true); }, "pzElement != 0"));
}

} // namespace
