// Clearing the no-merge marks of an edge of a box: every mark of that edge
// goes, the marks of other edges and other attributes of the edge stay.
#include "vuq_simplify/cuboid_approximation/edges_walls/sp_ClearNoMergeEdge.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/face_merge/sp_HandleRemoveBoundaryEdgeAttr.h"

#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh body with one box. Marks are judged in two ways: by the flag read from
// one edge, and by the number of attributes of a type in the whole body.
class ClearNoMergeEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zBox = shortedgetest::AddBox(zBuilder);
        // Clears the error stack after the box is built, so a test starts without entries from the
        // set-up.
        erClear();
    }
    int IsNoMerge(AX_ELEMENT* pzEdge)
    {
        // Starts at -1, so a query that writes nothing cannot pass for a 0 or a 1.
        int b = -1;
        EXPECT_EQ(0, sp_IsNoMergeEdge(pzEdge, &b));
        return b;
    }
    int CountAttributes(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    _AX_BODY* m_pzBody = nullptr;
    shortedgetest::Solid m_zBox;
};

TEST_F(ClearNoMergeEdgeTest, EveryMarkOfTheEdgeGoesAndNothingElse)
{
    AX_ELEMENT* pzEdge = m_zBox.Edge(0, 1);
    AX_ELEMENT* pzOther = m_zBox.Edge(1, 2);
    ASSERT_EQ(0, sp_MarkNoMergeEdge(pzEdge));
    // The second mark on the same edge is a separate attribute: two here and one on the other edge
    // make the 3 counted below.
    ASSERT_EQ(0, sp_MarkNoMergeEdge(pzEdge));
    ASSERT_EQ(0, sp_MarkNoMergeEdge(pzOther));
    ASSERT_EQ(0, sp_MarkRemoveBoundaryEdge(pzEdge));
    ASSERT_EQ(3, CountAttributes(SP_ATTR_TYPE_NO_MERGE_EDGE));

    EXPECT_EQ(0, sp_ClearNoMergeEdge(pzEdge));
    EXPECT_EQ(0, IsNoMerge(pzEdge));
    EXPECT_EQ(1, IsNoMerge(pzOther));
    // Of the 3 marks the 2 on the cleared edge are gone, which the flag alone could not show.
    EXPECT_EQ(1, CountAttributes(SP_ATTR_TYPE_NO_MERGE_EDGE));
    int bRemove = 0;
    ASSERT_EQ(0, sp_IsRemoveBoundaryEdge(pzEdge, &bRemove));
    EXPECT_EQ(1, bRemove);

    // An edge without marks: nothing to do.
    EXPECT_EQ(0, sp_ClearNoMergeEdge(pzEdge));
    EXPECT_EQ(1, CountAttributes(SP_ATTR_TYPE_NO_MERGE_EDGE));
}

TEST_F(ClearNoMergeEdgeTest, ANullElementFails)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_ClearNoMergeEdge(nullptr));
}

} // namespace
