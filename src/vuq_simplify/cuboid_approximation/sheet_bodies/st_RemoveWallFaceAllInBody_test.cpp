// The wall removal and the free-edge repair on bodies built face by face:
// judged by face and edge counts and vertex positions.
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_RemoveWallFaceAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_PrepareElementGroups4WallRemoval.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using steptest::P3;
using steptest::PolyFace;
using steptest::Polyhedron;
using A3 = std::array<double, 3>;

// Fixture for the wall removal tests. Edges are identified by the positions of their end points,
// because a repair replaces edge elements and pointers taken before it cannot be compared
// afterwards.
class WallRemovalTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        m_zOpt.m_nTrimmedPlaneOption = 6;
    }
    // A failed read is reported without stopping the test, and the point stays at the origin.
    static A3 Point(AX_ELEMENT* pzVertex)
    {
        A3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    // Compares the sum of the three coordinate differences with the limit, not the distance.
    static bool Near(const A3& a, const A3& b) { return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) < 1e-9; }
    // The body's edges as pairs of end points.
    static std::vector<std::array<A3, 2>> Edges(_AX_BODY* pzBody)
    {
        std::vector<std::array<A3, 2>> v;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
            v.push_back({Point(pzStart), Point(pzEnd)});
        }
        return v;
    }
    // The direction does not count: an edge stored from b to a matches as well.
    static bool HasEdge(const std::vector<std::array<A3, 2>>& v, const A3& a, const A3& b)
    {
        for (const std::array<A3, 2>& e : v)
            if ((Near(e[0], a) && Near(e[1], b)) || (Near(e[0], b) && Near(e[1], a)))
                return true;
        return false;
    }
    // Null when no edge joins the two points, so the tests assert on the result where they go on
    // to use the edge.
    AX_ELEMENT* EdgeBetween(_AX_BODY* pzBody, const A3& a, const A3& b)
    {
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
            const A3 p = Point(pzStart), q = Point(pzEnd);
            if ((Near(p, a) && Near(q, b)) || (Near(p, b) && Near(q, a)))
                return pzEdge;
        }
        return nullptr;
    }
    // One planar face of axis z: (0, 0), (4, 3), (4, 6), (-2, 6).
    steptest::BuiltBody Quad()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        Polyhedron z;
        // Two sides are diagonal, (0, 0)-(4, 3) and (-2, 6)-(0, 0); the other two are parallel to
        // y and to x. One face thus serves both the repair and the case where nothing is to be
        // done.
        z.vCorner = {P3{0, 0, 0}, P3{4, 3, 0}, P3{4, 6, 0}, P3{-2, 6, 0}};
        z.vFace = {PolyFace{{0, 1, 2, 3}, {}}};
        const steptest::BuiltBody zBody = steptest::AddPolyhedron(b, z);
        // The builder leaves the flat surface untyped; the repair reads its
        // plane from the form, as the approximation's planes carry it.
        NF_SURFACE* pzSurf = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(zBody.Face(0), &pzSurf));
        pzSurf->type = NF_TYPE_PLANE;
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, pzSurf));
        return zBody;
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

// On a plane of axis z the free edge (0, 0, 0)-(4, 3, 0) becomes
// (0, 0, 0)-(0, 3, 0) and (0, 3, 0)-(4, 3, 0), both straight.
TEST_F(WallRemovalTest, ADiagonalFreeEdgeBecomesTwoAxisParallelEdges)
{
    const steptest::BuiltBody z = Quad();
    AX_ELEMENT* pzEdge = EdgeBetween(z.pzBody, {0, 0, 0}, {4, 3, 0});
    ASSERT_NE(nullptr, pzEdge);
    ASSERT_EQ(0, st_RepairOneFreeEdgeDirection(&pzEdge, &m_zOpt));
    // A null handle shows that the edge was split; a return value of 0 alone would also fit an
    // edge that was left alone.
    EXPECT_EQ(nullptr, pzEdge);
    const std::vector<std::array<A3, 2>> v = Edges(z.pzBody);
    // Four edges, less the diagonal, plus its two halves: 4 - 1 + 2 = 5.
    EXPECT_EQ(5u, v.size());
    // The corner takes x = 0 from the start of the edge and y = 3 from its end. This relies on the
    // edge starting at (0, 0, 0); run the other way, its corner would be (4, 0, 0).
    EXPECT_TRUE(HasEdge(v, {0, 0, 0}, {0, 3, 0}));
    EXPECT_TRUE(HasEdge(v, {0, 3, 0}, {4, 3, 0}));
    EXPECT_FALSE(HasEdge(v, {0, 0, 0}, {4, 3, 0}));
    // The curves run straight between their vertices.
    for (const auto& ab : {std::array<A3, 2>{A3{0, 0, 0}, A3{0, 3, 0}}, std::array<A3, 2>{A3{0, 3, 0}, A3{4, 3, 0}}}) {
        AX_ELEMENT* pzHalf = EdgeBetween(z.pzBody, ab[0], ab[1]);
        ASSERT_NE(nullptr, pzHalf);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzHalf, &pzCurve));
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        A3 m{};
        // The expected midpoints are (0, 1.5, 0) and (2, 3, 0). A half that kept its piece of the
        // diagonal would pass the vertex checks above and miss these points.
        ASSERT_EQ(0, ax_gtptvc(adTol, 0, (t0 + t1) / 2, pzCurve, m.data(), nullptr, nullptr));
        EXPECT_TRUE(Near(m, {(ab[0][0] + ab[1][0]) / 2, (ab[0][1] + ab[1][1]) / 2, 0})) << m[0] << " " << m[1];
    }
}

TEST_F(WallRemovalTest, AnAxisParallelOrSharedEdgeIsLeftAlone)
{
    const steptest::BuiltBody z = Quad();
    // Both ends have y = 6, so the difference in v is zero and the repair returns before the
    // split. The handle and the count of four edges must stay as they were.
    AX_ELEMENT* pzEdge = EdgeBetween(z.pzBody, {4, 6, 0}, {-2, 6, 0});
    ASSERT_NE(nullptr, pzEdge);
    AX_ELEMENT* const pzKept = pzEdge;
    EXPECT_EQ(0, st_RepairOneFreeEdgeDirection(&pzEdge, &m_zOpt));
    EXPECT_EQ(pzKept, pzEdge);
    EXPECT_EQ(4u, Edges(z.pzBody).size());

    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox zBox = steptest::AddPlainBox(b);
    // In a closed box an edge lies between two faces, so it is not free and is refused with -1.
    AX_ELEMENT* pzShared = axtest::BrepListOf(zBox.pzBody, AX_LIST_BODY_EDGE)[0];
    EXPECT_EQ(-1, st_RepairOneFreeEdgeDirection(&pzShared, &m_zOpt));
    QrvErrorLogScope zLog;
    // The null handle is caught by the first check. The log must hold the text of the checked
    // expression, so renaming that parameter breaks the next line.
    EXPECT_EQ(99, st_RepairOneFreeEdgeDirection(nullptr, &m_zOpt));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_RepairOneFreeEdgeDirection", "ppzFreeEdge"));
}

// Without a boundary edge group only the driver's wall faces go.
TEST_F(WallRemovalTest, WithoutBoundaryEdgesOnlyTheWallFacesGo)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox zBox = steptest::AddPlainBox(b);
    // Two of the six faces form the wall group, which leaves four. The edges this opens are not
    // repaired, because the function returns once it finds no boundary group.
    AX_ELEMENT* apzWall[2] = {zBox.Face(0), zBox.Face(1)};
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(2, apzWall, &pzGroup));
    ASSERT_EQ(0, st_RemoveWallFaceAllInBody(zBox.pzBody, &m_zOpt, pzGroup, nullptr, nullptr));
    EXPECT_EQ(4u, axtest::BrepListOf(zBox.pzBody, AX_LIST_BODY_FACE).size());
}

TEST_F(WallRemovalTest, FreeEdgesOfAFaceAndTheCommonVertexOfTwoEdges)
{
    const steptest::BuiltBody z = Quad();
    std::vector<AX_ELEMENT*> v;
    // The body is a single face, so all four of its edges are free.
    ASSERT_EQ(0, st_CollectFreeEdgeOfFace(z.Face(0), &v));
    EXPECT_EQ(4u, v.size());
    AX_ELEMENT* pzA = EdgeBetween(z.pzBody, {0, 0, 0}, {4, 3, 0});
    AX_ELEMENT* pzB = EdgeBetween(z.pzBody, {4, 3, 0}, {4, 6, 0});
    AX_ELEMENT* pzC = EdgeBetween(z.pzBody, {4, 6, 0}, {-2, 6, 0});
    int aiSign[2] = {0, 0};
    AX_ELEMENT* pzM = st_GetEdgeEdgeCommonVertex(pzA, pzB, aiSign);
    ASSERT_NE(nullptr, pzM);
    EXPECT_TRUE(Near(Point(pzM), {4, 3, 0}));
    AX_ELEMENT *pzStartA = nullptr, *pzEndA = nullptr, *pzStartB = nullptr, *pzEndB = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzA, &pzStartA, &pzEndA));
    ASSERT_EQ(0, ax_GetEdgeVertices(pzB, &pzStartB, &pzEndB));
    // The expected signs are worked out from the stored vertices, so the test holds whichever way
    // the builder directs its edges.
    EXPECT_EQ(pzEndA == pzM ? 1 : -1, aiSign[0]);
    EXPECT_EQ(pzStartB == pzM ? 1 : -1, aiSign[1]);
    // These are opposite sides of the quad and have no vertex in common.
    EXPECT_EQ(nullptr, st_GetEdgeEdgeCommonVertex(pzA, pzC, nullptr));
    // Only the edge (4, 3)-(4, 6) is in the set. The vertex at (4, 3) lies on it, while the one at
    // (0, 0), used for the negative case, joins two edges outside the set.
    ST_EDGE_ID_SET setBoundary = {pzB};
    EXPECT_TRUE(st_IsVertexRelated2SheetBoundaryEdge(pzM, setBoundary));
    EXPECT_FALSE(st_IsVertexRelated2SheetBoundaryEdge(st_GetEdgeEdgeCommonVertex(pzA, EdgeBetween(z.pzBody, {-2, 6, 0}, {0, 0, 0}), nullptr), setBoundary));
}

} // namespace
