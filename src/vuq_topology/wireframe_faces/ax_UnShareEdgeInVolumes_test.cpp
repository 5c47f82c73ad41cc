/*
 * Tests the unsharing of edges and vertices on small bodies and checks the result from the faces'
 * side as well as from the returned arrays. A table of cases fans three faces around one axis edge
 * and states which output edge each face must end up on. Further tests take two neighbouring
 * squares apart completely, edge first and then vertices, and move isolated edges off a vertex
 * that a face also uses. Element counts taken before and after show that no more copies are made
 * than needed.
 */
#include "vuq_topology/wireframe_faces/ax_UnShareEdgeInVolumes.h"
#include "vuq_topology/wireframe_faces/ax_UnShareVertexInVolumes.h"

#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/ax_VertexEdgeUse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using wftest::Point;
using wftest::Take;

// Three faces fanned around the edge (0, 0, 0) -> (0, 0, 1), each in the
// shell given by its slot; shells 1 and 2 may share a volume.
class UnShareTest : public wftest::WireframeFixture {
protected:
    // viShell[i] is the shell slot of face i, so {0, 1, 1} puts the first face in shell 0 and the
    // other two in shell 1. All three shells are made even if a slot stays unused.
    void BuildFan(const std::vector<int>& viShell, bool bShells12InOneVolume)
    {
        wftest::QuadBuilder q(m_pzBody);
        AX_ELEMENT* pSecondVolume = bShells12InOneVolume ? q.Volume() : nullptr;
        for (int i = 0; i < 3; ++i)
            m_apShell[i] = q.Shell(i > 0 ? pSecondVolume : nullptr);
        // Direction d[i] spans a rectangle with the axis: its corners are the origin, d[i], d[i]
        // raised by 1 in z, and the top of the axis.
        const Point d[3] = {{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}};
        for (int i = 0; i < 3; ++i)
            m_vFace.push_back(q.Face(m_apShell[viShell[i]],
                                     {{0, 0, 0}, d[i], {d[i][0], d[i][1], 1}, {0, 0, 1}}));
        // The faces have already made this edge, so the builder is asked for the one they share
        // and not for a second one.
        m_pEdge = q.Edge({0, 0, 0}, {0, 0, 1});
    }

    // The edge that face i runs along the fan's axis.
    AX_ELEMENT* AxisEdgeOf(size_t i) const
    {
        // The search goes from the face through its loops and UV curves, so it sees the edge the
        // face really uses after a split, not the one it was built with.
        for (AX_ELEMENT* pLoop : wftest::BrepListOf(m_vFace[i], AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : wftest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
                EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
                double a[3], b[3];
                EXPECT_EQ(0, ax_GetVertexGeometry(pStart, a));
                EXPECT_EQ(0, ax_GetVertexGeometry(pEnd, b));
                // Exact comparison works because the corners are set to whole numbers. The other
                // three edges of a face have at least one end off the axis.
                if (a[0] == 0 && a[1] == 0 && b[0] == 0 && b[1] == 0)
                    return pEdge;
            }
        // A null result fails the comparison in the calling test, as the expected edge is never
        // null.
        return nullptr;
    }

    AX_ELEMENT* m_apShell[3] = {nullptr, nullptr, nullptr};
    std::vector<AX_ELEMENT*> m_vFace;
    AX_ELEMENT* m_pEdge = nullptr;
};

struct FanCase {
    const char* acName;
    std::vector<int> viShell; // shell of each face
    bool bOneVolume;          // shells 1 and 2 in one volume
    bool bByVolume;
    std::vector<int> viEdge; // per face: index of its axis edge in the output (0 the original)
};

class UnShareEdgeCases : public UnShareTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(UnShareEdgeCases, EachGroupGetsAnEdgeOfItsOwn)
{
    const FanCase& c = GetParam();
    BuildFan(c.viShell, c.bOneVolume);
    const int nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    // Start values no call would give, so the checks below can tell "not written" from "written as
    // 0".
    int bDone = -1, nEdge = -7;
    AX_ELEMENT** apzEdge = nullptr;
    auto fn = c.bByVolume ? ax_UnShareEdgeInVolumes : ax_UnShareEdgeInShells;
    ASSERT_EQ(0, fn(m_pEdge, &bDone, &nEdge, &apzEdge));

    // The indices in viEdge run from 0 without gaps, so the largest plus one is the number of
    // groups: {0, 1, 1} gives 2.
    const int nGroup = 1 + *std::max_element(c.viEdge.begin(), c.viEdge.end());
    if (nGroup == 1) {
        EXPECT_EQ(0, bDone);
        EXPECT_EQ(-7, nEdge);
        EXPECT_EQ(nullptr, apzEdge);
    } else {
        EXPECT_EQ(1, bDone);
        EXPECT_EQ(nGroup, nEdge);
    }
    // Without a split there is no array. The original edge stands in for it, so the checks below
    // run for every case.
    const std::vector<AX_ELEMENT*> vEdge = nGroup > 1 ? Take(nEdge, apzEdge) : std::vector<AX_ELEMENT*>{m_pEdge};
    ASSERT_EQ(static_cast<size_t>(nGroup), vEdge.size());
    EXPECT_EQ(m_pEdge, vEdge[0]);
    // The first group keeps its edge, so three groups add two edges and one group adds none.
    EXPECT_EQ(nEdgeBefore + nGroup - 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));

    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_pEdge, &pStart, &pEnd));
    // Faces with the same index must share an edge, and faces with different indices must not.
    for (size_t i = 0; i < m_vFace.size(); ++i)
        EXPECT_EQ(vEdge.at(c.viEdge[i]), AxisEdgeOf(i)) << "face " << i;
    for (AX_ELEMENT* pEdge : vEdge) {
        // The copies keep the original's ends, and every UV curve knows the
        // edge whose list holds it.
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
        EXPECT_EQ(pStart, pS);
        EXPECT_EQ(pEnd, pE);
        for (AX_ELEMENT* pUvc : wftest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pBack = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pBack));
            EXPECT_EQ(pEdge, pBack);
        }
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// Groups are numbered in the order the faces meet them, not by shell slot. With shells {1, 0, 2}
// the face in shell 1 comes first and keeps the original edge; with {2, 2, 0} the two faces of
// shell 2 keep it. Shells {0, 1, 2} give two groups by volume when 1 and 2 share one, and three
// when they do not.
const FanCase kFanCases[] = {
    {"OneShell", {0, 0, 0}, false, false, {0, 0, 0}},
    {"TwoShells", {0, 1, 1}, false, false, {0, 1, 1}},
    {"ThreeShellsInGroupOrder", {1, 0, 2}, false, false, {0, 1, 2}},
    {"FirstGroupStaysOnTheEdge", {2, 2, 0}, false, false, {0, 0, 1}},
    {"ThreeShellsTwoVolumes", {0, 1, 2}, true, true, {0, 1, 1}},
    {"ThreeShellsThreeVolumes", {0, 1, 2}, false, true, {0, 1, 2}},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fan, UnShareEdgeCases, ::testing::ValuesIn(kFanCases),
                         [](const ::testing::TestParamInfo<FanCase>& i) { return std::string(i.param.acName); });

TEST_F(UnShareTest, BadArgumentsAreRefusedAndChangeNothing)
{
    BuildFan({0, 1, 2}, false);
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
    // Each call breaks one rule: a missing flag for the first two, then a count of 0, then a
    // missing output for the new vertex use. All must answer 1, and the counts at the end show
    // that nothing was made on the way.
    EXPECT_EQ(1, ax_UnShareEdgeInShells(m_pEdge, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_UnShareVertexInVolumes(m_pEdge, nullptr, nullptr, nullptr));
    AX_ELEMENT* pzUse = nullptr;
    EXPECT_EQ(1, ax_CreateUnSharedVertex(nullptr, 0, &pzUse, nullptr));
    EXPECT_EQ(1, ax_CreateUnSharedVertex(nullptr, 1, nullptr, nullptr));
    EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
}

// Two unit squares side by side in two shells, sharing the edge
// (1, 0, 0) -> (1, 1, 0): after unsharing that edge and both of its
// vertices, the shells have no element in common.
TEST_F(UnShareTest, EdgeThenVerticesSeparateTwoShellsCompletely)
{
    wftest::QuadBuilder q(m_pzBody);
    AX_ELEMENT* pA = q.Shell();
    AX_ELEMENT* pB = q.Shell();
    AX_ELEMENT* pFaceA = q.Square(pA, 0, 0);
    AX_ELEMENT* pFaceB = q.Square(pB, 1, 0);
    // Fetched before the split, while both squares still use the same edge and the same two
    // vertices.
    AX_ELEMENT* pShared = q.Edge({1, 0, 0}, {1, 1, 0});
    AX_ELEMENT* apEnd[2] = {q.Vertex({1, 0, 0}), q.Vertex({1, 1, 0})};

    int bDone = 0;
    // The copied edge keeps the original's end vertices, so after this step the shells still touch
    // at both ends. The loop below takes those apart.
    ASSERT_EQ(0, ax_UnShareEdgeInShells(pShared, &bDone, nullptr, nullptr));
    EXPECT_EQ(1, bDone);
    for (AX_ELEMENT* pVertex : apEnd) {
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        ASSERT_EQ(0, ax_UnShareVertexInShells(pVertex, &bDone, &nVertex, &apzVertex));
        EXPECT_EQ(1, bDone);
        const std::vector<AX_ELEMENT*> v = Take(nVertex, apzVertex);
        // Two shells meet at the vertex, which makes two groups: the original first and one copy
        // at the same position.
        ASSERT_EQ(2u, v.size());
        EXPECT_EQ(pVertex, v[0]);
        double a[3], b[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(v[0], a));
        ASSERT_EQ(0, ax_GetVertexGeometry(v[1], b));
        EXPECT_EQ(std::vector<double>(a, a + 3), std::vector<double>(b, b + 3));
    }
    // 8 vertices and 8 edges: two squares of their own.
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    // The squares start with 6 vertices and 7 edges. Splitting the shared edge adds one edge, and
    // splitting its two ends adds two vertices, which gives 8 of each.
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    // Collects the end vertices of a face's edges. Two neighbouring edges meet in each corner, so
    // the set turns the eight ends of a square into four vertices.
    auto verticesOf = [](AX_ELEMENT* pFace) {
        std::set<AX_ELEMENT*> s;
        for (AX_ELEMENT* pLoop : wftest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : wftest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                AX_ELEMENT *pS = nullptr, *pE = nullptr;
                EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
                s.insert(pS);
                s.insert(pE);
            }
        return s;
    };
    const std::set<AX_ELEMENT*> sA = verticesOf(pFaceA), sB = verticesOf(pFaceB);
    EXPECT_EQ(4u, sA.size());
    EXPECT_EQ(4u, sB.size());
    for (AX_ELEMENT* p : sA)
        EXPECT_EQ(0u, sB.count(p));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));

    // Done twice: nothing more to split.
    ASSERT_EQ(0, ax_UnShareVertexInShells(apEnd[0], &bDone, nullptr, nullptr));
    // The flag was 1 from the calls before, so this also shows that it is reset when there is
    // nothing to do.
    EXPECT_EQ(0, bDone);
}

// A vertex at the corner of a square face with isolated edges hanging on it.
class IsolatedEdgeTest : public UnShareTest {
protected:
    // nIsolated edges from the corner (0, 0, 0) down in z; with bFace the
    // square [0, 1]^2 also uses the corner.
    void Build(int nIsolated, bool bFace)
    {
        wftest::QuadBuilder q(m_pzBody);
        if (bFace)
            m_pFace = q.Square(q.Shell(), 0, 0);
        m_pCorner = q.Vertex({0, 0, 0});
        // The far ends differ in x, so the edges stay separate and have just the corner in common.
        for (int i = 0; i < nIsolated; ++i)
            m_vIsolated.push_back(q.Edge({0, 0, 0}, {static_cast<double>(i), 1, -1}));
    }
    // The isolated edges are built from the corner outwards, so their start is the end that moves
    // when the corner is split.
    AX_ELEMENT* StartOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
        return pS;
    }
    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pCorner = nullptr;
    std::vector<AX_ELEMENT*> m_vIsolated;
};

TEST_F(IsolatedEdgeTest, IsolatedEdgesMoveTogetherOffAFaceVertex)
{
    Build(2, true);
    const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
    int bDone = 0, nOut = -7;
    AX_ELEMENT** apzOut = nullptr;
    // The two isolated edges belong to no face, while the square's two sides do. That difference
    // alone must cause the split here.
    ASSERT_EQ(0, ax_UnShareVertexInVolumes(m_pCorner, &bDone, &nOut, &apzOut));
    EXPECT_EQ(1, bDone);
    // The grouping found one shell: count and array are not written.
    EXPECT_EQ(-7, nOut);
    EXPECT_EQ(nullptr, apzOut);
    // One vertex more, not two: both isolated edges move to the same copy.
    EXPECT_EQ(nVertex + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pNew = StartOf(m_vIsolated[0]);
    EXPECT_NE(m_pCorner, pNew);
    EXPECT_EQ(pNew, StartOf(m_vIsolated[1]));
    EXPECT_EQ(2u, wftest::BrepListOf(m_pCorner, AX_LIST_VERTEX_VXE).size()); // the square's two sides
    EXPECT_EQ(2u, wftest::BrepListOf(pNew, AX_LIST_VERTEX_VXE).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The counterpart to the test above: with one kind of edge at the corner there is nothing to
// separate, and the vertex must stay.
TEST_F(IsolatedEdgeTest, OnlyIsolatedOrOnlyFaceEdgesStayTogether)
{
    for (bool bFace : {false, true}) {
        SCOPED_TRACE(bFace ? "face edges only" : "isolated edges only");
        m_vIsolated.clear();
        // A fresh body for each round, so the corner of the second round does not meet the
        // isolated edges of the first.
        m_pzBody = AddBody(bFace ? 3 : 2);
        Build(bFace ? 0 : 2, bFace);
        const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
        int bDone = -1;
        ASSERT_EQ(0, ax_UnShareVertexInShells(m_pCorner, &bDone, nullptr, nullptr));
        EXPECT_EQ(0, bDone);
        EXPECT_EQ(nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    }
}

} // namespace
