// The signed edge ids of a face's loops, and the removal of uv geometry from
// the uv-curves below an element.
#include "vuq_element/brep_edit/body_marks/ax_eginfc.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepObjectOf;

// Leaves the pointer null, which the next call reads as a wanted output, so the same variable can
// be used again.
template <class T>
void Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

class EdgeIdsInFaceTest : public axtest::BrepCubeFixture {
protected:
    // In these tests 1 while the uv-curve has its uv geometry and 0 once that is removed.
    int StatusOf(AX_ELEMENT* pUvc) { return BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetGeometryStatusForVuqInternalUse(); }
    bool HasUVGeom(AX_ELEMENT* pUvc) { return !BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom().IsNull(); }
    QrvErrorLogScope m_zLog;
};

TEST_F(EdgeIdsInFaceTest, TheFrontFaceListsItsEdgesSignedBySense)
{
    int nLoop = 0;
    int* anCount = nullptr;
    int* aiId = nullptr;
    ASSERT_EQ(ax_eginfc2(m_zCube.vFace[2], &nLoop, &anCount, &aiId), 0);
    EXPECT_EQ(nLoop, 1);
    EXPECT_EQ(anCount[0], 4);
    // Edges 1 and 10 are used with direction flag 1, edges 5 and 9 with flag -1.
    EXPECT_EQ(std::vector<int>(aiId, aiId + 4), (std::vector<int>{1, 10, -5, -9}));
    Free(&anCount);
    Free(&aiId);
    // By id; the sign of the face id is dropped.
    ASSERT_EQ(ax_eginfc(-1, &nLoop, &anCount, &aiId), 0);
    EXPECT_EQ(std::vector<int>(aiId, aiId + 4), (std::vector<int>{-4, -3, -2, -1}));
    Free(&anCount);
    Free(&aiId);
    // An undetermined sense gives the bare id.
    BrepObjectOf<mox::KxmBrepTEdge>(m_zCube.vUvc[10])->SetDirectionForVuqInternalUse(0);
    // With four uv-curves to a face, vUvc[10] is the third of vFace[2] (2 * 4 + 2), so only the
    // third id changes, from -5 to 5. The null address leaves out the counts.
    ASSERT_EQ(ax_eginfc2(m_zCube.vFace[2], &nLoop, nullptr, &aiId), 0);
    EXPECT_EQ(std::vector<int>(aiId, aiId + 4), (std::vector<int>{1, 10, 5, -9}));
    Free(&aiId);
}

class EdgeIdsOfTwoLoopsTest : public axtest::BrepBodyFixture {};

// The front face (y = 0) with a triangular hole.
TEST_F(EdgeIdsOfTwoLoopsTest, TwoLoopsOfFourAndThreeGiveSevenIdsInLoopOrder)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles h = axtest::AddCube(zBuilder);
    AX_ELEMENT* a = zBuilder.AddVertex({0.2, 0, 0.2});
    AX_ELEMENT* b = zBuilder.AddVertex({0.4, 0, 0.2});
    AX_ELEMENT* c = zBuilder.AddVertex({0.3, 0, 0.4});
    // The cube's twelve edges have ids 1 to 12, so ab, bc and ca get 13, 14 and 15.
    AX_ELEMENT* ab = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* bc = zBuilder.AddLineEdge(b, c);
    AX_ELEMENT* ca = zBuilder.AddLineEdge(c, a);
    // The hole runs against its edges as ab, ca, bc, which gives -13, -15, -14: loop order and not
    // id order.
    zBuilder.AddLoop(h.vFace[2], {{ab, -1}, {ca, -1}, {bc, -1}}, 1);
    int nLoop = 0;
    int* anCount = nullptr;
    int* aiId = nullptr;
    ASSERT_EQ(ax_eginfc2(h.vFace[2], &nLoop, &anCount, &aiId), 0);
    EXPECT_EQ(nLoop, 2);
    EXPECT_EQ(std::vector<int>(anCount, anCount + 2), (std::vector<int>{4, 3}));
    // The second loop's ids begin at offset 4, the count of the first loop.
    EXPECT_EQ(std::vector<int>(aiId, aiId + 7), (std::vector<int>{1, 10, -5, -9, -13, -15, -14}));
    Free(&anCount);
    Free(&aiId);
}

TEST_F(EdgeIdsInFaceTest, OutputsThatAreNotWantedAreFreedAndBadFacesRefused)
{
    // No possible count, so the 1 found later must have been written by the call.
    int nLoop = -3;
    int* anCount = reinterpret_cast<int*>(-1);
    int* aiId = nullptr;
    ASSERT_EQ(ax_eginfc2(m_zCube.vFace[2], &nLoop, &anCount, &aiId), 0);
    // The marker must come back unchanged; the counts were built and freed inside the call.
    EXPECT_EQ(anCount, reinterpret_cast<int*>(-1));
    EXPECT_EQ(nLoop, 1);
    Free(&aiId);
    EXPECT_EQ(ax_eginfc2(m_zCube.vFace[2], nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ax_eginfc2(nullptr, &nLoop, &anCount, &aiId), 1);
    EXPECT_EQ(ax_eginfc2(m_zCube.vEdge[0], &nLoop, &anCount, &aiId), 1);
    // Cleared so that the message looked up below can come only from the search by id.
    m_zLog.Clear();
    // The cube has no face 99, and the 14 is the search's own code passed on.
    EXPECT_EQ(ax_eginfc(99, &nLoop, &anCount, &aiId), 14);
    EXPECT_TRUE(m_zLog.Has("ax_eginfc", "Invalid face index"));
}

TEST_F(EdgeIdsInFaceTest, RemovingTheUvGeometryOfAUvCurveLeavesItWithoutAndTwiceIsNothing)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[0];
    ASSERT_EQ(StatusOf(pUvc), 1);
    ASSERT_EQ(ax_RemoveUvc2DGeometry(pUvc), 0);
    EXPECT_EQ(StatusOf(pUvc), 0);
    EXPECT_FALSE(HasUVGeom(pUvc));
    EXPECT_EQ(ax_RemoveUvc2DGeometry(pUvc), 0);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody)) << "the topology is untouched";
    // The call for a single uv-curve refuses bad handles with 99, while the walks in the next test
    // use 1.
    EXPECT_EQ(ax_RemoveUvc2DGeometry(nullptr), 99);
    EXPECT_EQ(ax_RemoveUvc2DGeometry(m_zCube.vEdge[0]), 99);
}

TEST_F(EdgeIdsInFaceTest, TheWalksReachEveryUvCurveBelowTheirElement)
{
    // Edge 0 is used by uv-curves 3 and 8, on two different faces. Uv-curve 9 is the next one in
    // the second of these loops and must keep its geometry.
    ASSERT_EQ(ax_RemoveEdgeUvGeometry(m_zCube.vEdge[0]), 0);
    EXPECT_EQ(StatusOf(m_zCube.vUvc[3]), 0);
    EXPECT_EQ(StatusOf(m_zCube.vUvc[8]), 0);
    EXPECT_EQ(StatusOf(m_zCube.vUvc[9]), 1);
    ASSERT_EQ(ax_RemoveLoopUvGeometry(m_zCube.vLoop[1]), 0);
    // Each loop of the cube has four uv-curves, so loop 1 covers numbers 4 to 7.
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(StatusOf(m_zCube.vUvc[i]), 0);
    ASSERT_EQ(ax_RemoveFaceUvGeometry(m_zCube.vFace[3]), 0);
    for (int i = 12; i < 16; ++i)
        EXPECT_EQ(StatusOf(m_zCube.vUvc[i]), 0);
    ASSERT_EQ(ax_RemoveTSurUvGeometry(m_zCube.vTSur[5]), 0);
    for (int i = 20; i < 24; ++i)
        EXPECT_EQ(StatusOf(m_zCube.vUvc[i]), 0);
    // Lies on vFace[4], which none of the walks above was given.
    EXPECT_EQ(StatusOf(m_zCube.vUvc[16]), 1);
    // Live elements of a neighbouring kind, to show that each walk checks the kind of its start
    // and does not just follow whatever lists it finds.
    const struct {
        int (*pf)(AX_ELEMENT*);
        AX_ELEMENT* p;
    } azBad[] = {{ax_RemoveEdgeUvGeometry, nullptr}, {ax_RemoveEdgeUvGeometry, m_zCube.vFace[0]},
                 {ax_RemoveLoopUvGeometry, m_zCube.vEdge[0]}, {ax_RemoveFaceUvGeometry, m_zCube.vLoop[0]},
                 {ax_RemoveTSurUvGeometry, m_zCube.vFace[0]}};
    for (const auto& c : azBad)
        EXPECT_EQ(c.pf(c.p), 1);
}

} // namespace
