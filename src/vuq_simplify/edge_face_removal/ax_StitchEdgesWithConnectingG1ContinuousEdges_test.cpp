// Stitching a new edge with the edges that continue tangentially along it
// from its vertices, on sheets built with the kernel's creators.
#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StitchG1EdgesTest : public fetest::FaceExtensionFixture {
protected:
    // Face A over [0,2]x[0,1] ends at y = 0 with the new edge (0,0)-(2,0);
    // below it faces B over [0,d]x[-1,0] and C over [d,2]x[-1,0] share
    // their middle edge. B's top edge leaves A's corner (0,0) along the new
    // edge; C's top edge ends at (2,0) on a vertex of its own. With bTurn
    // B's top edge ends at (d,-0.5), turning away from the new edge.
    struct Sheets {
        AX_ELEMENT* pA = nullptr;
        AX_ELEMENT* pB = nullptr;
        AX_ELEMENT* pC = nullptr;
        AX_ELEMENT* pNew = nullptr;   // A's edge along y = 0
        AX_ELEMENT* pLeftA = nullptr; // A's edge along x = 0
        AX_ELEMENT* pTopB = nullptr;
        AX_ELEMENT* pTopC = nullptr;
    };
    Sheets Build(double dTopBEnd = 1.0, bool bTurn = false)
    {
        Sheets z;
        AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        AX_ELEMENT* o = Vertex({0, 0, 0});
        AX_ELEMENT* p = Vertex({2, 0, 0});
        AX_ELEMENT* q = Vertex({2, 1, 0});
        AX_ELEMENT* r = Vertex({0, 1, 0});
        z.pNew = Edge(o, p);
        z.pLeftA = Edge(r, o);
        z.pA = PlanarFace({{z.pNew, 1}, {Edge(p, q), 1}, {Edge(q, r), 1}, {z.pLeftA, 1}}, pShell);
        // B's top edge runs from o to m; turned, m leaves the line y = 0.
        AX_ELEMENT* m = Vertex({dTopBEnd, bTurn ? -0.5 : 0.0, 0});
        AX_ELEMENT* s = Vertex({0, -1, 0});
        AX_ELEMENT* t = Vertex({dTopBEnd, -1, 0});
        AX_ELEMENT* u = Vertex({2, -1, 0});
        AX_ELEMENT* w = Vertex({2, 0, 0});
        z.pTopB = Edge(o, m);
        AX_ELEMENT* pMid = Edge(t, m);
        z.pB = PlanarFace({{Edge(s, t), 1}, {pMid, 1}, {z.pTopB, -1}, {Edge(o, s), -1}}, pShell);
        z.pTopC = Edge(m, w);
        z.pC = PlanarFace({{Edge(t, u), 1}, {Edge(u, w), 1}, {z.pTopC, -1}, {pMid, -1}}, pShell);
        return z;
    }
    static int FreeEdges(AX_ELEMENT* pzFace)
    {
        int n = 0;
        for (AX_ELEMENT* pzEdge : EdgesOf(pzFace))
            n += FaceCount(pzEdge) == 1 ? 1 : 0;
        return n;
    }
    std::vector<AX_ELEMENT*> Collect(AX_ELEMENT* pzBase, AX_ELEMENT* pzStart)
    {
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, st_CollectG1ContinuousEdgesAlongBaseEdgeFromSharedVertex(adTol, pzBase, pzStart, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
};

TEST_F(StitchG1EdgesTest, EdgesAlongTheNewEdgeBecomeSharedOnes)
{
    const Sheets z = Build();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, 1, &z.pNew));
    // A's bottom now runs over the two top edges of B and C: A keeps only
    // its three other sides free, B and C their outer sides.
    EXPECT_EQ(3, FreeEdges(z.pA));
    EXPECT_EQ(2, FreeEdges(z.pB));
    EXPECT_EQ(2, FreeEdges(z.pC));
}

TEST_F(StitchG1EdgesTest, CollectionFollowsTheTangentialChainOnly)
{
    const Sheets z = Build();
    // From o along the new edge: B's top edge, then C's top edge.
    const std::vector<AX_ELEMENT*> v = Collect(z.pNew, z.pTopB);
    EXPECT_EQ(2u, v.size());
    EXPECT_NE(v.end(), std::find(v.begin(), v.end(), z.pTopB));
    EXPECT_NE(v.end(), std::find(v.begin(), v.end(), z.pTopC));
    // A's own side leaves o at a right angle, and the new edge leaves B's
    // top edge backwards seen from B's far end: nothing.
    EXPECT_TRUE(Collect(z.pNew, z.pLeftA).empty());
    EXPECT_TRUE(Collect(z.pTopC, z.pLeftA).empty());
}

TEST_F(StitchG1EdgesTest, AStartEdgeLongerThanTheBaseIsCollectedButNotGoneBeyond)
{
    // B's top edge (length 1.5) as the base and the new edge (2) as the
    // start: the start is taken, and the search stops beyond it.
    const Sheets z = Build(1.5);
    const std::vector<AX_ELEMENT*> v = Collect(z.pTopB, z.pNew);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(z.pNew, v[0]);
}

TEST_F(StitchG1EdgesTest, AnEdgeWithoutTangentialNeighboursLeavesTheSheetsAlone)
{
    const Sheets z = Build(1.0, true);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // B's top edge turns away from y = 0: nothing continues the new edge.
    EXPECT_TRUE(Collect(z.pNew, z.pTopB).empty());
    EXPECT_EQ(0, ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, 1, &z.pNew));
    EXPECT_EQ(4, FreeEdges(z.pA));
}

TEST_F(StitchG1EdgesTest, BadInputIsRefused)
{
    const Sheets z = Build();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(1, ax_StitchEdgesWithConnectingG1ContinuousEdges(nullptr, 1, &z.pNew));
    EXPECT_EQ(1, ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, 1, nullptr));
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(99, ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, 1, &pzNull));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(99, st_CollectG1ContinuousEdgesAlongBaseEdgeFromSharedVertex(adTol, z.pNew, z.pNew, &n, &apz));
    EXPECT_EQ(99, st_CollectG1ContinuousEdgesAlongBaseEdgeFromSharedVertex(adTol, z.pNew, z.pTopB, nullptr, &apz));
    EXPECT_EQ(0, ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, 0, nullptr));
}

} // namespace
