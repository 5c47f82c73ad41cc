// The vertex, edge, face and loop collectors on the shapes of
// ElementShapesTestSupport.h.
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using shapetest::ElementShapesFixture;
using shapetest::LoopsOf;
using shapetest::SetEdgeDegenFlag;

using Handles = std::vector<AX_ELEMENT*>;

// Takes the block a collector handed out.
Handles Take(int n, AX_ELEMENT** apz)
{
    Handles v;
    if (apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

using VertexCollectors = ElementShapesFixture;

TEST_F(VertexCollectors, VerticesOfEdgesInOrderOfFirstAppearance)
{
    BuildCube();
    const Handles& e = m_zShape.vEdge;
    const Handles& v = m_zShape.vVertex;
    struct Case {
        const char* acName;
        Handles vEdge, vExpected;
    } const azCase[] = {
        {"TwoEdgesSharingAVertex", {e[0], e[1]}, {v[0], v[1], v[2]}},
        {"SecondEdgeReversedOrder", {e[1], e[0]}, {v[1], v[2], v[0]}},
        {"SameEdgeTwice", {e[8], e[8]}, {v[0], v[4]}},
        {"AllEdgesOfTheCube", e, v},
        {"NoEdges", {}, {}},
    };
    for (const Case& c : azCase) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_CollectVerticesFromEdges(static_cast<int>(c.vEdge.size()),
                                                 const_cast<AX_ELEMENT**>(c.vEdge.data()), &n, &apz))
            << c.acName;
        EXPECT_EQ(c.vExpected, Take(n, apz)) << c.acName;
        int nOnly = -1;
        ASSERT_EQ(0, ax_CollectVerticesFromEdges(static_cast<int>(c.vEdge.size()),
                                                 const_cast<AX_ELEMENT**>(c.vEdge.data()), &nOnly, nullptr));
        EXPECT_EQ(static_cast<int>(c.vExpected.size()), nOnly) << c.acName;
    }
    AX_ELEMENT* apzEdge[1] = {e[0]};
    EXPECT_EQ(99, ax_CollectVerticesFromEdges(1, apzEdge, nullptr, nullptr));
    int n = 0;
    EXPECT_EQ(99, ax_CollectVerticesFromEdges(2, nullptr, &n, nullptr));
}

TEST_F(VertexCollectors, ClosedEdgeGivesOneVertexAndIsListedOnceAroundIt)
{
    BuildSeamCylinder();
    AX_ELEMENT* pBottom = m_zShape.vEdge[1];
    AX_ELEMENT* pV1 = m_zShape.vVertex[0];
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CollectVerticesFromEdges(1, &pBottom, &n, &apz));
    EXPECT_EQ(Handles({pV1}), Take(n, apz));

    ASSERT_EQ(0, ax_CollectAllNonDegenEdgesAroundVertex(pV1, &n, &apz));
    EXPECT_EQ(Handles({m_pShared, pBottom}), Take(n, apz));
    ASSERT_EQ(0, ax_CollectAllDegenEdgesAroundVertex(pV1, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

// The degenerate flags of the seam (S) and bottom circle (B) edges at the
// seam's lower vertex, and which collector lists which.
TEST_F(VertexCollectors, EdgesAroundVertexFollowTheCurveFlag)
{
    struct Case {
        const char* acName;
        int iSeamFlag, iBottomFlag;
        const char* acDegen;
        const char* acNonDegen;
    } const azCase[] = {
        {"NoneDegenerate", 0, 0, "", "SB"},
        {"BottomCollapsed", 0, 1, "B", "S"},
        {"OnlyDegenerateEdges", 1, 1, "SB", ""},
        {"UnknownFlagIsNeither", -1, 0, "", "B"},
        {"UnknownAndDegenerate", 5, 1, "B", ""},
    };
    for (const Case& c : azCase) {
        BuildSeamCylinder();
        AX_ELEMENT* pBottom = m_zShape.vEdge[1];
        SetEdgeDegenFlag(m_pShared, c.iSeamFlag);
        SetEdgeDegenFlag(pBottom, c.iBottomFlag);
        auto name = [&](const Handles& v) {
            std::string s;
            for (AX_ELEMENT* p : v)
                s += p == m_pShared ? "S" : p == pBottom ? "B" : "?";
            return s;
        };
        int n = -1;
        AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(1);
        ASSERT_EQ(0, ax_CollectAllDegenEdgesAroundVertex(m_zShape.vVertex[0], &n, &apz)) << c.acName;
        if (*c.acDegen == 0) {
            EXPECT_EQ(nullptr, apz) << c.acName;
        }
        EXPECT_EQ(c.acDegen, name(Take(n, apz))) << c.acName;
        apz = reinterpret_cast<AX_ELEMENT**>(1);
        ASSERT_EQ(0, ax_CollectAllNonDegenEdgesAroundVertex(m_zShape.vVertex[0], &n, &apz)) << c.acName;
        if (*c.acNonDegen == 0) {
            EXPECT_EQ(nullptr, apz) << c.acName;
        }
        EXPECT_EQ(c.acNonDegen, name(Take(n, apz))) << c.acName;
        int nOnly = -1;
        ASSERT_EQ(0, ax_CollectAllNonDegenEdgesAroundVertex(m_zShape.vVertex[0], &nOnly, nullptr));
        EXPECT_EQ(static_cast<int>(strlen(c.acNonDegen)), nOnly) << c.acName;
    }
    EXPECT_EQ(1, ax_CollectAllDegenEdgesAroundVertex(m_zShape.vVertex[0], nullptr, nullptr));
}

TEST_F(VertexCollectors, FacesAndLoopsAtAVertex)
{
    BuildCube();
    const Handles& f = m_zShape.vFace;  // bottom, top, front, right, back, left
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllFace(m_zShape.vVertex[0], &n, &apz));
    Handles vFace = Take(n, apz);
    std::sort(vFace.begin(), vFace.end());
    Handles vExpected = {f[0], f[2], f[5]};
    std::sort(vExpected.begin(), vExpected.end());
    EXPECT_EQ(vExpected, vFace);
    ASSERT_EQ(0, ax_GetVertexAllLoop(m_zShape.vVertex[6], &n, &apz));
    Handles vLoop = Take(n, apz);
    std::sort(vLoop.begin(), vLoop.end());
    Handles vExpectedLoop = {LoopsOf(f[1]).front(), LoopsOf(f[3]).front(), LoopsOf(f[4]).front()};
    std::sort(vExpectedLoop.begin(), vExpectedLoop.end());
    EXPECT_EQ(vExpectedLoop, vLoop);
    EXPECT_EQ(1, ax_GetVertexAllFace(m_zShape.vVertex[0], nullptr, nullptr));
}

TEST_F(VertexCollectors, SeamVertexListsTheClosedFaceOnce)
{
    BuildSeamCylinder();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllFace(m_zShape.vVertex[0], &n, &apz));
    EXPECT_EQ(Handles({m_pSide, m_pBottom}), Take(n, apz));
    ASSERT_EQ(0, ax_GetVertexAllLoop(m_zShape.vVertex[1], &n, &apz));
    EXPECT_EQ(Handles({LoopsOf(m_pSide).front(), LoopsOf(m_pTop).front()}), Take(n, apz));
    int nOnly = -1;
    ASSERT_EQ(0, ax_GetVertexAllFace(m_zShape.vVertex[1], &nOnly, nullptr));
    EXPECT_EQ(2, nOnly);
}

TEST_F(VertexCollectors, SharedEdgeEndsSeeBothFacesOtherCornersOne)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllFace(m_zShape.vVertex[1], &n, &apz));
    EXPECT_EQ(2u, Take(n, apz).size());
    ASSERT_EQ(0, ax_GetVertexAllFace(m_zShape.vVertex[0], &n, &apz));
    EXPECT_EQ(Handles({m_zShape.vFace[0]}), Take(n, apz));
    ASSERT_EQ(0, ax_GetVertexAllFace(m_zShape.vVertex[5], &n, &apz));
    EXPECT_EQ(Handles({m_zShape.vFace[1]}), Take(n, apz));
}

TEST_F(VertexCollectors, IsolatedVertexHasNothingAround)
{
    BuildCube();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pLone = b.AddVertex({5, 5, 5});
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllFace(pLone, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    ASSERT_EQ(0, ax_GetVertexAllLoop(pLone, &n, &apz));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_CollectAllNonDegenEdgesAroundVertex(pLone, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

// The hole runs the other way round: its vertices come in its own order.
TEST_F(VertexCollectors, VerticesOfEachLoopOfThePlateWithTheirIds)
{
    BuildPlateWithHole();
    const Handles vLoop = LoopsOf(m_zShape.vFace[0]);
    ASSERT_EQ(2u, vLoop.size());
    const Handles& v = m_zShape.vVertex;
    const struct {
        AX_ELEMENT* pLoop;
        Handles vExpected;
        std::vector<int32_t> viId;
    } azCase[] = {
        {vLoop[0], {v[0], v[1], v[2], v[3]}, {1, 2, 3, 4}},
        {vLoop[1], {v[4], v[7], v[6], v[5]}, {5, 8, 7, 6}},
    };
    for (const auto& c : azCase) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        int32_t* aiId = nullptr;
        ASSERT_EQ(0, ax_CollectVerticesInLoop(c.pLoop, &n, &apz, &aiId));
        EXPECT_EQ(c.vExpected, Take(n, apz));
        ASSERT_NE(nullptr, aiId);
        EXPECT_EQ(c.viId, std::vector<int32_t>(aiId, aiId + n));
        void* pv = aiId;
        ax_free(&pv);
    }
    int n = 0;
    EXPECT_EQ(99, ax_CollectVerticesInLoop(vLoop[0], &n, nullptr, nullptr));
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(99, ax_CollectVerticesInLoop(vLoop[0], nullptr, &apz, nullptr));
}

// A seam loop passes its two vertices twice each.
TEST_F(VertexCollectors, SeamLoopVerticesOnce)
{
    BuildSeamCylinder();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CollectVerticesInLoop(LoopsOf(m_pSide).front(), &n, &apz, nullptr));
    EXPECT_EQ(Handles({m_zShape.vVertex[0], m_zShape.vVertex[1]}), Take(n, apz));
}

} // namespace
