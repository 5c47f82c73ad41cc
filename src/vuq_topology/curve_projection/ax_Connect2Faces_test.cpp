// Connecting two faces at their shared edges, on factory-built squares of
// one plane: the loops spliced, the face that survives, faces used by a
// third face left alone and a target surface turned to the faces' side.
#include "vuq_topology/curve_projection/ax_Connect2Faces.h"

#include "vuq_topology/curve_projection/ConnectFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_InsertDegenEdge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace connecttest;

class Connect2FacesTest : public ConnectFacesFixture {
protected:
    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    static size_t UvcCount(AX_ELEMENT* pFace) { return shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)).size(); }
};

// Two squares sharing a side: one face of six UV curves, four once the
// collinear sides are joined; the shared edge is gone and the first face
// is the one that stays.
TEST_F(Connect2FacesTest, TwoSquaresBecomeOneRectangle)
{
    for (const int bJoin : {0, 1}) {
        SCOPED_TRACE(bJoin);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
        AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(1, 0, 2, 1));
        const int32_t iIdA = IdOf(pA);
        int bConnected = -1;
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_Connect2Faces(pA, pB, 0, bJoin, SurfaceOf(pA), &bConnected, &pNew));
        EXPECT_EQ(1, bConnected);
        ASSERT_NE(nullptr, pNew);
        EXPECT_EQ(iIdA, IdOf(pNew));
        EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(bJoin ? 4u : 6u, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(bJoin ? 4u : 6u, UvcCount(pNew));
        EXPECT_NEAR(2.0, Area(pNew), 1e-6);
    }
}

// The same connection in a body that is not the current one: its own
// shared edge goes and its sides are joined; the current body, two squares
// with the same ids, keeps its seven edges and six vertices.
TEST_F(Connect2FacesTest, ABodyThatIsNotCurrentIsConnectedInItself)
{
    m_pzBody = NewBody();
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
    AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(1, 0, 2, 1));
    _AX_BODY* pzCurrent = NewBody();
    duptest::FactoryFaces g(nullptr);
    g.FaceOn(g.Face(kO, kU, kV, Box(0, 0, 1, 1)), kO, kU, kV, Box(1, 0, 2, 1));
    int bConnected = -1;
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_Connect2Faces(pA, pB, 0, 1, SurfaceOf(pA), &bConnected, &pNew));
    EXPECT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(4u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(4u, UvcCount(pNew));
    EXPECT_NEAR(2.0, Area(pNew), 1e-6);
    EXPECT_EQ(2u, axtest::BrepListOf(pzCurrent, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(7u, axtest::BrepListOf(pzCurrent, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(6u, axtest::BrepListOf(pzCurrent, AX_LIST_BODY_VERTEX).size());
}

// A square filling the hole of a frame: the frame survives whichever order
// the two come in, and no hole is left.
TEST_F(Connect2FacesTest, TheFaceAroundAHoleSurvives)
{
    for (const bool bHoleFirst : {false, true}) {
        SCOPED_TRACE(bHoleFirst);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pFrame = f.Face(kO, kU, kV, Box(0, 0, 3, 3));
        f.AddLoop(pFrame, kO, kU, kV, {{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}});
        AX_ELEMENT* pPlug = f.FaceOn(pFrame, kO, kU, kV, Box(1, 1, 2, 2));
        const int32_t iIdFrame = IdOf(pFrame);
        int bConnected = -1;
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_Connect2Faces(bHoleFirst ? pPlug : pFrame, bHoleFirst ? pFrame : pPlug, 0, 0,
                                      SurfaceOf(pFrame), &bConnected, &pNew));
        EXPECT_EQ(1, bConnected);
        ASSERT_NE(nullptr, pNew);
        EXPECT_EQ(iIdFrame, IdOf(pNew));
        EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(1u, shapetest::LoopsOf(pNew).size());
        EXPECT_EQ(4u, Count(AX_LIST_BODY_EDGE));
        EXPECT_NEAR(9.0, Area(pNew), 1e-6);
    }
}

// A shared side that a third face uses too: without the non-manifold
// option nothing is done; with it the third face's use moves to an edge of
// its own first.
TEST_F(Connect2FacesTest, AThirdFaceOnTheSharedEdge)
{
    for (const int bNonManifold : {0, 1}) {
        SCOPED_TRACE(bNonManifold);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
        AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(1, 0, 2, 1));
        // Standing up from the shared side x = 1.
        AX_ELEMENT* pC = f.Face({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}});
        const size_t nEdge = Count(AX_LIST_BODY_EDGE);
        int bConnected = -1;
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_Connect2Faces(pA, pB, bNonManifold, 0, SurfaceOf(pA), &bConnected, &pNew));
        EXPECT_EQ(bNonManifold, bConnected);
        EXPECT_EQ(bNonManifold ? 2u : 3u, Count(AX_LIST_BODY_FACE));
        // The third face's use moved to a new edge, the shared one went.
        EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(4u, UvcCount(pC));
        if (!bNonManifold) {
            EXPECT_EQ(nullptr, pNew);
            EXPECT_EQ(4u, UvcCount(pA));
        }
    }
}

// A target plane whose normal points against both faces (-z) is turned
// when the geometry decides; told that it is oriented like the first face
// it is taken as it is.
TEST_F(Connect2FacesTest, ATargetFacingAwayIsReversedByTheGeometry)
{
    const struct {
        int iMode;
        double dNormalZ;
    } aCase[] = {{AX_CONNECT_ORIENT_GEOMETRY, 1.0}, {AX_CONNECT_ORIENT_FIRST, -1.0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iMode);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
        AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(1, 0, 2, 1));
        geotest::SurfacePtr pzTarget = geotest::Plane(kO, kV, kU);
        AX_ELEMENT* apFace[2] = {pA, pB};
        AX_ELEMENT* apUvc[2] = {nullptr, nullptr};
        AX_ELEMENT* pShared = nullptr;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            if (axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size() == 2)
                pShared = pEdge;
        ASSERT_NE(nullptr, pShared);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, ax_GetEdgeUvcCorresponding2Face(pShared, apFace[i], &apUvc[i]));
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_CreateConnectedFace(adTol, 0.01, apFace, apUvc, c.iMode, 0, pzTarget.get(), nullptr, &pNew));
        EXPECT_EQ(pA, pNew);
        EXPECT_EQ(pA, apFace[0]);
        EXPECT_EQ(nullptr, apFace[1]);
        const double adUv[2] = {0.5, 0.5};
        double adN[3];
        ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, SurfaceOf(pNew), adUv, nullptr, nullptr, nullptr, adN));
        EXPECT_NEAR(c.dNormalZ, adN[2] / std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]), 1e-9);
    }
}

// The neighbour absorbs the face and stays itself.
TEST_F(Connect2FacesTest, MergingIntoTheNeighbourKeepsTheNeighbour)
{
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
    AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(1, 0, 2, 1));
    const int32_t iIdB = IdOf(pB);
    int bConnected = -1;
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_MergeFaceToNeighborFace(pA, pB, 1, &bConnected, &pNew));
    EXPECT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(iIdB, IdOf(pNew));
    EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
    EXPECT_NEAR(2.0, Area(pNew), 1e-6);
    EXPECT_EQ(1, ax_Connect2Faces(nullptr, pNew, 0, 0, nullptr, &bConnected, &pNew));
}

// A degenerate edge that only the absorbed face's loop used (at the corner
// (0, 0)) is not carried into the merged loop and goes with the face: the
// merged face has four UV curves, the body four edges and none without use.
TEST_F(Connect2FacesTest, ADegenerateEdgeOfTheAbsorbedFaceGoesWithIt)
{
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
    AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(1, 0, 2, 1));
    AX_ELEMENT* pFirst = shapetest::UvcsOf(shapetest::LoopsOf(pA).at(0)).at(0);
    ASSERT_EQ(0, ax_InsertDegenEdge(pFirst, nullptr, nullptr, 0, nullptr));
    ASSERT_EQ(5u, UvcCount(pA));
    ASSERT_EQ(8u, Count(AX_LIST_BODY_EDGE));
    int bConnected = -1;
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_MergeFaceToNeighborFace(pA, pB, 1, &bConnected, &pNew));
    EXPECT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(4u, UvcCount(pNew));
    EXPECT_EQ(4u, Count(AX_LIST_BODY_EDGE));
    EXPECT_NEAR(2.0, Area(pNew), 1e-6);
}

// Two faces bounded by the same edges alone (the two sides of one square)
// have no boundary left to merge: nothing is done, both faces and their
// four edges stay.
TEST_F(Connect2FacesTest, FacesBoundedByTheSameEdgesAloneAreLeft)
{
    for (const int bAbsorb : {0, 1}) {
        SCOPED_TRACE(bAbsorb);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 1, 1));
        AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        ASSERT_EQ(4u, Count(AX_LIST_BODY_EDGE));
        int bConnected = -1;
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, bAbsorb ? ax_MergeFaceToNeighborFace(pA, pB, 1, &bConnected, &pNew)
                             : ax_Connect2Faces(pA, pB, 0, 1, SurfaceOf(pA), &bConnected, &pNew));
        EXPECT_EQ(0, bConnected);
        EXPECT_EQ(nullptr, pNew);
        EXPECT_EQ(2u, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(4u, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(4u, UvcCount(pA));
        EXPECT_EQ(4u, UvcCount(pB));
    }
}

} // namespace
