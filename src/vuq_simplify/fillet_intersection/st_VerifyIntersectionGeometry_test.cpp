// The plausibility checks of traced curves, on a cuboid made by the kernel's
// creator: curves along, beside and far from a box edge against the
// distances the checks allow.
#include "vuq_simplify/fillet_intersection/st_VerifyIntersectionGeometry.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Point = std::array<double, 3>;

constexpr double kPi = 3.14159265358979323846;
const double kTol[3] = {1e-6, 1e-12, 1e-4};
constexpr double kDist = 0.01;

// The box [0,2]x[0,1]x[0,1]; its edges by their end points.
class VerifyIntCrvTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &m_pzTop));
    }
    void TearDown() override
    {
        for (SP_INTERSECTION_GEOMETRY& g : m_vGeom)
            sp_DestroyIntersectionGeometry(&g);
        RemoveFacesFixture::TearDown();
    }
    static Point At(AX_ELEMENT* pzVertex)
    {
        Point p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    static bool Same(const Point& a, const Point& b)
    {
        return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) < 1e-9;
    }
    // The edge between two corners, with its vertex at a and its uv curves.
    struct Edge {
        AX_ELEMENT* pzAt0 = nullptr;
        AX_ELEMENT* pzAt1 = nullptr;
        std::vector<AX_ELEMENT*> vUvc;
    };
    Edge EdgeBetween(const Point& a, const Point& b)
    {
        Edge e;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            EXPECT_EQ(0, ax_GetEdgeStartVertex(pzEdge, &pzS));
            EXPECT_EQ(0, ax_GetEdgeEndVertex(pzEdge, &pzE));
            if (Same(At(pzS), b) && Same(At(pzE), a))
                std::swap(pzS, pzE);
            if (!Same(At(pzS), a) || !Same(At(pzE), b))
                continue;
            e.pzAt0 = pzS;
            e.pzAt1 = pzE;
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &n, &apz));
            e.vUvc.assign(apz, apz + n);
            void* pv = apz;
            ax_free(&pv);
        }
        EXPECT_EQ(2u, e.vUvc.size());
        return e;
    }
    static NW_CURVE* Line(const Point& a, const Point& b)
    {
        const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB(2, 2, ad, adKnot, &pz));
        return pz;
    }
    // A record whose trimmed curve runs from a to b, both sides starting at
    // one vertex and ending at another, beside the two uv curves given.
    void Add(const Point& a, const Point& b, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, AX_ELEMENT* pzUvc0,
             AX_ELEMENT* pzUvc1)
    {
        SP_INTERSECTION_GEOMETRY g{};
        g.pzTrimmedCurve = Line(a, b);
        for (int k = 0; k < 2; ++k) {
            g.azSide[k].pzStartVertex = pzStart;
            g.azSide[k].pzEndVertex = pzEnd;
        }
        g.azSide[0].pzNeighborUvc = pzUvc0;
        g.azSide[1].pzNeighborUvc = pzUvc1;
        m_vGeom.push_back(g);
    }
    int Verify(double dRadius, double dAngle, int* pbValid)
    {
        return st_VerifyIntersectionGeometry(kTol, kDist, SP_FEATURE_KIND_FILLET, m_pzTop,
                                             static_cast<int>(m_vGeom.size()), m_vGeom.data(), dRadius, dAngle,
                                             pbValid);
    }

    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzTop = nullptr;
    std::vector<SP_INTERSECTION_GEOMETRY> m_vGeom;
};

// r = 0.1 with the default largest fillet angle of 150 degrees: K = 2.4 /
// sin(15 degrees) = 9.27, so an end may stray up to 0.927 from the edge's
// curves once it is farther than that from the vertex. Tiny curves (0.001
// long) must start within 1.5/pi x r x pi/2 = 0.075 of the top face.
TEST_F(VerifyIntCrvTest, EndsAndTinyCurvesAgainstTheirLimits)
{
    struct Case {
        const char* acWhat;
        Point a, b;
        int bValid;
    };
    const Case aCase[] = {
        {"along the edge", {0, 0, 1}, {2, 0, 1}, 1},
        {"0.5 off the edge", {0, -0.5, 1}, {2, -0.5, 1}, 1},
        {"0.9 off the edge", {0, -0.9, 1}, {2, -0.9, 1}, 1},
        {"1 off the edge", {0, -1.0, 1}, {2, -1.0, 1}, 0},
        {"5 off the edge", {0, -5, 1}, {2, -5, 1}, 0},
        {"only its end strays", {0, 0, 1}, {2, -3, 1}, 0},
    };
    const Edge e = EdgeBetween({0, 0, 1}, {2, 0, 1});
    ASSERT_EQ(2u, e.vUvc.size());
    for (const Case& c : aCase) {
        for (SP_INTERSECTION_GEOMETRY& g : m_vGeom)
            sp_DestroyIntersectionGeometry(&g);
        m_vGeom.clear();
        Add(c.a, c.b, e.pzAt0, e.pzAt1, e.vUvc[0], e.vUvc[1]);
        int bValid = -1;
        EXPECT_EQ(0, Verify(0.1, kPi / 2, &bValid)) << c.acWhat;
        EXPECT_EQ(c.bValid, bValid) << c.acWhat;
    }
}

TEST_F(VerifyIntCrvTest, TinyCurvesMustStartNearTheFilletSurface)
{
    struct Case {
        const char* acWhat;
        Point a;
        int bValid;
    };
    // The top face spans [0,2]x[0,1] at z = 1; the vertex is (0,0,1).
    const Case aCase[] = {
        {"at the vertex", {0, 0, 1}, 1},
        {"0.05 beside the face", {0, -0.05, 1}, 1},
        {"0.2 beside the face", {0, -0.2, 1}, 0},
        {"0.2 above the face", {0.5, 0.5, 1.2}, 0},
    };
    const Edge e = EdgeBetween({0, 0, 1}, {2, 0, 1});
    ASSERT_EQ(2u, e.vUvc.size());
    for (const Case& c : aCase) {
        for (SP_INTERSECTION_GEOMETRY& g : m_vGeom)
            sp_DestroyIntersectionGeometry(&g);
        m_vGeom.clear();
        const Point b = {c.a[0] + 0.001, c.a[1], c.a[2]};
        Add(c.a, b, e.pzAt0, e.pzAt0, e.vUvc[0], e.vUvc[1]);
        int bValid = -1;
        EXPECT_EQ(0, Verify(0.1, kPi / 2, &bValid)) << c.acWhat;
        EXPECT_EQ(c.bValid, bValid) << c.acWhat;
    }
}

// A check that cannot run has not shown the curves plausible.
TEST_F(VerifyIntCrvTest, FailuresGiveTheirCodeAndNotValid)
{
    const Edge e = EdgeBetween({0, 0, 1}, {2, 0, 1});
    ASSERT_EQ(2u, e.vUvc.size());
    Add({0, 0, 1}, {0.001, 0, 1}, e.pzAt0, e.pzAt0, e.vUvc[0], e.vUvc[1]);
    int bValid = -1;
    EXPECT_EQ(13, Verify(0.0, kPi / 2, &bValid));
    EXPECT_EQ(0, bValid);
    m_vGeom[0].azSide[1].pzEndVertex = nullptr;
    bValid = -1;
    EXPECT_EQ(31, Verify(0.1, kPi / 2, &bValid));
    EXPECT_EQ(0, bValid);
    sp_DestroyIntersectionGeometry(&m_vGeom[0]);
    m_vGeom.clear();
    // An end far from its vertex needs the side curves.
    Add({0, -5, 1}, {0.001, -5, 1}, e.pzAt0, e.pzAt0, nullptr, e.vUvc[1]);
    bValid = -1;
    EXPECT_EQ(41, Verify(0.1, kPi / 2, &bValid));
    EXPECT_EQ(0, bValid);
    EXPECT_EQ(1, Verify(0.1, kPi / 2, nullptr));
}

// Between the parallel edges y = 0 at z = 1 and z = 0 (foot points 1
// apart), a curve may stray up to 8 from both; beside one edge alone (feet
// at one point) only up to the distance tolerance.
TEST_F(VerifyIntCrvTest, BridgeCurvesStayNearBothSides)
{
    struct Case {
        const char* acWhat;
        bool bTwoEdges;
        Point a, b;
        int bValid;
    };
    const Case aCase[] = {
        {"between the edges", true, {0, 0, 0.5}, {2, 0, 0.5}, 1},
        {"7 off both edges", true, {0, -7, 0.5}, {2, -7, 0.5}, 1},
        {"9 off both edges", true, {0, -9, 0.5}, {2, -9, 0.5}, 0},
        {"middle 9 off", true, {0, 0, 0.5}, {2, -18, 0.5}, 0},
        {"on the one edge", false, {0, 0, 1}, {2, 0, 1}, 1},
        {"0.5 off the one edge", false, {0, -0.5, 1}, {2, -0.5, 1}, 0},
    };
    const Edge eTop = EdgeBetween({0, 0, 1}, {2, 0, 1});
    const Edge eBottom = EdgeBetween({0, 0, 0}, {2, 0, 0});
    ASSERT_EQ(2u, eTop.vUvc.size());
    ASSERT_EQ(2u, eBottom.vUvc.size());
    for (const Case& c : aCase) {
        for (SP_INTERSECTION_GEOMETRY& g : m_vGeom)
            sp_DestroyIntersectionGeometry(&g);
        m_vGeom.clear();
        Add(c.a, c.b, nullptr, nullptr, eTop.vUvc[0], c.bTwoEdges ? eBottom.vUvc[0] : eTop.vUvc[1]);
        int bValid = -1;
        EXPECT_EQ(0, st_VerifyIntersectionGeometryForBridge(kTol, kDist, 1, m_vGeom.data(), &bValid)) << c.acWhat;
        EXPECT_EQ(c.bValid, bValid) << c.acWhat;
    }
    m_vGeom[0].azSide[1].pzNeighborUvc = nullptr;
    int bValid = -1;
    EXPECT_EQ(21, st_VerifyIntersectionGeometryForBridge(kTol, kDist, 1, m_vGeom.data(), &bValid));
    EXPECT_EQ(0, bValid);
}

} // namespace
