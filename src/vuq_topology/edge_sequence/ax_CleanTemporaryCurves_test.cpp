// Deletion of the construction edges an operation left without faces.
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CleanTemporaryCurvesTest : public illegaltest::IllegalFaceFixture {
protected:
    // The square's face uses edges 1 to 4 (ids = index + 1); edges 5 to 10
    // lie beside it without faces.
    void NewSquareWithWires()
    {
        std::vector<std::array<int, 2>> vEnd = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
        for (int i = 0; i < 6; ++i)
            vEnd.push_back({4 + 2 * i, 5 + 2 * i});
        std::vector<uvtest::P3> vPoint = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        for (int i = 0; i < 6; ++i) {
            vPoint.push_back({12.0 + i, 0, 0});
            vPoint.push_back({12.0 + i, 5, 0});
        }
        NewRings(vPoint, vEnd, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    static bool EdgeExists(int iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckegid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
};

// Edges above the last old id (9, 10) go, even one in the keep list; of
// the old ones, 5 goes, while 6 (kept), 7 (a face-group border) and 8 (an
// attribute of type 102) stay, as do the face's own edges.
TEST_F(CleanTemporaryCurvesTest, NewEdgesGoOldOnesOnlyWhenNothingHoldsThem)
{
    NewSquareWithWires();
    ASSERT_EQ(10u, m_vEdge.size());
    ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(m_vEdge[6]));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 102, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_vEdge[7], pzAttr));
    AX_ELEMENT* apzKeep[2] = {m_vEdge[5], m_vEdge[9]};
    EXPECT_EQ(0, ax_CleanTemporaryCurves(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2, apzKeep, 8));
    const bool abExpected[10] = {true, true, true, true, false, true, true, true, false, false};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(abExpected[i], EdgeExists(i + 1)) << "edge " << i + 1;
    // Nothing left to delete the second time.
    EXPECT_EQ(0, ax_CleanTemporaryCurves(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 1, apzKeep, 8));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(abExpected[i], EdgeExists(i + 1)) << "edge " << i + 1;
}

TEST_F(CleanTemporaryCurvesTest, BodyThatCannotBeReadIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, ax_CleanTemporaryCurves(nullptr, 0, nullptr, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CleanTemporaryCurves", "ax_CollectIsolateEdgeInBody"));
}

} // namespace
