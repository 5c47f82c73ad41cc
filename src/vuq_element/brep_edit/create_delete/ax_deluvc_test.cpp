// Deleting a uv-curve changes its loop: the checks made on the loop and on
// its face no longer hold.
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepListOf;
using axtest::BrepObjectOf;

class DeleteUvcMarksTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(DeleteUvcMarksTest, TheLoopAndItsFaceLoseTheirSelfIntersectionMarks)
{
    for (int bKeepLoop : {1, 0}) {
        SCOPED_TRACE(bKeepLoop);
        // The two passes work on different faces, 2 when the loop is kept and 3 when it is not, so
        // the second pass starts from a loop that still has its own four uv-curves.
        AX_ELEMENT* pFace = m_zCube.vFace[bKeepLoop != 0 ? 2 : 3];
        AX_ELEMENT* pLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP).front();
        ASSERT_EQ(0, ax_SetLoopCheckedNoSelfInt(pLoop, 0.01, 0.001));
        ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(pFace, 2));
        auto pzFace = BrepObjectOf<mox::KxmBrepFace>(pFace);
        // Read after both marks are set, so the rise expected below comes from the deletion and
        // not from the marking.
        const int32_t nModified = pzFace->GetModifyCountForVuqInternalUse();

        ASSERT_EQ(0, ax_deluvc(bKeepLoop, BrepListOf(pLoop, AX_LIST_LOOP_UVC).front()));
        // Starts at -1, so the 0 expected next must have been written by the query.
        int bMarked = -1;
        ASSERT_EQ(0, ax_LoopCheckedNoSelfIntIsMarked(pLoop, 0.01, 0.001, &bMarked));
        EXPECT_EQ(bMarked, 0);
        EXPECT_EQ(ax_GetCheckLevelOfSelfIntersectingLoop(pFace), 0);
        EXPECT_GT(pzFace->GetModifyCountForVuqInternalUse(), nModified);
        // One of four uv-curves is gone. The loop is not empty, so it survives with either value
        // of bKeepLoop.
        EXPECT_EQ(BrepListOf(pLoop, AX_LIST_LOOP_UVC).size(), 3u);
    }
    EXPECT_EQ(m_zLog.Count(), 0);
}

} // namespace
