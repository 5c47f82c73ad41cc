// The sense of a uv-curve in its loop, found from its neighbours when it is
// not stored yet, and the loop-order ends of a uv-curve.
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

// Reads the stored flag directly, since ax_getdir would determine and store a missing one.
int FlagOf(AX_ELEMENT* pUvc)
{
    return BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetDirectionForVuqInternalUse();
}
void SetFlag(AX_ELEMENT* pUvc, int iFlag)
{
    BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->SetDirectionForVuqInternalUse(iFlag);
}

class GetDirTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the body is made, and the builder last because it
        // works on that body.
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBuilder.reset(new BrepBodyBuilder(m_pzBody));
    }
    _AX_BODY* m_pzBody = nullptr;
    std::unique_ptr<BrepBodyBuilder> m_pzBuilder;
    QrvErrorLogScope m_zLog;
};

TEST_F(GetDirTest, EveryUvCurveOfACubeFindsTheSenseItWasBuiltWithAndStoresIt)
{
    const axtest::BrepHandles h = axtest::AddCube(*m_pzBuilder);
    std::vector<int> viBuilt;
    for (AX_ELEMENT* pUvc : h.vUvc) {
        viBuilt.push_back(FlagOf(pUvc));
        // All flags are cleared before the first query, so the senses must be found from the
        // edges' vertices.
        SetFlag(pUvc, 0);
    }
    for (size_t i = 0; i < h.vUvc.size(); ++i) {
        int iDir = 0;
        ASSERT_EQ(ax_getdir(h.vUvc[i], &iDir), 0) << i;
        EXPECT_EQ(iDir, viBuilt[i]) << i;
        EXPECT_EQ(FlagOf(h.vUvc[i]), viBuilt[i]) << "stored";
    }
    // A stored sense is read without looking at the neighbours.
    int fEmpty = 0;
    // The neighbour is taken out of the loop after the senses were stored; the answer for the
    // first uv-curve must not change.
    ASSERT_EQ(ax_RemoveFromList(h.vUvc[1], AX_LIST_LOOP_UVC, &fEmpty), 0);
    int iDir = 0;
    EXPECT_EQ(ax_getdir(h.vUvc[0], &iDir), 0);
    EXPECT_EQ(iDir, viBuilt[0]);
}

TEST_F(GetDirTest, ATriangleHeadToTailIsDecidedByThePreviousUvCurve)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    AX_ELEMENT* b = m_pzBuilder->AddVertex({1, 0, 0});
    AX_ELEMENT* c = m_pzBuilder->AddVertex({0, 1, 0});
    AX_ELEMENT* ab = m_pzBuilder->AddLineEdge(a, b);
    // This edge runs from c to b while the loop passes from b to c, which gives the triangle one
    // uv-curve that lies against its edge.
    AX_ELEMENT* cb = m_pzBuilder->AddLineEdge(c, b);
    AX_ELEMENT* ca = m_pzBuilder->AddLineEdge(c, a);
    m_pzBuilder->AddPlanarFace(nullptr, {{ab, 1}, {cb, -1}, {ca, 1}});
    const std::vector<AX_ELEMENT*>& vUvc = m_pzBuilder->Handles().vUvc;
    for (AX_ELEMENT* p : vUvc)
        SetFlag(p, 0);
    // ab shares its start a with the previous edge ca, giving 1; cb shares its end b with ab,
    // giving -1; ca shares its start c with cb, giving 1.
    const int aiExpected[3] = {1, -1, 1};
    for (int i = 0; i < 3; ++i) {
        int iDir = 0;
        ASSERT_EQ(ax_getdir(vUvc[i], &iDir), 0);
        EXPECT_EQ(iDir, aiExpected[i]) << i;
    }
}

TEST_F(GetDirTest, TwoEdgesBetweenTheSameVerticesAreDecidedByTheNextUvCurve)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    AX_ELEMENT* b = m_pzBuilder->AddVertex({1, 0, 0});
    AX_ELEMENT* c = m_pzBuilder->AddVertex({0, 1, 0});
    AX_ELEMENT* p = m_pzBuilder->AddLineEdge(a, b);
    // Edge x joins the same two vertices as p, so the previous uv-curve cannot decide. The next
    // edge n shares only x's end a, where the walk leaves x, and that gives 1.
    AX_ELEMENT* x = m_pzBuilder->AddLineEdge(b, a);
    AX_ELEMENT* n = m_pzBuilder->AddLineEdge(a, c);
    AX_ELEMENT* q = m_pzBuilder->AddLineEdge(c, a);
    m_pzBuilder->AddPlanarFace(nullptr, {{p, 1}, {x, 1}, {n, 1}, {q, 1}});
    AX_ELEMENT* pX = m_pzBuilder->Handles().vUvc[1];
    // Clearing this one flag is enough, as the search reads the neighbours' vertices and not their
    // senses.
    SetFlag(pX, 0);
    int iDir = 0;
    ASSERT_EQ(ax_getdir(pX, &iDir), 0);
    EXPECT_EQ(iDir, 1);
    // With the next one undecided as well, the sense stays undetermined.
    SetFlag(pX, 0);
    // Edge n now runs from a to b, so x shares both ends with each neighbour. The flag was cleared
    // again first, because the call above had stored 1.
    BrepObjectOf<mox::KxmBrepEdge>(n)->SetEndVertex(BrepObjectOf<mox::KxmBrepVertex>(b));
    EXPECT_EQ(ax_getdir(pX, &iDir), -1);
    EXPECT_EQ(FlagOf(pX), 0);
}

TEST_F(GetDirTest, ALoopOfTwoUvCurvesLeavesTheSenseUndetermined)
{
    const axtest::BrepHandles h = axtest::AddCube(*m_pzBuilder);
    int fEmpty = 0;
    // Two of the bottom loop's four uv-curves are removed, so the previous and the next of the
    // first are the same one.
    ASSERT_EQ(ax_RemoveFromList(h.vUvc[2], AX_LIST_LOOP_UVC, &fEmpty), 0);
    ASSERT_EQ(ax_RemoveFromList(h.vUvc[3], AX_LIST_LOOP_UVC, &fEmpty), 0);
    SetFlag(h.vUvc[0], 0);
    // Starts with a value that is no sense, so that any write would show.
    int iDir = 7;
    EXPECT_EQ(ax_getdir(h.vUvc[0], &iDir), -1);
    EXPECT_EQ(iDir, 7) << "nothing written";
    EXPECT_EQ(FlagOf(h.vUvc[0]), 0) << "nothing stored";
}

TEST_F(GetDirTest, AStrangeFlagAndANeighbourThatDoesNotTouchAreOne)
{
    const axtest::BrepHandles h = axtest::AddCube(*m_pzBuilder);
    int iDir = 0;
    // A flag other than 0, 1 or -1 is refused before the loop is looked at.
    SetFlag(h.vUvc[0], 5);
    EXPECT_EQ(ax_getdir(h.vUvc[0], &iDir), 1);
    // A uv-curve of the top face's edge put into the bottom loop touches
    // neither neighbour.
    SetFlag(h.vUvc[0], -1);
    AX_ELEMENT* pTop = h.vUvc[4];
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(pTop, AX_LIST_LOOP_UVC, &fEmpty), 0);
    // The uv-curve now sits between the first two of the bottom loop. Its edge joins two top
    // vertices, neither of them on the previous edge, so the previous one already yields code 1.
    ASSERT_EQ(ax_InsertAfter(pTop, h.vUvc[0], AX_LIST_LOOP_UVC), 0);
    SetFlag(pTop, 0);
    EXPECT_EQ(ax_getdir(pTop, &iDir), 1);
    EXPECT_EQ(FlagOf(pTop), 0);
    // Null arguments and a uv-curve in no loop.
    EXPECT_EQ(ax_getdir(nullptr, &iDir), 2);
    // This uv-curve is valid; the null output alone causes the 2.
    EXPECT_EQ(ax_getdir(h.vUvc[5], nullptr), 2);
    EXPECT_EQ(ax_getdir(h.vEdge[0], &iDir), 2);
    ASSERT_EQ(ax_RemoveFromList(h.vUvc[5], AX_LIST_LOOP_UVC, &fEmpty), 0);
    // Without clearing the flag, the stored sense would be returned with 0 and the missing loop
    // would go unnoticed.
    SetFlag(h.vUvc[5], 0);
    EXPECT_EQ(ax_getdir(h.vUvc[5], &iDir), 3);
}

class UvcInfoInLoopTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// The bottom face runs v1 v4 v3 v2: its first uv-curve lies against edge 4
// (v4 -> v1), so it starts at the curve's end, (0, 0, 0), with the negated
// derivative there.
TEST_F(UvcInfoInLoopTest, AgainstItsEdgeTheUvCurveStartsAtTheCurvesEnd)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[0];
    int iDir = 0;
    AX_ELEMENT *pEdge = nullptr, *pFirst = nullptr, *pLast = nullptr;
    double adS[3], adE[3], adTS[3], adTE[3];
    ASSERT_EQ(ax_GetUvcInfoInLoop2(pUvc, &iDir, &pEdge, &pFirst, &pLast, adS, adE, adTS, adTE), 0);
    EXPECT_EQ(iDir, -1);
    EXPECT_EQ(pEdge, m_zCube.vEdge[3]);
    EXPECT_EQ(pFirst, m_zCube.vVertex[0]);
    EXPECT_EQ(pLast, m_zCube.vVertex[3]);
    EXPECT_EQ(std::vector<double>(adS, adS + 3), (std::vector<double>{0, 0, 0}));
    // In loop order the uv-curve ends where its edge starts, at v4.
    EXPECT_EQ(std::vector<double>(adE, adE + 3), (std::vector<double>{0, 1, 0}));
    // Edge 4 is a straight line from (0, 1, 0) to (0, 0, 0) with derivative (0, -1, 0). Negated,
    // it gives (0, 1, 0) at both ends.
    EXPECT_EQ(std::vector<double>(adTS, adTS + 3), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(std::vector<double>(adTE, adTE + 3), (std::vector<double>{0, 1, 0}));

    // Along its edge: the front face's first uv-curve on edge 1 (v1 -> v2).
    ASSERT_EQ(ax_GetUvcInfoInLoop(m_zCube.vUvc[8], &iDir, nullptr, &pFirst, nullptr, adS, nullptr), 0);
    EXPECT_EQ(iDir, 1);
    EXPECT_EQ(pFirst, m_zCube.vVertex[0]);
    EXPECT_EQ(std::vector<double>(adS, adS + 3), (std::vector<double>{0, 0, 0}));
    // A tangent alone, without its point.
    ASSERT_EQ(ax_GetUvcInfoInLoop2(m_zCube.vUvc[8], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, adTS, nullptr), 0);
    EXPECT_EQ(std::vector<double>(adTS, adTS + 3), (std::vector<double>{1, 0, 0}));
}

TEST_F(UvcInfoInLoopTest, EachMissingPieceHasItsCodeAndNothingIsWritten)
{
    int iDir = 9;
    EXPECT_EQ(ax_GetUvcInfoInLoop(nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr), 11);
    EXPECT_EQ(ax_GetUvcInfoInLoop(m_zCube.vFace[0], &iDir, nullptr, nullptr, nullptr, nullptr, nullptr), 11);
    EXPECT_EQ(iDir, 9);
    double adS[3] = {7, 7, 7};
    // Takes the curve from edge 4, on which the first uv-curve lies.
    BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[3])->RemoveCurve();
    // The start point needs the curve, so the call answers 13. The sense could be had without it,
    // yet iDir keeps its 9: outputs are not filled in part.
    EXPECT_EQ(ax_GetUvcInfoInLoop(m_zCube.vUvc[0], &iDir, nullptr, nullptr, nullptr, adS, nullptr), 13);
    EXPECT_EQ(adS[0], 7);
    EXPECT_EQ(iDir, 9);
    // The vertices alone need no curve.
    AX_ELEMENT* pFirst = nullptr;
    EXPECT_EQ(ax_GetUvcInfoInLoop(m_zCube.vUvc[0], &iDir, nullptr, &pFirst, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pFirst, m_zCube.vVertex[0]);
}

} // namespace
