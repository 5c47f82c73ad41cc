#include "vuq_cleaner/healing_driver/faces_slivers/ax_FitEdgeAroundDegenCrvInBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using healtest::P3;

class FitEdgeAroundDegenCrvTest : public healtest::HealBodyFixture {
protected:
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }

private:
    QrvErrorLogScope m_zLog;
};

// The half sphere's pole vertex is put 0.005 off the pole: the meridian,
// which meets the degenerate pole edge there, gets its end moved onto the
// vertex; its start on the equator stays.
TEST_F(FitEdgeAroundDegenCrvTest, EdgesAtTheDegenerateEdgeMeetItsVertex)
{
    const P3 p = {0.005, 0, 1};
    const Sphere& z = HalfSphere(p);
    const P3 a = CurvePoint(z.vEdge[1], 0.0);
    ASSERT_GT(std::fabs(CurvePoint(z.vEdge[1], 1.0)[0] - p[0]), 0.004);

    EXPECT_EQ(0, ax_FitEdgeAroundDegenCrvInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    const P3 b = CurvePoint(z.vEdge[1], 1.0);
    const P3 s = CurvePoint(z.vEdge[1], 0.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(p[k], b[k], 1e-6) << k;
        EXPECT_NEAR(a[k], s[k], 1e-6) << k;
    }
    EXPECT_EQ(0, TakeErrors());
}

// Without a degenerate edge nothing changes, through the model form too,
// even next to an edge drifted off its vertices.
TEST_F(FitEdgeAroundDegenCrvTest, BodyWithoutDegenerateEdgeUnchanged)
{
    DriftedCube(0, {0, 0.003, 0});
    const axtest::BrepArchiveBytes zBefore = Archive();
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    EXPECT_EQ(0, ax_FitEdgeAroundDegenCrvAll());
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, TakeErrors());

    EXPECT_EQ(1, ax_FitEdgeAroundDegenCrvInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

} // namespace
