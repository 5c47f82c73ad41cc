/*
 * Checks what appending texts does to an attribute: its data length, its allocated length, and the
 * text or bytes that each record gives back. The fixture makes a new attribute on a new body for
 * each test, and its helpers read the attribute back through the ax_GetAttr calls, so results are
 * compared and not return codes alone. Appends add to what is there, so record indexes in a test
 * depend on the calls made before.
 */
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

class AddAttributeRecordTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        ASSERT_EQ(0, ax_CreateAttribute(1, 23, m_pzBody, &m_pzAttr));
    }
    // The pointer is raw and keeps nothing alive, so use it only while the attribute exists.
    mox::KxmAttribute* Attr() const
    {
        return static_cast<mox::KxmAttribute*>(reinterpret_cast<mox::KxmObjectHeader*>(m_pzAttr)->GetObject());
    }
    std::string Record(int i) const
    {
        // The text handed out is the caller's to free, so it is copied into the string first; a
        // null text reads as an empty one.
        char* acText = nullptr;
        EXPECT_EQ(0, ax_GetAttrData(m_pzAttr, i, &acText));
        std::string str = acText != nullptr ? acText : "";
        void* pv = acText;
        ax_free(&pv);
        return str;
    }
    int DataLen() const
    {
        // Starts at -1 so that a value left untouched cannot pass for the length 0 of an empty
        // attribute.
        int n = -1;
        EXPECT_EQ(0, ax_GetAttrDataLen(m_pzAttr, &n));
        return n;
    }
    int AllocLen() const
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetAttrAllocLen(m_pzAttr, &n));
        return n;
    }

    // Also serves as a live handle that is no attribute.
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzAttr = nullptr;
};

TEST_F(AddAttributeRecordTest, TheRoomGrowsToWhatIsNeededPlusTen)
{
    // 3 records in use and room for 8.
    Attr()->ReserveQox2Data(8);
    const char* const aacFirst[] = {"a", "b", "c"};
    ASSERT_EQ(0, ax_addatr(m_pzAttr, 3, aacFirst));
    ASSERT_EQ(3, DataLen());
    ASSERT_EQ(8, AllocLen());
    const char* const aacMore[] = {"d", "e", "f", "g", "h", "i"};
    // Six more on top of 3 need 9 records, over the room of 8, so the room becomes 9 + 10 = 19.
    // The first call needed 3 of 8 and left the room alone.
    EXPECT_EQ(0, ax_addatr(m_pzAttr, 6, aacMore));
    EXPECT_EQ(9, DataLen());
    EXPECT_EQ(19, AllocLen());
    EXPECT_EQ("a", Record(0));
    EXPECT_EQ("i", Record(8));
}

TEST_F(AddAttributeRecordTest, TheModesCutTrailingBlanksOrNot)
{
    const char* const aacText[] = {"x  ", "y  "};
    struct Case {
        const char* acName;
        int iMode;
        const char* acFirst;
        const char* acLast;
    };
    const Case azCase[] = {
        {"cut", AX_ADDATR_CUT, "x", "y"},
        {"all but the last as given", AX_ADDATR_NO_CUT_BUT_LAST, "x  ", "y"},
        {"as given", AX_ADDATR_NO_CUT, "x  ", "y  "},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // The attribute is not emptied between cases, so each case looks at its own two records: 0
        // and 1, then 2 and 3, then 4 and 5.
        const int nBefore = DataLen();
        ASSERT_EQ(0, ax_addatr2(m_pzAttr, 2, aacText, c.iMode));
        EXPECT_EQ(c.acFirst, Record(nBefore));
        EXPECT_EQ(c.acLast, Record(nBefore + 1));
    }
}

TEST_F(AddAttributeRecordTest, ABinaryRecordIsNeverReadPastItsText)
{
    // The text ends its block: reading 87 bytes from it would run past it.
    const char acSource[] = "0123456789";
    // The block is exactly 11 bytes, ten digits and the zero, so a memory checker can catch a
    // longer read.
    std::unique_ptr<char[]> pcText(new char[sizeof(acSource)]);
    std::memcpy(pcText.get(), acSource, sizeof(acSource));
    const char* const aacText[] = {pcText.get()};
    ASSERT_EQ(0, ax_addatr2(m_pzAttr, 1, aacText, AX_ADDATR_BINARY));
    EXPECT_EQ(1, DataLen());
    char acRecord[88] = {1};
    ASSERT_EQ(0, ax_GetAttrData2(m_pzAttr, 0, 87, acRecord));
    EXPECT_STREQ("0123456789", acRecord);
    for (int i = 10; i < 88; ++i)
        EXPECT_EQ('\0', acRecord[i]) << i;

    // A long text is stored as its first 87 bytes.
    const std::string strLong(120, 'z');
    const char* const aacLong[] = {strLong.c_str()};
    // Mode 7 has no name of its own and takes the default branch, which stores binary.
    ASSERT_EQ(0, ax_addatr2(m_pzAttr, 1, aacLong, 7));
    ASSERT_EQ(0, ax_GetAttrData2(m_pzAttr, 1, 87, acRecord));
    // The 87 bytes bring no zero of their own: acRecord[87], found 0 by the loop above, ends the
    // string.
    EXPECT_EQ(std::string(87, 'z'), std::string(acRecord));
}

TEST_F(AddAttributeRecordTest, BadArgumentsChangeNothing)
{
    const char* const aacText[] = {"a", nullptr};
    struct Case {
        const char* acName;
        AX_ELEMENT* pzAttr;
        int nText;
        const char* const* aacText;
        int iExpected;
    };
    // The body passes the null checks and fails only when its data length is read, hence 2 and not
    // 1.
    const Case azCase[] = {
        {"null attribute", nullptr, 1, aacText, 1},
        {"negative count", m_pzAttr, -1, aacText, 1},
        {"null texts", m_pzAttr, 2, nullptr, 1},
        {"not an attribute", m_pzBody, 1, aacText, 2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iExpected, ax_addatr(c.pzAttr, c.nText, c.aacText));
        EXPECT_EQ(0, DataLen());
    }
    // A null text among them: the ones before it stay.
    QrvErrorLogScope zLog;
    // The first text is stored and the length set to 1 before the null one fails in the cutting
    // store, whose code is 5.
    EXPECT_EQ(5, ax_addatr(m_pzAttr, 2, aacText));
    EXPECT_EQ(1, DataLen());
}

} // namespace
