// The width of a slot-shaped loop.
#include "vuq_topology/edge_sequence/ax_CalculateWidthOfEdges.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class WidthOfEdgesTest : public illegaltest::IllegalFaceFixture {
protected:
    void SetUp() override
    {
        IllegalFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(ax_GetModel(), m_adTol));
    }
    // The thin diamond (0, 5) (5, 5.5) (10, 5) (5, 4.5): cusps at (10, 5)
    // and (0, 5), between the upper and the lower pair of edges.
    void NewDiamond()
    {
        NewRings({{0, 5, 0}, {5, 5.5, 0}, {10, 5, 0}, {5, 4.5, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    double m_adTol[3] = {0, 0, 0};
};

// The lower side lies at most 5 / sqrt(25.25) from the upper one: the
// distance of (5, 4.5) from the line through (0, 5) and (5, 5.5).
TEST_F(WidthOfEdgesTest, DiamondIsAsWideAsItsSidesApart)
{
    NewDiamond();
    double dWidth = -1;
    ASSERT_EQ(0, ax_CalculateWidthOfEdges(m_adTol, m_vLoop.at(0), &dWidth));
    // Measured: 0.99516, the sides sampled and projected.
    EXPECT_NEAR(5.0 / std::sqrt(25.25), dWidth, m_adTol[2]);
}

// A loop of one closed edge has no two sides; a missing output is refused.
TEST_F(WidthOfEdgesTest, OneEdgeHasNoWidth)
{
    m_pzBody = NewFace(geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0}).release(), {{3, 0, 0}},
                       {{0, 0, uvtest::Circle(3, 0)}}, {{{0, 1}}});
    double dWidth = -1;
    EXPECT_EQ(0, ax_CalculateWidthOfEdges(m_adTol, m_vLoop.at(0), &dWidth));
    EXPECT_EQ(0.0, dWidth);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CalculateWidthOfEdges(m_adTol, m_vLoop.at(0), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CalculateWidthOfEdges", "pdWidth"));
}

// The upper side joined: one curve from (0, 5) through (5, 5.5) to
// (10, 5); no edge gives 1.
TEST_F(WidthOfEdgesTest, SideIsJoinedIntoOneCurve)
{
    NewDiamond();
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, st_ConnectEdgeGeometry(m_adTol, 2, m_vEdge.data(), &pz));
    ASSERT_NE(nullptr, pz);
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    const double t0 = pz->knot[0], t1 = pz->knot[pz->ncpnt + pz->mord - 1];
    double a[3], b[3];
    ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0, pz, a, nullptr, nullptr));
    ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t1, pz, b, nullptr, nullptr));
    const bool bForward = std::fabs(a[0]) < 1e-6;
    EXPECT_NEAR(bForward ? 0.0 : 10.0, a[0], 1e-6);
    EXPECT_NEAR(bForward ? 10.0 : 0.0, b[0], 1e-6);
    EXPECT_NEAR(5.0, a[1], 1e-6);
    EXPECT_NEAR(5.0, b[1], 1e-6);
    // The corner stays within the fitting tolerance.
    double dBest = 1e9;
    for (int i = 0; i <= 200; ++i) {
        double p[3];
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / 200.0, pz, p, nullptr, nullptr));
        dBest = std::min(dBest, std::hypot(p[0] - 5.0, p[1] - 5.5));
    }
    EXPECT_LT(dBest, m_adTol[2]);
    nwFreNbs(&pz);
    EXPECT_EQ(1, st_ConnectEdgeGeometry(m_adTol, 0, m_vEdge.data(), &pz));
    EXPECT_EQ(nullptr, pz);
}

} // namespace
