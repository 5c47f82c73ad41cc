#include "vuq_mesh/mesh_topology/KmsMeshTopology.h"

#include "vuq_mesh/mesh_topology/MeshTopologyTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace {

using mtopotest::AttachMesh;
using mtopotest::Point3;
using vuq::KmsMeshTopology;
using vuq::KmsMeshTopologyWithSaddleInfo;
using vuq::Polygon;
using vuq::TPolygon;
using vuq::TPolygonEdge;

class MeshTopologyFixture : public mtopotest::CellFixture {
protected:
    // Two unit squares in z = 0 side by side along x = 1, each a face of
    // the shell; the right one's triangles wound as given.
    void BuildSquarePair(bool bRightClockwise)
    {
        pftest::PlaneRect zLeft{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        pftest::PlaneRect zRight{{1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m_pLeft = m_zFaces.AddRect(m_pShell, zLeft);
        m_pRight = m_zFaces.AddRect(m_pShell, zRight);
        AttachMesh(m_pLeft, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{{0, 1, 2}}, {{0, 2, 3}}});
        if (bRightClockwise)
            AttachMesh(m_pRight, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{{0, 3, 2}}, {{0, 2, 1}}});
        else
            AttachMesh(m_pRight, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{{0, 1, 2}}, {{0, 2, 3}}});
    }

    // The edge of the polygon between the two given points, or null.
    static TPolygonEdge* EdgeBetween(const TPolygon* pz, const Point3& a, const Point3& b)
    {
        for (TPolygonEdge* pzEdge : pz->apzEdge) {
            if (pzEdge == nullptr)
                continue;
            double s[3], e[3];
            vuq::GetTerminalCod(pzEdge, s, e);
            if ((Same(s, a) && Same(e, b)) || (Same(s, b) && Same(e, a)))
                return pzEdge;
        }
        return nullptr;
    }
    static bool Same(const double* p, const Point3& q)
    {
        return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-12;
    }

    AX_ELEMENT* m_pLeft = nullptr;
    AX_ELEMENT* m_pRight = nullptr;
};

TEST_F(MeshTopologyFixture, LinksTrianglesOfAFaceAndKeepsItsBoundary)
{
    BuildSquarePair(false);
    KmsMeshTopology z;
    z.AddOneFaceMesh(m_pLeft);
    z.AddOneFaceMesh(m_pLeft);
    EXPECT_EQ(1, z.GetFaceCount());
    EXPECT_EQ(4u, z.GetBoundaryEdgeCount());
    EXPECT_TRUE(z.GetNodeMap(0).empty());
    TPolygon* p0 = z.GetPolygonTPolygon({m_pLeft, 0});
    TPolygon* p1 = z.GetPolygonTPolygon({m_pLeft, 1});
    ASSERT_NE(nullptr, p0);
    ASSERT_NE(nullptr, p1);
    EXPECT_EQ(nullptr, z.GetPolygonTPolygon({m_pLeft, 2}));
    EXPECT_EQ(nullptr, z.GetPolygonTPolygon({m_pRight, 0}));
    // Side k is opposite vertex k: side 1 of (0, 1, 2) joins 2 and 0, the
    // diagonal, which is side 2 of (0, 2, 3).
    EXPECT_EQ(p0->apzEdge[1], p1->apzEdge[2]);
    const TPolygonEdge* pzDiagonal = p0->apzEdge[1];
    EXPECT_EQ(2, pzDiagonal->aiNode[0]);
    EXPECT_EQ(0, pzDiagonal->aiNode[1]);
    EXPECT_EQ(1, pzDiagonal->aiOppositeNode[0]);
    EXPECT_EQ(3, pzDiagonal->aiOppositeNode[1]);
    EXPECT_EQ(p1, z.GetAdjacentPolygon(p0, p0->apzEdge[1]));
    EXPECT_EQ(p0, z.GetAdjacentPolygon(p1, p1->apzEdge[2]));
    int32_t aiNode[3];
    z.GetPolygonNodeIdx({m_pLeft, 1}, aiNode);
    EXPECT_EQ((std::vector<int32_t>{0, 2, 3}), std::vector<int32_t>(aiNode, aiNode + 3));
}

class SquarePairFixture : public MeshTopologyFixture, public ::testing::WithParamInterface<bool> {};

// With the right square wound clockwise its side along x = 1 runs the
// same way as the left one's.
TEST_P(SquarePairFixture, CrossesIntoTheNeighbourFaceOnlyWhenTheSidesRunOppositeWays)
{
    const bool bClockwise = GetParam();
    BuildSquarePair(bClockwise);
    KmsMeshTopology z;
    z.AddOneFaceMesh(m_pLeft);
    z.MergeBoundary();
    TPolygon* p0 = z.GetPolygonTPolygon({m_pLeft, 0});
    TPolygonEdge* pzShared = EdgeBetween(p0, {1, 0, 0}, {1, 1, 0});
    ASSERT_NE(nullptr, pzShared);
    EXPECT_EQ(nullptr, pzShared->apzPolygon[1]);
    TPolygon* pAcross = z.GetAdjacentPolygon(p0, pzShared);
    // The neighbour's mesh is loaded either way.
    EXPECT_EQ(2, z.GetFaceCount());
    if (bClockwise) {
        EXPECT_EQ(nullptr, pAcross);
        EXPECT_TRUE(pzShared->bNoAdjacentFace);
    } else {
        ASSERT_NE(nullptr, pAcross);
        EXPECT_EQ(m_pRight, pAcross->pzFace);
        EXPECT_EQ(p0, z.GetAdjacentPolygon(pAcross, EdgeBetween(pAcross, {1, 0, 0}, {1, 1, 0})));
        // The six outer sides are left.
        EXPECT_EQ(6u, z.GetBoundaryEdgeCount());
    }
    // A free side: no neighbour, marked, and asked again without a
    // search.
    TPolygonEdge* pzFree = EdgeBetween(p0, {0, 0, 0}, {1, 0, 0});
    ASSERT_NE(nullptr, pzFree);
    EXPECT_EQ(nullptr, z.GetAdjacentPolygon(p0, pzFree));
    EXPECT_TRUE(pzFree->bNoAdjacentFace);
    EXPECT_EQ(nullptr, z.GetAdjacentPolygon(p0, pzFree));
}

INSTANTIATE_TEST_SUITE_P(Windings, SquarePairFixture, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "same_direction" : "opposite_directions";
                         });

TEST_F(MeshTopologyFixture, MergesPointsJoinedBySidesOfNoLength)
{
    pftest::PlaneRect r{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, r);
    // Point 4 repeats point 1; triangle 1 has the side 1-4 of no length.
    AttachMesh(pFace, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 0}}, {{{0, 1, 3}}, {{1, 4, 2}}, {{4, 2, 3}}});
    KmsMeshTopology z;
    z.AddOneFaceMesh(pFace);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 1}), z.GetNodeMap(0));
    int32_t aiNode[3];
    z.GetPolygonNodeIdx({pFace, 2}, aiNode);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), std::vector<int32_t>(aiNode, aiNode + 3));
    TPolygon* pDegenerate = z.GetPolygonTPolygon({pFace, 1});
    ASSERT_NE(nullptr, pDegenerate);
    for (TPolygonEdge* pz : pDegenerate->apzEdge)
        EXPECT_EQ(nullptr, pz);
    TPolygon* p0 = z.GetPolygonTPolygon({pFace, 0});
    TPolygon* p2 = z.GetPolygonTPolygon({pFace, 2});
    // (0, 1, 3) and (1, 2, 3) share the side 1-3 through the merged node.
    EXPECT_EQ(p0->apzEdge[0], p2->apzEdge[1]);
    EXPECT_EQ(p2, z.GetAdjacentPolygon(p0, p0->apzEdge[0]));
}

TEST_F(MeshTopologyFixture, FaceWithoutMeshIsRefusedAndNotAdded)
{
    pftest::PlaneRect r{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, r);
    KmsMeshTopologyWithSaddleInfo z;
    EXPECT_ANY_THROW(z.AddOneFaceMesh(pFace));
    EXPECT_EQ(-1, z.GetFaceIndex(pFace));
    AttachMesh(pFace, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{{0, 1, 2}}});
    z.AddOneFaceMesh(pFace);
    EXPECT_EQ(0, z.GetFaceIndex(pFace));
    EXPECT_NE(nullptr, z.GetSaddleInfoSlot(pFace, 2));
    EXPECT_ANY_THROW(z.GetSaddleInfoSlot(pFace, 3));
}

// A fan of six triangles about the origin, the rim points at unit
// distance in the directions k pi / 3, alternately raised and lowered by h;
// with bOpen the last triangle is left out, so that the centre is on the
// boundary.
struct FanCase {
    const char* acName;
    double h;
    bool bOpen;
    bool bReflex;  // the open fan keeps five sixths of the turn flat
    int bSaddle;
    double dSum;  // angles around the centre
};

void PrintTo(const FanCase& c, std::ostream* os)
{
    *os << c.acName;
}

class SaddleFixture : public MeshTopologyFixture, public ::testing::WithParamInterface<FanCase> {};

TEST_P(SaddleFixture, SumsTheCornerAnglesAroundAVertex)
{
    const FanCase& c = GetParam();
    pftest::PlaneRect r{{-1, -1, 0}, {2, 0, 0}, {0, 2, 0}};
    AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, r);
    std::vector<Point3> vPoint = {{0, 0, 0}};
    for (int k = 0; k < 6; ++k)
        vPoint.push_back({std::cos(k * M_PI / 3), std::sin(k * M_PI / 3), k % 2 == 0 ? c.h : -c.h});
    std::vector<std::array<int, 3>> vTri;
    for (int k = 0; k < (c.bOpen ? 5 : 6); ++k)
        vTri.push_back({0, 1 + k, 1 + (k + 1) % 6});
    if (c.bOpen && !c.bReflex)
        vTri.resize(3);
    AttachMesh(pFace, vPoint, vTri);
    KmsMeshTopologyWithSaddleInfo z;
    z.AddOneFaceMesh(pFace);
    TPolygon* pStart = z.GetPolygonTPolygon({pFace, 1});
    ASSERT_NE(nullptr, pStart);
    KmsMeshTopologyWithSaddleInfo::SaddleInfo zInfo;
    int fFlag = -1;
    zInfo.CalculateInfo(&z, pStart, 0, &fFlag);
    EXPECT_EQ(c.bSaddle ? 1 : 2, fFlag);
    double dSum = 0.0;
    for (const auto& e : zInfo.lstPolygonAngle)
        if (e.first != nullptr)
            dSum += e.second;
    EXPECT_NEAR(c.dSum, dSum, 1e-12);
    EXPECT_EQ(0.0, zInfo.adCoord[0] + zInfo.adCoord[1] + zInfo.adCoord[2]);
    const size_t nTri = vTri.size();
    EXPECT_EQ(c.bOpen ? nTri + 1 : nTri, zInfo.lstPolygonAngle.size());
    if (c.bOpen) {
        // From one boundary round to the other, then the marker.
        EXPECT_EQ(nullptr, zInfo.lstPolygonAngle.back().first);
        EXPECT_EQ(2 * M_PI, zInfo.lstPolygonAngle.back().second);
        std::vector<int> vOrder;
        for (const auto& e : zInfo.lstPolygonAngle)
            if (e.first != nullptr)
                vOrder.push_back(e.first->iPolygon);
        std::vector<int> vExpected;
        for (size_t k = 0; k < nTri; ++k)
            vExpected.push_back(static_cast<int>(k));
        EXPECT_EQ(vExpected, vOrder);
    }
    // Known now: a second computation changes nothing.
    zInfo.CalculateInfo(&z, pStart, 0, &fFlag);
    EXPECT_EQ(0, fFlag);

    // Through the topology: every polygon's slot of the centre agrees.
    z.CalcSaddleInfo(pStart, 0);
    const std::unique_ptr<KmsMeshTopologyWithSaddleInfo::SaddleInfo>& rpz = z.GetSaddleInfoSlot(pFace, 0);
    EXPECT_EQ(c.bSaddle != 0, rpz != nullptr);
    if (rpz != nullptr) {
        EXPECT_EQ(zInfo.lstPolygonAngle, rpz->lstPolygonAngle);
    }
}

const double kRaisedAngle = std::acos((0.5 - 1.0) / 2.0);  // h = 1: cos = (1/2 - h^2) / (1 + h^2)

INSTANTIATE_TEST_SUITE_P(Fans, SaddleFixture,
                         ::testing::Values(FanCase{"flat_inside", 0.0, false, false, 0, 2 * M_PI},
                                           FanCase{"raised_inside", 1.0, false, false, 1, 6 * kRaisedAngle},
                                           FanCase{"straight_boundary", 0.0, true, false, 0, M_PI},
                                           FanCase{"reflex_boundary", 0.0, true, true, 1, 5 * M_PI / 3}),
                         [](const ::testing::TestParamInfo<FanCase>& i) { return i.param.acName; });

TEST_F(MeshTopologyFixture, SaddleAnswerReachesTheSlotsOfEveryFaceAroundTheVertex)
{
    // The L-shaped prism of three unit cubes: its corner (1, 1, 1) at the
    // notch has 3 pi / 2 on top and pi / 2 on each notch side; the outer
    // corner (0, 0, 1) has 3 pi / 2 in all.
    BuildCells({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 2);
    for (const Point3& zCorner : {Point3{1, 1, 1}, Point3{0, 0, 1}}) {
        const bool bSaddle = zCorner[0] == 1;
        SCOPED_TRACE(bSaddle ? "notch corner" : "outer corner");
        KmsMeshTopologyWithSaddleInfo z;
        // A top face holding the corner, and a polygon of it at the corner.
        AX_ELEMENT* pTop = FaceAt({zCorner[0] == 1 ? 0.75 : 0.25, 0.25, 1});
        ASSERT_NE(nullptr, pTop);
        z.AddOneFaceMesh(pTop);
        z.MergeBoundary();
        TPolygon* pStart = nullptr;
        int32_t iNode = -1;
        AX_MESH* pzMesh = mtopotest::MeshOf(pTop);
        for (int i = 0; i < 8 && pStart == nullptr; ++i) {
            int32_t aiNode[3];
            z.GetPolygonNodeIdx({pTop, i}, aiNode);
            for (int k = 0; k < 3; ++k) {
                double ad[3];
                ASSERT_EQ(0, ax_GetMeshPoint(pzMesh, aiNode[k], ad, nullptr, nullptr));
                if (Same(ad, zCorner)) {
                    pStart = z.GetPolygonTPolygon({pTop, i});
                    iNode = aiNode[k];
                }
            }
        }
        ASSERT_NE(nullptr, pStart);
        z.CalcSaddleInfo(pStart, iNode);
        const auto& rpz = z.GetSaddleInfoSlot(pTop, iNode);
        ASSERT_EQ(bSaddle, rpz != nullptr);
        double dSum = 0.0;
        std::set<AX_ELEMENT*> setFace;
        if (rpz != nullptr)
            for (const auto& e : rpz->lstPolygonAngle) {
                dSum += e.second;
                setFace.insert(e.first->pzFace);
            }
        if (bSaddle) {
            EXPECT_NEAR(2.5 * M_PI, dSum, 1e-12);
            // Three top faces round the notch, the two notch sides.
            EXPECT_EQ(5u, setFace.size());
        }
        // Every face met round the corner holds the same answer in its
        // slot of the corner.
        int nFaceSeen = 0;
        for (AX_ELEMENT* pFace : m_vFace) {
            if (z.GetFaceIndex(pFace) < 0)
                continue;
            AX_MESH* pz = mtopotest::MeshOf(pFace);
            int nPoint = 0;
            ASSERT_EQ(0, ax_GetMeshNumPnt(pz, &nPoint));
            for (int i = 0; i < nPoint; ++i) {
                double ad[3];
                ASSERT_EQ(0, ax_GetMeshPoint(pz, i, ad, nullptr, nullptr));
                if (!Same(ad, zCorner))
                    continue;
                ++nFaceSeen;
                const auto& rpzSlot = z.GetSaddleInfoSlot(pFace, i);
                EXPECT_EQ(bSaddle, rpzSlot != nullptr);
                if (bSaddle && rpzSlot != nullptr) {
                    EXPECT_EQ(rpz->lstPolygonAngle, rpzSlot->lstPolygonAngle);
                }
            }
        }
        EXPECT_EQ(bSaddle ? 5 : 3, nFaceSeen);
    }
}

TEST_F(MeshTopologyFixture, SeamSidesOfOneFaceAreLinked)
{
    BuildSeamCylinder();
    mtopotest::MeshCylinderSide(m_pSide, kR, 8, 1);
    KmsMeshTopology z;
    z.AddOneFaceMesh(m_pSide);
    z.MergeBoundary();
    // Left: the two rims of eight sides each; the seam sides are linked.
    EXPECT_EQ(16u, z.GetBoundaryEdgeCount());
    TPolygon* pFirst = z.GetPolygonTPolygon({m_pSide, 1});
    TPolygonEdge* pzSeam = EdgeBetween(pFirst, {kR, 0, 0}, {kR, 0, 1});
    ASSERT_NE(nullptr, pzSeam);
    TPolygon* pAcross = z.GetAdjacentPolygon(pFirst, pzSeam);
    ASSERT_NE(nullptr, pAcross);
    EXPECT_EQ(14, pAcross->iPolygon);
    // The discs have no meshes: the rims lead nowhere.
    TPolygon* pBottom = z.GetPolygonTPolygon({m_pSide, 0});
    EXPECT_EQ(nullptr,
              z.GetAdjacentPolygon(
                  pBottom, EdgeBetween(pBottom, {kR, 0, 0}, {kR * std::cos(M_PI / 4), kR * std::sin(M_PI / 4), 0})));
    EXPECT_EQ(1, z.GetFaceCount());
}

}  // namespace

namespace {

TEST_F(MeshTopologyFixture, MeshesTheCurrentBodyWhenGivenMeshParameters)
{
    AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(nullptr, mtopotest::MeshOf(pFace));
    const double adMeshTol[2] = {0.1, 10.0};
    KmsMeshTopologyWithSaddleInfo z(adMeshTol);
    EXPECT_NE(nullptr, mtopotest::MeshOf(pFace));
    EXPECT_EQ(0, z.GetFaceCount());
    z.AddOneFaceMesh(pFace);
    EXPECT_EQ(0, z.GetFaceIndex(pFace));
}

} // namespace

namespace {

// Boundary sides are sorted by their middles' x, then y, then z: a side
// whose partner lies a hair further in x can have another side, with the
// same x up to that hair but a smaller y, sorted between the two.
TEST_F(MeshTopologyFixture, LinksPartnersThatOtherSidesSortBetween)
{
    double dZero = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(1, &dZero));
    ASSERT_GT(dZero, 0.0);
    const double e = dZero / 8;
    pftest::PlaneRect r{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    AX_ELEMENT* pLeft = m_zFaces.AddRect(m_pShell, r);
    AX_ELEMENT* pRight = m_zFaces.AddRect(m_pShell, r);
    AX_ELEMENT* pOther = m_zFaces.AddRect(m_pShell, r);
    // The shared side: x = 1 on the left, x = 1 + 2e on the right, middle
    // y = 0.5; the third face's side x = 1 + e has the middle y = -4.5.
    AttachMesh(pLeft, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{{0, 1, 2}}});
    AttachMesh(pRight, {{1 + 2 * e, 0, 0}, {2, 0.5, 0}, {1 + 2 * e, 1, 0}}, {{{1, 2, 0}}});
    AttachMesh(pOther, {{1 + e, -5, 0}, {1 + e, -4, 0}, {0, -4.5, 0}}, {{{0, 1, 2}}});
    KmsMeshTopology z;
    for (AX_ELEMENT* pFace : {pLeft, pRight, pOther})
        z.AddOneFaceMesh(pFace);
    z.MergeBoundary();
    EXPECT_EQ(7u, z.GetBoundaryEdgeCount());
    TPolygon* pL = z.GetPolygonTPolygon({pLeft, 0});
    TPolygon* pR = z.GetPolygonTPolygon({pRight, 0});
    // Side 0 of each is opposite vertex 0: the shared one.
    ASSERT_NE(nullptr, pL->apzEdge[0]);
    EXPECT_EQ(pR, pL->apzEdge[0]->apzPolygon[1]);
    EXPECT_EQ(pL, pR->apzEdge[0]->apzPolygon[1]);
    EXPECT_EQ(0, pL->apzEdge[0]->aiOppositeNode[0]);
    EXPECT_EQ(1, pL->apzEdge[0]->aiOppositeNode[1]);
    EXPECT_EQ(pR, z.GetAdjacentPolygon(pL, pL->apzEdge[0]));
    // Merging again finds nothing new.
    z.MergeBoundary();
    EXPECT_EQ(7u, z.GetBoundaryEdgeCount());
}

enum class Solid { BOX, SEAM_CYLINDER };

struct TessCase {
    const char* acName;
    Solid eSolid;
    bool bLazy;  // faces loaded by the walk, from the first one only
};

void PrintTo(const TessCase& c, std::ostream* os)
{
    *os << c.acName;
}

// One side of a mesh triangle: its polygon and its two end points.
struct Side {
    AX_ELEMENT* pFace;
    int iPolygon;
    Point3 a, b;
};

bool Near(const Point3& p, const Point3& q)
{
    return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-9;
}

class TessellatedTopologyFixture : public MeshTopologyFixture, public ::testing::WithParamInterface<TessCase> {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        MeshTopologyFixture::TearDown();
    }
};

// The meshes the tessellator makes of a closed solid: every side of every
// triangle is linked to the other triangle that has it, also across faces
// and the seam, whether the faces are added first or found by the walk.
TEST_P(TessellatedTopologyFixture, LinksBothTrianglesOfEverySide)
{
    const TessCase& c = GetParam();
    if (c.eSolid == Solid::BOX) {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddBox(b, {0, 0, 0}, {1, 2, 3});
    } else {
        BuildFactoryCylinder();
    }
    const double adMeshTol[2] = {0.05, 5.0};
    KmsMeshTopology z(adMeshTol);
    const std::vector<AX_ELEMENT*>& vFace = m_zShape.vFace;

    // Oracle: the sides of the raw meshes, and for each the other side
    // with the same ends, found within a tolerance so that a boundary
    // point not shared bit for bit is counted rather than missed.
    std::vector<Side> vSide;
    size_t nTriangle = 0;
    for (AX_ELEMENT* pFace : vFace) {
        AX_MESH* pzMesh = mtopotest::MeshOf(pFace);
        ASSERT_NE(nullptr, pzMesh);
        int nPoly = 0;
        ASSERT_EQ(0, ax_GetMeshNumPoly(pzMesh, &nPoly));
        ASSERT_GT(nPoly, 0);
        nTriangle += static_cast<size_t>(nPoly);
        for (int i = 0; i < nPoly; ++i) {
            Point3 aP[3];
            for (int k = 0; k < 3; ++k)
                vuq::GetVtxCod({pFace, i}, k, aP[k].data());
            for (int k = 0; k < 3; ++k)
                vSide.push_back({pFace, i, aP[(k + 1) % 3], aP[(k + 2) % 3]});
        }
    }
    std::vector<size_t> vPartner(vSide.size(), vSide.size());
    size_t nInexact = 0;
    for (size_t i = 0; i < vSide.size(); ++i) {
        int nFound = 0;
        for (size_t j = 0; j < vSide.size(); ++j) {
            if (j == i || !Near(vSide[i].a, vSide[j].b) || !Near(vSide[i].b, vSide[j].a))
                continue;
            ++nFound;
            vPartner[i] = j;
            if (vSide[i].a != vSide[j].b || vSide[i].b != vSide[j].a)
                ++nInexact;
        }
        // The fixture is a closed, consistently wound mesh.
        ASSERT_EQ(1, nFound) << i;
    }
    if (c.eSolid == Solid::SEAM_CYLINDER) {
        EXPECT_GT(nTriangle, 50u);
    }

    if (c.bLazy) {
        // Breadth first over the triangles, from the first face's first.
        z.AddOneFaceMesh(vFace.front());
        std::deque<TPolygon*> dqOpen = {z.GetPolygonTPolygon({vFace.front(), 0})};
        std::set<TPolygon*> setSeen = {dqOpen.front()};
        while (!dqOpen.empty()) {
            TPolygon* p = dqOpen.front();
            dqOpen.pop_front();
            for (TPolygonEdge* pzEdge : p->apzEdge) {
                ASSERT_NE(nullptr, pzEdge);
                TPolygon* q = z.GetAdjacentPolygon(p, pzEdge);
                ASSERT_NE(nullptr, q);
                if (setSeen.insert(q).second)
                    dqOpen.push_back(q);
            }
        }
        EXPECT_EQ(nTriangle, setSeen.size());
    } else {
        for (AX_ELEMENT* pFace : vFace)
            z.AddOneFaceMesh(pFace);
        z.MergeBoundary();
    }
    EXPECT_EQ(static_cast<int32_t>(vFace.size()), z.GetFaceCount());
    EXPECT_EQ(0u, z.GetBoundaryEdgeCount());

    size_t nAcrossFaces = 0;
    for (size_t i = 0; i < vSide.size(); ++i) {
        const Side& zOwn = vSide[i];
        const Side& zOther = vSide[vPartner[i]];
        TPolygon* p0 = z.GetPolygonTPolygon({zOwn.pFace, zOwn.iPolygon});
        TPolygon* p1 = z.GetPolygonTPolygon({zOther.pFace, zOther.iPolygon});
        ASSERT_NE(nullptr, p0);
        ASSERT_NE(nullptr, p1);
        TPolygonEdge* pzEdge = EdgeBetween(p0, zOwn.a, zOwn.b);
        ASSERT_NE(nullptr, pzEdge);
        EXPECT_EQ(p1, pzEdge->GetOtherPolygon(p0));
        EXPECT_EQ(p1, z.GetAdjacentPolygon(p0, pzEdge));
        EXPECT_FALSE(pzEdge->bNoAdjacentFace);
        // The opposite node of each polygon is its corner off the side.
        const int s = pzEdge->apzPolygon[0] == p0 ? 0 : 1;
        int32_t aiNode[3];
        z.GetPolygonNodeIdx(*p0, aiNode);
        int k = 0;
        while (k < 3 && p0->apzEdge[k] != pzEdge)
            ++k;
        ASSERT_LT(k, 3);
        EXPECT_EQ(aiNode[k], pzEdge->aiOppositeNode[s]);
        if (zOwn.pFace != zOther.pFace)
            ++nAcrossFaces;
    }
    // Both sides of the box's twelve edges, each of a two-triangle face
    // side; the cylinder's rims. The faces take their boundary points from
    // the edges' one tessellation, so neighbours share them exactly.
    if (c.eSolid == Solid::BOX) {
        EXPECT_EQ(24u, nAcrossFaces);
    } else {
        EXPECT_GE(nAcrossFaces, 16u);
    }
    EXPECT_EQ(0u, nInexact);
}
INSTANTIATE_TEST_SUITE_P(Solids, TessellatedTopologyFixture,
                         ::testing::Values(TessCase{"box", Solid::BOX, false},
                                           TessCase{"box_walked", Solid::BOX, true},
                                           TessCase{"seam_cylinder", Solid::SEAM_CYLINDER, false},
                                           TessCase{"seam_cylinder_walked", Solid::SEAM_CYLINDER, true}),
                         [](const ::testing::TestParamInfo<TessCase>& i) { return i.param.acName; });

} // namespace
