/*
 * Checks attaching attributes to elements through the public calls on a small model: body 1 with
 * face 5 and one attribute of that body. Each test attaches by handle or by id and then reads the
 * attribute's related elements back, so a return code is weighed against the relations that really
 * exist. The cases cover the refusal of a second attachment, front insertion, bad handles, the
 * legacy connection mode and the lookup by id. The counts inside a test build on each other, so
 * the order of its calls matters.
 */
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

enum : int { SWITCH_CHECK_ALL_INDEX = 116 };

// The switch is changed for every test here, so its old value is kept in the fixture and put back
// before the base class tears down.
class AttachAttributeTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        ax_GetSwitch(SWITCH_CHECK_ALL_INDEX, &m_iSavedSwitch);
        ax_SetSwitch(SWITCH_CHECK_ALL_INDEX, 0);
        m_pzBody = AddBody(1);
        m_pzFace = AddBrep<mox::KxmBrepFace>(m_pzBody, 5);
        ASSERT_EQ(0, ax_CreateAttribute(1, 23, m_pzBody, &m_pzAttr));
    }
    void TearDown() override
    {
        ax_SetSwitch(SWITCH_CHECK_ALL_INDEX, m_iSavedSwitch);
        AttributeModelFixture::TearDown();
    }
    static int RelatedCount(AX_ELEMENT* pzAttr)
    {
        // Starts at -1 so that a call that fails without writing a count cannot pass for "no
        // relations", which is 0.
        int n = -1;
        EXPECT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, nullptr, nullptr));
        return n;
    }

    int m_iSavedSwitch = 0;
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzFace = nullptr;
    AX_ELEMENT* m_pzAttr = nullptr;
};

TEST_F(AttachAttributeTest, ASecondAttachmentIsRefusedOnlyWithTheCheck)
{
    EXPECT_EQ(0, ax_AttachAttribute(m_pzFace, m_pzAttr));
    EXPECT_EQ(1, RelatedCount(m_pzAttr));
    EXPECT_EQ(AX_ATTACH_ALREADY, ax_AttachAttribute(m_pzFace, m_pzAttr));
    EXPECT_EQ(1, RelatedCount(m_pzAttr)) << "no second relation";
    EXPECT_EQ(AX_ATTACH_ALREADY, ax_AttachFirstAttribute(m_pzFace, m_pzAttr));
    // The face is already related at this point, yet bCheck 0 still gives 0 where the checked
    // calls gave -1.
    EXPECT_EQ(0, ax_AttachAttribute2(m_pzFace, m_pzAttr, 0)) << "without the check nothing is tested";
}

// The face attached second must come out at index 0 and the earlier one move to index 1; plain
// attachment order would give the reverse.
TEST_F(AttachAttributeTest, TheFirstAttachmentGoesToTheFront)
{
    AX_ELEMENT* const pzOther = AddBrep<mox::KxmBrepFace>(m_pzBody, 6);
    ASSERT_EQ(0, ax_AttachAttribute(m_pzFace, m_pzAttr));
    ASSERT_EQ(0, ax_AttachFirstAttribute(pzOther, m_pzAttr));
    int n = 0;
    AX_ELEMENT** apzElement = nullptr;
    ASSERT_EQ(0, ax_GetAttrRelatedElement(m_pzAttr, &n, nullptr, &apzElement));
    ASSERT_EQ(2, n);
    EXPECT_EQ(pzOther, apzElement[0]);
    EXPECT_EQ(m_pzFace, apzElement[1]);
    // The element array belongs to the caller. The free call takes the address of a void pointer,
    // hence the copy; apzElement must not be used after it.
    void* pv = apzElement;
    ax_free(&pv);
}

TEST_F(AttachAttributeTest, NullWrongKindAndDeletedHandlesGetTheirCodes)
{
    // A deleted attribute that is still referenced.
    AX_ELEMENT* pzGoneAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(3, 23, m_pzBody, &pzGoneAttr));
    // The reference held here keeps the record alive after DeleteElement, so the handle in the
    // table below still points at an object that can be recognised as deleted.
    mox::KxmSmartPtr<mox::KxmObject> pzHeld(reinterpret_cast<mox::KxmObjectHeader*>(pzGoneAttr));
    static_cast<mox::KxmElement*>(pzHeld.Get())->DeleteElement();

    struct Case {
        const char* acName;
        AX_ELEMENT* pzElement;
        AX_ELEMENT* pzAttr;
        int iExpected;
    };
    // The body is the one row that attaches, so the count after the loop is 1; a higher count
    // would mean that a rejected row had left a relation behind.
    const Case azCase[] = {
        {"null element", nullptr, m_pzAttr, AX_ATTACH_NOTHING},
        {"null attribute", m_pzFace, nullptr, 99},
        {"a face as attribute", m_pzFace, m_pzFace, 99},
        {"a deleted attribute", m_pzFace, pzGoneAttr, 99},
        {"a model record as element", m_pzModel, m_pzAttr, 99},
        {"the body", m_pzBody, m_pzAttr, 0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iExpected, ax_AttachAttribute2(c.pzElement, c.pzAttr, 1));
    }
    EXPECT_EQ(1, RelatedCount(m_pzAttr)) << "the body only";
}

TEST_F(AttachAttributeTest, ARefusedRelationIsNoSuccess)
{
    // A model attribute may reach a B-rep element only through a reference,
    // or in the legacy connection mode.
    AX_ELEMENT* pzModelAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(9, 23, m_pzModel, &pzModelAttr));
    // The count is read as well as the code: the refusal must leave 0 relations, and the same pair
    // then attaches once the mode is forced.
    EXPECT_EQ(AX_ATTACH_NOTHING, ax_AttachAttribute(m_pzFace, pzModelAttr));
    EXPECT_EQ(0, RelatedCount(pzModelAttr));
    EXPECT_EQ(0, ax_ForceToAttachAttribute(m_pzFace, pzModelAttr));
    EXPECT_EQ(1, RelatedCount(pzModelAttr));
}

TEST_F(AttachAttributeTest, TheLegacyConnectionModeIsZeroAfterAForcedAttachment)
{
    int bLegacy = -1;
    // Any nonzero value is stored as 1, so 5 reads back as 1. The mode is therefore on when the
    // forced attachment starts, and the 0 read later shows that it is cleared and not restored.
    ASSERT_EQ(0, ax_SetLegacyAttributeConnectionMode(5));
    ASSERT_EQ(0, ax_IsLegacyAttributeConnectionMode(&bLegacy));
    EXPECT_EQ(1, bLegacy);
    EXPECT_EQ(0, ax_ForceToAttachAttribute(m_pzFace, m_pzAttr));
    EXPECT_EQ(1, RelatedCount(m_pzAttr));
    ASSERT_EQ(0, ax_IsLegacyAttributeConnectionMode(&bLegacy));
    EXPECT_EQ(0, bLegacy);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_IsLegacyAttributeConnectionMode(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pbLegacy != 0"));
    // The mode was already 0 before this call, so the 0 read next shows that a failed forced
    // attachment does not leave it switched on.
    EXPECT_EQ(99, ax_ForceToAttachAttribute(m_pzFace, nullptr));
    ASSERT_EQ(0, ax_IsLegacyAttributeConnectionMode(&bLegacy));
    EXPECT_EQ(0, bLegacy);
}

// The relation count follows the successful lookups: face 5 and body 1 make 2, attribute 7 makes
// 3. The failed lookups in between must not change it.
TEST_F(AttachAttributeTest, AttachingByIdFindsTheElementFirst)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_attatr(AX_TYPE_LOOP, 1, m_pzAttr, 1));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_attatr", "Invalid Type"));
    EXPECT_EQ(AX_ATTACH_NOTHING, ax_attatr(AX_TYPE_FACE, 6, m_pzAttr, 1));
    EXPECT_EQ(0, RelatedCount(m_pzAttr));
    EXPECT_EQ(0, ax_AttachAttributeById(AX_TYPE_FACE, 5, m_pzAttr));
    EXPECT_EQ(AX_ATTACH_ALREADY, ax_AttachAttributeById(AX_TYPE_FACE, 5, m_pzAttr));
    EXPECT_EQ(0, ax_attatr(AX_TYPE_BODY, 1, m_pzAttr, 1));
    EXPECT_EQ(2, RelatedCount(m_pzAttr));
    // An attribute of the current body, then one of the model.
    AX_ELEMENT* pzOther = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(7, 6, m_pzBody, &pzOther));
    EXPECT_EQ(0, ax_attatr(AX_TYPE_ATTRIBUTE, 7, m_pzAttr, 1));
    EXPECT_EQ(AX_ATTACH_NOTHING, ax_attatr(AX_TYPE_ATTRIBUTE, 9, m_pzAttr, 1));
    EXPECT_EQ(3, RelatedCount(m_pzAttr));
    AX_ELEMENT* pzModelAttr = nullptr;
    // Only the id 8 of this attribute matters, so its handle may overwrite pzOther. No attribute
    // of the body has that id, so the lookup has to go on to the model.
    ASSERT_EQ(0, ax_CreateAttribute(8, 6, m_pzModel, &pzOther));
    ASSERT_EQ(0, ax_CreateAttribute(10, 6, m_pzModel, &pzModelAttr));
    EXPECT_EQ(0, ax_attatr(AX_TYPE_ATTRIBUTE, 8, pzModelAttr, 1));
    EXPECT_EQ(1, RelatedCount(pzModelAttr));
    // Assemblies and instances that no top assembly leads to.
    zLog.Clear();
    // Both lookups return -2, so the logged name is what tells the assembly search from the
    // instance search.
    EXPECT_EQ(AX_ATTACH_NOTHING, ax_attatr(AX_TYPE_ASSEMBLY, 30, pzModelAttr, 1));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_attatr", "ax_CheckAssemblyId"));
    EXPECT_EQ(AX_ATTACH_NOTHING, ax_attatr(AX_TYPE_ASMINST, 31, pzModelAttr, 1));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_attatr", "ax_CheckInstanceId"));
}

} // namespace
