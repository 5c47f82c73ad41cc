/*
 * Runs ax_EdgeEdgeConnected on the edges of a cube that each test builds anew. A table of edge
 * pairs gives the expected count, shared vertex and far ends, and a second test covers an edge
 * without vertices and null arguments. Counts are preset to -1, so a call that fails to write its
 * count cannot pass by chance.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_EdgeEdgeConnected.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

class EdgeEdgeConnectedTest : public axtest::BrepBodyFixture {};

// The unit cube's edges e0 = v0-v1, e3 = v3-v0, e4 = v4-v5, e8 = v0-v4,
// e9 = v1-v5 and two extra edges on v0 and v1: every way two edge ends can
// meet, and the closed pairs, where the last match names the outputs.
TEST_F(EdgeEdgeConnectedTest, SharedEndsAreCountedInOrder)
{
    axtest::BrepBodyBuilder b(NewBody());
    const axtest::BrepHandles z = axtest::AddCube(b);
    const std::vector<AX_ELEMENT*>& v = z.vVertex;
    const std::vector<AX_ELEMENT*>& e = z.vEdge;
    AX_ELEMENT* pzBack = b.AddLineEdge(v[1], v[0]);
    AX_ELEMENT* pzTwin = b.AddLineEdge(v[0], v[1]);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzEdge1;
        AX_ELEMENT* pzEdge2;
        int nCount;
        AX_ELEMENT* pzCommon;
        AX_ELEMENT* pzOther1;
        AX_ELEMENT* pzOther2;
    };
    // The first four rows cover the four ways a single start or end can match, so the far ends
    // differ from row to row. In the three rows with count 2 both v0 and v1 are shared, and the
    // expected vertex is v1, the end of e0: the match at v0 comes earlier and is overwritten.
    const Case aCase[] = {
        {"start = start", e[0], e[8], 1, v[0], v[1], v[4]},
        {"start = end", e[0], e[3], 1, v[0], v[1], v[3]},
        {"end = start", e[0], e[9], 1, v[1], v[0], v[5]},
        {"end = end", e[4], e[9], 1, v[5], v[4], v[1]},
        {"closed pair", e[0], pzBack, 2, v[1], v[0], v[0]},
        {"same ends", e[0], pzTwin, 2, v[1], v[0], v[0]},
        {"same edge", e[0], e[0], 2, v[1], v[0], v[0]},
        {"apart", e[0], e[6], 0, nullptr, nullptr, nullptr},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int n = -1;
        // Preset to an unrelated edge, so that the "apart" row also proves that the shared vertex
        // is cleared to null when nothing matches.
        AX_ELEMENT* pzCommon = e[11];
        AX_ELEMENT* pzOther1 = nullptr;
        AX_ELEMENT* pzOther2 = nullptr;
        ASSERT_EQ(0, ax_EdgeEdgeConnected(c.pzEdge1, c.pzEdge2, &n, &pzCommon, &pzOther1, &pzOther2));
        EXPECT_EQ(c.nCount, n);
        EXPECT_EQ(c.pzCommon, pzCommon);
        EXPECT_EQ(c.pzOther1, pzOther1);
        EXPECT_EQ(c.pzOther2, pzOther2);
        // The vertex outputs are optional.
        n = -1;
        ASSERT_EQ(0, ax_EdgeEdgeConnected(c.pzEdge1, c.pzEdge2, &n, nullptr, nullptr, nullptr));
        EXPECT_EQ(c.nCount, n);
    }
}

// An edge without vertices meets nothing; null edges are refused.
TEST_F(EdgeEdgeConnectedTest, MissingVertexAndNullEdge)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b);
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzBare;
    ASSERT_EQ(0, ax_AllocateEdge(&pzBare));
    AX_ELEMENT* pzEdge = axtest::BrepHandleOf(pzBare);
    // The bare edge is put in the body's edge list but is given no vertices, which makes it a
    // readable edge with nothing to compare.
    ASSERT_EQ(0, ax_PushBack(pzEdge, pzBody, AX_LIST_BODY_EDGE));
    int n = -1;
    AX_ELEMENT* pzCommon = z.vVertex[0];
    EXPECT_EQ(0, ax_EdgeEdgeConnected(z.vEdge[0], pzEdge, &n, &pzCommon, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pzCommon);

    // The count is expected to be 0 even when the call is refused with 10.
    n = -1;
    EXPECT_EQ(10, ax_EdgeEdgeConnected(nullptr, z.vEdge[0], &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(10, ax_EdgeEdgeConnected(z.vEdge[0], nullptr, &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(10, ax_EdgeEdgeConnected(z.vEdge[0], z.vEdge[1], nullptr, nullptr, nullptr, nullptr));
}

} // namespace
