// Splitting a vertex by the loops through it: two triangles of z = 0 that
// touch at the origin only (a bow tie), and a third triangle between them
// that runs through the origin along an edge of each.
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tjtest::P3;

class SplitVertexByLoopsTest : public tjtest::TangentJoinFixture {
protected:
    // Faces 0 (right, x >= |y|) and 1 (left) meet only at vertex 0; with
    // bBridge face 2 (above, y >= |x|) uses edge 2 of face 0 and edge 3 of
    // face 1.
    _AX_BODY* NewBowTie(bool bBridge)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 0, Line(v[2], v[0])}, {0, 3, Line(v[0], v[3])},
                                              {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}};
        std::vector<tjtest::FaceDef> vFace = {{{{{0, 1}, {1, 1}, {2, 1}}}}, {{{{3, 1}, {4, 1}, {5, 1}}}}};
        if (bBridge) {
            vEdge.push_back({2, 3, Line(v[2], v[3])});
            vFace.push_back({{{{2, -1}, {6, 1}, {3, -1}}}});
        }
        m_pzBody = NewBody(v, vEdge, vFace);
        return m_pzBody;
    }
    AX_ELEMENT* LoopOf(size_t iFace) const { return axtest::BrepListOf(m_vFace.at(iFace), AX_LIST_FACE_LOOP).front(); }
    static AX_ELEMENT* EndAt(AX_ELEMENT* pEdge, bool bStart)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, bStart ? ax_GetEdgeStartVertex(pEdge, &p) : ax_GetEdgeEndVertex(pEdge, &p));
        return p;
    }
    // Each UV curve's loop-end vertex is the next one's loop-start vertex.
    static void ExpectClosed(AX_ELEMENT* pLoop)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        ASSERT_FALSE(v.empty());
        for (size_t i = 0; i < v.size(); ++i) {
            AX_ELEMENT* pA = v[i];
            AX_ELEMENT* pB = v[(i + 1) % v.size()];
            AX_ELEMENT *pEa = nullptr, *pEb = nullptr;
            int iA = 0, iB = 0;
            ASSERT_EQ(0, ax_GetUvcEdge(pA, &pEa));
            ASSERT_EQ(0, ax_GetUvcEdge(pB, &pEb));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pA, &iA));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pB, &iB));
            EXPECT_EQ(EndAt(pEa, iA != 1), EndAt(pEb, iB == 1)) << "after uv curve " << i;
        }
    }
    axtest::BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }
    _AX_BODY* m_pzBody = nullptr;
};

// The bow tie splits into one new vertex at the same point; the group taken
// second (the left face, or the right one when it is selected second)
// moves to it, and every loop stays closed.
TEST_F(SplitVertexByLoopsTest, TouchingLoopsGetAVertexEach)
{
    for (bool bLeftFirst : {false, true}) {
        SCOPED_TRACE(bLeftFirst);
        NewBowTie(false);
        AX_ELEMENT* pV = m_vVertex[0];
        std::vector<AX_ELEMENT*> vLoop = {LoopOf(0), LoopOf(1)};
        std::vector<AX_ELEMENT*> vSel = bLeftFirst ? std::vector<AX_ELEMENT*>{LoopOf(1), LoopOf(0)} : vLoop;
        int nNew = -1;
        AX_ELEMENT** apNew = nullptr;
        ASSERT_EQ(0, ax_SplitVertexByLoops(pV, 2, vLoop.data(), 2, vSel.data(), &nNew, &apNew));
        ASSERT_EQ(1, nNew);
        ASSERT_NE(nullptr, apNew);
        AX_ELEMENT* pCopy = apNew[0];
        void* pv = apNew;
        ax_free(&pv);
        const bool bRightMoved = bLeftFirst;
        EXPECT_EQ(bRightMoved ? pCopy : pV, EndAt(m_vEdge[0], true));
        EXPECT_EQ(bRightMoved ? pCopy : pV, EndAt(m_vEdge[2], false));
        EXPECT_EQ(bRightMoved ? pV : pCopy, EndAt(m_vEdge[3], true));
        EXPECT_EQ(bRightMoved ? pV : pCopy, EndAt(m_vEdge[5], false));
        EXPECT_EQ(2u, axtest::BrepListOf(pV, AX_LIST_VERTEX_VXE).size());
        EXPECT_EQ(2u, axtest::BrepListOf(pCopy, AX_LIST_VERTEX_VXE).size());
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        ExpectClosed(LoopOf(0));
        ExpectClosed(LoopOf(1));
    }
}

// Nothing to split: loops that all meet through the vertex's edges, also
// when the loop that joins them is not among the given ones; the vertex
// form on the bridged bow tie. The body is as it was.
TEST_F(SplitVertexByLoopsTest, ConnectedLoopsKeepTheirVertex)
{
    struct Case {
        const char* acName;
        std::vector<size_t> viGiven;
    };
    for (const Case& c : {Case{"all three given", {0, 1, 2}}, Case{"the bridge not given", {0, 1}},
                          Case{"vertex form", {}}}) {
        SCOPED_TRACE(c.acName);
        NewBowTie(true);
        const axtest::BrepArchiveBytes vBefore = Archive();
        if (c.viGiven.empty()) {
            ASSERT_EQ(0, ax_SplitVertexByLoopsInVertex(m_vVertex[0]));
        } else {
            std::vector<AX_ELEMENT*> vLoop;
            for (size_t i : c.viGiven)
                vLoop.push_back(LoopOf(i));
            int nNew = -1;
            ASSERT_EQ(0, ax_SplitVertexByLoops(m_vVertex[0], static_cast<int>(vLoop.size()), vLoop.data(), 0,
                                               nullptr, &nNew, nullptr));
            EXPECT_EQ(0, nNew);
        }
        EXPECT_TRUE(vBefore == Archive());
    }
    // The bow tie itself through the vertex form.
    NewBowTie(false);
    ASSERT_EQ(0, ax_SplitVertexByLoopsInVertex(m_vVertex[0]));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_NE(EndAt(m_vEdge[0], true), EndAt(m_vEdge[3], true));
}

// Bad input: a selection count without loops, a selected loop that is not
// given (nothing split then), and a given loop without an edge at the
// vertex, which is logged and leaves everything untouched.
TEST_F(SplitVertexByLoopsTest, BadInputChangesNothing)
{
    NewBowTie(true);
    const axtest::BrepArchiveBytes vBefore = Archive();
    std::vector<AX_ELEMENT*> vLoop = {LoopOf(0), LoopOf(1)};
    AX_ELEMENT* pOther = LoopOf(2);
    EXPECT_EQ(1, ax_SplitVertexByLoops(m_vVertex[0], 2, vLoop.data(), 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_SplitVertexByLoops(nullptr, 2, vLoop.data(), 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(21, ax_SplitVertexByLoops(m_vVertex[0], 2, vLoop.data(), 1, &pOther, nullptr, nullptr));
    // Vertex 1 is not on the left face's loop.
    int nNew = 7;
    EXPECT_EQ(0, ax_SplitVertexByLoops(m_vVertex[1], 2, vLoop.data(), 0, nullptr, &nNew, nullptr));
    EXPECT_EQ(7, nNew);
    EXPECT_EQ(11, ax_SplitVertexByLoopsInVertex(nullptr));
    erClear();
    EXPECT_TRUE(vBefore == Archive());
}

} // namespace
