// The fillet work-edge mark on edges of a built body: marking once, the id
// read back, a record without a number, and a mark related to nothing.
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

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
    ASSERT_EQ(0, sp_IsFilletWorkEdge2(m_pzEdge, &bFlag, &iId));
    EXPECT_EQ(bFlag, 0);
    EXPECT_EQ(iId, -1);

    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_pzEdge, 1));
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_pzEdge, 2));
    EXPECT_EQ(Marks(), 1);
    ASSERT_EQ(0, sp_IsFilletWorkEdge2(m_pzEdge, &bFlag, &iId));
    EXPECT_EQ(bFlag, 1);
    EXPECT_EQ(iId, 1);
    ASSERT_EQ(0, sp_IsFilletWorkEdge(m_pzOther, &bFlag));
    EXPECT_EQ(bFlag, 0);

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
    ASSERT_EQ(0, sp_GetInfoFilletWorkEdge(pzAttr, &n, &apzEdge, &iId));
    EXPECT_EQ(n, 1);
    ASSERT_NE(apzEdge, nullptr);
    EXPECT_EQ(apzEdge[0], m_pzEdge);
    EXPECT_EQ(iId, 1);
    void* pv = apzEdge;
    ax_free(&pv);
}

} // namespace
