/*
 * Checks that attributes are created, placed, numbered, refused and taken out again as their
 * interface promises. The fixture offers a model with one body, and the tests register attributes
 * there and then look at the traces a registration leaves: the owner's list, its index table and
 * the id. Failures are provoked by bad arguments and by switching an index table off, and the
 * lists must then be empty. The insertion mode outlives a test, so the fixture resets it.
 */
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

class CreateAttributeTest : public attrtest::AttributeModelFixture {
protected:
    // The base class goes first because AddBody needs the model it sets up.
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
    }
    void TearDown() override
    {
        // The mode is process-wide: a test that leaves it at 0 would change the list order in the
        // tests after it.
        ax_SetAttributeAppendMode(1);
        AttributeModelFixture::TearDown();
    }
    // Whether the owner's table holds the attribute under the id.
    static bool InTable(AX_ELEMENT* pzOwner, int32_t iId, AX_ELEMENT* pzAttr)
    {
        // Compares the handle as well as the return code, so another attribute under the same id
        // does not pass.
        AX_ELEMENT* pzFound = nullptr;
        return ax_CheckIndexTable(pzOwner, AX_TYPE_ATTRIBUTE, iId, &pzFound) == 0 && pzFound == pzAttr;
    }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(CreateAttributeTest, ANewAttributeIsListedNumberedAndTyped)
{
    struct Case {
        const char* acName;
        AX_ELEMENT* pzOwner;
        int iListType;
    };
    // Both cases use the id 42 without a clash, since each owner has an index table of its own.
    const Case azCase[] = {
        {"body", m_pzBody, AX_LIST_BODY_ATTRIBUTE},
        {"model", m_pzModel, AX_LIST_MODEL_ATTRIBUTE},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(42, 23, c.pzOwner, &pzAttr));
        ASSERT_NE(nullptr, pzAttr);
        EXPECT_EQ(42, BrepIdOf(pzAttr));
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
        EXPECT_EQ(23, iType);
        // The list was empty before, so the new attribute must be its one entry.
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, BrepListOf(c.pzOwner, c.iListType));
        EXPECT_TRUE(InTable(c.pzOwner, 42, pzAttr));
        int nAlloc = 0;
        EXPECT_EQ(0, ax_GetAttrAllocLen(pzAttr, &nAlloc));
        EXPECT_GE(nAlloc, 5);
    }
}

TEST_F(CreateAttributeTest, RefusedCreationsLeaveNothingBehind)
{
    // A real element of the body, so the refusal comes from its kind and not from a broken handle.
    AX_ELEMENT* const pzFace = AddBrep<mox::KxmBrepFace>(m_pzBody, 3);
    struct Case {
        const char* acName;
        int iType;
        AX_ELEMENT* pzOwner;
        bool bOutput;
        int iExpected;
        const char* acText;
    };
    const Case azCase[] = {
        {"null output", 23, m_pzBody, false, 1, "NULL pointer"},
        {"log type 31", 31, m_pzBody, true, 2, "invalid attr type"},
        {"log type 33", 33, m_pzBody, true, 2, "invalid attr type"},
        {"a face as owner", 23, pzFace, true, 11, "Invalid Owner!"},
        {"a null owner", 23, nullptr, true, 11, "Invalid Owner!"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        // Starts non-null so that the null expected below must have been written by the call.
        AX_ELEMENT* pzAttr = pzFace;
        EXPECT_EQ(c.iExpected, ax_CreateAttribute(1, c.iType, c.pzOwner, c.bOutput ? &pzAttr : nullptr));
        if (c.bOutput) {
            EXPECT_EQ(nullptr, pzAttr);
        }
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateAttribute", c.acText));
        // The lists of both possible owners are checked, in case an attribute was made before the
        // refusal.
        EXPECT_TRUE(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).empty());
        EXPECT_TRUE(BrepListOf(m_pzModel, AX_LIST_MODEL_ATTRIBUTE).empty());
    }
}

// The owner's attribute table out of use: the attribute cannot be entered
// and is taken out again. A body's comp rep enters it as the object model
// makes it and refuses it there (an exception, 99); the model's entry comes
// afterwards (22).
TEST_F(CreateAttributeTest, AFailedRegistrationTakesTheAttributeOutAgain)
{
    struct Case {
        const char* acName;
        AX_ELEMENT* pzOwner;
        AX_INDEX_TABLE* pzTable;
        int iListType;
        int iExpected;
    };
    const Case azCase[] = {
        {"body", m_pzBody, &m_pzBody->azIndex[AX_BODY_INDEX_ATTR], AX_LIST_BODY_ATTRIBUTE, 99},
        {"model", m_pzModel, &m_pzModel->zAttrIndex, AX_LIST_MODEL_ATTRIBUTE, 22},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // The table is taken out of use while the owner itself stays valid, so the owner check
        // passes and the failure comes from the entry step.
        ASSERT_EQ(0, ax_TerminateIndexTable(c.pzTable));
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzAttr = m_pzBody;
        EXPECT_EQ(c.iExpected, ax_CreateAttribute(5, 23, c.pzOwner, &pzAttr));
        EXPECT_EQ(nullptr, pzAttr);
        EXPECT_TRUE(BrepListOf(c.pzOwner, c.iListType).empty());
        // Puts the table back in use, so that the next case and the teardown find the owner
        // complete.
        ASSERT_EQ(0, ax_InitializeIndexTable(c.pzTable));
    }
    // Asks the object model itself: an empty list in the version-2 interface would not show an
    // attribute of type 23 left on the comp rep.
    EXPECT_EQ(0, mox::KxmSmartPtr<mox::KxmElementOwner>(CompRepOf(m_pzBody).Get())->GetAllAttributeOfType(23, nullptr));
}

TEST_F(CreateAttributeTest, TheInsertionModeChoosesFrontOrBack)
{
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    AX_ELEMENT* pzThird = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, 23, m_pzBody, &pzFirst));
    ASSERT_EQ(0, ax_CreateAttribute(2, 23, m_pzBody, &pzSecond));
    // The mode at the start is 1, so the second attribute follows the first.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFirst, pzSecond}), BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
    ax_SetAttributeAppendMode(0);
    ASSERT_EQ(0, ax_CreateAttribute(3, 23, m_pzBody, &pzThird));
    // The third attribute goes in front and the earlier two keep their order: 3, 1, 2.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzThird, pzFirst, pzSecond}), BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
    // The mode affects the place in the list, not the entry in the table.
    EXPECT_TRUE(InTable(m_pzBody, 3, pzThird));
}

TEST_F(CreateAttributeTest, AFormat3AttributeJoinsItsOwner)
{
    // Made in the model's own component, registered for the body.
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
    // The owner chosen here is the model's component, so registering for the body has to take the
    // branch that moves the attribute.
    mox::MogCreateAttribute(23, mox::KxmSmartPtr<mox::KxmElementOwner>(
                                    m_pzSession->GetModel()->GetModelComponentForVuqInternalUse().Get()),
                            &pzQox3Attr);
    ASSERT_FALSE(pzQox3Attr.IsNull());
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeForQox3Attribute(8, pzQox3Attr, m_pzBody, &pzAttr));
    // The handle is that of the object passed in: the attribute was moved, not copied, which is
    // also why it has left the model's list.
    EXPECT_EQ(attrtest::HandleOf(pzQox3Attr.Get()), pzAttr);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
    EXPECT_TRUE(BrepListOf(m_pzModel, AX_LIST_MODEL_ATTRIBUTE).empty());
    EXPECT_TRUE(InTable(m_pzBody, 8, pzAttr));
    // Under its owner already: only the id changes.
    ASSERT_EQ(0, ax_CreateAttributeForQox3Attribute(9, pzQox3Attr, m_pzBody, nullptr));
    // The second call had no output, but the handle from the first still names the same attribute.
    EXPECT_EQ(9, BrepIdOf(pzAttr));
    // The table follows the change from 8 to 9, although this branch does not enter the attribute
    // again.
    EXPECT_TRUE(InTable(m_pzBody, 9, pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CreateAttributeForQox3Attribute(1, mox::KxmSmartPtr<mox::KxmAttribute>(), m_pzBody, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("!pzQox3Attr.IsNull()"));
    EXPECT_EQ(99, ax_CreateAttributeForQox3Attribute(1, pzQox3Attr, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("puOwner.pVoid != 0"));
    // Refused arguments come before any move, so the attribute is neither deleted nor renumbered
    // by the call that asked for id 1.
    EXPECT_EQ(9, BrepIdOf(pzAttr));
}

TEST_F(CreateAttributeTest, TheLargestIdsOfOwnersAndOfTheModel)
{
    // A value that neither function returns, so the -1 below must have been written.
    int iMax = -7;
    EXPECT_EQ(0, ax_mxatid(&iMax));
    EXPECT_EQ(-1, iMax) << "no attribute anywhere";
    // One owner without attributes answers 0, while the whole model without any answers -1.
    EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    EXPECT_EQ(0, iMax);

    _AX_BODY* pzOther = AddBody(2);
    AX_ELEMENT* pzAttr = nullptr;
    // The larger id is created first, so taking the last attribute instead of the maximum would
    // give 3 and fail.
    ASSERT_EQ(0, ax_CreateAttribute(7, 23, m_pzBody, &pzAttr));
    ASSERT_EQ(0, ax_CreateAttribute(3, 23, m_pzBody, &pzAttr));
    ASSERT_EQ(0, ax_CreateAttribute(12, 23, pzOther, &pzAttr));
    ASSERT_EQ(0, ax_CreateAttribute(4, 23, m_pzModel, &pzAttr));
    EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    EXPECT_EQ(7, iMax);
    EXPECT_EQ(0, ax_MaxAttrIdOwner(pzOther, &iMax));
    EXPECT_EQ(12, iMax);
    EXPECT_EQ(0, ax_MaxAttrIdModel(&iMax));
    EXPECT_EQ(4, iMax);
    EXPECT_EQ(0, ax_mxatid(&iMax));
    // The owners' maxima are 7, 12 and 4, and the largest belongs to the second body: looking only
    // at the model or the first body would miss it.
    EXPECT_EQ(12, iMax);
    EXPECT_EQ(1, ax_mxatid(nullptr));
    EXPECT_EQ(1, ax_MaxAttrIdBody(m_pzBody, nullptr));
}

} // namespace
