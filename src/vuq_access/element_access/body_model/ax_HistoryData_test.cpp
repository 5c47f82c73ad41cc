// History records: fields stored as passed, operands only of the two kinds
// a history combines, and the format-3 element dropped once it is deleted.
#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_SetHistoryData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_AllocateElement.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a new history. The base fixture is set up first and torn down last, so the
// history is allocated and freed while the base environment stands.
class HistoryDataTest : public axtest::AccessFixture {
protected:
    void SetUp() override
    {
        axtest::AccessFixture::SetUp();
        ASSERT_EQ(0, ax_AllocateHistory(&m_pzHistory));
    }
    void TearDown() override
    {
        // The reference to the format-3 element is dropped first, so the record holds none when it
        // is freed.
        m_pzHistory->pzQox3Element = nullptr;
        EXPECT_EQ(0, ax_FreeHistory(&m_pzHistory));
        axtest::AccessFixture::TearDown();
    }
    _AX_HISTORY* m_pzHistory = nullptr;
};

// The type -3 comes back unchanged, which shows that the setter applies no range check to it.
TEST_F(HistoryDataTest, FieldsAreStoredAsPassed)
{
    char cType = 0;
    ASSERT_EQ(0, ax_GetHistoryElementType(m_pzHistory, &cType));
    EXPECT_EQ(AX_TYPE_HISTORY, cType);
    ASSERT_EQ(0, ax_SetHistoryIndex(m_pzHistory, 41));
    ASSERT_EQ(0, ax_SetHistoryType(m_pzHistory, -3));
    ASSERT_EQ(0, ax_SetHistoryDummy1(m_pzHistory, 7));
    ASSERT_EQ(0, ax_SetHistoryDummy2(m_pzHistory, 1, 8));
    int i = 0;
    ASSERT_EQ(0, ax_GetHistoryIndex(m_pzHistory, &i));
    EXPECT_EQ(41, i);
    ASSERT_EQ(0, ax_GetHistoryType(m_pzHistory, &i));
    EXPECT_EQ(-3, i);
    ASSERT_EQ(0, ax_GetHistoryDummy1(m_pzHistory, &i));
    EXPECT_EQ(7, i);
    ASSERT_EQ(0, ax_GetHistoryDummy2(m_pzHistory, 1, &i));
    EXPECT_EQ(8, i);
    // Slot 0 was not written, so 0 shows both its starting value and that setting slot 1 left it
    // alone.
    ASSERT_EQ(0, ax_GetHistoryDummy2(m_pzHistory, 0, &i));
    EXPECT_EQ(0, i);

    QrvErrorLogScope log;
    struct Case {
        const char* acName;
        int iRc;
        int iCode;
    };
    AX_ELEMENT* pzOperand = nullptr;
    // The calls run in list order while the table is being filled, and the loop afterwards only
    // compares their codes. Index 5 with a null output gives 2 and not 3, which fixes the order of
    // the two checks.
    const Case aCase[] = {
        {"null history", ax_GetHistoryType(nullptr, &i), 1},
        {"null output", ax_GetHistoryType(m_pzHistory, nullptr), 2},
        {"output before index", ax_GetHistoryDummy2(m_pzHistory, 5, nullptr), 2},
        {"index 2", ax_GetHistoryDummy2(m_pzHistory, 2, &i), 3},
        {"index -1", ax_GetHistoryOperand(m_pzHistory, -1, &pzOperand), 3},
        {"set index 2", ax_SetHistoryDummy2(m_pzHistory, 2, 1), 3},
        {"set on null", ax_SetHistoryDummy1(nullptr, 1), 1},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iCode, c.iRc) << c.acName;
    ASSERT_EQ(0, ax_GetHistoryDummy1(m_pzHistory, &i));
    EXPECT_EQ(7, i) << "failed setters change nothing";
}

// A history is accepted as operand, a body is refused with 5, and null empties the slot.
TEST_F(HistoryDataTest, OperandsArePrimitivesOrHistories)
{
    _AX_HISTORY* pzOther = nullptr;
    ASSERT_EQ(0, ax_AllocateHistory(&pzOther));
    ASSERT_EQ(0, ax_SetHistoryOperand(m_pzHistory, 1, pzOther));
    AX_ELEMENT* pzOperand = nullptr;
    ASSERT_EQ(0, ax_GetHistoryOperand(m_pzHistory, 1, &pzOperand));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzOther), pzOperand);

    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    // Slot 1 already holds pzOther, so reading it again after the two refusals would reveal a
    // store or a clear.
    EXPECT_EQ(5, ax_SetHistoryOperand(m_pzHistory, 1, pzBody));
    EXPECT_TRUE(log.Has("ax_SetHistoryOperand", "Invalid Operand Type"));
    EXPECT_EQ(3, ax_SetHistoryOperand(m_pzHistory, 2, pzOther));
    ASSERT_EQ(0, ax_GetHistoryOperand(m_pzHistory, 1, &pzOperand));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzOther), pzOperand) << "kept after the refusals";
    // Clearing the slot also means that m_pzHistory no longer points to pzOther when that record
    // is freed below.
    ASSERT_EQ(0, ax_SetHistoryOperand(m_pzHistory, 1, nullptr));
    ASSERT_EQ(0, ax_GetHistoryOperand(m_pzHistory, 1, &pzOperand));
    EXPECT_EQ(nullptr, pzOperand);
    EXPECT_EQ(0, ax_FreeHistory(&pzOther));
}

TEST_F(HistoryDataTest, ADeletedElementIsDropped)
{
    _AX_HISTORY* pzHistory = MakeHistory(MakeBody());
    // This smart pointer keeps the object alive through DeleteElement, so the test meets an
    // element that is deleted but not destroyed.
    const mox::KxmSmartPtr<vuq::KacQox2Element> pzElement = vuq::KacQox2Element::CreateForHistory(pzHistory, true);
    ASSERT_FALSE(pzElement.IsNull());
    mox::KxmSmartPtr<vuq::KacQox2Element> pzOut;
    ASSERT_EQ(0, ax_GetHistoryQox3Element(pzHistory, &pzOut));
    EXPECT_EQ(pzElement.Get(), pzOut.Get());
    // Deleted from its model while still referenced: it exists, but counts
    // as deleted.
    pzElement->DeleteElement();
    ASSERT_FALSE(pzElement.IsNull());
    ASSERT_TRUE(pzElement->IsDeletedObject());
    // A deleted element is no error: the getter returns 0 with a null output. pzOut still held the
    // element from the first call, so a null here was written by this one.
    ASSERT_EQ(0, ax_GetHistoryQox3Element(pzHistory, &pzOut));
    EXPECT_TRUE(pzOut.IsNull());
    // The field is read directly, because a null output alone would not show that the stored
    // reference was released too.
    EXPECT_EQ(nullptr, pzHistory->pzQox3Element.GetObjectHeader()) << "the history holds no reference";
}

} // namespace
