// Merging of identical edges: a box with a doubled edge is closed again, a
// clean box is left byte for byte, shells follow the shell mode, wire frames
// keep their best-typed edge, and four identical edges pair up so that two
// coincident faces each join one neighbour.
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;
using axtest::BrepListOf;

bool Alive(AX_ELEMENT* pzEdge, int32_t iId)
{
    AX_ELEMENT* p = nullptr;
    const bool b = ax_ckegid(iId, &p) == 0 && p == pzEdge;
    erClear();
    return b;
}

// No edge of the body keeps a mark in scratch word 1.
::testing::AssertionResult NoMarks(AX_ELEMENT* pzBody)
{
    for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        int i = -1;
        ax_GetEdgeDummy(p, 1, &i);
        if (i != 0)
            return ::testing::AssertionFailure() << "edge " << axtest::BrepIdOf(p) << " marked " << i;
    }
    return ::testing::AssertionSuccess();
}

class MergeIdenticalEdgesTest : public axtest::RepairStepCubeFixture {};

TEST_F(MergeIdenticalEdgesTest, CleanBoxKeepsItsArchive)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    for (int bWire : {0, 1}) {
        SCOPED_TRACE(bWire);
        std::vector<AX_ELEMENT*> v = m_zCube.vEdge;
        EXPECT_EQ(0, ax_MergeIdenticalEdges2(static_cast<int>(v.size()), v.data(), 0, bWire, 1, 1, 1));
        // No edge has a duplicate: every slot still holds its edge.
        EXPECT_EQ(m_zCube.vEdge, v);
        EXPECT_TRUE(NoMarks(Body()));
        EXPECT_EQ(zBefore, Archive());
    }
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(MergeIdenticalEdgesTest, BoxWithDoubledEdgeIsClosedAgain)
{
    // A second box whose bottom face runs along its own copy of the front
    // bottom edge: both copies are free edges.
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder b(pzBody);
    AX_ELEMENT* v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = b.AddVertex({(i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0, (i % 4 >= 2) ? 1.0 : 0.0, i >= 4 ? 1.0 : 0.0});
    AX_ELEMENT* e[13];
    for (int i = 0; i < 4; ++i) {
        e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        e[4 + i] = b.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
        e[8 + i] = b.AddLineEdge(v[i], v[4 + i]);
    }
    e[12] = b.AddLineEdge(v[1], v[0]);  // the copy of e[0], the other way
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    const std::vector<BrepEdgeUse> avLoop[6] = {
        {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[12], 1}}, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}},
        {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}},   {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}},
        {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}}, {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}},
    };
    for (const auto& vLoop : avLoop)
        b.AddPlanarFace(pzShell, vLoop);
    ASSERT_FALSE(axtest::CheckBodyTopology(pzBody, true));

    std::vector<AX_ELEMENT*> vSlot(e, e + 13);
    const int32_t iId0 = axtest::BrepIdOf(e[0]), iId12 = axtest::BrepIdOf(e[12]);
    EXPECT_EQ(0, ax_MergeIdenticalEdges(13, vSlot.data(), 0, 0));

    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, true));
    EXPECT_EQ(12u, BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    // One copy survives with both faces; both slots come back empty.
    EXPECT_NE(Alive(e[0], iId0), Alive(e[12], iId12));
    EXPECT_EQ(nullptr, vSlot[0]);
    EXPECT_EQ(nullptr, vSlot[12]);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(e[i], vSlot[i]) << i;
    EXPECT_TRUE(NoMarks(pzBody));
}

// Two unit squares below and above the x axis, each on its own copy of the
// edge (0,0) -> (1,0), in one shell or in two.
class MergeSquaresTest : public axtest::BrepBodyFixture {
protected:
    struct Squares {
        AX_ELEMENT* pzLower;
        AX_ELEMENT* pzUpper;
        std::vector<AX_ELEMENT*> vShell;
    };
    Squares Build(bool bTwoShells)
    {
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({1, 1, 0});
        AX_ELEMENT* v3 = b.AddVertex({0, 1, 0});
        AX_ELEMENT* v4 = b.AddVertex({1, -1, 0});
        AX_ELEMENT* v5 = b.AddVertex({0, -1, 0});
        Squares z;
        z.pzUpper = b.AddLineEdge(v0, v1);
        z.pzLower = b.AddLineEdge(v1, v0);
        AX_ELEMENT* pzVolume = b.AddVolume();
        z.vShell.push_back(b.AddShell(pzVolume));
        if (bTwoShells)
            z.vShell.push_back(b.AddShell(pzVolume));
        b.AddPlanarFace(z.vShell.front(), {{z.pzUpper, 1}, {b.AddLineEdge(v1, v2), 1},
                                           {b.AddLineEdge(v2, v3), 1}, {b.AddLineEdge(v3, v0), 1}});
        b.AddPlanarFace(z.vShell.back(), {{z.pzLower, 1}, {b.AddLineEdge(v0, v5), 1},
                                          {b.AddLineEdge(v5, v4), 1}, {b.AddLineEdge(v4, v1), 1}});
        return z;
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(MergeSquaresTest, ShellModeDecidesAcrossShells)
{
    struct Case {
        const char* acName;
        bool bTwoShells;
        int iShellMode;
        size_t nEdgesAfter, nShellsAfter;
    } azCase[] = {
        {"one shell", false, 0, 7, 1},
        {"two shells, kept apart", true, 0, 8, 2},
        {"two shells, merged with them", true, 1, 7, 1},
        {"two shells, merged across", true, 2, 7, 2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const Squares z = Build(c.bTwoShells);
        std::vector<AX_ELEMENT*> v = {z.pzUpper, z.pzLower};
        EXPECT_EQ(0, ax_MergeIdenticalEdges(2, v.data(), c.iShellMode, 0));
        EXPECT_EQ(c.nEdgesAfter, BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(c.nShellsAfter, BrepListOf(m_pzBody, AX_LIST_BODY_SHELL).size());
        const bool bMerged = c.nEdgesAfter == 7;
        EXPECT_EQ(bMerged, v[0] == nullptr && v[1] == nullptr);
        EXPECT_TRUE(NoMarks(m_pzBody));
    }
}

TEST_F(MergeSquaresTest, DegenerateEdgeIsNeverMerged)
{
    const Squares z = Build(false);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(z.pzLower, &pzCurve));
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->SetDegenerateForVuqInternalUse(1);
    std::vector<AX_ELEMENT*> v = {z.pzUpper, z.pzLower};
    EXPECT_EQ(0, ax_MergeIdenticalEdges(2, v.data(), 0, 0));
    EXPECT_EQ(8u, BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(z.pzUpper, v[0]);
    EXPECT_EQ(nullptr, v[1]);
    EXPECT_TRUE(NoMarks(m_pzBody));
}

// Wire edges on one segment: the curve type ranks them, whatever their
// survive priorities say.
TEST_F(MergeSquaresTest, WireFrameKeepsCircleOverLineOverSpline)
{
    const int CIRCLE = 3, LINE = 1, SPLINE = 0;
    struct Case {
        int iTypeA, iTypeB;
        int iSurvivor;  // 0 A, 1 B
    } azCase[] = {{CIRCLE, LINE, 0}, {LINE, CIRCLE, 1}, {LINE, SPLINE, 0}, {SPLINE, LINE, 1}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(testing::Message() << c.iTypeA << " " << c.iTypeB);
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* ae[2] = {b.AddLineEdge(v0, v1), b.AddLineEdge(v1, v0)};
        const int aiType[2] = {c.iTypeA, c.iTypeB};
        for (int i = 0; i < 2; ++i) {
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(ae[i], &pz));
            ASSERT_EQ(0, ac_SetNbcType(pz, aiType[i]));
            // The loser is the one the priorities would keep.
            ASSERT_EQ(0, ax_SetEdgeSurvivePriorityForStitch(ae[i], i == c.iSurvivor ? 0 : 10));
        }
        const int32_t aiId[2] = {axtest::BrepIdOf(ae[0]), axtest::BrepIdOf(ae[1])};
        std::vector<AX_ELEMENT*> v(ae, ae + 2);
        EXPECT_EQ(0, ax_MergeIdenticalEdges(2, v.data(), 0));
        EXPECT_TRUE(Alive(ae[c.iSurvivor], aiId[c.iSurvivor]));
        EXPECT_FALSE(Alive(ae[1 - c.iSurvivor], aiId[1 - c.iSurvivor]));
        EXPECT_EQ(nullptr, v[0]);
        EXPECT_EQ(nullptr, v[1]);
        EXPECT_TRUE(NoMarks(m_pzBody));
    }
}

// Two coincident triangles bounded by free edges, and two other faces, on
// four copies of the edge (0,0,0) -> (1,0,0).
TEST_F(MergeSquaresTest, FourIdenticalEdgesPairCoincidentFacesWithNeighbours)
{
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* vTop = b.AddVertex({0.5, 1, 0});
    AX_ELEMENT* vBelow = b.AddVertex({0.5, -1, 0});
    AX_ELEMENT* vUp = b.AddVertex({0.5, 0, 1});
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* aeShared[4];
    AX_ELEMENT* apzFace[4];
    AX_ELEMENT* const apzApex[4] = {vTop, vTop, vBelow, vUp};
    for (int i = 0; i < 4; ++i) {
        aeShared[i] = b.AddLineEdge(v0, v1);
        apzFace[i] = b.AddPlanarFace(pzShell, {{aeShared[i], 1}, {b.AddLineEdge(v1, apzApex[i]), 1},
                                               {b.AddLineEdge(apzApex[i], v0), 1}});
    }
    int32_t aiId[4];
    for (int i = 0; i < 4; ++i)
        aiId[i] = axtest::BrepIdOf(aeShared[i]);
    std::vector<AX_ELEMENT*> v(aeShared, aeShared + 4);
    EXPECT_EQ(0, ax_MergeIdenticalEdges(4, v.data(), 0, 0));

    // The triangles' edges survive, each with the triangle and one of the
    // other two faces; every slot is cleared.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nullptr, v[i]) << i;
    ASSERT_TRUE(Alive(aeShared[0], aiId[0]));
    ASSERT_TRUE(Alive(aeShared[1], aiId[1]));
    EXPECT_FALSE(Alive(aeShared[2], aiId[2]));
    EXPECT_FALSE(Alive(aeShared[3], aiId[3]));
    std::set<AX_ELEMENT*> sNeighbour;
    for (int i = 0; i < 2; ++i) {
        int nFace = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllFace(aeShared[i], &nFace, &apz));
        std::set<AX_ELEMENT*> s(apz, apz + nFace);
        void* pv = apz;
        ax_free(&pv);
        EXPECT_EQ(2u, s.size());
        EXPECT_EQ(1u, s.count(apzFace[i]));
        for (AX_ELEMENT* p : s)
            if (p != apzFace[i])
                sNeighbour.insert(p);
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>{apzFace[2], apzFace[3]}), sNeighbour);
    EXPECT_TRUE(NoMarks(m_pzBody));
}

// A square whose loop runs out from a corner and straight back on a second
// edge: the two edges merge, and the fold they leave is taken out.
TEST_F(MergeSquaresTest, ThereAndBackPairInOneLoopIsRemoved)
{
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({1, 1, 0});
    AX_ELEMENT* v3 = b.AddVertex({0, 1, 0});
    AX_ELEMENT* vTip = b.AddVertex({0.5, 0.5, 0});
    AX_ELEMENT* pzOut = b.AddLineEdge(v0, vTip);
    AX_ELEMENT* pzBack = b.AddLineEdge(vTip, v0);
    AX_ELEMENT* pzFace = b.AddPlanarFace(b.AddShell(b.AddVolume()),
                                         {{b.AddLineEdge(v0, v1), 1}, {b.AddLineEdge(v1, v2), 1},
                                          {b.AddLineEdge(v2, v3), 1}, {b.AddLineEdge(v3, v0), 1},
                                          {pzOut, 1}, {pzBack, 1}});
    const int32_t iOut = axtest::BrepIdOf(pzOut), iBack = axtest::BrepIdOf(pzBack);
    std::vector<AX_ELEMENT*> v = {pzOut, pzBack};
    EXPECT_EQ(0, ax_MergeIdenticalEdges(2, v.data(), 0, 0));
    EXPECT_FALSE(Alive(pzOut, iOut));
    EXPECT_FALSE(Alive(pzBack, iBack));
    EXPECT_EQ(nullptr, v[0]);
    EXPECT_EQ(nullptr, v[1]);
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
    EXPECT_EQ(4u, BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    EXPECT_TRUE(NoMarks(m_pzBody));
}

// A keyhole: the loop runs in from a corner on one edge, round a triangle
// and out again on its copy. The copies are apart in one loop, so merging
// them would cut the face: they are postponed until the rounds stop.
TEST_F(MergeSquaresTest, DuplicatesApartInOneLoopStayApart)
{
    for (int bWire : {0, 1}) {
        SCOPED_TRACE(bWire);
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v1 = b.AddVertex({4, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({4, 4, 0});
        AX_ELEMENT* v3 = b.AddVertex({0, 4, 0});
        AX_ELEMENT* vA = b.AddVertex({1, 1, 0});
        AX_ELEMENT* vB = b.AddVertex({3, 1, 0});
        AX_ELEMENT* vC = b.AddVertex({2, 3, 0});
        AX_ELEMENT* pzIn = b.AddLineEdge(v0, vA);
        AX_ELEMENT* pzOut = b.AddLineEdge(vA, v0);
        b.AddPlanarFace(b.AddShell(b.AddVolume()),
                        {{b.AddLineEdge(v0, v1), 1}, {b.AddLineEdge(v1, v2), 1}, {b.AddLineEdge(v2, v3), 1},
                         {b.AddLineEdge(v3, v0), 1}, {pzIn, 1}, {b.AddLineEdge(vA, vC), 1},
                         {b.AddLineEdge(vC, vB), 1}, {b.AddLineEdge(vB, vA), 1}, {pzOut, 1}});
        std::vector<AX_ELEMENT*> v = {pzIn, pzOut};
        EXPECT_EQ(0, ax_MergeIdenticalEdges2(2, v.data(), 0, bWire, 1, 0, 0));
        EXPECT_EQ(pzIn, v[0]);
        EXPECT_EQ(pzOut, v[1]);
        EXPECT_EQ(9u, BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        EXPECT_TRUE(NoMarks(m_pzBody));
    }
}

// The same four copies, but one of them is shared by two faces already:
// nothing is merged, and the edges are given back unmarked.
TEST_F(MergeSquaresTest, FourIdenticalEdgesOneSharedStayAsTheyAre)
{
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* const apzApex[5] = {b.AddVertex({0.5, 1, 0}), b.AddVertex({0.5, 1, 0}), b.AddVertex({0.5, -1, 0}),
                                    b.AddVertex({0.5, 0, 1}), b.AddVertex({0.5, 0, -1})};
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* aeShared[4];
    for (int i = 0; i < 4; ++i)
        aeShared[i] = b.AddLineEdge(v0, v1);
    for (int i = 0; i < 5; ++i) {
        AX_ELEMENT* pzEdge = aeShared[i < 4 ? i : 3];
        const int iSense = i < 4 ? 1 : -1;
        AX_ELEMENT* pzA = iSense > 0 ? v1 : v0;
        AX_ELEMENT* pzB = iSense > 0 ? v0 : v1;
        b.AddPlanarFace(pzShell, {{pzEdge, iSense}, {b.AddLineEdge(pzA, apzApex[i]), 1},
                                  {b.AddLineEdge(apzApex[i], pzB), 1}});
    }
    std::vector<AX_ELEMENT*> v(aeShared, aeShared + 4);
    const size_t nEdges = BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    EXPECT_EQ(0, ax_MergeIdenticalEdges(4, v.data(), 0, 0));
    EXPECT_EQ(nEdges, BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>(aeShared, aeShared + 4), v);
    EXPECT_TRUE(NoMarks(m_pzBody));
}

}  // namespace
