// The uv-curve lists of loops and the bookkeeping each change brings, and
// the vertex-surface gap marks kept in step with the geometry.
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

// The helpers look at the first loop and the first face of the cube, where the list changes of
// these tests are expected to show.
class UvcListTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Loop() const { return m_zCube.vLoop[0]; }
    AX_ELEMENT* Face() const { return m_zCube.vFace[0]; }
    // The counter is read from the face object itself, so tests compare differences and do not
    // rely on its starting value.
    int Modifications() const { return BrepObjectOf<mox::KxmBrepFace>(Face())->GetModifyCountForVuqInternalUse(); }
    void Mark()
    {
        // LoopMarked asks with the same 0.1 and 0.2 and FaceMarked compares with the same 3, so
        // these values have to be changed together.
        ASSERT_EQ(0, ax_SetLoopCheckedNoSelfInt(Loop(), 0.1, 0.2));
        ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(Face(), 3));
    }
    bool LoopMarked() const
    {
        int bMarked = 0;
        EXPECT_EQ(0, ax_LoopCheckedNoSelfIntIsMarked(Loop(), 0.1, 0.2, &bMarked));
        return bMarked != 0;
    }
    bool FaceMarked() const { return ax_GetCheckLevelOfSelfIntersectingLoop(Face()) == 3; }
    // The ids of the edges followed by those of the vertices, taken before and after a test to
    // show that list changes renumber neither.
    std::vector<int32_t> BelowIds() const
    {
        std::vector<int32_t> v;
        for (AX_ELEMENT* p : m_zCube.vEdge)
            v.push_back(BrepIdOf(p));
        for (AX_ELEMENT* p : m_zCube.vVertex)
            v.push_back(BrepIdOf(p));
        return v;
    }
};

TEST_F(UvcListTest, TakingOutAndPuttingBackClearsTheMarksAndCountsTheFace)
{
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(Loop(), AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    const std::vector<int32_t> vIds = BelowIds();
    Mark();
    // n follows the expected count by hand: one up for each list change, with or without cleared
    // marks. The calls of Mark in between must not raise it.
    int n = Modifications();
    int fEmpty = -1;
    ASSERT_EQ(0, ax_RemoveFromListUvc(vUvc[1], &fEmpty));
    EXPECT_EQ(0, fEmpty);
    // vUvc keeps the original order. Its handles stay usable while a uv-curve is out of the loop,
    // which lets the test put it back later.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vUvc[0], vUvc[2], vUvc[3]}), BrepListOf(Loop(), AX_LIST_LOOP_UVC));
    EXPECT_FALSE(LoopMarked());
    EXPECT_FALSE(FaceMarked());
    EXPECT_EQ(++n, Modifications());

    // Before the existing one, in its loop.
    Mark();
    // The neighbour comes first and the uv-curve to insert second: 1 goes in before 2, which turns
    // 0, 2, 3 back into 0, 1, 2, 3.
    ASSERT_EQ(0, ax_InsertBeforeUvc(vUvc[2], vUvc[1]));
    EXPECT_EQ(vUvc, BrepListOf(Loop(), AX_LIST_LOOP_UVC));
    EXPECT_FALSE(LoopMarked());
    EXPECT_FALSE(FaceMarked());
    EXPECT_EQ(++n, Modifications());

    // Appending without clearing keeps the marks, still counts.
    ASSERT_EQ(0, ax_RemoveFromListUvc2(vUvc[0], 0, &fEmpty));
    EXPECT_EQ(++n, Modifications());
    // Set after the removal, so that finding both marks below can only mean that the append kept
    // them.
    Mark();
    ASSERT_EQ(0, ax_PushBackUvc2(vUvc[0], Loop(), 0));
    EXPECT_TRUE(LoopMarked());
    EXPECT_TRUE(FaceMarked());
    EXPECT_EQ(++n, Modifications());
    // The first uv-curve now stands at the end, as appending does not return it to its old place.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vUvc[1], vUvc[2], vUvc[3], vUvc[0]}), BrepListOf(Loop(), AX_LIST_LOOP_UVC));

    // To the front, and after one.
    ASSERT_EQ(0, ax_RemoveFromListUvc(vUvc[0], &fEmpty));
    ASSERT_EQ(0, ax_PushFrontUvc(vUvc[0], Loop()));
    EXPECT_EQ(vUvc, BrepListOf(Loop(), AX_LIST_LOOP_UVC));
    ASSERT_EQ(0, ax_RemoveFromListUvc(vUvc[3], &fEmpty));
    ASSERT_EQ(0, ax_InsertAfterUvc(vUvc[2], vUvc[3]));
    EXPECT_EQ(vUvc, BrepListOf(Loop(), AX_LIST_LOOP_UVC));
    // Four changes since the last check: 0 taken out, 0 put in front, 3 taken out, 3 put in after
    // 2.
    n += 4;
    EXPECT_EQ(n, Modifications());

    EXPECT_EQ(vIds, BelowIds()) << "the edges and vertices below keep their ids";
    // With each uv-curve back in its old place the shell has to be closed again.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(UvcListTest, ALoopWithoutFaceTakesTheUvcAndNothingElse)
{
    AX_ELEMENT* pzLoop = nullptr;
    // The loop is made without a face, so st_AfterListChange finds no parent and has to end with 0
    // instead of a code.
    ASSERT_EQ(0, ax_addlop2(nullptr, 40, &pzLoop));
    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, ax_adduv2(m_zCube.vTSur[0], m_zCube.vEdge[0], nullptr, 1, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
    EXPECT_EQ(0, ax_PushBackUvc(pzUvc, pzLoop));
    // The loop was empty before, so the new uv-curve stands alone in it and taking it out must
    // report an empty list.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzUvc}, BrepListOf(pzLoop, AX_LIST_LOOP_UVC));
    int fEmpty = -1;
    EXPECT_EQ(0, ax_RemoveFromListUvc(pzUvc, &fEmpty));
    EXPECT_EQ(1, fEmpty);
    // A uv-curve in no loop is nothing to take out.
    EXPECT_EQ(0, ax_RemoveFromListUvc(pzUvc, &fEmpty));
    // After the removal that had nothing to do, the uv-curve can still be appended as usual.
    ASSERT_EQ(0, ax_PushBackUvc(pzUvc, pzLoop));
}

TEST_F(UvcListTest, WrongHandlesAreRefused)
{
    AX_ELEMENT* pzUvc = m_zCube.vUvc[0];
    int fEmpty = 0;
    // Each call here has one unfit argument: a null handle, a handle of the wrong kind, or a null
    // output pointer.
    EXPECT_EQ(1, ax_PushBackUvc(nullptr, Loop()));
    EXPECT_EQ(1, ax_PushBackUvc(pzUvc, Face()));
    EXPECT_EQ(1, ax_PushFrontUvc(Loop(), Loop()));
    EXPECT_EQ(1, ax_InsertAfterUvc(Loop(), pzUvc));
    EXPECT_EQ(1, ax_InsertBeforeUvc(pzUvc, nullptr));
    EXPECT_EQ(1, ax_RemoveFromListUvc(nullptr, &fEmpty));
    // The uv-curve is valid here; the missing output alone has to stop the call before it is taken
    // out.
    EXPECT_EQ(1, ax_RemoveFromListUvc(pzUvc, nullptr));
    // Refusal comes ahead of any change, so the loop still has its 4 uv-curves.
    EXPECT_EQ(4u, BrepListOf(Loop(), AX_LIST_LOOP_UVC).size());
    erClear();
}

// ---- Gap marks ----

class VertexGapAttrTest : public axtest::BrepCubeFixture {
protected:
    // Vertex 1 (the origin) lies on the bottom, front and left faces.
    AX_ELEMENT* Vertex() const { return m_zCube.vVertex[0]; }
    // Counts the entries on the vertex whose attribute has the gap type and passes over those
    // whose attribute or type cannot be read.
    int MarkCount() const
    {
        int n = 0;
        for (AX_ELEMENT* pzUse : BrepListOf(Vertex(), AX_LIST_VERTEX_ATU)) {
            AX_ELEMENT* pzAttr = nullptr;
            int iType = 0;
            if (ax_GetAtuAttribute(pzUse, &pzAttr) == 0 && ax_GetAttrType(pzAttr, &iType) == 0 &&
                iType == AX_ATTR_TYPE_VERTEX_SURF_GAP)
                ++n;
        }
        return n;
    }
    // The gap and its parameters are optional. A failed query is reported by the EXPECT, so a
    // false result on its own means that no mark was found.
    bool HasMark(AX_ELEMENT* pzFace, double* pdGap = nullptr, double* adUv = nullptr) const
    {
        int bFound = 0;
        EXPECT_EQ(0, ax_GetVertexSurfGap(Vertex(), pzFace, &bFound, pdGap, adUv));
        return bFound != 0;
    }
};

TEST_F(VertexGapAttrTest, ClearingAllOrThoseOfOneFace)
{
    // A vertex without marks is no error: clearing gives 0.
    EXPECT_EQ(0, ax_ClearVertexGapAttr(Vertex()));
    const double adUv[2] = {0.0, 0.0};
    // The two marks differ only in their face, so clearing by face can be told apart from clearing
    // them all.
    ASSERT_EQ(0, ax_MarkVtxSurfGap(Vertex(), m_zCube.vFace[0], 0.5, adUv, nullptr));
    ASSERT_EQ(0, ax_MarkVtxSurfGap(Vertex(), m_zCube.vFace[2], 0.5, adUv, nullptr));
    ASSERT_EQ(2, MarkCount());
    // The top face has no mark with the vertex.
    EXPECT_EQ(0, ax_ClearVtxSurfGapAttr(Vertex(), m_zCube.vFace[1]));
    EXPECT_EQ(2, MarkCount());
    EXPECT_EQ(0, ax_ClearVtxSurfGapAttr(Vertex(), m_zCube.vFace[0]));
    EXPECT_EQ(1, MarkCount());
    EXPECT_FALSE(HasMark(m_zCube.vFace[0]));
    EXPECT_TRUE(HasMark(m_zCube.vFace[2]));
    EXPECT_EQ(0, ax_ClearVertexGapAttr(Vertex()));
    EXPECT_EQ(0, MarkCount());
    // A null handle, and below it an edge in place of the vertex, are both refused with 1.
    EXPECT_EQ(1, ax_ClearVertexGapAttr(nullptr));
    EXPECT_EQ(1, ax_UpdateVertexGapAttr(m_zCube.vEdge[0]));
    erClear();
}

TEST_F(VertexGapAttrTest, UpdatingMeasuresAgainAndDropsWhatCannotBeMeasured)
{
    // A stale mark: the vertex lies on the bottom face, at (u, v) = (0, 0).
    const double adStale[2] = {0.4, 0.3};
    // The true values are a gap of 0 at (0, 0). 5.0 and (0.4, 0.3) lie far off, so values left as
    // they were would show.
    ASSERT_EQ(0, ax_MarkVtxSurfGap(Vertex(), m_zCube.vFace[0], 5.0, adStale, nullptr));
    // A mark whose second element is an edge.
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    AX_ELEMENT* pzOdd = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_VERTEX_SURF_GAP, m_pzBody, &pzOdd));
    // The vertex is attached first and the edge second, so the mark counts for the vertex but
    // leads to no face that could be measured.
    ASSERT_EQ(0, ax_AttachAttribute2(Vertex(), pzOdd, 0));
    ASSERT_EQ(0, ax_AttachAttribute2(m_zCube.vEdge[0], pzOdd, 0));
    ASSERT_EQ(2, MarkCount());

    // One call has to do both: correct the stale mark and drop the odd one, which takes the count
    // from 2 to 1 without an error code.
    EXPECT_EQ(0, ax_UpdateVertexGapAttr(Vertex()));
    EXPECT_EQ(1, MarkCount());
    // Starting from -1, the zeros checked below must have been written by the query.
    double dGap = -1.0, adUv[2] = {-1.0, -1.0};
    ASSERT_TRUE(HasMark(m_zCube.vFace[0], &dGap, adUv));
    EXPECT_NEAR(0.0, dGap, 1e-9);
    EXPECT_NEAR(0.0, adUv[0], 1e-9);
    EXPECT_NEAR(0.0, adUv[1], 1e-9);
    erClear();
}

} // namespace
