// Edge collections over faces, loops, shells and volumes on the cube: each
// edge once in the order met, use counts, free edges, curves and the
// non-degenerate edges of the outer loop.
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepObjectOf;

// Copies the ids out in array order, so one comparison checks the order as well as the content.
// With n at 0 the array is not touched and may be null.
std::vector<int> IdsOf(int n, AX_ELEMENT** apz)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(BrepIdOf(apz[i]));
    return v;
}

// ax_free takes the address of a void*, which a T** does not convert to, so a local void* stands
// in between. Since that local is what ax_free sees, the caller's pointer is set to null by hand
// and can serve as a fresh output again.
template <class T>
void Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

class CollectEdgeTest : public axtest::BrepCubeFixture {
protected:
    // Takes the edge id, which counts from 1, while vEdge counts from 0: id 10 is vEdge[9]. The
    // mark sits on the edge's curve, so the edge must still have one.
    void SetDegenerate(int iEdge)
    {
        BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[iEdge - 1])->GetCurve()->SetDegenerateForVuqInternalUse(1);
    }
    // A member, so that its scope spans the whole test body, including the calls that are expected
    // to fail.
    QrvErrorLogScope m_zLog;
};

// Bottom (v1 v4 v3 v2: edges 4 3 2 1) and front (edges 1 10 5 9) share edge 1.
TEST_F(CollectEdgeTest, TwoFacesListTheirSharedEdgeOnceWithTwoUses)
{
    // vFace[0] is the bottom and vFace[2] the front; their order decides the order of the result.
    AX_ELEMENT* apzFace[2] = {m_zCube.vFace[0], m_zCube.vFace[2]};
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    int* anUse = nullptr;
    ASSERT_EQ(ax_CollectAllEdgeInFacesWithCounter(2, apzFace, &n, &apzEdge, &anUse), 0);
    // The bottom gives 4 3 2 1. The front then meets 1 again, which is already listed, and adds 10
    // 5 9: eight uses, seven edges.
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{4, 3, 2, 1, 10, 5, 9}));
    // The counts run parallel to the edges: index 3 is edge 1 with its two uses, and the sum is
    // the eight uses of two four-sided faces.
    EXPECT_EQ(std::vector<int>(anUse, anUse + n), (std::vector<int>{1, 1, 1, 2, 1, 1, 1}));
    Free(&apzEdge);
    Free(&anUse);

    ASSERT_EQ(ax_CollectAllFreeEdgeInFaces(2, apzFace, &n, &apzEdge), 0);
    // Free means used once within the given faces, so edge 1 drops out and the others keep their
    // order.
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{4, 3, 2, 10, 5, 9}));
    Free(&apzEdge);

    // Every output is optional.
    EXPECT_EQ(ax_CollectAllEdgeInFacesWithCounter(2, apzFace, &n, nullptr, nullptr), 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(ax_CollectAllEdgeInFacesWithCounter(2, apzFace, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(ax_CollectAllEdgeInFace(m_zCube.vFace[1], &n, &apzEdge), 0);
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{5, 6, 7, 8}));
    Free(&apzEdge);
    // A face that cannot be read fails the whole collection.
    AX_ELEMENT* apzBad[2] = {m_zCube.vFace[0], m_zCube.vEdge[0]};
    // The first face is good and the second entry is an edge; the call returns 99 rather than the
    // edges of the first face.
    EXPECT_EQ(ax_CollectAllEdgeInFaces(2, apzBad, &n, &apzEdge), 99);
}

TEST_F(CollectEdgeTest, TheWholeCubeHasNoFreeEdge)
{
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    // Six faces with four edges each make 24 uses of 12 edges, two for each, so none is free. The
    // result is a count of 0 with a null array, and there is nothing to release.
    ASSERT_EQ(ax_CollectAllFreeEdgeInFaces(6, m_zCube.vFace.data(), &n, &apzEdge), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apzEdge, nullptr);
    int bExists = -1;
    // Collected from this face alone, its four edges would each have one use and be free. This
    // query answers 0, so it counts uses outside the given face too.
    ASSERT_EQ(ax_IsExistFreeEdgeInFace(m_zCube.vFace[0], 0, &bExists), 0);
    EXPECT_EQ(bExists, 0);
}

// A fin on edge 1 gives it a third use.
TEST_F(CollectEdgeTest, AnEdgeOfThreeFacesIsReportedNonManifoldAndTheFreeEdgesStillCome)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pTip = zBuilder.AddVertex({0.5, -1, 0});
    AX_ELEMENT* pA = zBuilder.AddLineEdge(m_zCube.vVertex[1], pTip);
    AX_ELEMENT* pB = zBuilder.AddLineEdge(pTip, m_zCube.vVertex[0]);
    // The fin's loop runs along edge 1 to v2, on to the tip and back to v1, closing a triangle.
    // Its two new edges get the ids 13 and 14, after the cube's 12.
    AX_ELEMENT* pFin = zBuilder.AddPlanarFace(nullptr, {{m_zCube.vEdge[0], 1}, {pA, 1}, {pB, 1}});
    AX_ELEMENT* apzFace[3] = {m_zCube.vFace[0], m_zCube.vFace[2], pFin};
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    // The fourth argument asks for the report of edges with more than two uses, and -1 is that
    // report, not a failure: the outputs are filled as usual. Edge 1 with three uses is not free,
    // which leaves 3 edges of the bottom, 3 of the front and 2 of the fin.
    EXPECT_EQ(ax_CollectAllFreeEdgeInFaces2(3, apzFace, 0, 1, &n, &apzEdge), -1);
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{4, 3, 2, 10, 5, 9, 13, 14}));
    Free(&apzEdge);
    EXPECT_EQ(ax_CollectAllFreeEdgeInFaces2(3, apzFace, 0, 0, &n, nullptr), 0) << "not asked";
    EXPECT_EQ(n, 8);
}

TEST_F(CollectEdgeTest, ADegenerateFreeEdgeIsDroppedOnlyWhenAsked)
{
    SetDegenerate(10);
    // With a single face each edge has one use, so all four count as free and only the degenerate
    // mark can remove one.
    AX_ELEMENT* apzFace[1] = {m_zCube.vFace[2]};
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(ax_CollectAllFreeEdgeInFaces2(1, apzFace, 0, 1, &n, &apzEdge), 0);
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{1, 10, 5, 9}));
    Free(&apzEdge);
    // The third argument set to 1 is what drops edge 10; the call before passed 0 and kept it.
    ASSERT_EQ(ax_CollectAllFreeEdgeInFaces2(1, apzFace, 1, 1, &n, &apzEdge), 0);
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{1, 5, 9}));
    Free(&apzEdge);
    // Without a curve the degenerate test fails with 21.
    BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[4])->RemoveCurve();
    // vEdge[4] is edge 5, one of the front's four. One edge that cannot be tested fails the call,
    // and the pointer stays null.
    EXPECT_EQ(ax_CollectAllFreeEdgeInFaces2(1, apzFace, 1, 1, &n, &apzEdge), 21);
    EXPECT_EQ(apzEdge, nullptr);
}

TEST_F(CollectEdgeTest, LoopsShellsAndVolumesCollectThroughTheirLists)
{
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(ax_CollectAllEdgeInLoop(m_zCube.vLoop[3], &n, &apzEdge), 0);
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{2, 11, 6, 10}));
    Free(&apzEdge);
    ASSERT_EQ(ax_CollectAllEdgeInShell(m_zCube.vShell[0], &n, &apzEdge), 0);
    // Faces are walked in shell order and an edge is listed at its first meeting: 4 3 2 1 from the
    // bottom, 5 6 7 8 from the top, 10 and 9 from the front, 11 from the loop tested above, and 12
    // last.
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{4, 3, 2, 1, 5, 6, 7, 8, 10, 9, 11, 12}));
    Free(&apzEdge);
    ASSERT_EQ(ax_CollectAllEdgeInVolume(m_zCube.vVolume[0], &n, nullptr), 0);
    EXPECT_EQ(n, 12);

    // The count is required; a loop without uv-curves leaves the array alone.
    EXPECT_EQ(ax_CollectAllEdgeInLoop(m_zCube.vLoop[0], nullptr, &apzEdge), 99);
    EXPECT_EQ(ax_CollectAllEdgeInShell(nullptr, &n, &apzEdge), 99);
    EXPECT_EQ(ax_CollectAllEdgeInShell(m_zCube.vShell[0], nullptr, &apzEdge), 99);
    EXPECT_EQ(ax_CollectAllEdgeInVolume(m_zCube.vVolume[0], nullptr, &apzEdge), 99);
    int fEmpty = 0;
    // The range expression is evaluated once, before the first removal, so emptying the list does
    // not disturb the walk.
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(m_zCube.vLoop[0], AX_LIST_LOOP_UVC))
        ASSERT_EQ(ax_RemoveFromList(pUvc, AX_LIST_LOOP_UVC, &fEmpty), 0);
    // A non-null start value tells an untouched pointer from one that was set to null.
    AX_ELEMENT* apzSentinel[1] = {nullptr};
    apzEdge = apzSentinel;
    ASSERT_EQ(ax_CollectAllEdgeInLoop(m_zCube.vLoop[0], &n, &apzEdge), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apzEdge, apzSentinel);
}

TEST_F(CollectEdgeTest, TheCurvesOfAFaceAreItsEdgesOwnRecordsWithoutDegenerateOnes)
{
    int n = -1;
    NW_CURVE** apzCurve = nullptr;
    // The array belongs to the caller, but the curves in it stay with their edges: releasing the
    // array must not release the records.
    ASSERT_EQ(ax_CollectAllNbcInFace(m_zCube.vFace[2], &n, &apzCurve), 0);
    ASSERT_EQ(n, 4);
    const int aiEdge[4] = {1, 10, 5, 9};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(apzCurve[i],
                  BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[aiEdge[i] - 1])->GetCurve()->GetCurveForVuqInternalUse());
    Free(&apzCurve);
    // Edge 5 belongs to the front, so three of its four curves remain.
    SetDegenerate(5);
    ASSERT_EQ(ax_CollectAllNbcInFace(m_zCube.vFace[2], &n, nullptr), 0);
    EXPECT_EQ(n, 3);
    // A null count gives 1 here, not the 99 of the loop, shell and volume collections.
    EXPECT_EQ(ax_CollectAllNbcInFace(m_zCube.vFace[2], nullptr, &apzCurve), 1);
    EXPECT_EQ(ax_CollectAllNbcInFace(m_zCube.vVertex[0], &n, &apzCurve), 11);
}

TEST_F(CollectEdgeTest, TheNonDegenerateEdgesOfTheOuterLoop)
{
    SetDegenerate(10);
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(ax_CollectNonDegenEdgeInOuterLoop(m_zCube.vFace[2], &n, &apzEdge), 0);
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{1, 5, 9}));
    Free(&apzEdge);
    // Without an outer loop: none.
    BrepObjectOf<mox::KxmBrepLoop>(m_zCube.vLoop[2])->SetLoopTypeForVuqInternalUse(1);
    // Any non-null address would do, as it is not dereferenced: the null found afterwards must
    // have been written by the call, unlike the loop collection, which leaves the pointer as it
    // was.
    apzEdge = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(ax_CollectNonDegenEdgeInOuterLoop(m_zCube.vFace[2], &n, &apzEdge), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apzEdge, nullptr);
    EXPECT_EQ(ax_CollectNonDegenEdgeInOuterLoop(nullptr, &n, &apzEdge), 11);
}

class FreeEdgeOfOpenBoxTest : public axtest::BrepBodyFixture {};

TEST_F(FreeEdgeOfOpenBoxTest, ASideFaceOfAnOpenBoxHasAFreeEdgeTheBottomNot)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    // Without the top the later faces move up one place: vFace[1] is now the front, and five faces
    // remain. The edges keep their numbers, so the rim is still 5 6 7 8.
    const axtest::BrepHandles h = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    int bExists = -1;
    ASSERT_EQ(ax_IsExistFreeEdgeInFace(h.vFace[1], 0, &bExists), 0);  // the front
    EXPECT_EQ(bExists, 1);
    ASSERT_EQ(ax_IsExistFreeEdgeInFace(h.vFace[0], 0, &bExists), 0);
    EXPECT_EQ(bExists, 0);
    // The rim edge degenerate and skipped: none left.
    BrepObjectOf<mox::KxmBrepEdge>(h.vEdge[4])->GetCurve()->SetDegenerateForVuqInternalUse(1);
    // The second argument makes the query pass over degenerate edges. The rim edge 5 was the
    // front's one free edge, so the answer turns from 1 to 0.
    ASSERT_EQ(ax_IsExistFreeEdgeInFace(h.vFace[1], 1, &bExists), 0);
    EXPECT_EQ(bExists, 0);
    EXPECT_EQ(ax_IsExistFreeEdgeInFace(h.vFace[1], 0, nullptr), 1);
    EXPECT_EQ(ax_IsExistFreeEdgeInFace(h.vEdge[0], 0, &bExists), 11);
    int n = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(ax_CollectAllFreeEdgeInFaces(5, h.vFace.data(), &n, &apzEdge), 0);
    // Five faces make 20 uses: the four bottom and four upright edges take two each, and the four
    // rim edges the remaining one each.
    EXPECT_EQ(IdsOf(n, apzEdge), (std::vector<int>{5, 6, 7, 8}));
    Free(&apzEdge);
}

} // namespace
