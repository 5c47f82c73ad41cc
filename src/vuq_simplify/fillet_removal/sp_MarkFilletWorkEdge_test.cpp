// The fillet work-edge mark on edges of a built body: marking once, the id
// read back, a record without a number, and a mark related to nothing.
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two line edges share no vertex, so a mark that shows up on m_pzOther cannot have come
// through a common neighbour of m_pzEdge. Each test gets its own body, which keeps the counts of
// Marks() independent between tests.
class FilletWorkEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pzEdge = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}));
        m_pzOther = b.AddLineEdge(b.AddVertex({0, 1, 0}), b.AddVertex({1, 1, 0}));
    }
    // Counts through the same listing that the filling code would use. The array belongs to the
    // caller and is released here; ax_free takes the address of a void pointer, hence the copy
    // into pv.
    int Marks()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllWorkEdgeAttrInBody(m_pzBody, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzEdge = nullptr;
    AX_ELEMENT* m_pzOther = nullptr;
};

TEST_F(FilletWorkEdgeTest, AnEdgeIsMarkedOnceWithItsFirstId)
{
    int bFlag = -1;
    int32_t iId = -1;
    // On an edge without a mark only the flag is written: the id keeps the -1 it was given.
    ASSERT_EQ(0, sp_IsFilletWorkEdge2(m_pzEdge, &bFlag, &iId));
    EXPECT_EQ(bFlag, 0);
    EXPECT_EQ(iId, -1);

    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_pzEdge, 1));
    // The second marking reports success, yet the edge keeps id 1 and the body keeps one mark.
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_pzEdge, 2));
    EXPECT_EQ(Marks(), 1);
    ASSERT_EQ(0, sp_IsFilletWorkEdge2(m_pzEdge, &bFlag, &iId));
    EXPECT_EQ(bFlag, 1);
    EXPECT_EQ(iId, 1);
    ASSERT_EQ(0, sp_IsFilletWorkEdge(m_pzOther, &bFlag));
    EXPECT_EQ(bFlag, 0);

    // A negative id has to survive the way through decimal text and back.
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_pzOther, -12));
    ASSERT_EQ(0, sp_IsFilletWorkEdge2(m_pzOther, &bFlag, &iId));
    EXPECT_EQ(iId, -12);
    EXPECT_EQ(Marks(), 2);
    EXPECT_EQ(1, sp_IsFilletWorkEdge(m_pzEdge, nullptr));
}

TEST_F(FilletWorkEdgeTest, MarksWithoutANumberOrWithoutAnEdge)
{
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    AX_ELEMENT* pzAttr = nullptr;
    // The attribute is built by hand, with an id one above the largest in the body, because
    // sp_MarkFilletWorkEdge would write a number and attach it at once.
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_FILLET_WORK_EDGE, m_pzBody, &pzAttr));
    // Related to nothing yet: success, nothing written.
    int n = -1;
    int32_t iId = -1;
    ASSERT_EQ(0, sp_GetInfoFilletWorkEdge(pzAttr, &n, nullptr, &iId));
    EXPECT_EQ(n, -1);
    EXPECT_EQ(iId, -1);

    const char* const aacText[1] = {"abc"};
    ASSERT_EQ(0, ax_addatr(pzAttr, 1, aacText));
    ASSERT_EQ(0, ax_AttachAttribute(m_pzEdge, pzAttr));
    AX_ELEMENT** apzEdge = nullptr;
    // Now that the mark has an edge, the count and the array are written, and "abc" reads as id 1.
    // The array is the caller's to free.
    ASSERT_EQ(0, sp_GetInfoFilletWorkEdge(pzAttr, &n, &apzEdge, &iId));
    EXPECT_EQ(n, 1);
    ASSERT_NE(apzEdge, nullptr);
    EXPECT_EQ(apzEdge[0], m_pzEdge);
    EXPECT_EQ(iId, 1);
    void* pv = apzEdge;
    ax_free(&pv);
}

// The record as the mark writes it, and records a file may bring: only a
// number in the 32-bit range is an id; anything else reads as 1.
TEST_F(FilletWorkEdgeTest, TheIdEntryIsReadOnlyWhenItHoldsA32BitNumber)
{
    // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_pzEdge, -2147483647 - 1));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllWorkEdgeAttrInBody(m_pzBody, &n, &apz));
    ASSERT_EQ(1, n);
    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetAttrData(apz[0], 0, &ac));
    EXPECT_STREQ("-2147483648", ac);
    const std::string strWritten = ac;
    void* pv = ac;
    ax_free(&pv);
    pv = apz;
    ax_free(&pv);
    // Kind 4, the mark's edge and nothing else related: the fuzz target's
    // layout of a work edge.
    const std::string strMarkSeed = std::string(1, '\0') + strWritten;
    // The seed is one zero byte followed by the text of the record, here 12 bytes in all for
    // "-2147483648".
    QrvWriteFuzzSeed("feature_attr_text", "work edge", 4, strMarkSeed.data(), strMarkSeed.size());

    // The cases sit on both sides of the limits: 2147483647 is kept, while 2147483648 and
    // -2147483649 are one step outside and read as 1.
    const struct {
        const char* acCase;
        const char* acText;
        int32_t iId;
    } aCase[] = {
        {"largest", "2147483647", 2147483647},
        {"one beyond", "2147483648", 1},
        {"far beyond", "99999999999", 1},
        {"below the smallest", "-2147483649", 1},
        {"a word", "id", 1},
        {"blanks then a number", "   7", 7},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        int iMax = 0;
        ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_FILLET_WORK_EDGE, m_pzBody, &pzAttr));
        const char* const aacText[1] = {c.acText};
        ASSERT_EQ(0, ax_addatr(pzAttr, 1, aacText));
        ASSERT_EQ(0, ax_AttachAttribute(m_pzOther, pzAttr));
        // Starting from 0, which no case expects, shows that the call really wrote the id, also
        // where the result is the fallback 1.
        int32_t iId = 0;
        ASSERT_EQ(0, sp_GetInfoFilletWorkEdge(pzAttr, nullptr, nullptr, &iId));
        EXPECT_EQ(c.iId, iId);
        const std::string strSeed = std::string(1, '\0') + c.acText;
        QrvWriteFuzzSeed("feature_attr_text", std::string("work edge ") + c.acCase, 4, strSeed.data(),
                         strSeed.size());
        // The mark is deleted before the next round, so m_pzOther never carries two of them.
        ASSERT_EQ(0, ax_delatr(&pzAttr));
    }
}

// A mark that is not an edge's is refused; no edge is not marked.
TEST_F(FilletWorkEdgeTest, MarksOnOtherElementsAreRefused)
{
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_FILLET_WORK_EDGE, m_pzBody, &pzAttr));
    // Relating the mark to the body gives it a related element that is not an edge, which leads to
    // code 13.
    ASSERT_EQ(0, ax_AttachAttribute(m_pzBody, pzAttr));
    QrvErrorLogScope zLog;
    int n = -1;
    EXPECT_EQ(13, sp_GetInfoFilletWorkEdge(pzAttr, &n, nullptr, nullptr));
    EXPECT_EQ(-1, n);
    EXPECT_EQ(1, sp_MarkFilletWorkEdge(nullptr, 1));
    // The one mark counted is the hand-made one; the refused call with a null edge added none.
    EXPECT_EQ(1, Marks());
}

} // namespace
