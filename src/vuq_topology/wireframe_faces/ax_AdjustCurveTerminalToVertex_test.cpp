// Edge curves whose ends lie off their vertices, made by the B-rep
// factory, fitted with the topology callers' options (all 0): the ends
// land on the vertex points, the shape stays, and a curve that collapses
// merges its vertices.
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "testing/ErrorLogScope.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// The tests build an edge with NewEdge, adjust it, then measure it. The reading helpers fetch the
// curve from the edge on each call, so they see what the edge holds after the adjustment, not the
// curve first passed in.
class AdjustCurveTerminalTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        // A fatal failure here keeps the test body from running, so no test works with the zero
        // tolerances the member starts with.
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // The vertex points come from a and pb, independently of the curve's ends, which is how a test
    // sets the gap to be closed. A null pb leaves the edge without an end vertex.
    AX_ELEMENT* NewEdge(NW_CURVE* pzCurve, const P3& a, const P3* pb)
    {
        NewBody();
        vuq::KelBrepFactory zFactory;
        AX_ELEMENT* pzA = zFactory.CreateVertex(a.data(), nullptr);
        AX_ELEMENT* pzB = pb != nullptr ? zFactory.CreateVertex(pb->data(), nullptr) : nullptr;
        return zFactory.CreateEdge(pzCurve, pzA, pzB, nullptr);
    }
    // EXPECT_EQ does not stop the test, so after a failed query the null pointer goes on to the
    // caller.
    static NW_CURVE* CurveOf(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        return pz;
    }
    std::array<P3, 2> Ends(AX_ELEMENT* pzEdge) const
    {
        std::array<P3, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, CurveOf(pzEdge), 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }
    static P3 PointOf(AX_ELEMENT* pzVertex)
    {
        P3 a{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, a.data()));
        return a;
    }
    P3 At(AX_ELEMENT* pzEdge, double t) const
    {
        P3 a{};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t, CurveOf(pzEdge), a.data(), nullptr, nullptr));
        return a;
    }
    static double Distance(const P3& a, const P3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

    double m_adTol[3] = {0, 0, 0};
};

TEST_F(AdjustCurveTerminalTest, EndsLandOnTheVerticesAndTheShapeStays)
{
    const double PI = 3.14159265358979323846;
    // dNear has a second use: exactly 0.0 marks the case that needs no fitting and switches on the
    // comparison of control points.
    struct Case {
        const char* acName;
        geotest::CurvePtr pzCurve;
        P3 a, b;
        P3 mid;        // a point the fitted curve keeps near its middle
        double dNear;  // how near
    };
    // In the first case the start is sqrt(0.003² + 0.002²), about 0.0036, off its vertex and the
    // end about 0.0046. The quarter circle misses its vertices by 0.003 and about 0.0022. The last
    // line has no gap at all.
    Case azCases[] = {
        {"line ends off by a few thousandths", geotest::Line({0.003, 0.002, 0}, {9.996, -0.001, 0.002}), {0, 0, 0},
         {10, 0, 0}, {5, 0, 0}, 0.004},
        {"quarter circle ends off", geotest::Arc({0, 0, 0}, 5, 0, 0.5 * PI, 1), {5.003, 0, 0}, {0, 4.998, 0.001},
         {5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0}, 0.004},
        {"ends already on the vertices", geotest::Line({0, 0, 0}, {0, 8, 0}), {0, 0, 0}, {0, 8, 0}, {0, 4, 0}, 0.0},
    };
    for (Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzEdge = NewEdge(c.pzCurve.get(), c.a, &c.b);
        // The comparison needs a separate copy taken before the call, since the edge's own curve
        // may be changed by it. The CurvePtr frees the copy.
        geotest::CurvePtr pzBefore;
        {
            NW_CURVE* pzCopy = nullptr;
            ASSERT_EQ(0, nwCpyNbs(CurveOf(pzEdge), &pzCopy));
            pzBefore.reset(pzCopy);
        }
        ASSERT_EQ(0, ax_AdjustCurveTerminalToVertex(m_adTol, 0, 0, 0, 0, pzEdge));
        if (c.dNear == 0.0) {  // nothing to fit: the same control points
            // The values are compared without a tolerance: a refit that moved a control point even
            // by rounding would fail here.
            std::vector<double> v0(8), v1(8);
            ASSERT_EQ(0, nwGetDbl(pzBefore.get(), v0.data(), nullptr));
            ASSERT_EQ(0, nwGetDbl(CurveOf(pzEdge), v1.data(), nullptr));
            EXPECT_EQ(v0, v1);
        }
        AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzA, &pzB));
        // The vertices must stay two elements here; only a collapsing curve may merge them.
        ASSERT_NE(pzA, pzB);
        // Exact equality shows that the curve moved to the vertices and not the other way round.
        EXPECT_EQ(PointOf(pzA), c.a);
        EXPECT_EQ(PointOf(pzB), c.b);
        const std::array<P3, 2> e = Ends(pzEdge);
        EXPECT_LT(Distance(e[0], c.a), 1e-12);
        EXPECT_LT(Distance(e[1], c.b), 1e-12);
        // The 201 samples on the line of length 10 lie about 0.05 apart, and k = 100 falls at
        // parameter 0.5. The smallest distance found must stay within 0.004 + 0.02 = 0.024 for the
        // fitted cases.
        double dBest = 1e30;
        for (int k = 0; k <= 200; ++k)
            dBest = std::min(dBest, Distance(At(pzEdge, k / 200.0), c.mid));
        EXPECT_LE(dBest, c.dNear + 0.02);  // sampled every 1/200 of the curve
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(AdjustCurveTerminalTest, CurveThatCollapsesMergesItsVertices)
{
    // The vertices lie 0.0004 apart, less than the fitting tolerance; the
    // curve runs 0.02 away from them.
    geotest::CurvePtr pz = geotest::Line({0, 0.02, 0}, {0.0004, 0.02, 0});
    // Once both ends are pulled down from y = 0.02 to the vertices at y = 0, only a length of
    // 0.0004 is left, which makes the curve collapse.
    const P3 b = {0.0004, 0, 0};
    AX_ELEMENT* pzEdge = NewEdge(pz.get(), {0, 0, 0}, &b);
    ASSERT_EQ(0, ax_AdjustCurveTerminalToVertex(m_adTol, 0, 0, 0, 0, pzEdge));
    AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzA, &pzB));
    EXPECT_EQ(pzA, pzB);
    const std::array<P3, 2> e = Ends(pzEdge);
    // Only y is checked, because the test leaves open where between x = 0 and x = 0.0004 the
    // merged vertex ends up.
    EXPECT_LT(e[0][1], 1e-9);
    EXPECT_LT(e[1][1], 1e-9);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(AdjustCurveTerminalTest, EdgeWithoutEndVertexFails)
{
    geotest::CurvePtr pz = geotest::Line({0, 0, 0}, {3, 0, 0});
    AX_ELEMENT* pzEdge = NewEdge(pz.get(), {0, 0.01, 0}, nullptr);
    // The scope has to exist before the call, so that the message logged by it can be looked up
    // afterwards.
    QrvErrorLogScope zLog;
    // With healing off, the missing vertex is reported by the adjustment step, hence 11 and not
    // one of the "no vertex" codes 22 and 31.
    EXPECT_EQ(11, ax_AdjustCurveTerminalToVertex(m_adTol, 0, 0, 0, 0, pzEdge));
    EXPECT_TRUE(zLog.Has("st_AdjustCurveTerminalToVertex", "No vertex"));
}

} // namespace
