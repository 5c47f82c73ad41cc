// The neighbour queries of the removal on the unit cube with a tiled top:
// faces across uv-curves and edges, free and smooth edges, chains of
// uv-curves that turn back or leave the line between two vertices, all
// against hand-worked answers.
#include "vuq_simplify/boss_rib/removal/st_G1ConnectedFace.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFace.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFaceOfFaceGroup.h"
#include "vuq_simplify/boss_rib/removal/st_IsFreeEdge.h"
#include "vuq_simplify/boss_rib/removal/st_IsSideOfCurrSpine.h"
#include "vuq_simplify/boss_rib/removal/st_IsUVCRegionOfUShape.h"
#include "vuq_simplify/boss_rib/removal/st_IsUvcRegionFarFromEdgeConnectingVertex.h"

#include "vuq_simplify/boss_rib/removal/RemovalTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using removaltest::P3;

// Halves of the top: left [0, 0.5] x [0, 1], right [0.5, 1] x [0, 1].
std::vector<degentest::TopTile> Halves()
{
    return {{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}}, {{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}, {}}};
}

// A frame with a square hole [0.25, 0.75]^2 filled by a second tile.
std::vector<degentest::TopTile> Framed()
{
    const std::vector<degentest::P2> vHole = {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
    return {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vHole}}, {vHole, {}}};
}

class NeighbourQueryTest : public removaltest::RemovalFixture {};

TEST_F(NeighbourQueryTest, FaceAcrossUvCurve)
{
    const degentest::TiledTopBox z = Tiled(Halves());
    AX_ELEMENT* pzLeft = z.vTile[0];
    AX_ELEMENT* pzRight = z.vTile[1];
    AX_ELEMENT* pzFront = z.vSide[1];
    AX_ELEMENT* pzMid = UvcOf(pzLeft, {0.5, 0, 1}, {0.5, 1, 1});
    AX_ELEMENT* pzFrontUvc = UvcOf(pzLeft, {0, 0, 1}, {0.5, 0, 1});
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(0, st_GetNeighborFace(pzMid, &pzFace));
    EXPECT_EQ(pzRight, pzFace);
    EXPECT_EQ(0, st_GetNeighborFace(pzFrontUvc, &pzFace));
    EXPECT_EQ(pzFront, pzFace);
    // Leaving out both faces of the edge finds none.
    EXPECT_EQ(0, st_GetNeighborFace(pzMid, pzFront, pzLeft, &pzFace));
    EXPECT_EQ(pzRight, pzFace);
    EXPECT_EQ(-1, st_GetNeighborFace(pzMid, pzRight, pzLeft, &pzFace));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_EQ(0, TakeErrors());
    // A missing output is refused and logged.
    EXPECT_EQ(99, st_GetNeighborFace(pzMid, nullptr));
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_EQ(99, st_GetNeighborFace(pzMid, pzLeft, pzRight, nullptr));
    EXPECT_GE(TakeErrors(), 1);
}

TEST_F(NeighbourQueryTest, FreeEdgeHasNoNeighbour)
{
    const degentest::TiledTopBox z = Tiled(Halves());
    EXPECT_TRUE(z.vSide[2] != nullptr);
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const degentest::TiledTopBox zOpen = degentest::AddTiledTopBox(b, Halves(), true);
    AX_ELEMENT* pzOpenUvc = UvcOf(zOpen.vTile[1], {1, 0, 1}, {1, 1, 1});
    AX_ELEMENT* pzFace = reinterpret_cast<AX_ELEMENT*>(1);
    EXPECT_EQ(-1, st_GetNeighborFace(pzOpenUvc, &pzFace));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_TRUE(st_IsFreeEdge(EdgeOf(pzOpenUvc)));
    EXPECT_FALSE(st_IsFreeEdge(EdgeOf(UvcOf(zOpen.vTile[1], {0.5, 0, 1}, {1, 0, 1}))));
    // An edge that cannot be read is no free edge; the failure is logged.
    erClear();
    EXPECT_FALSE(st_IsFreeEdge(nullptr));
    EXPECT_GE(TakeErrors(), 1);
}

TEST_F(NeighbourQueryTest, FaceAcrossEdgeOutsideGroup)
{
    const degentest::TiledTopBox z = Tiled(Halves());
    AX_ELEMENT* pzLeft = z.vTile[0];
    AX_ELEMENT* pzRight = z.vTile[1];
    AX_ELEMENT* pzMid = EdgeOf(UvcOf(pzLeft, {0.5, 0, 1}, {0.5, 1, 1}));
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(0, st_GetNeighborFaceOfFaceGroup(pzMid, st_ElementIdSet{pzLeft}, &pzFace));
    EXPECT_EQ(pzRight, pzFace);
    EXPECT_EQ(0, st_GetNeighborFaceOfFaceGroup(pzMid, st_ElementIdSet{pzRight}, &pzFace));
    EXPECT_EQ(pzLeft, pzFace);
    EXPECT_EQ(-1, st_GetNeighborFaceOfFaceGroup(pzMid, st_ElementIdSet{pzLeft, pzRight}, &pzFace));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_EQ(99, st_GetNeighborFaceOfFaceGroup(pzMid, st_ElementIdSet{}, nullptr));
}

TEST_F(NeighbourQueryTest, SmoothJoinOnlyBetweenCoplanarTiles)
{
    const degentest::TiledTopBox z = Tiled(Halves());
    AX_ELEMENT* pzLeft = z.vTile[0];
    AX_ELEMENT* pzMid = EdgeOf(UvcOf(pzLeft, {0.5, 0, 1}, {0.5, 1, 1}));
    AX_ELEMENT* pzFrontEdge = EdgeOf(UvcOf(pzLeft, {0, 0, 1}, {0.5, 0, 1}));
    AX_ELEMENT* pzLeftEdge = EdgeOf(UvcOf(pzLeft, {0, 1, 1}, {0, 0, 1}));
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vEdge;
        bool bSmooth;
    } aCase[] = {
        {"no edges", {}, false},
        {"cube edges at 90 degrees", {pzFrontEdge, pzLeftEdge}, false},
        {"between the halves", {pzMid}, true},
        {"a sharp edge first, then the smooth one", {pzFrontEdge, pzMid}, true},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.bSmooth, st_G1ConnectedFace(static_cast<int>(c.vEdge.size()), c.vEdge.data())) << c.acName;
}

TEST_F(NeighbourQueryTest, SideOfSpineThroughFacesAcross)
{
    const degentest::TiledTopBox z = Tiled(Halves());
    AX_ELEMENT* pzLeft = z.vTile[0];
    std::vector<AX_ELEMENT*> vUvc = {UvcOf(pzLeft, {0, 0, 1}, {0.5, 0, 1}), UvcOf(pzLeft, {0.5, 0, 1}, {0.5, 1, 1})};
    const int n = static_cast<int>(vUvc.size());
    EXPECT_TRUE(st_IsSideOfCurrSpine(n, vUvc.data(), st_ElementIdSet{z.vSide[1]}));  // front
    EXPECT_TRUE(st_IsSideOfCurrSpine(n, vUvc.data(), st_ElementIdSet{z.vTile[1]}));  // right half
    EXPECT_FALSE(st_IsSideOfCurrSpine(n, vUvc.data(), st_ElementIdSet{z.vSide[3], z.vSide[0]}));  // back, bottom
    // The face of the uv-curves themselves is not across them.
    EXPECT_FALSE(st_IsSideOfCurrSpine(n, vUvc.data(), st_ElementIdSet{pzLeft}));
    EXPECT_FALSE(st_IsSideOfCurrSpine(0, nullptr, st_ElementIdSet{pzLeft}));
}

TEST_F(NeighbourQueryTest, ChainTurningBack)
{
    const degentest::TiledTopBox z = Tiled(Halves());
    AX_ELEMENT* pzRight = z.vTile[1];
    // The right half runs (0.5,0) (1,0) (1,1) (0.5,1) seen from above.
    AX_ELEMENT* pzFront = UvcOf(pzRight, {0.5, 0, 1}, {1, 0, 1});
    AX_ELEMENT* pzSide = UvcOf(pzRight, {1, 0, 1}, {1, 1, 1});
    AX_ELEMENT* pzBack = UvcOf(pzRight, {1, 1, 1}, {0.5, 1, 1});
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vUvc;
        bool bU;
    } aCase[] = {
        {"none", {}, false},
        {"one straight curve", {pzFront}, false},
        {"a right angle", {pzFront, pzSide}, false},
        {"a U: the back runs against the front", {pzFront, pzSide, pzBack}, true},
        {"a U that starts at the side", {pzSide, pzBack}, false},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.bU, st_IsUVCRegionOfUShape(static_cast<int>(c.vUvc.size()), c.vUvc.data())) << c.acName;
}

// The unit normal of the face's surface at the vertex.
P3 SurfaceNormal(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex)
{
    double dGap = 0, uv[2] = {0, 0}, adTol[3] = {0, 0, 0}, n[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, uv));
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    EXPECT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, uv, nullptr, nullptr, nullptr, n));
    return {n[0], n[1], n[2]};
}

// The chain right, back, left of a square face measured from its front
// edge A B: every point of the back lies 1 from the line.
TEST_F(NeighbourQueryTest, ChainFarFromLineOnOuterLoop)
{
    const degentest::TiledTopBox z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    AX_ELEMENT* pzTop = z.vTile[0];
    AX_ELEMENT* pzBottom = z.vSide[0];
    const P3 A = {0, 0, 1}, B = {1, 0, 1};
    AX_ELEMENT* pzA = VertexAt(A);
    AX_ELEMENT* pzB = VertexAt(B);
    std::vector<AX_ELEMENT*> vTop = {UvcOf(pzTop, B, {1, 1, 1}), UvcOf(pzTop, {1, 1, 1}, {0, 1, 1}),
                                     UvcOf(pzTop, {0, 1, 1}, A)};
    const int n = static_cast<int>(vTop.size());
    EXPECT_TRUE(st_IsUvcRegionFarFromEdgeConnectingVertex(0.5, pzA, pzB, n, vTop.data(), 0));
    EXPECT_FALSE(st_IsUvcRegionFarFromEdgeConnectingVertex(1.5, pzA, pzB, n, vTop.data(), 0));
    EXPECT_FALSE(st_IsUvcRegionFarFromEdgeConnectingVertex(0.5, pzA, pzB, 0, nullptr, 0));
    // The side: N = unit(M x AB) with M the surface normal. The top's normal
    // is +z, N = +y, and the chain lies at y >= 0: nothing on the far side.
    const P3 nTop = SurfaceNormal(pzTop, pzA);
    ASSERT_NEAR(1.0, nTop[2], 1e-9);
    EXPECT_FALSE(st_IsUvcRegionFarFromEdgeConnectingVertex(0.5, pzA, pzB, n, vTop.data(), 1));
    // The bottom runs (0,0) (0,1) (1,1) (1,0): normal -z, N = -y, so the
    // chain from B round to A lies on the far side.
    const P3 A0 = {0, 0, 0}, B0 = {1, 0, 0};
    std::vector<AX_ELEMENT*> vBottom = {UvcOf(pzBottom, A0, {0, 1, 0}), UvcOf(pzBottom, {0, 1, 0}, {1, 1, 0}),
                                        UvcOf(pzBottom, {1, 1, 0}, B0)};
    const P3 nBottom = SurfaceNormal(pzBottom, VertexAt(A0));
    ASSERT_NEAR(-1.0, nBottom[2], 1e-9);
    EXPECT_TRUE(st_IsUvcRegionFarFromEdgeConnectingVertex(0.5, VertexAt(A0), VertexAt(B0), 3, vBottom.data(), 1));
}

// A and B one vertex: distances are taken from it; on an inner loop the
// side flag changes nothing. The hole's far corner is sqrt(0.5) away.
TEST_F(NeighbourQueryTest, ChainFarFromPointOnInnerLoop)
{
    const degentest::TiledTopBox z = Tiled(Framed());
    AX_ELEMENT* pzFrame = z.vTile[0];
    const P3 a = {0.25, 0.25, 1}, b = {0.25, 0.75, 1}, c = {0.75, 0.75, 1}, d = {0.75, 0.25, 1};
    // The hole runs clockwise seen from above.
    std::vector<AX_ELEMENT*> vHole = {UvcOf(pzFrame, a, b), UvcOf(pzFrame, b, c), UvcOf(pzFrame, c, d),
                                      UvcOf(pzFrame, d, a)};
    AX_ELEMENT* pzA = VertexAt(a);
    for (unsigned char bSide : {0, 1}) {
        EXPECT_TRUE(st_IsUvcRegionFarFromEdgeConnectingVertex(0.7, pzA, pzA, 4, vHole.data(), bSide)) << int(bSide);
        EXPECT_FALSE(st_IsUvcRegionFarFromEdgeConnectingVertex(0.71, pzA, pzA, 4, vHole.data(), bSide)) << int(bSide);
    }
}

// A round boss whose root is rounded by a fillet: the fillet meets the
// plate and the boss wall tangentially along its two circles, the wall
// meets the boss top at a right angle.
TEST_F(NeighbourQueryTest, SmoothJoinAlongCurvedFaces)
{
    m_pzBody = NewBody();
    const bossplate::Dimensions d;
    bossplate::BossPlateBuilder zBuilder(m_pzBody, d);
    ASSERT_TRUE(zBuilder.Build(1, nullptr));
    // The closed circle edges by their height.
    std::map<long, AX_ELEMENT*> mCircle;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
        ASSERT_FALSE(vUvc.empty());
        double s[3] = {0, 0, 0}, e[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetUvcInfoInLoop2(vUvc[0], nullptr, nullptr, nullptr, nullptr, s, e, nullptr, nullptr));
        if (std::fabs(s[0] - e[0]) + std::fabs(s[1] - e[1]) + std::fabs(s[2] - e[2]) < 1e-9)
            mCircle[std::lround(s[2] * 1000)] = pzEdge;
    }
    AX_ELEMENT* pzRoot = mCircle[std::lround(d.dThickness * 1000)];
    AX_ELEMENT* pzWaist = mCircle[std::lround((d.dThickness + d.dFillet) * 1000)];
    AX_ELEMENT* pzRim = mCircle[std::lround(d.dTop * 1000)];
    ASSERT_TRUE(pzRoot != nullptr && pzWaist != nullptr && pzRim != nullptr);
    const struct {
        const char* acName;
        AX_ELEMENT* pzEdge;
        bool bSmooth;
    } aCase[] = {
        {"plate and fillet", pzRoot, true},
        {"fillet and boss wall", pzWaist, true},
        {"boss wall and its top", pzRim, false},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.bSmooth, st_G1ConnectedFace(1, &c.pzEdge)) << c.acName;
}

} // namespace
