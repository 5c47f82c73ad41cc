// Around a face of the cube: its corner vertices in loop order, the edges
// that meet them, the faces it shares an edge with.
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepIdOf;

template <class T>
void Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

std::vector<int> IdsOf(int n, AX_ELEMENT** apz)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(BrepIdOf(apz[i]));
    return v;
}

class FaceAroundTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(FaceAroundTest, TheFrontFacesCornersInLoopOrderWithOrWithoutRepeats)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[2], 1, &n, &apz), 0);
    EXPECT_EQ(IdsOf(n, apz), (std::vector<int>{1, 2, 6, 5}));
    Free(&apz);
    ASSERT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[2], 0, &n, &apz), 0);
    EXPECT_EQ(IdsOf(n, apz), (std::vector<int>{1, 2, 6, 5}));
    Free(&apz);
    // The bottom runs against its edges: v1 v4 v3 v2.
    ASSERT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[0], 1, &n, &apz), 0);
    EXPECT_EQ(IdsOf(n, apz), (std::vector<int>{1, 4, 3, 2}));
    Free(&apz);
}

// A seam: the front loop runs over edge 10 twice (a slit), so vertex 2 and 6
// come twice in the list with repeats.
TEST_F(FaceAroundTest, AnEdgeUsedTwiceByTheFaceRepeatsItsVerticesUnlessDistinct)
{
    AX_ELEMENT* pUvc = axtest::BrepListOf(m_zCube.vEdge[9], AX_LIST_EDGE_UVC)[1];  // the right face's
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(pUvc, AX_LIST_LOOP_UVC, &fEmpty), 0);
    ASSERT_EQ(ax_InsertAfter(pUvc, m_zCube.vUvc[9], AX_LIST_LOOP_UVC), 0);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[2], 0, &n, &apz), 0);
    EXPECT_EQ(n, 5);
    Free(&apz);
    ASSERT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[2], 1, &n, &apz), 0);
    EXPECT_EQ(n, 4);
    Free(&apz);
    // Its neighbours never include itself.
    ASSERT_EQ(ax_GetFaceNeighborhood(m_zCube.vFace[2], &n, &apz), 0);
    EXPECT_EQ(IdsOf(n, apz), (std::vector<int>{1, 2, 6}));
    Free(&apz);
}

TEST_F(FaceAroundTest, EdgesAroundAFaceAndItsNeighbours)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(ax_GetFaceAllAroundEdge(m_zCube.vFace[2], &n, &apz), 0);
    // The edges at v1, v2, v6, v5, each once.
    EXPECT_EQ(IdsOf(n, apz), (std::vector<int>{1, 4, 9, 2, 10, 5, 6, 8}));
    Free(&apz);
    ASSERT_EQ(ax_GetFaceNeighborhood(m_zCube.vFace[2], &n, &apz), 0);
    EXPECT_EQ(IdsOf(n, apz), (std::vector<int>{1, 4, 2, 6}));
    Free(&apz);
}

TEST_F(FaceAroundTest, NothingToListHandsOutNoArrayAndBadArgumentsAre99)
{
    int n = -1;
    AX_ELEMENT** apzSentinel = reinterpret_cast<AX_ELEMENT**>(&n);
    AX_ELEMENT** apz = apzSentinel;
    int fEmpty = 0;
    for (AX_ELEMENT* p : axtest::BrepListOf(m_zCube.vLoop[1], AX_LIST_LOOP_UVC))
        ASSERT_EQ(ax_RemoveFromList(p, AX_LIST_LOOP_UVC, &fEmpty), 0);
    ASSERT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[1], 1, &n, &apz), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apz, apzSentinel) << "left as it was";
    ASSERT_EQ(ax_GetFaceNeighborhood(m_zCube.vFace[1], &n, &apz), 0);
    EXPECT_EQ(apz, nullptr) << "starts as null";
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vEdge[0], static_cast<AX_ELEMENT*>(m_pzBody)}) {
        EXPECT_EQ(ax_GetFaceAllVertex(p, 1, &n, &apz), 99);
        EXPECT_EQ(ax_GetFaceAllAroundEdge(p, &n, &apz), 99);
        EXPECT_EQ(ax_GetFaceNeighborhood(p, &n, &apz), 99);
    }
    EXPECT_EQ(ax_GetFaceAllVertex(m_zCube.vFace[0], 1, nullptr, &apz), 99);
    EXPECT_EQ(ax_GetFaceAllAroundEdge(m_zCube.vFace[0], &n, nullptr), 99);
    EXPECT_TRUE(m_zLog.Has("ax_GetFaceAllAroundEdge", ""));
}

} // namespace
