// Loop measures of free-edge filling: sample points, chain lengths, box
// sizes.
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_topology/edge_sequence/ax_CalculateDiagonalLengthOfLoopBox.h"
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using uvtest::P3;

class LoopMeasuresTest : public illegaltest::IllegalFaceFixture {
protected:
    void SetUp() override
    {
        IllegalFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(ax_GetModel(), m_adTol));
    }
    // The square (0, 0) .. (10, 10) with its top edge made from (0, 10) to
    // (10, 10) and used backwards.
    void NewSquareWithReversedTop()
    {
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {3, 2}, {3, 0}},
                 {{{0, 1}, {1, 1}, {2, -1}, {3, 1}}});
    }
    // One closed edge: the circle of radius 3 about the origin.
    void NewCircle()
    {
        m_pzBody = NewFace(geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0}).release(), {{3, 0, 0}},
                           {{0, 0, uvtest::Circle(3, 0)}}, {{{0, 1}}});
    }
    static std::vector<P3> Points(AX_ELEMENT* pzLoop, int* piRc)
    {
        int n = -1;
        double* pd = nullptr;
        *piRc = ax_CollectSamplePointsOnLoop(pzLoop, &n, &pd);
        std::vector<P3> v;
        for (int i = 0; pd != nullptr && i < n; ++i)
            v.push_back({pd[3 * i], pd[3 * i + 1], pd[3 * i + 2]});
        void* pv = pd;
        ax_free(&pv);
        return v;
    }
    double m_adTol[3] = {0, 0, 0};
};

// Three samples a line, each joint once, the reversed top running with the
// loop, the start point again at the end.
TEST_F(LoopMeasuresTest, SamplesFollowTheLoop)
{
    NewSquareWithReversedTop();
    int iRc = -1;
    const std::vector<P3> v = Points(m_vLoop.at(0), &iRc);
    ASSERT_EQ(0, iRc);
    const std::vector<P3> vExpected = {{0, 0, 0},   {5, 0, 0},  {10, 0, 0}, {10, 5, 0}, {10, 10, 0},
                                       {5, 10, 0},  {0, 10, 0}, {0, 5, 0},  {0, 0, 0}};
    ASSERT_EQ(vExpected.size(), v.size());
    for (size_t i = 0; i < v.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(vExpected[i][k], v[i][k], 1e-12) << "point " << i;
}

// The circle (order 3, five distinct knots) gives 3 x 4 + 1 = 13 samples,
// more than the first table holds; all on the circle, the last the first.
TEST_F(LoopMeasuresTest, ClosedEdgeEndsWhereItStarts)
{
    NewCircle();
    int iRc = -1;
    const std::vector<P3> v = Points(m_vLoop.at(0), &iRc);
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(13u, v.size());
    for (const P3& p : v) {
        EXPECT_NEAR(3.0, std::hypot(p[0], p[1]), 1e-9);
        EXPECT_NEAR(0.0, p[2], 1e-12);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(v.front()[k], v.back()[k], 1e-12);
        EXPECT_NEAR(k == 0 ? 3.0 : 0.0, v.front()[k], 1e-12);
    }
    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_EQ(1, ax_CollectSamplePointsOnLoop(m_vLoop.at(0), &n, nullptr));
}

// The square's edges: 40 long; their box 10 x 10, each side widened by
// the coincidence tolerance, its diagonal taken 1.5 times. No edge: 0.
TEST_F(LoopMeasuresTest, LengthAndBoxOfAChain)
{
    NewSquareWithReversedTop();
    double d = -1;
    ASSERT_EQ(0, ax_GetEdgeArrayApxLength(m_adTol, 4, m_vEdge.data(), &d));
    EXPECT_NEAR(40.0, d, 1e-9);
    ASSERT_EQ(0, ax_CalculateDiagonalLengthOfLoopBox(m_adTol, 4, m_vEdge.data(), &d));
    const double s = 10.0 + 2.0 * m_adTol[0], h = 2.0 * m_adTol[0];
    EXPECT_NEAR(1.5 * std::sqrt(2.0 * s * s + h * h), d, 1e-12);
    ASSERT_EQ(0, ax_CalculateDiagonalLengthOfLoopBox2(m_adTol, 1, m_vEdge.data(), 1.0, &d));
    EXPECT_NEAR(std::sqrt(s * s + 2.0 * h * h), d, 1e-12);

    d = -1;
    EXPECT_EQ(0, ax_GetEdgeArrayApxLength(m_adTol, 0, nullptr, &d));
    EXPECT_EQ(0.0, d);
    d = -1;
    EXPECT_EQ(0, ax_CalculateDiagonalLengthOfLoopBox(m_adTol, 0, nullptr, &d));
    EXPECT_EQ(0.0, d);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetEdgeArrayApxLength(m_adTol, 4, m_vEdge.data(), nullptr));
    EXPECT_EQ(1, ax_CalculateDiagonalLengthOfLoopBox(m_adTol, 4, nullptr, &d));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CalculateDiagonalLengthOfLoopBox2", "NULL pointer"));
}

} // namespace
