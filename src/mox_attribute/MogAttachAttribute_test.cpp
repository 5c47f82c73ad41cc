/*
 * Tests attaching attributes together with the functions around it: finding an element's body,
 * creating attributes, telling element-dependent ones and creating attributes with related
 * elements. Most cases run on the fixture's B-rep, representation, part and model component, and
 * some add a second part to get elements of a different body. Results are compared as object
 * identities and as ordered lists of related elements, so a wrong target, a doubled link and a
 * changed order all show up. Failure cases also check that no attribute or relation is left
 * behind.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogAttachAttribute.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/MogCreateAttributeWithRelElm.h"
#include "mox_attribute/MogGetElementBody.h"
#include "mox_attribute/MogIsElmDependentAttr.h"
#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_assembly/MogRegisterRuntimeClassOfAssemblyClass.h"

namespace mox {
namespace attr_test {

namespace {

// Not element-dependent by the type table (a camera).
constexpr int32_t kPlainType = 26;
// Element-dependent, second flag 1.
constexpr int32_t kDependentType = 17;

class AttachAttributeTest : public AttributeFunctionTest {
protected:
    KxmSmartPtr<KxmAttribute> NewAttr(int32_t iType, const KxmSmartPtr<KxmElementOwner>& pzOwner)
    {
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttribute(iType, pzOwner, &pzAttr);
        return pzAttr;
    }
    // The representation is the default owner; tests that need a model attribute pass
    // m_pzModelComp instead.
    KxmSmartPtr<KxmAttribute> NewAttr(int32_t iType) { return NewAttr(iType, m_pzRep); }

    // The outputs of one MogGetElementBody call. The raw pointer serves for identity comparison
    // and is not dereferenced, so it owns nothing.
    struct Body {
        const KxmObject* pBody;
        bool bModelAttribute;
        bool bBrep;
    };
    static Body BodyOf(const KxmSmartPtr<KxmElement>& pzElement)
    {
        // The flags start at the opposite of what a B-rep face gives (false and true), so an
        // output that was not written fails the test for such an element.
        KxmSmartPtr<KxmCompRep> pzRep = Make0();
        bool bModel = true;
        bool bBrep = false;
        MogGetElementBody(pzElement, &pzRep, &bModel, &bBrep);
        return {pzRep.Get(), bModel, bBrep};
    }
    static KxmSmartPtr<KxmCompRep> Make0() { return {}; }
};

// Where the type code says the body is the element's own owner, the owner
// is the body the whole look-up finds; uses, the rep itself and components
// find theirs otherwise.
TEST_F(AttachAttributeTest, TypeCodesWhoseBodyIsTheOwnerAgreeWithTheLookUp)
{
    // The flag tells whether the element's direct owner is the body. It is false for a trimmed
    // edge, whose body is still the representation but is reached another way.
    const struct {
        const char* acWhat;
        KxmSmartPtr<KxmElement> pzElement;
        bool bOwnerIsBody;
    } aCases[] = {
        {"face", m_zBrep.pzFace, true},          {"loop", m_zBrep.pzLoop, true},
        {"shell", m_zBrep.pzShell, true},        {"volume", m_zBrep.pzVolume, true},
        {"edge", m_zBrep.pzEdge, true},          {"trimmed edge", m_zBrep.pzTEdge, false},
        {"face use", m_zBrep.pzTFace, false},    {"the rep", m_pzRep, false},
        {"a component", m_pzPart, false},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(MogIsBodyTheOwnerOfTypeCode(c.pzElement->GetObjectTypeCode()), c.bOwnerIsBody) << c.acWhat;
        // For these the prediction alone is tested; the comparison of owner and body below would
        // not apply to them.
        if (!c.bOwnerIsBody)
            continue;
        // If the owner is not a representation the cast leaves this null, and the comparison with
        // m_pzRep fails.
        KxmSmartPtr<KxmCompRep> pzOwner;
        c.pzElement->GetElementOwner().DynamicCast(pzOwner);
        EXPECT_EQ(pzOwner.Get(), m_pzRep.Get()) << c.acWhat;
        EXPECT_EQ(BodyOf(c.pzElement).pBody, m_pzRep.Get()) << c.acWhat;
    }
}

TEST_F(AttachAttributeTest, TheBodyOfAnElementIsTheRepresentationThatHoldsIt)
{
    const KxmObject* pRep = m_pzRep.Get();
    // Attributes are elements as well and can be asked for their body. One belongs to the
    // representation and finds it; the other belongs to the model component and has none, which
    // the model flag reports.
    KxmSmartPtr<KxmAttribute> pzRepAttr = NewAttr(kPlainType);
    KxmSmartPtr<KxmAttribute> pzModelAttr = NewAttr(kPlainType, m_pzModelComp);
    struct Case {
        const char* acWhat;
        KxmSmartPtr<KxmElement> pzElement;
        const KxmObject* pBody;
        bool bModelAttribute;
        bool bBrep;
    } aCases[] = {
        {"face", m_zBrep.pzFace, pRep, false, true},
        {"loop", m_zBrep.pzLoop, pRep, false, true},
        {"shell", m_zBrep.pzShell, pRep, false, true},
        {"volume", m_zBrep.pzVolume, pRep, false, true},
        {"trimmed edge", m_zBrep.pzTEdge, pRep, false, true},
        {"face use", m_zBrep.pzTFace, pRep, false, true},
        {"attribute of the rep", pzRepAttr, pRep, false, true},
        {"model attribute", pzModelAttr, nullptr, true, true},
        {"the rep", m_pzRep, pRep, false, true},
        {"a component", m_pzPart, nullptr, false, false},
    };
    // The component row shows that a null body alone does not mean a model attribute: there both
    // flags are false, while the model attribute has both true.
    for (const Case& c : aCases) {
        const Body z = BodyOf(c.pzElement);
        EXPECT_EQ(z.pBody, c.pBody) << c.acWhat;
        EXPECT_EQ(z.bModelAttribute, c.bModelAttribute) << c.acWhat;
        EXPECT_EQ(z.bBrep, c.bBrep) << c.acWhat;
    }

    bool b = false;
    KxmSmartPtr<KxmCompRep> pzRep;
    // A missing flag pointer and a missing body pointer are refused by separate checks with
    // different messages, so both are tried.
    ExpectFailure([&] { MogGetElementBody(m_zBrep.pzFace, &pzRep, nullptr, &b); },
                  "pbIsModelAttribute != NULL && pbIsBrepElement != NULL", "MogGetElementBody");
    ExpectFailure([&] { MogGetElementBody(m_zBrep.pzFace, nullptr, &b, &b); }, "NULL pointer", "MogGetElementBody");
    // A B-rep element outside any representation.
    ExpectFailure([&] { BodyOf(Make<KxmBrepFace>()); }, "!pzCompRep.IsNull()", "MogGetElementBody");
}

TEST_F(AttachAttributeTest, TheCommonBodyNeedsOneBodyAndOnlyBrepElements)
{
    // A second part with its own representation supplies elements that are valid B-rep but belong
    // to another body.
    KxmSmartPtr<KxmComponent> pzPart2 = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzPart2);
    Brep zOther;
    BuildBrep(pzRep2, &zOther);

    auto fnCommon = [&](std::vector<KxmSmartPtr<KxmElement>> v, bool* pbCommon, bool* pbBrep) {
        // Starting from m_pzRep means that a null result can only come from the call having
        // cleared the pointer.
        KxmSmartPtr<KxmCompRep> pzRep = m_pzRep;
        MogGetElementCommonBody(static_cast<int32_t>(v.size()), v.data(), &pzRep, pbCommon, pbBrep);
        return static_cast<const KxmObject*>(pzRep.Get());
    };
    bool bCommon = false;
    bool bBrep = false;
    EXPECT_EQ(fnCommon({m_zBrep.pzFace, m_zBrep.pzLoop}, &bCommon, &bBrep), m_pzRep.Get());
    EXPECT_TRUE(bCommon && bBrep);
    // Two faces of different bodies: both are B-rep elements, so just the common flag turns false.
    EXPECT_EQ(fnCommon({m_zBrep.pzFace, zOther.pzFace}, &bCommon, &bBrep), nullptr);
    EXPECT_FALSE(bCommon);
    EXPECT_TRUE(bBrep);
    // A component turns the B-rep flag false but leaves the common flag true. The common flag
    // alone therefore does not promise a body.
    EXPECT_EQ(fnCommon({m_zBrep.pzFace, m_pzPart}, &bCommon, &bBrep), nullptr);
    EXPECT_TRUE(bCommon);
    EXPECT_FALSE(bBrep);
    // An empty list breaks neither condition, so both flags are true although there is no body to
    // return.
    EXPECT_EQ(fnCommon({}, &bCommon, &bBrep), nullptr);
    EXPECT_TRUE(bCommon && bBrep);
}

TEST_F(AttachAttributeTest, LogTypesAreNeverCreatedAndNewAttributesHaveRoomForFiveRecords)
{
    for (int32_t iType : {31, 33}) {
        KxmSmartPtr<KxmAttribute> pzAttr;
        ExpectFailure([&] { MogCreateAttribute(iType, m_pzRep, &pzAttr); }, "invalid attr type", "MogCreateAttribute");
        EXPECT_TRUE(pzAttr.IsNull());
        // The count of 0 shows that the type is refused without leaving an attribute in the
        // representation.
        EXPECT_EQ(m_pzRep->GetAllAttributeOfType(iType, nullptr), 0);
    }
    ExpectFailure([&] { MogCreateAttribute(6, m_pzRep, nullptr); }, "ppzAttr != NULL", "MogCreateAttribute");

    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(AX_NOTE);
    EXPECT_EQ(pzAttr->GetAttributeType(), AX_NOTE);
    // A lower bound, so an allocation larger than five records passes too.
    EXPECT_GE(pzAttr->GetQox2DataAllocationLength(), 5);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzRep);
    EXPECT_TRUE(RelElems(pzAttr).empty());
}

TEST_F(AttachAttributeTest, SubElementsPassAttributesUpUnlessTheyAreElementDependent)
{
    // pzGiven is what the caller passes and pTarget is where the relation must end. The last two
    // rows have both the same, since faces and components keep their attributes.
    struct Case {
        const char* acWhat;
        KxmSmartPtr<KxmElement> pzGiven;
        const KxmObject* pTarget;
    } aCases[] = {
        {"loop", m_zBrep.pzLoop, m_zBrep.pzFace.Get()},
        {"shell", m_zBrep.pzShell, m_zBrep.pzVolume.Get()},
        {"trimmed edge", m_zBrep.pzTEdge, m_zBrep.pzEdge.Get()},
        {"face use", m_zBrep.pzTFace, m_zBrep.pzFace.Get()},
        {"face", m_zBrep.pzFace, m_zBrep.pzFace.Get()},
        {"component", m_pzPart, m_pzPart.Get()},
    };
    for (const Case& c : aCases) {
        KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(kPlainType);
        // -1 is neither of the reported values, so a 0 afterwards proves that the call wrote the
        // flag even though nothing special happened.
        int32_t bNotExist = -1;
        int32_t bLinked = -1;
        MogAttachAttribute(c.pzGiven, pzAttr, &bNotExist, &bLinked);
        EXPECT_EQ(bNotExist, 0) << c.acWhat;
        EXPECT_EQ(bLinked, 0) << c.acWhat;
        // Comparing the whole list also proves that there is exactly one relation, with none left
        // on the sub-element.
        EXPECT_EQ(RelElems(pzAttr), std::vector<const KxmObject*>{c.pTarget}) << c.acWhat;
    }

    // The same loop as in the table, but with a dependent attribute: it stays on the loop instead
    // of going to the face.
    KxmSmartPtr<KxmAttribute> pzDependent = NewAttr(kDependentType);
    MogAttachAttribute(m_zBrep.pzLoop, pzDependent, nullptr, nullptr);
    EXPECT_EQ(RelElems(pzDependent), std::vector<const KxmObject*>{m_zBrep.pzLoop.Get()});

    // Elements that take no attribute of their own.
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(kPlainType);
    // The attribute must be of the plain type here, because a dependent one would skip the type
    // code check and be accepted.
    ExpectFailure([&] { MogAttachAttribute(Make<KxmBrepTVertex>(), pzAttr, nullptr, nullptr); }, "invalid type",
                  "st_AttachAttribute");
    ExpectFailure([&] { MogAttachAttribute(m_pzRep, pzAttr, nullptr, nullptr); }, "invalid type",
                  "MogAttachAttribute");
    // The model component gets past the check that refuses the representation and fails at a later
    // one, hence the different message.
    ExpectFailure([&] { MogAttachAttribute(m_pzModelComp, pzAttr, nullptr, nullptr); },
                  "AX_MODEL_TYPE was originally not supported.", "MogAttachAttribute");
    ExpectFailure([&] { MogAttachAttribute(m_zBrep.pzFace, KxmSmartPtr<KxmAttribute>(), nullptr, nullptr); },
                  "!pzAttribute.IsNull()", "st_AttachAttribute");
    // One attribute went through the failed calls above, so an empty list shows that each of them
    // threw before linking.
    EXPECT_TRUE(RelElems(pzAttr).empty());

    // No element above, or none given: reported, nothing linked.
    for (KxmSmartPtr<KxmElement> pzNone : {KxmSmartPtr<KxmElement>(Make<KxmBrepTEdge>()), KxmSmartPtr<KxmElement>()}) {
        // The first element is a trimmed edge without an edge above it, the second is null. Both
        // end in a null target, which sets the flag to 1 without a throw.
        int32_t bNotExist = 0;
        MogAttachAttribute(pzNone, pzAttr, &bNotExist, nullptr);
        EXPECT_EQ(bNotExist, 1);
    }
    EXPECT_TRUE(RelElems(pzAttr).empty());
}

TEST_F(AttachAttributeTest, NotesAreElementDependentByTheirKeysOtherTypesByTheTable)
{
    // Case counts in the note keys: MATERIAL makes the note dependent, material does not. Types 17
    // and 18 are both dependent without any key and differ in the second flag, so the two outputs
    // are independent.
    struct Case {
        int32_t iType;
        const char* acKey;
        int32_t bDependent;
        int32_t bFlag;
    } aCases[] = {
        {AX_NOTE, "MATERIAL", 1, 0},    {AX_NOTE, "INST_CHILD_SEQ_ID", 1, 0}, {AX_NOTE, "material", 0, 0},
        {AX_NOTE, nullptr, 0, 0},       {17, nullptr, 1, 1},                  {18, nullptr, 1, 0},
        {kPlainType, nullptr, 0, 1},    {23, nullptr, 0, 1},
    };
    for (const Case& c : aCases) {
        KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(c.iType);
        if (c.acKey != nullptr) {
            // An unrelated property goes in first, so the deciding key has to be found behind it.
            MogAddAttributeProperty(pzAttr, "OTHER", "x", 1);
            MogAddAttributeProperty(pzAttr, c.acKey, "x", 1);
        }
        int32_t bDependent = -1;
        int32_t bFlag = -1;
        MogIsElmDependentAttr2(pzAttr, &bDependent, &bFlag);
        EXPECT_EQ(bDependent, c.bDependent) << c.iType << " " << (c.acKey ? c.acKey : "");
        EXPECT_EQ(bFlag, c.bFlag) << c.iType << " " << (c.acKey ? c.acKey : "");
    }
    ExpectFailure([&] { MogIsElmDependentAttr(NewAttr(6), nullptr); }, "NULL != pbIsDependent",
                  "MogIsElmDependentAttr2");
}

TEST_F(AttachAttributeTest, TheLinkCheckKeepsOneRelationAndAttachFirstPutsTheElementFirst)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(kPlainType);
    MogAttachAttribute(m_zBrep.pzFace, pzAttr, nullptr, nullptr);
    MogAttachAttribute(m_zBrep.pzFace2, pzAttr, nullptr, nullptr);
    int32_t bLinked = 0;
    // One variable takes both outputs. The face exists, so the first one stays 0, and the 1 can
    // only stand for the link found.
    MogAttachAttribute(m_zBrep.pzFace, pzAttr, &bLinked, &bLinked);
    EXPECT_EQ(bLinked, 1);
    // Without the check the link is neither doubled nor moved.
    MogAttachAttribute(m_zBrep.pzFace, pzAttr, 0, nullptr, &bLinked);
    // The link is there, but without the check it is not looked for as such, and the flag keeps
    // the 0 written at the start.
    EXPECT_EQ(bLinked, 0);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{m_zBrep.pzFace.Get(), m_zBrep.pzFace2.Get()}));

    // The volume is not linked yet, so the check lets it pass. Its relation is added behind the
    // two faces and then moved in front of them, while the faces keep their order.
    MogAttachFirstAttribute(m_zBrep.pzVolume, pzAttr, 1, nullptr, nullptr);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{m_zBrep.pzVolume.Get(), m_zBrep.pzFace.Get(),
                                                               m_zBrep.pzFace2.Get()}));
    // A link the plug-in refuses is no error; nothing is linked.
    m_pzPlugin->m_bAllowLinks = false;
    KxmSmartPtr<KxmAttribute> pzRefused = NewAttr(kPlainType);
    MogAttachAttribute(m_zBrep.pzFace2, pzRefused, nullptr, nullptr);
    m_pzPlugin->m_bAllowLinks = true;
    EXPECT_TRUE(RelElems(pzRefused).empty());
    // The carrying element sees the attribute as the master of its "$RelElem".
    const int32_t iCode = m_zBrep.pzVolume->PrepareGruhMeaningCode("$RelElem");
    // One attribute was attached to the volume, so the relation seen from the element's side is
    // counted once.
    EXPECT_EQ(m_zBrep.pzVolume->GetGruhListSize(iCode, false, true), 1);
}

TEST_F(AttachAttributeTest, AttributesWithRelatedElementsGoWhereTheirElementsLive)
{
    KxmSmartPtr<KxmComponent> pzPart2 = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzPart2);
    Brep zOther;
    BuildBrep(pzRep2, &zOther);
    // Returns the created attribute for a list of related elements; the size and the data of the
    // vector are passed separately.
    auto fnCreate = [&](std::vector<KxmSmartPtr<KxmElement>> v) {
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttributeWithRelElm(kPlainType, static_cast<int32_t>(v.size()), v.data(), m_pzSession, &pzAttr);
        return pzAttr;
    };

    // Both elements lie in one body, so its representation becomes the owner. The shell appears in
    // the list as its volume, since the plain type is passed up.
    KxmSmartPtr<KxmAttribute> pzAttr = fnCreate({m_zBrep.pzFace, m_zBrep.pzShell});
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzRep);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{m_zBrep.pzFace.Get(), m_zBrep.pzVolume.Get()}));
    // The loop's attribute goes to its face, which already carries it: the
    // half-linked attribute goes again.
    const int32_t nInRep = m_pzRep->GetAllAttributeOfType(kPlainType, nullptr);
    ExpectFailure([&] { fnCreate({m_zBrep.pzFace, m_zBrep.pzLoop}); }, "!bAttachedElemNotExist && !bAttrIsLinked",
                  "MogCreateAttributeWithRelElm2");
    EXPECT_EQ(m_pzRep->GetAllAttributeOfType(kPlainType, nullptr), nInRep);

    // No single representation holds both faces, so the model component owns the attribute; the
    // relations still point to the faces.
    pzAttr = fnCreate({m_zBrep.pzFace, zOther.pzFace});
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{m_zBrep.pzFace.Get(), zOther.pzFace.Get()}));

    pzAttr = fnCreate({m_pzPart, pzPart2});
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{m_pzPart.Get(), pzPart2.Get()}));

    // The model component decides the owner but gets no relation. Attaching to it would throw, so
    // the creation has to leave that step out.
    pzAttr = fnCreate({m_pzModelComp});
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    EXPECT_TRUE(RelElems(pzAttr).empty());

    // Without related elements there is no body to go by, and the attribute goes to the model
    // component.
    pzAttr = fnCreate({});
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);

    const int32_t nBefore = m_pzModelComp->GetAllAttributeOfType(kPlainType, nullptr);
    // A component and a face are refused in either order, so the outcome must not depend on which
    // comes first.
    ExpectFailure([&] { fnCreate({m_pzPart, m_zBrep.pzFace}); }, "Illegal mixture of element",
                  "st_CheckBodyAndModel");
    ExpectFailure([&] { fnCreate({m_zBrep.pzFace, m_pzPart}); }, "Illegal mixture of element",
                  "MogCreateAttributeWithRelElm");
    // Neither refused mixture has left an attribute in the model component.
    EXPECT_EQ(m_pzModelComp->GetAllAttributeOfType(kPlainType, nullptr), nBefore);
}

// The assembly structure's elements: instances take attributes of the model,
// bodies and assemblies none of their own.
class AssemblyAttributeTest : public AttachAttributeTest {
protected:
    void SetUp() override
    {
        // The base class comes first because the registration already uses m_pzSession.
        // Registering here puts the assembly classes in the session's table before a test makes
        // objects of them.
        AttachAttributeTest::SetUp();
        MogRegisterRuntimeClassOfAssemblyClass(m_pzSession->GetObjectFamily()->GetRuntimeClassTable());
    }
};

TEST_F(AssemblyAttributeTest, InstancesAreAssemblyLevelAndBodiesTakeNoAttribute)
{
    KxmSmartPtr<KxmAsmInst> pzInst1 = Make<KxmAsmInst>();
    KxmSmartPtr<KxmAsmInst> pzInst2 = Make<KxmAsmInst>();
    std::vector<KxmSmartPtr<KxmElement>> v{pzInst1, pzInst2};
    KxmSmartPtr<KxmAttribute> pzAttr;
    // KxmAsmInst is among the classes that st_FindTarget accepts by name, so both instances are
    // linked directly and in the order given.
    MogCreateAttributeWithRelElm(kPlainType, 2, v.data(), m_pzSession, &pzAttr);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{pzInst1.Get(), pzInst2.Get()}));

    for (KxmSmartPtr<KxmElement> pzNone :
         {KxmSmartPtr<KxmElement>(Make<KxmBody>()), KxmSmartPtr<KxmElement>(Make<KxmAssembly>())}) {
        // Bodies and assemblies have no representation to report and are not B-rep elements. A
        // plain attribute is refused too: they match none of the accepted class names and do not
        // offer themselves as directly referable.
        const Body z = BodyOf(pzNone);
        EXPECT_EQ(z.pBody, nullptr);
        EXPECT_FALSE(z.bBrep);
        ExpectFailure([&] { MogAttachAttribute(pzNone, NewAttr(kPlainType), nullptr, nullptr); }, "invalid type",
                      "MogAttachAttribute");
    }
}

} // namespace

} // namespace attr_test
} // namespace mox
