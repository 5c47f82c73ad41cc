#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/Ssi2PatchTestSupport.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using ssi2test::PatchPtr;
using vuq::KitSsi2EdgePtr;
using vuq::KitSsi2Graph;
using vuq::KitSsi2VertexPtr;

// The unit square of the plane z = 0 over its own parameters.
geotest::SurfacePtr Square()
{
    return geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
}

void ExpectEdge(const KitSsi2EdgePtr& pzEdge, const KitSsi2VertexPtr& pzFrom, const KitSsi2VertexPtr& pzTo,
                int nPatchBoundary)
{
    ASSERT_FALSE(pzEdge.IsNull());
    EXPECT_EQ(pzFrom.Get(), pzEdge->GetVertex(0).Get());
    EXPECT_EQ(pzTo.Get(), pzEdge->GetVertex(1).Get());
    EXPECT_EQ(nPatchBoundary, pzEdge->m_nPatchBoundary);
}

struct LeafCase {
    const char* acName;
    int aiCorner[4];
    int aeBoundary[4];
    bool bDiagonal;
    // Expected in-patch edges as corner pairs; -1 ends the list.
    int aaiEdge[2][2];
};

TEST(MakeIntersectionGraph, OneLeafGivesTheEdgesOfItsFirstOnSurfaceRunOrOfItsDiagonal)
{
    const geotest::SurfacePtr pzSquare = Square();
    const LeafCase azCase[] = {
        // Boundary 0 on the surface: one edge through the patch, reversed.
        {"boundary 0", {0, 0, 1, 1}, {0, 1, 1, 1}, false, {{1, 0}, {-1, -1}}},
        // Runs 0, 1, 0, 2 in loop order (boundaries 0, 3, 1, 2): only the
        // first on-surface run gives an edge.
        {"first run only", {0, 0, 0, 0}, {0, 0, 2, 1}, false, {{1, 0}, {-1, -1}}},
        // Boundaries 3 and 1 in a row (loop order): corner 3 to 1, then 2 to 3.
        {"two boundaries", {1, 0, 0, 0}, {1, 0, 1, 0}, false, {{3, 1}, {2, 3}}},
        {"diagonal 1-2", {1, 0, 0, 2}, {1, 2, 1, 2}, true, {{1, 2}, {-1, -1}}},
        // Every corner on the surface: the diagonal joins the two where the
        // positive boundaries meet the negative ones (here boundaries 0 and
        // 3 against 2 and 1), not the first pair.
        {"diagonal 0-3 where the sides meet", {0, 0, 0, 0}, {1, 2, 2, 1}, true, {{0, 3}, {-1, -1}}},
        {"diagonal 1-2 where the sides meet", {0, 0, 0, 0}, {1, 2, 1, 2}, true, {{1, 2}, {-1, -1}}},
        // Corner 0, between two positive boundaries, only touches.
        {"diagonal past a touching corner", {0, 0, 0, 2}, {1, 2, 1, 2}, true, {{1, 2}, {-1, -1}}},
        {"diagonal off the surface", {1, 0, 2, 2}, {1, 2, 1, 2}, true, {{-1, -1}, {-1, -1}}},
        {"no diagonal", {0, 1, 1, 0}, {1, 2, 1, 2}, false, {{-1, -1}, {-1, -1}}},
    };
    for (const LeafCase& zCase : azCase) {
        SCOPED_TRACE(zCase.acName);
        PatchPtr pzRoot = ssi2test::Root(pzSquare.get(), zCase.aiCorner, zCase.aeBoundary);
        pzRoot->m_bHasDiagonal = zCase.bDiagonal;
        KitSsi2Graph zGraph;
        pzRoot->MakeIntersectionGraph(&zGraph);
        size_t n = 0;
        for (const auto& aiEdge : zCase.aaiEdge) {
            if (aiEdge[0] < 0)
                break;
            ASSERT_LT(n, zGraph.m_vpzEdge.size());
            ExpectEdge(zGraph.m_vpzEdge[n], pzRoot->m_apzCornerVtx[aiEdge[0]], pzRoot->m_apzCornerVtx[aiEdge[1]], 0);
            ++n;
        }
        EXPECT_EQ(n, zGraph.m_vpzEdge.size());
    }
}

TEST(MakeIntersectionGraph, LeavesLyingOnTheSurfaceGiveTheirBoundariesAndShareTheCommonOne)
{
    const geotest::SurfacePtr pzSquare = Square();
    const int aiOn[4] = {0, 0, 0, 0};
    PatchPtr pzRoot = ssi2test::Root(pzSquare.get(), aiOn, aiOn);
    ssi2test::SplitByHand(pzRoot.get(), 0, 0.5, 0, 0);
    vuq::KitSsi2SurfacePatch* apzLeaf[2] = {pzRoot->m_apChild[0], pzRoot->m_apChild[1]};
    for (vuq::KitSsi2SurfacePatch* pz : apzLeaf)
        ssi2test::SetBoundaryClasses(pz, 0, 0, 0, 0);

    KitSsi2Graph zGraph;
    pzRoot->MakeIntersectionGraph(&zGraph);
    ASSERT_EQ(7u, zGraph.m_vpzEdge.size());
    // Child 1 comes first, its boundaries in loop order 0, 3, 1, 2, each
    // from its start corner to its end corner.
    const KitSsi2VertexPtr* a1 = apzLeaf[1]->m_apzCornerVtx;
    ExpectEdge(zGraph.m_vpzEdge[0], a1[0], a1[1], 1);
    ExpectEdge(zGraph.m_vpzEdge[1], a1[1], a1[3], 1);
    ExpectEdge(zGraph.m_vpzEdge[2], a1[3], a1[2], 1);
    // The split line: child 1's boundary 2, then child 0's boundary 3.
    ExpectEdge(zGraph.m_vpzEdge[3], a1[2], a1[0], 2);
    const KitSsi2VertexPtr* a0 = apzLeaf[0]->m_apzCornerVtx;
    ExpectEdge(zGraph.m_vpzEdge[4], a0[0], a0[1], 1);
    ExpectEdge(zGraph.m_vpzEdge[5], a0[3], a0[2], 1);
    ExpectEdge(zGraph.m_vpzEdge[6], a0[2], a0[0], 1);
    EXPECT_ANY_THROW(pzRoot->MakeIntersectionGraph(nullptr));
}

} // namespace
