// Edges and trimmed surfaces built from analytic data in the current body.
#include "vuq_element/heal_helper/ax_CreateElement.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"

#include "nurbs/nw/nw_eval.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

using Point = std::array<double, 3>;

// The creators take no body argument, and the tests look for the results in m_pzBody, so that body
// has to be the current one while they run.
class CreateElementTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
        m_pzBody = NewKernelBody();
    }
    // Start and end of the edge's curve, its length.
    void Ends(AX_ELEMENT* pEdge, Point* pStart, Point* pEnd, double* pdLength)
    {
        NW_CURVE* pz = nullptr;
        // The ASSERT macros need a void function, which is why the results come back through
        // pointers. A failing one ends this helper, not the test that called it.
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        ASSERT_NE(nullptr, pz);
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        // The valid range of a NURBS curve runs from the knot at order - 1 to the knot at the
        // number of control points. For order 2 with two points and knots 0, 0, 5, 5 these are
        // knot[1] = 0 and knot[2] = 5.
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        double ad1[3], ad2[3];
        // Only the point is used; ad1 and ad2 are there because the call needs somewhere to write.
        ASSERT_EQ(0, nwCvDiff(&zTol, 0, t0, pz, pStart->data(), ad1, ad2));
        ASSERT_EQ(0, nwCvDiff(&zTol, 0, t1, pz, pEnd->data(), ad1, ad2));
        ASSERT_EQ(0, ax_CalculateCurveLengthByPassPoints(m_adTol, pz, pdLength));
    }
    static void ExpectPoint(const Point& a, const Point& b)
    {
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-9) << k;
    }
    double m_adTol[3] = {};
    _AX_BODY* m_pzBody = nullptr;
    QrvErrorLogScope m_zLog;
};

// Hand-worked ends and lengths of each edge creator.
TEST_F(CreateElementTest, EdgesRunBetweenTheirAnalyticEnds)
{
    // One row for each edge. A null fnOnArc marks a straight line, which is checked by its length;
    // the other rows are checked by sampling points along the curve.
    struct Case {
        const char* acName;
        std::function<int(AX_ELEMENT**)> fnCreate;
        Point aStart, aEnd;
        double dLength;                               // of a line; 0 for arcs
        std::function<double(const Point&)> fnOnArc; // 0 on the arc
    };
    // The point c serves both as the start of the shifted line and as the circle's centre. Along y
    // from (1, 2, 3), the range 1 to 3 gives ends (1, 3, 3) and (1, 5, 3), hence length 2.
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, c[3] = {1, 2, 3};
    const double p1[3] = {1, 1, 1}, p2[3] = {4, 5, 1};
    // The ids run from 7 to 11 in row order, and the check after the loop relies on that. A new
    // row needs the next id and a change to the expected count.
    const Case aCase[] = {
        {"line", [&](AX_ELEMENT** pp) { return ax_CreateEdgeOfLine(7, 0, 1, 1, 0, 0, 1, o, x, 0, 5, pp); },
         {0, 0, 0}, {5, 0, 0}, 5.0, nullptr},
        {"line over a shifted range",
         [&](AX_ELEMENT** pp) { return ax_CreateEdgeOfLine(8, 0, 1, 1, 0, 0, 1, c, y, 1, 3, pp); },
         {1, 3, 3}, {1, 5, 3}, 2.0, nullptr},
        {"two points", [&](AX_ELEMENT** pp) { return ax_CreateEdgeOfLineWith2Points(9, 0, 1, 1, 0, 0, 1, p1, p2, pp); },
         {1, 1, 1}, {4, 5, 1}, 5.0, nullptr},
        {"quarter circle",
         [&](AX_ELEMENT** pp) { return ax_CreateEdgeOfCircle(10, 0, 1, 1, 0, 0, 1, c, x, y, 2, 0, M_PI / 2, pp); },
         {3, 2, 3}, {1, 4, 3}, 0.0,
         [](const Point& p) { return std::hypot(p[0] - 1, p[1] - 2) - 2 + std::fabs(p[2] - 3); }},
        {"half ellipse",
         [&](AX_ELEMENT** pp) {
             // The residual below is x²/9 + y² - 1 plus the distance from the plane z = 0. It adds
             // 1 when y is negative, so that an arc through the lower half fails; the margin of
             // 1e-12 lets rounding pass at the ends, where y is 0.
             return ax_CreateEdgeOfEllipse(11, 0, 1, 1, 0, 0, 1, o, x, y, 3, 1, 0, M_PI, pp);
         },
         {3, 0, 0}, {-3, 0, 0}, 0.0,
         [](const Point& p) { return p[0] * p[0] / 9 + p[1] * p[1] - 1 + std::fabs(p[2]) + (p[1] < -1e-12 ? 1 : 0); }},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, z.fnCreate(&pEdge)) << axtest::ErrorStackText();
        ASSERT_NE(nullptr, pEdge);
        Point a{}, b{};
        double dLength = 0.0;
        Ends(pEdge, &a, &b, &dLength);
        ExpectPoint(z.aStart, a);
        ExpectPoint(z.aEnd, b);
        // The length of a line is known exactly, so a line needs no sampling.
        if (z.fnOnArc == nullptr) {
            EXPECT_NEAR(z.dLength, dLength, 1e-9);
            continue;
        }
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        // Nine samples, both ends included, evenly spaced in the parameter and not necessarily
        // along the arc.
        for (int i = 0; i <= 8; ++i) {
            Point p{};
            double ad1[3], ad2[3];
            ASSERT_EQ(0, nwCvDiff(&zTol, 0, t0 + (t1 - t0) * i / 8, pz, p.data(), ad1, ad2));
            EXPECT_NEAR(0.0, z.fnOnArc(p), 1e-9) << i;
        }
    }
    // Ids as given, vertices made for the two-point edge meet the points.
    std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
    ASSERT_EQ(5u, vEdge.size());
    // Holds only if the body lists its edges in the order they were made: index 0 has id 7, index
    // 4 has id 11.
    for (size_t i = 0; i < vEdge.size(); ++i)
        EXPECT_EQ(static_cast<int>(7 + i), axtest::BrepIdOf(vEdge[i]));
    // Index 2 is the two-point row, id 9, whose ends (1, 1, 1) and (4, 5, 1) the new vertices must
    // meet.
    ASSERT_EQ(0, ax_CreateVertexForEdge(m_adTol, vEdge[2]));
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(vEdge[2], &pStart, &pEnd));
    Point a{}, b{};
    ASSERT_EQ(0, ax_GetVertexGeometry(pStart, a.data()));
    ASSERT_EQ(0, ax_GetVertexGeometry(pEnd, b.data()));
    ExpectPoint({1, 1, 1}, a);
    ExpectPoint({4, 5, 1}, b);
}

// With no output pointer the return code cannot show that something was made, so the body's lists
// are counted. The edge and the trimmed surface both use id 1, and both must be there.
TEST_F(CreateElementTest, NullOutputStillCreates)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    EXPECT_EQ(0, ax_CreateEdgeOfLine(1, 0, 1, 1, 0, 0, 1, o, x, 0, 1, nullptr));
    EXPECT_EQ(0, ax_CreateTSurOfPlane(1, 0, 1, 1, 0, 0, o, x, y, nullptr));
    EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
}

TEST_F(CreateElementTest, PlaneCoversTenByTenAlongItsAxes)
{
    const double o[3] = {1, 2, 3}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_CreateTSurOfPlane(4, 0, 1, 1, 0, 0, o, x, y, &pTSur)) << axtest::ErrorStackText();
    ASSERT_NE(nullptr, pTSur);
    EXPECT_EQ(4, axtest::BrepIdOf(pTSur));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    ASSERT_NE(nullptr, pz);
    // The surface keeps its analytic plane beside the NURBS net, so both forms are checked. The
    // type has to be confirmed before sfgeom is cast to a plane.
    ASSERT_EQ(NF_TYPE_PLANE, pz->type);
    const NF_PLANE* pzPlane = static_cast<const NF_PLANE*>(pz->sfgeom);
    ASSERT_NE(nullptr, pzPlane);
    // The cross product of x and y.
    ExpectPoint({0, 0, 1}, {pzPlane->n_vec[0], pzPlane->n_vec[1], pzPlane->n_vec[2]});
    EXPECT_EQ(0.0, pzPlane->ubgn);
    EXPECT_EQ(10.0, pzPlane->uend);
    EXPECT_EQ(0.0, pzPlane->vbgn);
    EXPECT_EQ(10.0, pzPlane->vend);
    // The net's corners: the origin and the origin moved 10 along both axes.
    const int nU = pz->ucpnt, nV = pz->vcpnt;
    ASSERT_EQ(2, nU);
    ASSERT_EQ(2, nV);
    std::vector<Point> vCorner;
    // Control points are stored as four doubles each; the first three are taken as the position
    // and the fourth is stepped over.
    for (int i = 0; i < 4; ++i)
        vCorner.push_back({pz->cpnt[4 * i], pz->cpnt[4 * i + 1], pz->cpnt[4 * i + 2]});
    // The first and last of the four points are opposite corners whichever parameter runs faster,
    // so the check does not depend on the storage order. From (1, 2, 3), 10 along x and 10 along y
    // lead to (11, 12, 3).
    ExpectPoint({1, 2, 3}, vCorner.front());
    ExpectPoint({11, 12, 3}, vCorner.back());
}

} // namespace
