// Gap-marked uv-curves of the unit cube after one edge drifted off its
// faces.
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_utility/ax_Memory.h"

namespace {

class GapMarkTest : public healtest::HealEdgeFixture {};

TEST_F(GapMarkTest, DriftedEdgeMarksItsUvcsAndFaces)
{
    Cube();
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    Drift(pEdge, {0.03, 0.04, 0.0});
    for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
        int bMarked = 0;
        EXPECT_EQ(-1, hl_IsGapMarkedUvc(pUvc, &bMarked));
        EXPECT_EQ(1, bMarked);
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
        bMarked = 0;
        EXPECT_EQ(-1, hl_IsGapMarkedFace(pFace, &bMarked));
        EXPECT_EQ(1, bMarked);
        int n = -1;
        AX_ELEMENT** ppUvc = nullptr;
        ASSERT_EQ(0, hl_CollectGapMarkedUvcInFace(pFace, &n, &ppUvc));
        ASSERT_EQ(1, n);
        EXPECT_EQ(pUvc, ppUvc[0]);
        void* pv = ppUvc;
        ax_free(&pv);
    }
    // A face away from the edge: nothing marked, the flag kept.
    AX_ELEMENT* pTop = m_zCube.vFace[1];
    int bMarked = 7;
    EXPECT_EQ(0, hl_IsGapMarkedFace(pTop, &bMarked));
    EXPECT_EQ(7, bMarked);
    int n = -1;
    AX_ELEMENT** ppUvc = nullptr;
    ASSERT_EQ(0, hl_CollectGapMarkedUvcInFace(pTop, &n, &ppUvc));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ppUvc);
    EXPECT_EQ(1, hl_CollectGapMarkedUvcInFace(pTop, nullptr, nullptr));
    EXPECT_EQ(1, hl_IsGapMarkedUvc(UvcsOf(pEdge)[0], nullptr));
}

// A stored mark of 0 is believed, even after the edge moved off.
TEST_F(GapMarkTest, StoredMarkIsNotMeasuredAgain)
{
    Cube();
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    Drift(pEdge, {0.03, 0.04, 0.0});
    AX_ELEMENT* pUvc = UvcsOf(pEdge)[0];
    ASSERT_EQ(0, ax_SetGapUvc(pUvc, AX_GAP_CHECKED, nullptr));
    int bMarked = 0;
    EXPECT_EQ(0, hl_IsGapMarkedUvc(pUvc, &bMarked));
    EXPECT_EQ(0, bMarked);
}

} // namespace
