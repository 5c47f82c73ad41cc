// Joining the loops of a face that touch at a vertex.
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_assembly/KxmBody.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tjtest::P3;
using uvtest::Line;

class CleanTouchingLoopTest : public tjtest::TangentJoinFixture {
protected:
    // The square (0,0)..(4,4), edges 0 to 3, and the given inner loops.
    _AX_BODY* NewSquareWith(std::vector<P3> vInner, const std::vector<uvtest::EdgeDef>& vInnerEdge,
                            const std::vector<std::vector<tjtest::Use>>& vvInnerLoop)
    {
        std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        v.insert(v.end(), vInner.begin(), vInner.end());
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])}};
        vEdge.insert(vEdge.end(), vInnerEdge.begin(), vInnerEdge.end());
        tjtest::FaceDef z;
        z.vLoop.push_back({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
        z.vLoop.insert(z.vLoop.end(), vvInnerLoop.begin(), vvInnerLoop.end());
        return NewBody(v, vEdge, {z});
    }
    // An inner triangle (i, j, k) of the vertices given by index, walked
    // against its edges i -> j -> k -> i.
    static std::vector<uvtest::EdgeDef> Triangle(const std::vector<P3>& v, int i, int j, int k)
    {
        return {{i, j, Line(v[i], v[j])}, {j, k, Line(v[j], v[k])}, {k, i, Line(v[k], v[i])}};
    }

    static std::vector<AX_ELEMENT*> LoopsOf(AX_ELEMENT* pzFace) { return axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP); }

    // The loop-start and loop-end vertex of a uv-curve.
    static void Ends(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzIn, AX_ELEMENT** ppzOut)
    {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        int iDir = 0;
        ASSERT_EQ(0, ax_getdir(pzUvc, &iDir));
        *ppzIn = iDir == 1 ? pzS : pzE;
        *ppzOut = iDir == 1 ? pzE : pzS;
    }

    // Every loop of the face is closed (each uv-curve starts where the one
    // before it ends) and every uv-curve is among its edge's uv-curves.
    static void ExpectSound(AX_ELEMENT* pzFace)
    {
        for (AX_ELEMENT* pzLoop : LoopsOf(pzFace)) {
            const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
            ASSERT_FALSE(v.empty());
            for (size_t i = 0; i < v.size(); ++i) {
                AX_ELEMENT *pzIn = nullptr, *pzOut = nullptr, *pzPrevIn = nullptr, *pzPrevOut = nullptr;
                Ends(v[i], &pzIn, &pzOut);
                Ends(v[(i + v.size() - 1) % v.size()], &pzPrevIn, &pzPrevOut);
                EXPECT_EQ(pzPrevOut, pzIn) << "loop open before uv-curve " << i;
                AX_ELEMENT* pzEdge = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(v[i], &pzEdge));
                const std::vector<AX_ELEMENT*> vOnEdge = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
                EXPECT_NE(vOnEdge.end(), std::find(vOnEdge.begin(), vOnEdge.end(), v[i]));
                // The uv-curve knows its loop: the ring walk stays in it.
                AX_ELEMENT* pzOwner = nullptr;
                ASSERT_EQ(0, ax_GetUvcLoop(v[i], &pzOwner));
                EXPECT_EQ(pzLoop, pzOwner) << "uv-curve " << i;
                AX_ELEMENT* pzNext = nullptr;
                ASSERT_EQ(0, ax_GetUvcNextInLoop(v[i], &pzNext));
                EXPECT_EQ(v[(i + 1) % v.size()], pzNext) << "ring after uv-curve " << i;
            }
        }
    }

    // The edge ids of the loop rotated to start at the smallest.
    static std::vector<int> Rotated(std::vector<int> v)
    {
        std::rotate(v.begin(), std::min_element(v.begin(), v.end()), v.end());
        return v;
    }

    static axtest::BrepArchiveBytes ArchiveOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }
};

// The inner triangle's first corner is a second vertex at the square's
// corner (0, 0): it is merged first, then the triangle becomes part of the
// outer loop, which passes through the corner twice.
TEST_F(CleanTouchingLoopTest, InnerLoopAtACornerJoinsTheOuterLoop)
{
    for (bool bAll : {false, true}) {
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {2, 1, 0}, {1, 2, 0}};
        _AX_BODY* pzBody = NewSquareWith({v[4], v[5], v[6]}, Triangle(v, 4, 5, 6), {{{6, -1}, {5, -1}, {4, -1}}});
        ASSERT_EQ(2u, LoopsOf(m_vFace[0]).size());
        ASSERT_EQ(0, bAll ? ax_CleanAllTouchingLoopsInFace(m_vFace[0]) : ax_CleanTouchingLoop(m_vFace[0]));
        ASSERT_EQ(1u, LoopsOf(m_vFace[0]).size()) << bAll;
        EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(7, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        const std::vector<std::vector<int>> vv = LoopEdgeIds(pzBody);
        ASSERT_EQ(1u, vv.size());
        // After the square's edge into the corner come the triangle's.
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 7, 6, 5}), Rotated(vv[0]));
        ExpectSound(m_vFace[0]);
        int nAtCorner = 0;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(LoopsOf(m_vFace[0])[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT *pzIn = nullptr, *pzOut = nullptr;
            Ends(pzUvc, &pzIn, &pzOut);
            nAtCorner += pzIn == m_vVertex[0] ? 1 : 0;
        }
        EXPECT_EQ(2, nAtCorner);
    }
}

// The triangle (0,0) (1,1) (2,1) hangs on the outer loop by the edge
// (0,0)-(1,1) that both loops run along: outer c3 -> (1,1) -> c0, inner
// c0 -> (1,1) -> (2,1) -> c0. The edge and its two uv-curves go; with the
// multi flag the second vertex (1,1) at which they also meet is reported.
TEST_F(CleanTouchingLoopTest, BridgeEdgeAtTheJunctionIsRemoved)
{
    for (int bMulti : {0, 1}) {
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}};
        _AX_BODY* pzBody =
            NewBody(v,
                    {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                     {3, 4, Line(v[3], v[4])}, {0, 4, Line(v[0], v[4])}, {4, 5, Line(v[4], v[5])},
                     {5, 0, Line(v[5], v[0])}},
                    {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, -1}}, {{4, 1}, {5, 1}, {6, 1}}}}});
        AX_ELEMENT* pzBridge = m_vEdge[4];
        const int iBridge = IdOf(pzBridge);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_CleanAllTouchingLoopsInFace2(bMulti, m_vFace[0], bMulti ? &n : nullptr,
                                                     bMulti ? &apz : nullptr));
        ASSERT_EQ(1u, LoopsOf(m_vFace[0]).size());
        EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        for (AX_ELEMENT* pzEdge : EdgesOf(pzBody))
            EXPECT_NE(iBridge, IdOf(pzEdge));
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 6, 7}), Rotated(LoopEdgeIds(pzBody).at(0)));
        ExpectSound(m_vFace[0]);
        if (bMulti) {
            ASSERT_EQ(1, n);
            ASSERT_NE(nullptr, apz);
            EXPECT_EQ(m_vVertex[4], apz[0]);
            void* pv = apz;
            ax_free(&pv);
        }
    }
}

// The same with a bridge of two edges, c0 - (0.5,0.5) - (1,1): both go, and
// the vertex between them with them; a vertex reported as a further
// meeting point is one the body still has.
TEST_F(CleanTouchingLoopTest, TwoEdgeBridgeReportsOnlyVerticesThatStay)
{
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}, {0.5, 0.5, 0}};
    _AX_BODY* pzBody =
        NewBody(v,
                {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                 {3, 4, Line(v[3], v[4])}, {0, 6, Line(v[0], v[6])}, {6, 4, Line(v[6], v[4])},
                 {4, 5, Line(v[4], v[5])}, {5, 0, Line(v[5], v[0])}},
                {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, -1}, {4, -1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}}}});
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CleanAllTouchingLoopsInFace2(1, m_vFace[0], &n, &apz));
    ASSERT_EQ(1u, LoopsOf(m_vFace[0]).size());
    EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    ExpectSound(m_vFace[0]);
    const std::vector<AX_ELEMENT*> vLive = axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX);
    for (int i = 0; i < n; ++i)
        EXPECT_NE(vLive.end(), std::find(vLive.begin(), vLive.end(), apz[i])) << i;
    void* pv = apz;
    ax_free(&pv);
}

// The inner loop c0 -> (3,1) -> c2 -> (1,3) -> c0 meets the square at two
// corners: it is joined at c0, found first, and c2 is reported.
TEST_F(CleanTouchingLoopTest, SecondMeetingVertexIsReported)
{
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {3, 1, 0}, {1, 3, 0}};
    _AX_BODY* pzBody = NewSquareWith({v[4], v[5]},
                                     {{0, 4, Line(v[0], v[4])}, {4, 2, Line(v[4], v[2])},
                                      {2, 5, Line(v[2], v[5])}, {5, 0, Line(v[5], v[0])}},
                                     {{{4, 1}, {5, 1}, {6, 1}, {7, 1}}});
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CleanAllTouchingLoopsInFace2(1, m_vFace[0], &n, &apz));
    ASSERT_EQ(1, n);
    ASSERT_NE(nullptr, apz);
    EXPECT_EQ(m_vVertex[2], apz[0]);
    void* pv = apz;
    ax_free(&pv);
    ASSERT_EQ(1u, LoopsOf(m_vFace[0]).size());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), Rotated(LoopEdgeIds(pzBody).at(0)));
    ExpectSound(m_vFace[0]);
}

// The inner loop is the single closed edge of the unit circle through the
// corner (1, 0), which the outer loop also runs along, the other way: the
// bridge step would take the inner loop's only uv-curve and then read past
// it, so it stops, and the circle is spliced in whole.
TEST_F(CleanTouchingLoopTest, OneCurveLoopOnASharedClosedEdgeIsSplicedWhole)
{
    const std::vector<P3> v = {{1, 0, 0}, {5, 0, 0}, {5, 4, 0}, {1, 4, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                                {3, 0, Line(v[3], v[0])}, {0, 0, uvtest::Circle(1.0, 0.0)}},
                               {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, -1}}, {{4, 1}}}}});
    ASSERT_EQ(2u, LoopsOf(m_vFace[0]).size());
    ASSERT_EQ(0, ax_CleanTouchingLoop(m_vFace[0]));
    ASSERT_EQ(1u, LoopsOf(m_vFace[0]).size());
    EXPECT_EQ(5, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 5}), Rotated(LoopEdgeIds(pzBody).at(0)));
    EXPECT_EQ(2u, axtest::BrepListOf(m_vEdge[4], AX_LIST_EDGE_UVC).size());
    ExpectSound(m_vFace[0]);
}

// Two inner triangles that meet only each other at (2, 2): the first
// loop absorbs neither, the pairwise cleaning joins the second into the
// first after the uv-curve that ends at (2, 2).
TEST_F(CleanTouchingLoopTest, InnerLoopsTouchingOnlyEachOther)
{
    for (bool bAll : {false, true}) {
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 2, 0},
                                   {1, 1, 0}, {1, 2, 0}, {3, 3, 0}, {3, 2, 0}};
        std::vector<uvtest::EdgeDef> vEdge = Triangle(v, 4, 5, 6);
        const std::vector<uvtest::EdgeDef> v2 = Triangle(v, 4, 7, 8);
        vEdge.insert(vEdge.end(), v2.begin(), v2.end());
        _AX_BODY* pzBody = NewSquareWith({v[4], v[5], v[6], v[7], v[8]}, vEdge,
                                         {{{6, -1}, {5, -1}, {4, -1}}, {{9, -1}, {8, -1}, {7, -1}}});
        ASSERT_EQ(0, bAll ? ax_CleanAllTouchingLoopsInFace(m_vFace[0]) : ax_CleanTouchingLoop(m_vFace[0]));
        const std::vector<std::vector<int>> vv = LoopEdgeIds(pzBody);
        ASSERT_EQ(bAll ? 2u : 3u, vv.size()) << bAll;
        if (bAll) {
            EXPECT_EQ((std::vector<int>{5, 10, 9, 8, 7, 6}), Rotated(vv[1]));
        }
        ExpectSound(m_vFace[0]);
    }
}

// Nothing touches, or there is a single loop: the body's archive is the
// same before and after.
TEST_F(CleanTouchingLoopTest, CleanFacesAreLeftAsTheyWere)
{
    for (int iCase = 0; iCase < 4; ++iCase) {
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}};
        _AX_BODY* pzBody = iCase < 2 ? NewSquareWith({v[4], v[5], v[6]}, Triangle(v, 4, 5, 6),
                                                     {{{6, -1}, {5, -1}, {4, -1}}})
                                     : NewSquareWith({}, {}, {});
        const axtest::BrepArchiveBytes vBefore = ArchiveOf(pzBody);
        ASSERT_EQ(0, iCase % 2 == 0 ? ax_CleanTouchingLoop(m_vFace[0]) : ax_CleanAllTouchingLoopsInFace(m_vFace[0]));
        EXPECT_EQ(iCase < 2 ? 2u : 1u, LoopsOf(m_vFace[0]).size());
        EXPECT_TRUE(vBefore == ArchiveOf(pzBody)) << iCase;
    }
}

TEST_F(CleanTouchingLoopTest, TouchingTestAnswersWithThePairs)
{
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 1, 0}, {1, 2, 0}};
    NewBody(v,
            {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])},
             {0, 4, Line(v[0], v[4])}, {4, 5, Line(v[4], v[5])}, {5, 0, Line(v[5], v[0])}},
            {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{6, -1}, {5, -1}, {4, -1}}}}});
    const std::vector<AX_ELEMENT*> vLoop = LoopsOf(m_vFace[0]);
    const std::vector<AX_ELEMENT*> vA = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    const std::vector<AX_ELEMENT*> vB = axtest::BrepListOf(vLoop[1], AX_LIST_LOOP_UVC);
    int bTouching = -1;
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* apzA[2] = {nullptr, nullptr};
    AX_ELEMENT* apzB[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_AreTouchingLoop(vLoop[0], vLoop[1], &bTouching, &pzVertex, apzA, apzB));
    EXPECT_EQ(1, bTouching);
    EXPECT_EQ(m_vVertex[0], pzVertex);
    EXPECT_EQ(vA[3], apzA[0]);
    EXPECT_EQ(vA[0], apzA[1]);
    EXPECT_EQ(vB[2], apzB[0]);
    EXPECT_EQ(vB[0], apzB[1]);
    // Missing outputs.
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_AreTouchingLoop2(1, vLoop[0], vLoop[1], &bTouching, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_AreTouchingLoop(vLoop[0], vLoop[1], nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(99, ax_CleanTouchingLoop(nullptr));
    EXPECT_EQ(99, ax_CleanAllTouchingLoopsInFace(nullptr));
    EXPECT_EQ(99, ax_CleanAllTouchingLoopsInFace2(1, m_vFace[0], nullptr, nullptr));
}

} // namespace
