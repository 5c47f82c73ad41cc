/*
 * Checks the walks over non-degenerate uv-curves on loops of small built bodies: a cube face, a
 * cylinder side with a seam, a plate with a hole and two faces sharing an edge. The tests put
 * degenerate flags on chosen edges, call the queries and compare the returned handles with the
 * loop's complete uv-curve list. Further cases cover a loop without uv-curves and null arguments.
 * Arrays handed out by the queries are freed by the tests.
 */
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shapetest::ElementShapesFixture;
using shapetest::LoopsOf;
using shapetest::SetEdgeDegenFlag;
using shapetest::UvcsOf;

// Goes through the modelling objects behind the handles, so the expected edge does not depend on
// ax_GetUvcEdge.
AX_ELEMENT* EdgeOf(AX_ELEMENT* pUvc)
{
    return axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge());
}

// One loop of four uv-curves U1..U4 with degenerate flags on their edges;
// the walks from each Ui, written as the 1-based index found (0: null).
struct LoopWalkCase {
    const char* acName;
    int aiFlag[4];
    int aiNext[4];
    int aiPrev[4];
    // Indices expected in the array, in walk order. The front is also the expected first uv-curve,
    // and an empty list expects null there.
    std::vector<int> viAll;
};

// In SecondDegenerate the next of U1 is 3 and the previous of U3 is 1, and the degenerate U2
// itself still answers 3 and 1. In FirstDegenerate the previous of U2 wraps over U1 to 4, and the
// array starts at 2.
const LoopWalkCase kLoopWalkCases[] = {
    {"NoneDegenerate", {0, 0, 0, 0}, {2, 3, 4, 1}, {4, 1, 2, 3}, {1, 2, 3, 4}},
    {"SecondDegenerate", {0, 1, 0, 0}, {3, 3, 4, 1}, {4, 1, 1, 3}, {1, 3, 4}},
    {"FirstDegenerate", {1, 0, 0, 0}, {2, 3, 4, 2}, {4, 4, 2, 3}, {2, 3, 4}},
    {"OnlyThirdLeft", {1, 1, 0, 1}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3}},
    {"AllDegenerate", {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {}},
    {"UnknownFlagIsNotDegenerate", {0, -1, 0, 0}, {2, 3, 4, 1}, {4, 1, 2, 3}, {1, 2, 3, 4}},
};

class NonDegenLoopWalk : public ElementShapesFixture, public ::testing::WithParamInterface<LoopWalkCase> {};

// A handle that is neither null nor in the list gives -1, which no table entry contains, so a
// stray result cannot pass as "none found".
int IndexOf(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == p)
            return static_cast<int>(i) + 1;
    return p == nullptr ? 0 : -1;
}

// The top face of the cube: its edges are shared with the side faces, so
// the flags are those a degenerate edge would show to both its faces.
TEST_P(NonDegenLoopWalk, WalksSkipDegenerateUvcsOfACubeFace)
{
    const LoopWalkCase& c = GetParam();
    BuildCube();
    AX_ELEMENT* pLoop = LoopsOf(m_zShape.vFace[1]).front();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
    ASSERT_EQ(4u, vUvc.size());
    for (int i = 0; i < 4; ++i)
        SetEdgeDegenFlag(EdgeOf(vUvc[i]), c.aiFlag[i]);

    for (int i = 0; i < 4; ++i) {
        // A non-null start value that is never dereferenced: where null is expected, the test
        // passes only if the function really wrote null.
        AX_ELEMENT* pNext = reinterpret_cast<AX_ELEMENT*>(1);
        AX_ELEMENT* pPrev = reinterpret_cast<AX_ELEMENT*>(1);
        ASSERT_EQ(0, ax_GetNonDegenUvcNextInLoop(vUvc[i], &pNext));
        ASSERT_EQ(0, ax_GetNonDegenUvcPrevInLoop(vUvc[i], &pPrev));
        EXPECT_EQ(c.aiNext[i], IndexOf(vUvc, pNext)) << "next of U" << i + 1;
        EXPECT_EQ(c.aiPrev[i], IndexOf(vUvc, pPrev)) << "prev of U" << i + 1;
        // The combined query must agree with the two single ones, so it needs no columns of its
        // own in the table.
        AX_ELEMENT* pBothPrev = nullptr;
        AX_ELEMENT* pBothNext = nullptr;
        ASSERT_EQ(0, ax_GetNonDegenNeighborInLoop(vUvc[i], &pBothPrev, &pBothNext));
        EXPECT_EQ(pPrev, pBothPrev);
        EXPECT_EQ(pNext, pBothNext);
    }

    AX_ELEMENT* pFirst = nullptr;
    ASSERT_EQ(0, ax_GetNonDegenUvcFirstInLoop(pLoop, &pFirst));
    EXPECT_EQ(c.viAll.empty() ? 0 : c.viAll.front(), IndexOf(vUvc, pFirst));

    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllNonDegenUvcInLoop(pLoop, &n, &apz));
    std::vector<int> viAll;
    for (int i = 0; i < n; ++i)
        viAll.push_back(IndexOf(vUvc, apz[i]));
    EXPECT_EQ(c.viAll, viAll);
    // With all four edges degenerate the count is 0 and apz keeps its null, hence the guard.
    if (apz != nullptr) {
        // ax_free takes the address of a void pointer, so the array goes through a copy; apz
        // itself still holds the old address afterwards.
        void* pv = apz;
        ax_free(&pv);
    }
    int nCountOnly = -1;
    ASSERT_EQ(0, ax_GetAllNonDegenUvcInLoop(pLoop, &nCountOnly, nullptr));
    EXPECT_EQ(n, nCountOnly);
}

// The case name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NonDegenLoopWalk, ::testing::ValuesIn(kLoopWalkCases),
                         [](const ::testing::TestParamInfo<LoopWalkCase>& info) { return info.param.acName; });

using NonDegenLoopShapes = ElementShapesFixture;

// The side loop runs bottom circle, seam, top circle, seam back; with both
// circles collapsed the walk alternates between the two seam uses.
TEST_F(NonDegenLoopShapes, SeamCylinderWalksBetweenTheTwoSeamUses)
{
    BuildSeamCylinder();
    AX_ELEMENT* pLoop = LoopsOf(m_pSide).front();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
    ASSERT_EQ(4u, vUvc.size());
    // Both seam uses lie on the same edge, so the checks below must compare uv-curve handles;
    // edges could not tell the two apart.
    ASSERT_EQ(m_pShared, EdgeOf(vUvc[1]));
    ASSERT_EQ(m_pShared, EdgeOf(vUvc[3]));
    SetEdgeDegenFlag(EdgeOf(vUvc[0]), 1);
    SetEdgeDegenFlag(EdgeOf(vUvc[2]), 1);

    AX_ELEMENT* pNext = nullptr;
    AX_ELEMENT* pPrev = nullptr;
    // From the second uv-curve, forward skips the third and reaches the fourth; backward skips the
    // first and wraps round to the fourth as well. Both neighbours are therefore the same handle.
    ASSERT_EQ(0, ax_GetNonDegenNeighborInLoop(vUvc[1], &pPrev, &pNext));
    EXPECT_EQ(vUvc[3], pPrev);
    EXPECT_EQ(vUvc[3], pNext);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllNonDegenUvcInLoop(pLoop, &n, &apz));
    ASSERT_EQ(2, n);
    EXPECT_EQ(vUvc[1], apz[0]);
    EXPECT_EQ(vUvc[3], apz[1]);
    void* pv = apz;
    ax_free(&pv);

    // The discs' loops hold only their collapsed circle.
    AX_ELEMENT* pFirst = reinterpret_cast<AX_ELEMENT*>(1);
    ASSERT_EQ(0, ax_GetNonDegenUvcFirstInLoop(LoopsOf(m_pBottom).front(), &pFirst));
    EXPECT_EQ(nullptr, pFirst);
}

// Each loop of the plate is walked on its own: the hole's uv-curves never
// show up in the outer loop's walk.
TEST_F(NonDegenLoopShapes, PlateWithHoleWalksEachLoopOnItsOwn)
{
    BuildPlateWithHole();
    const std::vector<AX_ELEMENT*> vLoop = LoopsOf(m_zShape.vFace[0]);
    ASSERT_EQ(2u, vLoop.size());
    for (AX_ELEMENT* pLoop : vLoop) {
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAllNonDegenUvcInLoop(pLoop, &n, &apz));
        // No flag is set here, so the array must equal the full list, including its order and its
        // starting point.
        EXPECT_EQ(vUvc, std::vector<AX_ELEMENT*>(apz, apz + n));
        void* pv = apz;
        ax_free(&pv);
    }
}

// Two faces sharing an edge: the shared edge collapsed is skipped in both
// faces' loops.
TEST_F(NonDegenLoopShapes, SharedEdgeCollapsedIsSkippedInBothFaces)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    SetEdgeDegenFlag(m_pShared, 1);
    for (AX_ELEMENT* pFace : m_zShape.vFace) {
        AX_ELEMENT* pLoop = LoopsOf(pFace).front();
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAllNonDegenUvcInLoop(pLoop, &n, &apz));
        // One of the four uv-curves in each loop lies on the shared edge, which leaves three.
        ASSERT_EQ(3, n);
        for (int i = 0; i < n; ++i)
            EXPECT_NE(m_pShared, EdgeOf(apz[i]));
        void* pv = apz;
        ax_free(&pv);
    }
}

TEST_F(NonDegenLoopShapes, LoopWithoutUvcsLeavesTheArrayAsItWas)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    // The triangle only provides a face to which a loop without uv-curves can be added.
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[3] = {b.AddVertex({0, 0, 5}), b.AddVertex({1, 0, 5}), b.AddVertex({0, 1, 5})};
    AX_ELEMENT* pFace = b.AddPlanarFace(nullptr, {{b.AddLineEdge(v[0], v[1]), 1}, {b.AddLineEdge(v[1], v[2]), 1},
                                                  {b.AddLineEdge(v[2], v[0]), 1}});
    AX_ELEMENT* pEmpty = b.AddLoop(pFace, {}, 1);
    AX_ELEMENT* pFirst = reinterpret_cast<AX_ELEMENT*>(1);
    ASSERT_EQ(0, ax_GetNonDegenUvcFirstInLoop(pEmpty, &pFirst));
    EXPECT_EQ(nullptr, pFirst);
    int n = -1;
    // The address of n serves as a recognisable non-null value. It is only compared, and shows
    // that a count of 0 leaves the array pointer alone.
    AX_ELEMENT** apzSentinel = reinterpret_cast<AX_ELEMENT**>(&n);
    AX_ELEMENT** apz = apzSentinel;
    ASSERT_EQ(0, ax_GetAllNonDegenUvcInLoop(pEmpty, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(apzSentinel, apz);
}

TEST_F(NonDegenLoopShapes, ArgumentFaultsAreReported)
{
    BuildCube();
    AX_ELEMENT* pLoop = LoopsOf(m_zShape.vFace[0]).front();
    AX_ELEMENT* pUvc = UvcsOf(pLoop).front();
    EXPECT_EQ(1, ax_GetNonDegenUvcNextInLoop(pUvc, nullptr));
    EXPECT_EQ(1, ax_GetNonDegenUvcPrevInLoop(pUvc, nullptr));
    EXPECT_EQ(1, ax_GetNonDegenUvcFirstInLoop(pLoop, nullptr));
    EXPECT_EQ(1, ax_GetAllNonDegenUvcInLoop(pLoop, nullptr, nullptr));
    // With both outputs null the uv-curve is not looked at, so even a null one gives 0.
    EXPECT_EQ(0, ax_GetNonDegenNeighborInLoop(nullptr, nullptr, nullptr));
    AX_ELEMENT* p = nullptr;
    EXPECT_NE(0, ax_GetNonDegenUvcNextInLoop(nullptr, &p));
    EXPECT_NE(0, ax_GetNonDegenUvcPrevInLoop(nullptr, &p));
}

} // namespace
