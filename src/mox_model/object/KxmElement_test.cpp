/*
 * Tests an element's typed properties, change events, persistent ids, deletion, generic master and
 * slave relations and archiving, using an element class that sits in no scope. The fixture creates
 * a session from a table holding just that class and attaches a recorder that stores the model
 * events; tests clear the recorder right before the step whose events they compare. Lifetimes are
 * part of what is tested, so the places where smart pointers are set to null or go out of use
 * matter. Expected exceptions are matched by the text of the failed check.
 */
#include "mox_model/object/KxmElement.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelEventListener.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::ErrorLogOn;
using test::Load;
using test::Store;
using test::ThrowsWith;

// An element outside any scope that counts how often it was detached.
class TstElement : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstElement)
public:
    // Always null, so the element has no owner and counts as deleted as soon as it gets an id.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override
    {
        // Counted before the base class runs, so the call is recorded even if the base throws. A
        // test can read it only while something still holds the element.
        ++m_nDeleteCalls;
        KxmElement::OnDeleteElement();
    }
    bool CanHavePersistId() const override { return true; }
    // Removing "$Name" by key also removes "$NameExtra".
    bool OnRemovePropertyForVuqInternalUse(const KxmPropertyKey& key) override
    {
        if (key.GetText() == "$Name") {
            KxmElement::OnRemovePropertyForVuqInternalUse(KxmPropertyKey("$NameExtra"));
        }
        return KxmElement::OnRemovePropertyForVuqInternalUse(key);
    }
    int m_nDeleteCalls = 0;
};
KXM_IMPLEMENT_DYNCREATE(TstElement, KxmElement)

class TstEventRecorder : public KxmModelEventListener {
public:
    // Events are stored by value, but the object pointer inside may belong to an element that is
    // gone by the time of the check. Compare that address; never follow it.
    void OnEvent(const KxmModelEvent& event) override { m_vEvents.push_back(event); }
    std::vector<KxmModelEvent> m_vEvents;
};

class KxmElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstElement));
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzSession->GetModelEventDispatcher().AddListener(&m_zRecorder);
    }
    // The recorder is declared after the session and so is destroyed before it. Without this call
    // the session would keep a pointer to a dead listener while it goes down.
    void TearDown() override { m_pzSession->GetModelEventDispatcher().RemoveListener(&m_zRecorder); }

    KxmSmartPtr<TstElement> Make() { return MogCreateObject<TstElement>(m_pzSession->GetObjectFamily()); }

    KxmModelSessionPtr m_pzSession;
    TstEventRecorder m_zRecorder;
};

} // namespace

TEST_F(KxmElementTest, TypedPropertiesRoundTripAndCopiesAreIndependent)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    const double ad2[2] = {1, 2};
    const double ad3[3] = {1, 2, 3};
    double ad16[16];
    for (int i = 0; i < 16; ++i) {
        ad16[i] = i;
    }
    const double adArr[4] = {4, 3, 2, 1};
    pzElem->SetTextProperty("$Name", "wheel");
    pzElem->SetIntegerProperty("$Int", -7);
    // 2 to the power 40 does not fit in 32 bits, so a value cut down on the way would come back as
    // 0.
    pzElem->SetInteger64Property("$Int64", int64_t(1) << 40);
    pzElem->SetFloatingPointProperty("$Float", 2.5);
    pzElem->SetFloatingPoint2Property("$P2", ad2, KXM_PROPTYPE_2D_COORD);
    pzElem->SetFloatingPoint3Property("$P3", ad3, KXM_PROPTYPE_3D_VECTOR);
    pzElem->SetTransformationProperty("$Xform", ad16);
    pzElem->SetBoolProperty("$Bool", true);
    const KxmEnumPropertyType eArrayType(KXM_PROPTYPE_3D_COORD_ARRAY);
    // Four values are at hand but the length is 3, so only 4, 3, 2 are stored. The length counts
    // single doubles, not points.
    pzElem->SetFloatingPointArrayProperty("$Pts", adArr, 3, &eArrayType);

    std::string strText;
    int32_t iValue = 0;
    int64_t i64Value = 0;
    double dValue = 0, adOut2[2] = {}, adOut3[3] = {}, adOut16[16] = {};
    bool bValue = false;
    EXPECT_TRUE(pzElem->GetTextProperty("$Name", &strText));
    EXPECT_EQ("wheel", strText);
    EXPECT_TRUE(pzElem->GetIntegerProperty("$Int", &iValue));
    EXPECT_EQ(-7, iValue);
    EXPECT_TRUE(pzElem->GetInteger64Property("$Int64", &i64Value));
    EXPECT_EQ(int64_t(1) << 40, i64Value);
    EXPECT_TRUE(pzElem->GetFloatingPointProperty("$Float", &dValue));
    EXPECT_EQ(2.5, dValue);
    EXPECT_TRUE(pzElem->GetFloatingPoint2Property("$P2", adOut2));
    EXPECT_EQ(2.0, adOut2[1]);
    EXPECT_TRUE(pzElem->GetFloatingPoint3Property("$P3", adOut3));
    EXPECT_EQ(3.0, adOut3[2]);
    EXPECT_TRUE(pzElem->GetTransformationProperty("$Xform", adOut16));
    EXPECT_EQ(15.0, adOut16[15]);
    EXPECT_TRUE(pzElem->GetBoolProperty("$Bool", &bValue));
    EXPECT_TRUE(bValue);
    // The exact type given to the setter is kept, not just its major type of two floating point
    // values.
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_2D_COORD), pzElem->GetPropertyType(KxmPropertyKey("$P2")).GetValue());

    double* pdPoints = nullptr;
    int32_t nLength = 0;
    KxmEnumPropertyType eType;
    // The getter allocates the array for the caller, who must release it with MogFreeMemory.
    ASSERT_TRUE(pzElem->GetFloatingPointArrayProperty("$Pts", &pdPoints, &nLength, &eType));
    EXPECT_EQ(3, nLength);
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_3D_COORD_ARRAY), eType.GetValue());
    // The caller's copy is its own.
    pdPoints[0] = 99;
    double* pdAgain = nullptr;
    ASSERT_TRUE(pzElem->GetFloatingPointArrayProperty("$Pts", &pdAgain, &nLength));
    // The second read still gives 4 although the first copy was set to 99, so the getter does not
    // hand out its own storage.
    EXPECT_EQ(4.0, pdAgain[0]);
    MogFreeMemory(&pdPoints);
    MogFreeMemory(&pdAgain);

    // An empty array is absent for the getter but reports its type.
    pzElem->SetFloatingPointArrayProperty("$None", nullptr, 0, nullptr);
    // Reset first, so the type seen below can only come from this call and not from the array read
    // earlier. No type was given to the setter, so the plain floating array type is expected.
    eType = KxmEnumPropertyType();
    EXPECT_FALSE(pzElem->GetFloatingPointArrayProperty("$None", &pdPoints, &nLength, &eType));
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_FLOATING_ARRAY), eType.GetValue());

    // Missing keys leave outputs alone.
    iValue = 5;
    EXPECT_FALSE(pzElem->GetIntegerProperty("$Missing", &iValue));
    EXPECT_EQ(5, iValue);

    // Removing by key: exactly that value goes.
    EXPECT_TRUE(pzElem->RemoveProperty(KxmPropertyKey("$Int")));
    EXPECT_FALSE(pzElem->GetIntegerProperty("$Int", &iValue));
}

// A curve goes in and comes out as copies: neither the caller's curve nor a
// handed-out copy shares storage with the stored one.
TEST_F(KxmElementTest, CurvePropertiesAreDeepCopiesBothWays)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    // Two control points of four values each. Index 6 is thus the third value of the second point,
    // the 3 that is checked after reading.
    const double adPoints[8] = {1, 0, 0, 1, 2, 2, 3, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NW_CURVE* pzIn = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 3, 0, &pzIn));
    pzElem->SetCurveProperty("$Crv", pzIn, KxmEnumPropertyType(KXM_PROPTYPE_3D_CURVE));
    // The caller's curve is changed and then freed after it was stored. If the property shared its
    // storage, the read below would give 99 or touch freed memory.
    pzIn->cpnt[0] = 99.0;
    nwFreNbs(&pzIn);
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_3D_CURVE), pzElem->GetPropertyType(KxmPropertyKey("$Crv")).GetValue());

    NW_CURVE* pzOut = nullptr;
    ASSERT_TRUE(pzElem->GetCurveProperty("$Crv", &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(2, pzOut->ncpnt);
    EXPECT_EQ(1.0, pzOut->cpnt[0]);
    EXPECT_EQ(3.0, pzOut->cpnt[6]);
    // Changing one copy must not show in the next one read, which still starts with 1.
    pzOut->cpnt[0] = -5.0;
    NW_CURVE* pzAgain = nullptr;
    ASSERT_TRUE(pzElem->GetCurveProperty("$Crv", &pzAgain));
    EXPECT_EQ(1.0, pzAgain->cpnt[0]);
    nwFreNbs(&pzOut);
    nwFreNbs(&pzAgain);

    // Absent: false, the output untouched.
    NW_CURVE* pzMarker = reinterpret_cast<NW_CURVE*>(&pzOut);
    pzOut = pzMarker;
    EXPECT_FALSE(pzElem->GetCurveProperty("$Missing", &pzOut));
    EXPECT_EQ(pzMarker, pzOut);
}

TEST_F(KxmElementTest, GetterChecksAndTypeMessages)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    pzElem->SetInteger64Property("$Big", 3);
    pzElem->SetIntegerProperty("$Int", 3);
    // Left without values on purpose of the cases below: each call must throw, so none of these
    // outputs is ever read.
    int32_t iValue;
    bool bValue;
    double dValue;
    double* pd;
    int32_t n;
    struct Case {
        const char* acText;
        std::function<void()> fn;
    };
    // Each case pairs a call with the check it must fail. Null outputs are tested on a property of
    // the wrong type where possible, which fixes the order: the pointer is checked before the
    // type. The 64-bit value 3 is refused by the 32-bit getter although it would fit, since the
    // stored type decides.
    const Case aCase[] = {
        {"GetPropertyMajorType() == KXM_PROPTYPE_INTEGER", [&] { pzElem->GetIntegerProperty("$Big", &iValue); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_BOOL", [&] { pzElem->GetBoolProperty("$Int", &bValue); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT",
         [&] { pzElem->GetFloatingPointProperty("$Int", &dValue); }},
        {"piValue", [&] { pzElem->GetIntegerProperty("$Int", nullptr); }},
        {"pbValue", [&] { pzElem->GetBoolProperty("$Int", nullptr); }},
        {"pdValue", [&] { pzElem->GetFloatingPointProperty("$Int", nullptr); }},
        {"adValue", [&] { pzElem->GetFloatingPoint3Property("$Int", nullptr); }},
        {"ppdPoints != NULL", [&] { pzElem->GetFloatingPointArrayProperty("$Int", nullptr, &n); }},
        {"pnLength != NULL", [&] { pzElem->GetFloatingPointArrayProperty("$Int", &pd, nullptr); }},
        {"adValue", [&] { pzElem->SetFloatingPoint2Property("$P", nullptr, KXM_PROPTYPE_FLOATING_POINT_2); }},
        {"eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_2",
         [&] {
             // The array is larger than needed, so it is the type, made for three values, that
             // must be refused by the two-value setter.
             const double ad[3] = {};
             pzElem->SetFloatingPoint2Property("$P", ad, KXM_PROPTYPE_FLOATING_POINT_3);
         }},
        {"eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_3",
         [&] {
             const double ad[3] = {};
             pzElem->SetFloatingPoint3Property("$P", ad, KXM_PROPTYPE_2D_COORD);
         }},
        {"pzColor", [&] { pzElem->SetMaterialColorProperty("$Color", nullptr); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_CURVE",
         [&] {
             NW_CURVE* pz = nullptr;
             pzElem->GetCurveProperty("$Int", &pz);
         }},
        {"ppzCurve", [&] { pzElem->GetCurveProperty("$Int", nullptr); }},
        {"pzCurve", [&] { pzElem->SetCurveProperty("$C", nullptr, KxmEnumPropertyType(KXM_PROPTYPE_CURVE)); }},
        {"eType.GetMajorType() == KXM_PROPTYPE_CURVE",
         [&] {
             const double adPoints[8] = {0, 0, 0, 1, 1, 0, 0, 1};
             const double adKnots[4] = {0, 0, 1, 1};
             NW_CURVE* pz = nullptr;
             nwStNURB2(2, 2, adPoints, adKnots, 3, 0, &pz);
             // The setter is expected to throw, so a plain call to free the curve after it would
             // not be reached. The local object frees it while the stack unwinds.
             struct Free {
                 NW_CURVE* p;
                 ~Free() { nwFreNbs(&p); }
             } zFree{pz};
             pzElem->SetCurveProperty("$C", pz, KxmEnumPropertyType(KXM_PROPTYPE_SURFACE));
         }},
    };
    for (const Case& c : aCase) {
        // The expected text is also printed on failure, since otherwise the loop would not tell
        // which case went wrong.
        EXPECT_TRUE(ThrowsWith(c.fn, c.acText)) << c.acText;
    }
    // A null text output only tests for existence, whatever the type.
    EXPECT_TRUE(pzElem->GetTextProperty("$Int", nullptr));
    EXPECT_FALSE(pzElem->GetTextProperty("$Missing", nullptr));
}

TEST_F(KxmElementTest, SettingAPropertyPreparesTheChangeAndSendsTheCode)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    // Creating the element may already have sent events, and these must not count.
    m_zRecorder.m_vEvents.clear();
    pzElem->SetIntegerProperty("$Layer", 4);
    // Exactly two events in this order: the announcement comes before the value changes, so a
    // listener can still see the old state, and the modification follows with the meaning code of
    // the key.
    ASSERT_EQ(2u, m_zRecorder.m_vEvents.size());
    EXPECT_EQ(KXM_MODEL_EVENT_OBJECT_PRE_CHANGE, m_zRecorder.m_vEvents[0].m_iType);
    EXPECT_EQ(KXM_MODEL_EVENT_OBJECT_PROPERTY_MODIFIED, m_zRecorder.m_vEvents[1].m_iType);
    EXPECT_EQ(pzElem.Get(), m_zRecorder.m_vEvents[1].m_pObject);
    EXPECT_EQ(uint64_t(m_pzSession->GetLayerMeaningCode()), m_zRecorder.m_vEvents[1].m_uArg1);

    // The persistent id is not a modified property: a change of it is event
    // 10. The element came with an id of its own, so both calls change one.
    m_zRecorder.m_vEvents.clear();
    pzElem->SetPersistIdProperty("7b0c64e2-6bd8-4f1e-9c53-2f5b8a7d9e01", true);
    pzElem->SetPersistIdProperty("11111111-2222-4333-8444-555555555555", true);
    std::vector<int32_t> vTypes;
    // Only the types are collected. Comparing the whole list also proves that no other event came
    // between the two.
    for (const KxmModelEvent& e : m_zRecorder.m_vEvents) {
        vTypes.push_back(e.m_iType);
    }
    EXPECT_EQ((std::vector<int32_t>{KXM_MODEL_EVENT_OBJECT_PERSIST_ID_CHANGED, KXM_MODEL_EVENT_OBJECT_PERSIST_ID_CHANGED}),
              vTypes);
    std::string strId;
    EXPECT_TRUE(pzElem->GetPersistIdProperty(&strId));
    EXPECT_EQ("11111111-2222-4333-8444-555555555555", strId);
    // The id can be read as a property and directly from the element, and both ways must agree
    // after a change.
    EXPECT_EQ("11111111-2222-4333-8444-555555555555", pzElem->GetPersistId());
}

TEST_F(KxmElementTest, ElementIdsAndDeletedState)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    EXPECT_EQ(-1, pzElem->GetElementId());
    // Never numbered: never reported deleted.
    EXPECT_FALSE(pzElem->IsDeletedObject());
    // A number without a scope to hold the element is what makes it count as deleted. The id of -1
    // before it means that it was never numbered.
    pzElem->SetElementIdForMoxInternalUse(3);
    EXPECT_TRUE(pzElem->IsDeletedObject());
}

TEST_F(KxmElementTest, DeleteElementProtocol)
{
    // Held by another pointer: detached now, alive until that pointer goes.
    KxmSmartPtr<TstElement> pzHeld = Make();
    // Reading the count through the raw pointer is fine as long as pzHeld still holds the element.
    TstElement* pHeld = pzHeld.Get();
    m_zRecorder.m_vEvents.clear();
    pzHeld->DeleteElement();
    EXPECT_EQ(1, pHeld->m_nDeleteCalls);
    EXPECT_EQ(pHeld, pzHeld.Get());
    EXPECT_TRUE(m_zRecorder.m_vEvents.empty());
    // Releasing the last pointer is what destroys the element, so the event comes here and not at
    // DeleteElement().
    pzHeld = nullptr;
    ASSERT_EQ(1u, m_zRecorder.m_vEvents.size());
    EXPECT_EQ(KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR, m_zRecorder.m_vEvents[0].m_iType);

    // Only the pin holds it: deleting drops the pin and the element.
    KxmSmartPtr<TstElement> pzPinned = Make();
    TstElement* pPinned = pzPinned.Get();
    // The lock pins the element, so it survives the loss of its last smart pointer in the next
    // line.
    pPinned->GetObjectHeader()->Lock();
    pzPinned = nullptr;
    m_zRecorder.m_vEvents.clear();
    // The element is gone after this call. The pointer is used below only as an address to compare
    // with the event.
    pPinned->DeleteElement();
    ASSERT_EQ(1u, m_zRecorder.m_vEvents.size());
    EXPECT_EQ(pPinned, m_zRecorder.m_vEvents[0].m_pObject);
}

TEST_F(KxmElementTest, GenericRelationsByMeaningCode)
{
    KxmSmartPtr<TstElement> pzA = Make();
    KxmSmartPtr<TstElement> pzB = Make();
    KxmSmartPtr<TstElement> pzC = Make();
    const int32_t iCode = pzA->PrepareGruhMeaningCode("$ConnectTest");
    // The code belongs to the key string and not to the element: another element asking for the
    // same key gets the same code.
    EXPECT_EQ(iCode, pzB->PrepareGruhMeaningCode(std::string("$ConnectTest")));
    EXPECT_EQ("$ConnectTest", pzA->GetGruhKeyStringFromMeaningCode(iCode).GetUTF8String());

    // Queries and removals on elements without relations make no list.
    EXPECT_EQ(0, pzA->GetGruhListSize(iCode, true, true));
    EXPECT_EQ(nullptr, pzA->FindConnectingRelation(iCode, pzB));
    pzA->RemoveAllMasterGruhPairByMeaningCode(iCode);
    pzA->RemoveAllGruhPair();
    std::vector<int32_t> vCodes;
    pzA->CollectAllGruhMeaningCode(vCodes);
    EXPECT_TRUE(vCodes.empty());
    // None of the calls above may create the relation list. An element without relations keeps a
    // null list pointer.
    EXPECT_EQ(nullptr, pzA->GetGenericRUHListPointer());

    KxmGenericRUHListRelation* pRelation = pzA->AddGruhPair(pzB, iCode, 0, false);
    ASSERT_NE(nullptr, pRelation);
    // The two flags choose the master and the slave side. The master A counts 1 with the first
    // flag alone and 0 with the second alone; for the slave B the second flag alone gives 1.
    EXPECT_EQ(1, pzA->GetGruhListSize(iCode, true, true));
    EXPECT_EQ(1, pzB->GetGruhListSize(iCode, true, true));
    EXPECT_EQ(1, pzA->GetGruhListSize(iCode, true, false));
    EXPECT_EQ(0, pzA->GetGruhListSize(iCode, false, true));
    EXPECT_EQ(1, pzB->GetGruhListSize(iCode, false, true));
    EXPECT_EQ(pzA.Get(), pRelation->GetMasterElementPointer());
    EXPECT_EQ(pzB.Get(), pRelation->GetSlaveElementPointer());
    EXPECT_EQ(uint8_t(15), pRelation->GetTypeSelf());
    // The same pair again is the same relation with its flags.
    EXPECT_EQ(pRelation, pzA->AddGruhPair(pzB, iCode, 1, true));
    EXPECT_FALSE(pRelation->IsKeepingSlave());
    EXPECT_EQ(pRelation, pzA->FindConnectingRelation(iCode, pzB));
    // The search goes from master to slave, so the same pair the other way round is not found.
    EXPECT_EQ(nullptr, pzB->FindConnectingRelation(iCode, pzA));
    EXPECT_EQ(pRelation, pzA->FindConnectingRelation("$ConnectTest", pzB));

    const int32_t iOther = pzA->PrepareGruhMeaningCode("$OtherTest");
    EXPECT_EQ(nullptr, pzA->FindConnectingRelation(iOther, pzB));
    // A is now the master of two relations under different codes, which gives the total of 2
    // checked below.
    pzA->AddGruhPair(pzC, iOther, 0, false);
    std::set<std::string> setMaster, setSlave;
    pzA->CollectAllMasterListKey(setMaster);
    pzA->CollectAllSlaveListKey(setSlave);
    EXPECT_EQ((std::set<std::string>{"$ConnectTest", "$OtherTest"}), setMaster);
    EXPECT_TRUE(setSlave.empty());
    pzB->CollectAllSlaveListKey(setSlave);
    EXPECT_EQ((std::set<std::string>{"$ConnectTest"}), setSlave);
    EXPECT_EQ(2, pzA->GetGruhWholeListSize(true, true));

    // A removal by code on the master side leaves the slave's empty hook.
    pzA->RemoveAllMasterGruhPairByMeaningCode(iOther);
    EXPECT_EQ(0, pzC->GetGruhListSize(iOther, true, true));
    ASSERT_NE(nullptr, pzC->GetGenericRUHListPointer());
    // The hook stays behind although its relation is gone, so a hook that exists does not mean
    // that it has relations.
    EXPECT_NE(nullptr, pzC->GetGenericRUHListPointer()->FindRelationHook(iOther));

    // RemoveGruhPair removes the relation and the hooks it emptied.
    pzA->RemoveGruhPair(pzB, iCode);
    EXPECT_EQ(0, pzB->GetGruhListSize(iCode, true, true));
    EXPECT_EQ(nullptr, pzA->GetGenericRUHListPointer()->FindRelationHook(iCode));
    EXPECT_EQ(nullptr, pzB->GetGenericRUHListPointer()->FindRelationHook(iCode));
    EXPECT_TRUE(ThrowsWith([&] { pzA->AddGruhPair(KxmSmartPtr<KxmElement>(), iCode, 0, false); },
                           "!pzSlaveElem.IsNull()"));
}

TEST_F(KxmElementTest, HooksStayOrderedAndInsertionFollowsThePosition)
{
    KxmSmartPtr<TstElement> pzA = Make();
    std::vector<KxmSmartPtr<TstElement>> vzSlaves = {Make(), Make(), Make()};
    // Codes are added as 9, 3, 5 and must be reported as 3, 5, 9, so the hooks are sorted by code
    // and not by insertion.
    for (int32_t iCode : {9, 3, 5}) {
        pzA->AddGruhPair(vzSlaves[0], iCode, 0, false);
    }
    std::vector<int32_t> vCodes;
    pzA->CollectAllGruhMeaningCode(vCodes);
    EXPECT_EQ((std::vector<int32_t>{3, 5, 9}), vCodes);

    // Code 3 now lists slaves 0 and 1. Putting slave 2 before slave 1 must give 0, 2, 1, where
    // appending would give 0, 1, 2.
    pzA->AddGruhPair(vzSlaves[1], 3, 0, false);
    // Inserted before the relation to slave 1.
    pzA->AddGruhPair(vzSlaves[2], 3, 0, false, vzSlaves[1]);
    std::vector<KxmElement*> vOrder;
    for (KxmGenericRUHListRelation* pRelation : pzA->GetGenericRUHListPointer()->FindRelationHook(3)->GetMasterSide()) {
        vOrder.push_back(pRelation->GetSlaveElementPointer());
    }
    EXPECT_EQ((std::vector<KxmElement*>{vzSlaves[0].Get(), vzSlaves[2].Get(), vzSlaves[1].Get()}), vOrder);
}

TEST_F(KxmElementTest, AKeptSlaveLivesAsLongAsTheRelation)
{
    KxmSmartPtr<TstElement> pzA = Make();
    KxmSmartPtr<TstElement> pzB = Make();
    TstElement* pB = pzB.Get();
    // The last argument makes the relation itself hold the slave, so B stays alive when the
    // caller's pointer is cleared below.
    pzA->AddGruhPair(pzB, 7, 0, true);
    pzB = nullptr;
    m_zRecorder.m_vEvents.clear();
    EXPECT_EQ(1, pzA->GetGruhListSize(7, true, false));
    EXPECT_EQ(pB, pzA->GetGenericRUHListPointer()->GetFirstMasterRelation(7)->GetSlaveElementPointer());

    // Removing the relation lets the slave go once the caller's pointer does.
    pzA->RemoveGruhPair(KxmSmartPtr<KxmElement>(pB), 7);
    bool bDeleted = false;
    for (const KxmModelEvent& e : m_zRecorder.m_vEvents) {
        // Either kind of deletion event counts, since the test is about B being released and not
        // about which path ended it.
        bDeleted |= e.m_pObject == pB && (e.m_iType == KXM_MODEL_EVENT_OBJECT_DELETED ||
                                          e.m_iType == KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR);
    }
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(0, pzA->GetGruhWholeListSize(true, true));

    // Deleting a master with kept slaves releases them too (ASan checks the hooks).
    KxmSmartPtr<TstElement> pzC = Make();
    pzA->AddGruhPair(pzC, 8, 0, true);
    KxmSmartPtr<TstElement> pzD = Make();
    // A is now the master of a kept slave and at the same time the slave of D, so its deletion has
    // to clean up both sides.
    pzD->AddGruhPair(pzA, 8, 0, false);
    pzC = nullptr;
    // The test still holds A here, so the links must be cut by the deletion call itself and not by
    // the destructor.
    pzA->DeleteElement();
    EXPECT_EQ(0, pzD->GetGruhWholeListSize(true, true));
}

TEST_F(KxmElementTest, LinkingPreparesBothEndsAndDeletionUnlinksThem)
{
    KxmSmartPtr<TstElement> pzA = Make();
    KxmSmartPtr<TstElement> pzB = Make();
    m_zRecorder.m_vEvents.clear();
    pzA->AddGruhPair(pzB, 4, 0, false);
    // A set, because the order of the announcements and repeated ones do not matter here. What
    // counts is that both ends are told before the link is made.
    std::set<KxmObject*> setPrepared;
    for (const KxmModelEvent& e : m_zRecorder.m_vEvents) {
        if (e.m_iType == KXM_MODEL_EVENT_OBJECT_PRE_CHANGE) {
            setPrepared.insert(e.m_pObject);
        }
    }
    EXPECT_EQ((std::set<KxmObject*>{pzA.Get(), pzB.Get()}), setPrepared);

    // The slave goes: the master's side no longer lists it.
    pzB->DeleteElement();
    pzB = nullptr;
    EXPECT_EQ(0, pzA->GetGruhListSize(4, true, true));
    EXPECT_EQ(nullptr, pzA->GetGenericRUHListPointer()->GetFirstMasterRelation(4));
}

TEST_F(KxmElementTest, ARelationLivesUntilItsLastSideIsDetached)
{
    KxmSmartPtr<TstElement> pzA = Make();
    KxmSmartPtr<TstElement> pzB = Make();
    KxmGenericRUHListRelation* pRelation = pzA->AddGruhPair(pzB, 6, 0, false);
    // Both hooks are fetched up front, because detaching a side also clears the relation's link to
    // it.
    KxmGenericRUHListRelationHook* pMasterHook = pRelation->GetMasterHook();
    KxmGenericRUHListRelationHook* pSlaveHook = pRelation->GetSlaveHook();
    pMasterHook->DetachMasterRelation(pRelation);
    EXPECT_EQ(0, pzA->GetGruhListSize(6, true, true));
    ASSERT_EQ(1, pzB->GetGruhListSize(6, false, true));
    // The relation is still valid here because the slave side lists it, although its master
    // pointer is already null.
    EXPECT_EQ(pRelation, pSlaveHook->GetFirstSlaveRelation());
    EXPECT_EQ(nullptr, pRelation->GetMasterElementPointer());
    // Its last side goes: the relation is deleted (ASan sees a leak otherwise).
    pSlaveHook->DetachSlaveRelation(pRelation);
    EXPECT_EQ(0, pzB->GetGruhListSize(6, true, true));
}

TEST_F(KxmElementTest, OwnersCarryPersistentIdsAndAreElements)
{
    EXPECT_TRUE(KXM_RUNTIME_CLASS(KxmElementOwner)->IsDerivedFrom(KXM_RUNTIME_CLASS(KxmElement)));
    // Both are abstract, so their runtime classes have no way to make an object and answer null
    // instead of failing.
    EXPECT_EQ(nullptr, KXM_RUNTIME_CLASS(KxmElementOwner)->CreateObject());
    EXPECT_EQ(nullptr, KXM_RUNTIME_CLASS(KxmElement)->CreateObject());
}

TEST_F(KxmElementTest, CopyPropertiesWithAndWithoutOverwriting)
{
    KxmSmartPtr<TstElement> pzSource = Make();
    KxmSmartPtr<TstElement> pzTarget = Make();
    pzSource->SetTextProperty("$Name", "src");
    pzSource->SetIntegerProperty("$Layer", 2);
    // A cancelled value is present in the source but must not be copied or counted.
    pzSource->SetProperty(KxmPropertyKey("$Cancelled"), KxmPropertyValue::MakeCancelled());
    pzSource->SetPersistIdProperty("7b0c64e2-6bd8-4f1e-9c53-2f5b8a7d9e02", true);
    pzTarget->SetTextProperty("$Name", "keep");

    // Only the layer counts: the name exists in the target already, and the cancelled value and
    // the persistent id are left out. This call has to come first, as the overwriting one below
    // would replace the name.
    EXPECT_EQ(1, pzTarget->CopyPropertiesWithoutOverwritingFrom(pzSource));
    std::string strName;
    pzTarget->GetTextProperty("$Name", &strName);
    EXPECT_EQ("keep", strName);
    // The session does not copy persistent ids by default.
    std::string strSourceId, strTargetId;
    pzSource->GetPersistIdProperty(&strSourceId);
    pzTarget->GetPersistIdProperty(&strTargetId);
    EXPECT_NE(strSourceId, strTargetId);

    // Two this time, the name and the layer. The layer is written again although the first call
    // already copied it.
    EXPECT_EQ(2, pzTarget->CopyPropertiesFrom(pzSource));
    pzTarget->GetTextProperty("$Name", &strName);
    EXPECT_EQ("src", strName);

    // A copy is independent of its source.
    pzSource->SetTextProperty("$Name", "changed");
    pzTarget->GetTextProperty("$Name", &strName);
    EXPECT_EQ("src", strName);
    EXPECT_TRUE(ThrowsWith([&] { pzTarget->CopyPropertiesFrom(KxmSmartPtr<KxmElement>()); },
                           "!pzSourceElement.IsNull()"));
}

TEST_F(KxmElementTest, ContentsRoundTripThroughArchives)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    pzElem->SetTextProperty("$Name", "part");
    pzElem->SetElementIdForMoxInternalUse(12);
    pzElem->SetSavedAliasIndexForMoxInternalUse(300);

    // Memento form: schema-less, so the id travels.
    const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
    const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
    const Bytes vMemento = Store(false, [&](KxmArchive& ar) { pzElem->SerializeContents(ar); }, nStore);
    KxmSmartPtr<TstElement> pzMemento = Make();
    Load(vMemento, false, [&](KxmArchive& ar) { pzMemento->SerializeContents(ar); }, nLoad);
    EXPECT_EQ(12, pzMemento->GetElementId());
    // The alias index is stored in both forms, so 300 comes back here and again from the old
    // archive below, where the element id does not.
    EXPECT_EQ(300, pzMemento->GetSavedAliasIndex());
    std::string strName;
    EXPECT_TRUE(pzMemento->GetTextProperty("$Name", &strName));
    EXPECT_EQ("part", strName);

    // An archive of a schema below 50 has no element id.
    const Bytes vOld = Store(true, [&](KxmArchive& ar) { pzElem->SerializeContents(ar); });
    KxmSmartPtr<TstElement> pzOld = Make();
    Load(vOld, true, [&](KxmArchive& ar) { pzOld->SerializeContents(ar); });
    // The new element keeps its initial -1, because the archive had no id to give it.
    EXPECT_EQ(-1, pzOld->GetElementId());
    EXPECT_EQ(300, pzOld->GetSavedAliasIndex());
}

TEST_F(KxmElementTest, LoadingKeepsOrMakesThePersistentId)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    const std::string strId = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
    pzElem->SetPersistIdProperty(strId, true);
    const Bytes vWithId = Store(true, [&](KxmArchive& ar) { pzElem->SerializeContents(ar); });
    // The source element goes before the load, so no other live element has this id when the new
    // one takes it over.
    pzElem = nullptr;

    KxmSmartPtr<TstElement> pzRead = Make();
    Load(vWithId, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ(strId, pzRead->GetPersistId());

    KxmSmartPtr<TstElement> pzBare = Make();
    const Bytes vWithout = Store(true, [&](KxmArchive& ar) { pzBare->SerializeContents(ar); });
    KxmSmartPtr<TstElement> pzFresh = Make();
    Load(vWithout, true, [&](KxmArchive& ar) { pzFresh->SerializeContents(ar); });
    std::string strStored;
    ASSERT_TRUE(pzFresh->GetPersistIdProperty(&strStored));
    // The value is not known in advance, so only its form is checked: 32 digits and 4 hyphens make
    // 36 characters.
    EXPECT_EQ(36u, strStored.size());
    EXPECT_EQ(pzFresh->GetPersistId(), strStored);
}

TEST_F(KxmElementTest, ElementPropertyFunctionsByKeyAndByCode)
{
    KxmSmartPtr<TstElement> pzElem = Make();
    const KxmSmartPtr<KxmElement> pzAsElement(pzElem);
    const uint32_t uName = static_cast<uint32_t>(m_pzSession->GetNameMeaningCode());
    // Written by code and read by key, then the other way round for the layer: both kinds of
    // access must reach the same stored value.
    MogSetElementTextProperty(pzAsElement, uName, "by code");
    std::string strText = "untouched";
    EXPECT_TRUE(MogGetElementTextProperty(pzAsElement, KxmPropertyKey("$Name"), &strText));
    EXPECT_EQ("by code", strText);
    MogSetElementIntegerProperty(pzAsElement, KxmPropertyKey("$Layer"), 3);
    int32_t iValue = 0;
    EXPECT_TRUE(MogGetElementIntegerProperty(pzAsElement, static_cast<uint32_t>(m_pzSession->GetLayerMeaningCode()),
                                             &iValue));
    EXPECT_EQ(3, iValue);
    MogSetElementFloatingPointProperty(pzAsElement, KxmPropertyKey("$Width"), 0.5);
    double dValue = 0;
    EXPECT_TRUE(MogGetElementFloatingPointProperty(pzAsElement, KxmPropertyKey("$Width"), &dValue));
    EXPECT_EQ(0.5, dValue);

    // Absent: false and outputs unchanged, by key and by code.
    strText = "untouched";
    EXPECT_FALSE(MogGetElementTextProperty(pzAsElement, KxmPropertyKey("$Nothing"), &strText));
    // No key has this code in the session, so the lookup by code must fail just like the one with
    // an unknown key.
    EXPECT_FALSE(MogGetElementTextProperty(pzAsElement, uint32_t(0x7FFFFF00), &strText));
    EXPECT_EQ("untouched", strText);

    // An integer read as text by code, and the null-element messages.
    EXPECT_TRUE(ThrowsWith(
        [&] {
            MogGetElementTextProperty(pzAsElement, static_cast<uint32_t>(m_pzSession->GetLayerMeaningCode()),
                                      &strText);
        },
        "GetPropertyMajorType() == KXM_PROPTYPE_TEXT"));
    // The two overloads report a null element with different texts, so the key and the code
    // version each need their own check.
    EXPECT_TRUE(ThrowsWith([&] { MogGetElementIntegerProperty(nullptr, KxmPropertyKey("$A"), &iValue); },
                           "NULL pointer"));
    EXPECT_TRUE(ThrowsWith([&] { MogGetElementIntegerProperty(nullptr, 1u, &iValue); }, "!pzElement.IsNull()"));
    // The null output is reported although code 1 was never set on the element, so the pointer is
    // checked before the value is looked up.
    EXPECT_TRUE(ThrowsWith([&] { MogGetElementIntegerProperty(pzAsElement, 1u, nullptr); }, "piValue != NULL"));

    // Removal by key reaches the class's own removal; by code only the value.
    pzElem->SetTextProperty("$NameExtra", "x");
    // The key version goes through the override in TstElement, which also takes "$NameExtra" away.
    // The code version further down bypasses it, so there the extra value must survive.
    MogRemoveElementProperty(pzAsElement, KxmPropertyKey("$Name"));
    EXPECT_FALSE(pzElem->GetTextProperty("$NameExtra", nullptr));
    pzElem->SetTextProperty("$Name", "again");
    pzElem->SetTextProperty("$NameExtra", "x");
    MogRemoveElementProperty(pzAsElement, uName);
    EXPECT_FALSE(pzElem->GetTextProperty("$Name", nullptr));
    EXPECT_TRUE(pzElem->GetTextProperty("$NameExtra", nullptr));
}

} // namespace mox
