/*
 * Checks the calls that create user attributes on faces and other elements, on a model or body, on
 * components and on occurrence instances. Each test makes attributes with good or bad arguments,
 * then reads them back and lists what is related to the target, so that both the stored data and
 * the relation are compared. The small helpers copy the C texts and handle arrays they receive and
 * free them at once, which leaves the test bodies with plain values. The last fixture works on a
 * tree of parts and assemblies instead of a shape and sets up the attribute index table itself.
 */
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shapetest::ElementShapesFixture;

// Copies the text and frees it, so a pointer may be passed here only once; the caller's own
// variable is not reset. Null becomes the text "(null)", which lets the tables tell a missing
// value from an empty one.
std::string Take(char* pc)
{
    std::string str = pc != nullptr ? pc : "(null)";
    void* pv = pc;
    ax_free(&pv);
    return str;
}

// The type starts at -1, a value that creation refuses, so a read that wrote nothing cannot pass
// for type 0.
struct UserData {
    int iType = -1;
    std::string strKey, strValue, strSubtype;
};

UserData Read(AX_ELEMENT* pzAttr)
{
    UserData z;
    char* pcKey = nullptr;
    char* pcValue = nullptr;
    char* pcSubtype = nullptr;
    // A failed expectation does not stop the function; texts that are still null then come out as
    // "(null)".
    EXPECT_EQ(0, ax_GetUserAttributeData2(pzAttr, &z.iType, &pcKey, &pcValue, &pcSubtype));
    z.strKey = Take(pcKey);
    z.strValue = Take(pcValue);
    z.strSubtype = Take(pcSubtype);
    return z;
}

// The user attributes related to an element (through "$RelElem").
std::vector<AX_ELEMENT*> RelatedUserAttributes(mox::KxmElement* pzElement)
{
    // Starting from 0 and null keeps the range below valid and empty when there is nothing to
    // list.
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, q3_GetElementUserAttribute(pzElement, &n, &ap));
    std::vector<AX_ELEMENT*> v(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Joins the entries of the error log, one "name: comment" to a line, to be appended to a failed
// assertion. An empty log gives an empty text.
std::string StackOf()
{
    std::string str;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        str += std::string("\n  ") + QrvErrorLogScope::Entry(i).acName + ": " + QrvErrorLogScope::Entry(i).acComment;
    return str;
}

class UserAttributeCreation : public ElementShapesFixture {
protected:
    // Hands out a raw pointer while the smart pointer behind it stays in m_vzHeld until TearDown.
    // Growing the vector moves the smart pointers, not the elements, so pointers returned earlier
    // stay good.
    mox::KxmElement* ElementOf(AX_ELEMENT* p)
    {
        m_vzHeld.push_back(axtest::BrepObjectOf<mox::KxmElement>(p));
        return m_vzHeld.back().Get();
    }
    void TearDown() override
    {
        // The held elements are let go before the base fixture cleans up, so the test has no
        // reference left at that point.
        m_vzHeld.clear();
        ElementShapesFixture::TearDown();
    }
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> m_vzHeld;
};

// What a face's user attribute keeps of the value it was given.
TEST_F(UserAttributeCreation, ValuesAreStoredByTheirType)
{
    // What goes in and what must come out. For type 3 the value is reduced to a truth value: "7"
    // reads back as "1" and "0" stays "0". A stored "(null)" stands for a null pointer from the
    // reader, as Take writes it.
    struct Case {
        const char* acName;
        int iType;
        const char* acValue;
        const char* acSubtype;
        const char* acStoredValue;
        const char* acStoredSubtype;
    } const azCase[] = {
        {"PlainText", 0, "steel", "grade", "steel", "grade"},
        {"BooleanNonZeroBecomesOne", 3, "7", nullptr, "1", "(null)"},
        {"BooleanZeroStaysZero", 3, "0", nullptr, "0", "(null)"},
        {"ThreeLines", 1, "a\nb\nc", nullptr, "a\nb\nc", "(null)"},
        {"NoValue", 2, nullptr, "s", "(null)", "s"},
        {"HighestType", 5, "x", nullptr, "x", "(null)"},
    };
    BuildCube();
    // All cases use the same face and the same key, so the attributes pile up on it for the count
    // after the loop.
    for (const Case& c : azCase) {
        AX_ELEMENT* pFace = m_zShape.vFace[0];
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateElementUserAttribute(pFace, c.iType, "KEY", c.acValue, c.acSubtype, &pzAttr)) << c.acName;
        const UserData z = Read(pzAttr);
        EXPECT_EQ(c.iType, z.iType) << c.acName;
        EXPECT_EQ("KEY", z.strKey) << c.acName;
        EXPECT_EQ(c.acStoredValue, z.strValue) << c.acName;
        EXPECT_EQ(c.acStoredSubtype, z.strSubtype) << c.acName;
    }
    // Six cases leave six attributes: a repeated key adds another one and does not overwrite. The
    // second face shows that nothing reaches a neighbour.
    EXPECT_EQ(6u, RelatedUserAttributes(ElementOf(m_zShape.vFace[0])).size());
    EXPECT_EQ(0u, RelatedUserAttributes(ElementOf(m_zShape.vFace[1])).size());
}

TEST_F(UserAttributeCreation, BadValueTypesAndKeysCreateNothing)
{
    BuildSeamCylinder();
    // Each case spoils one argument: a type just outside 0 to 5 on either side, or a null key.
    struct Case {
        const char* acName;
        int iType;
        const char* acKey;
    } const azCase[] = {{"TypeSix", 6, "K"}, {"TypeMinusOne", -1, "K"}, {"NullKey", 0, nullptr}};
    for (const Case& c : azCase) {
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzAttr = nullptr;
        // The same bad input gives 99 from the element and component forms but 3 from the model
        // form, so the codes cannot be swapped between them.
        EXPECT_EQ(99, ax_CreateElementUserAttribute(m_pSide, c.iType, c.acKey, "v", nullptr, &pzAttr)) << c.acName;
        EXPECT_EQ(nullptr, pzAttr) << c.acName;
        EXPECT_EQ(3, ax_CreateModelUserAttribute2(reinterpret_cast<AX_ELEMENT*>(m_pzModel), c.iType, c.acKey, "v",
                                                  nullptr, &pzAttr))
            << c.acName;
        EXPECT_EQ(99, q3_CreateComponentUserAttribute(
                          m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_GENERAL).Get(), c.iType,
                          c.acKey, "v", nullptr, &pzAttr))
            << c.acName;
    }
    // A refusal must leave no half-made attribute behind, neither related to the face nor in the
    // model's own list.
    EXPECT_TRUE(RelatedUserAttributes(ElementOf(m_pSide)).empty());
    // The count starts at -1 so that the 0 expected below can only have been written by the call.
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_ATTRIBUTE, &n, &ap));
    EXPECT_EQ(0, n);
    void* pv = ap;
    ax_free(&pv);
}

// Every kind of element the element form takes; a shell is not one.
TEST_F(UserAttributeCreation, ElementKindsOfTheSeamCylinder)
{
    BuildSeamCylinder();
    // The surface is reached through the object-model face and then turned back into a handle,
    // which is what the creating call takes.
    AX_ELEMENT* pTSur = axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepFace>(m_pSide)->GetTSurface());
    // Each element is used once, so exactly one related attribute is expected, and it must be the
    // very handle that the call returned.
    for (AX_ELEMENT* p : {m_zShape.vVertex[0], m_pShared, pTSur, m_pTop, m_zShape.vVolume[0]}) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateElementUserAttribute(p, 0, "K", "v", nullptr, &pzAttr));
        const std::vector<AX_ELEMENT*> v = RelatedUserAttributes(ElementOf(p));
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(pzAttr, v[0]);
    }
    // A marker that is never followed as a pointer. Starting from null could not show whether the
    // refused call left the output alone or wrote null to it; with 1 it can.
    AX_ELEMENT* pzAttr = reinterpret_cast<AX_ELEMENT*>(1);
    EXPECT_EQ(99, ax_CreateElementUserAttribute(m_zShape.vShell[0], 0, "K", "v", nullptr, &pzAttr));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(1), pzAttr);
}

TEST_F(UserAttributeCreation, ModelLevelFormOwnsByTheModelAndAttachesToBodies)
{
    BuildPlateWithHole();
    AX_ELEMENT* pModel = reinterpret_cast<AX_ELEMENT*>(m_pzModel);
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateModelUserAttribute2(pModel, 0, "A", "1", nullptr, &pzFirst)) << StackOf();
    ASSERT_EQ(0, ax_CreateModelUserAttribute2(pModel, 0, "B", "2", nullptr, &pzSecond));
    // The numbers are compared with each other and not with fixed values, so the test does not
    // depend on where the numbering starts: if the first is 1, the second must be 2.
    int32_t iFirst = 0, iSecond = 0;
    ASSERT_EQ(0, ax_getidx(pzFirst, &iFirst));
    ASSERT_EQ(0, ax_getidx(pzSecond, &iSecond));
    EXPECT_EQ(iFirst + 1, iSecond);

    AX_ELEMENT* pzBodyAttr = nullptr;
    ASSERT_EQ(0, ax_CreateModelUserAttribute2(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 1, "C", "3", "s", &pzBodyAttr));
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 23, &n, &ap));
    std::vector<AX_ELEMENT*> v(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    // Asking the body gives only the attribute made for it, not the two made for the model.
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pzBodyAttr}), v);
    ASSERT_EQ(0, ax_GetAllElement(pModel, AX_LIST_MODEL_ATTRIBUTE, &n, &ap));
    // Two attributes made for the model and one for the body: the model's list holds all three,
    // whichever of the two was the target.
    EXPECT_EQ(3, n);
    pv = ap;
    ax_free(&pv);

    AX_ELEMENT* pzAttr = nullptr;
    // A face is no target for this form. The code is 2, apart from the 3 that a bad type or key
    // gives.
    EXPECT_EQ(2, ax_CreateModelUserAttribute2(m_zShape.vFace[0], 0, "K", "v", nullptr, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
}

// The property-owner forms number the attribute in the target's own list.
TEST_F(UserAttributeCreation, PropertyOwnerFormsNumberInTheTargetsList)
{
    BuildCube();
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    // The first round uses ax_CreateUserAttribute and the second ax_CreateModelUserAttribute. The
    // highest number is read anew in each round, so the second round counts on from the attribute
    // of the first.
    for (bool bModelLevel : {false, true}) {
        int iBefore = -1;
        ASSERT_EQ(0, ax_MaxAttrIdOwner(pBody, &iBefore));
        AX_ELEMENT* pzAttr = nullptr;
        const int iRc = bModelLevel ? ax_CreateModelUserAttribute(pBody, 4, "MAT", "oak", &pzAttr)
                                    : ax_CreateUserAttribute(pBody, 4, "MAT", "oak", &pzAttr);
        ASSERT_EQ(0, iRc) << bModelLevel << StackOf();
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(pzAttr, &iId));
        // With a highest number of 4 before the call, the new attribute must get 5.
        EXPECT_EQ(iBefore + 1, iId);
        const UserData z = Read(pzAttr);
        EXPECT_EQ(4, z.iType);
        EXPECT_EQ("oak", z.strValue);
    }
    AX_ELEMENT* pzAttr = nullptr;
    // First a type above the highest one on a good owner, then a good type on a face, so each
    // refusal has a single cause.
    EXPECT_EQ(99, ax_CreateUserAttribute(pBody, 9, "MAT", "oak", &pzAttr));
    EXPECT_EQ(99, ax_CreateUserAttribute(m_zShape.vFace[0], 0, "MAT", "oak", &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
}

TEST_F(UserAttributeCreation, ComponentFormRelatesAssembliesAndPartsOnly)
{
    mox::KxmModelPtr pzModel = m_pzSession->GetModel();
    // iResult is the return code and nRelated the number of attributes found from the component
    // afterwards. General and user components also get an attribute that can be read through its
    // handle, but looking from the component finds none.
    struct Case {
        const char* acName;
        int32_t eType;
        int iResult;
        size_t nRelated;
    } const azCase[] = {
        {"General", KEL_COMPONENT_TYPE_GENERAL, 0, 0},
        {"Assembly", KEL_COMPONENT_TYPE_ASSEMBLY, 0, 1},
        {"Part", KEL_COMPONENT_TYPE_PART, 0, 1},
        {"User", KEL_COMPONENT_TYPE_USER, 0, 0},
    };
    for (const Case& c : azCase) {
        mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzModel->CreateComponent(c.eType);
        AX_ELEMENT* pzAttr = nullptr;
        // Asserted and not just expected, because Read needs the handle that a successful call
        // delivers.
        ASSERT_EQ(c.iResult, q3_CreateComponentUserAttribute(pzComp.Get(), 0, "NAME", c.acName, nullptr, &pzAttr))
            << c.acName;
        EXPECT_EQ(c.acName, Read(pzAttr).strValue);
        EXPECT_EQ(c.nRelated, RelatedUserAttributes(pzComp.Get()).size()) << c.acName;
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = nullptr;
    // The model's own component is refused as a target, and so is a null component.
    EXPECT_EQ(99, q3_CreateComponentUserAttribute(pzModel->GetModelComponentForVuqInternalUse().Get(), 0, "NAME", "m", nullptr, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_EQ(99, q3_CreateComponentUserAttribute(nullptr, 0, "NAME", "m", nullptr, &pzAttr));
}

} // namespace

namespace {

// Prepares the attribute index table of the model, which needs the model from the base SetUp and
// is therefore taken down again before the base TearDown.
class OccInstUserAttribute : public q3test::Q3ModelFixture {
protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        Q3ModelFixture::TearDown();
    }
    void ReleaseElements() override { m_vPart.clear(); }
    // Filled in building order: the part, the sub-assembly that contains it, then the top
    // assembly.
    std::vector<q3test::Part> m_vPart;
};

// A part in a sub-assembly in a top assembly: the top tree's instance of
// the sub-assembly is a child of its root and takes user attributes; the
// instance below it is derived from the sub-assembly's own and is refused.
TEST_F(OccInstUserAttribute, OnlyInstancesWithoutBaseInstanceTakeThem)
{
    // Each assembly takes the one before it as its child, so the order of these three lines is
    // fixed.
    m_vPart.push_back(MakePart());
    m_vPart.push_back(MakeAssembly({m_vPart[0]}));
    m_vPart.push_back(MakeAssembly({m_vPart[1]}));
    mox::KxmSmartPtr<mox::KxmOccInst> pzTop = m_vPart[2].pzTree->GetRootOccurrence()->GetFirstChildOccInst();
    ASSERT_FALSE(pzTop.IsNull());
    // The two checks on the base instance make sure that the tree has the form the test relies on:
    // none for the upper instance, one for the lower.
    ASSERT_TRUE(pzTop->GetBaseOccInst().IsNull());
    mox::KxmSmartPtr<mox::KxmOccInst> pzDerived = pzTop->GetChildOccurrence()->GetFirstChildOccInst();
    ASSERT_FALSE(pzDerived.IsNull());
    ASSERT_FALSE(pzDerived->GetBaseOccInst().IsNull());

    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, q3_CreateOccInstUserAttribute(pzTop.Get(), 0, "POS", "1", nullptr, &pzAttr));
    EXPECT_EQ("POS", Read(pzAttr).strKey);
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pzAttr}), RelatedUserAttributes(pzTop.Get()));

    QrvErrorLogScope zLog;
    // A separate output that starts as null, so that the handle of the successful call cannot hide
    // what the refused one does.
    AX_ELEMENT* pzRefused = nullptr;
    EXPECT_EQ(99, q3_CreateOccInstUserAttribute(pzDerived.Get(), 0, "POS", "2", nullptr, &pzRefused));
    EXPECT_EQ(nullptr, pzRefused);
    EXPECT_TRUE(zLog.Has(nullptr, "target OccInst is not child of root occurrence")) << StackOf();
    EXPECT_TRUE(zLog.HasName("q3_CreateOccInstUserAttribute"));
    EXPECT_TRUE(RelatedUserAttributes(pzDerived.Get()).empty());
}

} // namespace
