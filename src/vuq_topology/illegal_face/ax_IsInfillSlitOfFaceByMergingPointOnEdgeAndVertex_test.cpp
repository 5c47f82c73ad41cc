// The infill-slit test on one planar face in z = 0 with one outer loop,
// counter-clockwise about +z, each edge used along its own sense:
//
//   slit   (0,0) (3,0) (3,1) (1,1) (1,1.005) (2,1.005) (2,3) (0,3): the
//          vertex (2,1.005) lies 0.005 above the middle of the edge
//          (3,1) -> (1,1), across a slit of the outside
//   strip  (0,0) (3,0) (3,0.005) (1,0.005) (1,2) (0,2): the vertex
//          (1,0.005) lies 0.005 above the edge (0,0) -> (3,0), across a
//          strip of the face
//   lobe   the slit with a lobe (2,1.005) (3,1.5) (3,2.5) back to
//          (2,1.005) before (2,3): the loop passes that vertex twice
//
// The point of the edge (3,1) -> (1,1) at parameter 0.5 is (2,1).
#include "vuq_topology/illegal_face/ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tjtest::P3;

class InfillSlitTest : public tjtest::TangentJoinFixture {
protected:
    // One face whose loop runs through the vertices in the order given
    // (indices, a vertex may come twice), edge i from the i-th to the next.
    // Vertices the loop does not name stay on no edge.
    void NewLoop(const std::vector<P3>& vVertex, const std::vector<int>& vLoop)
    {
        std::vector<uvtest::EdgeDef> vEdge;
        tjtest::FaceDef zFace;
        zFace.vLoop.emplace_back();
        const size_t n = vLoop.size();
        for (size_t i = 0; i < n; ++i) {
            const int a = vLoop[i], b = vLoop[(i + 1) % n];
            vEdge.push_back({a, b, uvtest::Line(vVertex[a], vVertex[b])});
            zFace.vLoop[0].push_back({static_cast<int>(i), 1});
        }
        NewBody(vVertex, vEdge, {zFace});
    }
};

TEST_F(InfillSlitTest, MergeAcrossTheOutsideOfAnOuterLoopFillsASlit)
{
    const std::vector<P3> vSlit = {{0, 0, 0},     {3, 0, 0},     {3, 1, 0}, {1, 1, 0}, {1, 1.005, 0},
                                   {2, 1.005, 0}, {2, 3, 0},     {0, 3, 0}, {3, 1.5, 0}, {3, 2.5, 0},
                                   {2, 1.004, 0}};
    const std::vector<P3> vStrip = {{0, 0, 0}, {3, 0, 0}, {3, 0.005, 0}, {1, 0.005, 0}, {1, 2, 0}, {0, 2, 0}};
    const std::vector<int> vSlitLoop = {0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> vLobeLoop = {0, 1, 2, 3, 4, 5, 8, 9, 5, 6, 7};
    struct Case {
        const char* acName;
        const std::vector<P3>* pvVertex;
        std::vector<int> vLoop;
        int iEdge;
        double t;
        int iVertex;
        int bSlit;
    };
    const Case aCase[] = {
        {"across a slit of the outside", &vSlit, vSlitLoop, 2, 0.5, 5, 1},
        {"across a strip of the face", &vStrip, {0, 1, 2, 3, 4, 5}, 0, 1.0 / 3.0, 3, 0},
        {"an end of the edge", &vSlit, vSlitLoop, 2, 0.5, 3, 0},
        {"a vertex the loop passes twice", &vSlit, vLobeLoop, 2, 0.5, 5, 0},
        {"a vertex on no face of the edge", &vSlit, vSlitLoop, 2, 0.5, 10, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewLoop(*c.pvVertex, c.vLoop);
        int bSlit = -1;
        ASSERT_EQ(0, ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(0.01, m_vEdge[c.iEdge], c.t,
                                                                         m_vVertex[c.iVertex], &bSlit));
        EXPECT_EQ(c.bSlit, bSlit);
    }
}

TEST_F(InfillSlitTest, NullArgumentsAreRefused)
{
    NewLoop({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 1, 2});
    int bSlit = -1;
    EXPECT_EQ(1, ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(0.01, nullptr, 0.5, m_vVertex[2], &bSlit));
    EXPECT_EQ(1, ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(0.01, m_vEdge[0], 0.5, nullptr, &bSlit));
    EXPECT_EQ(1, ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(0.01, m_vEdge[0], 0.5, m_vVertex[2], nullptr));
}

} // namespace
