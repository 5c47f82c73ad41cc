// Cubic control points through a point row with end tangents.
#include "vuq_apx/mcCrNb00.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CubicThroughPointsTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        // mcCrNb00 takes its tolerance from the current model, so the fixture sets it tight here,
        // after the base SetUp.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));
    }
};

TEST_F(CubicThroughPointsTest, TwoPointsGiveThePointsAndTheirTangentThirdsWhateverTheKnots)
{
    const double adQ[6] = {0, 0, 0, 3, 0, 0}, adS[3] = {0, 3, 0}, adE[3] = {0, -6, 3};
    // Inner points are the end points moved by a third of the tangents: (0,0,0) + (0,3,0)/3 =
    // (0,1,0) and (3,0,0) - (0,-6,3)/3 = (3,2,-1).
    const double adExpect[12] = {0, 0, 0, 0, 1, 0, 3, 2, -1, 3, 0, 0};
    // The tangents come already scaled by the end spans, so stretching the knot range from 1 to 7
    // must not move a control point.
    for (const double dEnd : {1.0, 7.0}) {
        const double adKnot[8] = {0, 0, 0, 0, dEnd, dEnd, dEnd, dEnd};
        double adP[12] = {0};
        ASSERT_EQ(0, mcCrNb00(2, adKnot, adQ, adS, adE, adP));
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(adP[i], adExpect[i]) << dEnd << " " << i;
    }
}

// y = 2x - x^2 at x = 0, 1, 2 with its end tangents (1, 2) and (1, -2)
// times the end spans: the blossom (1, 4/3) in the middle.
TEST_F(CubicThroughPointsTest, ThreePointsSolveTheInnerRow)
{
    const double adKnot[9] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    const double adQ[9] = {0, 0, 0, 1, 1, 0, 2, 0, 0}, adS[3] = {1, 2, 0}, adE[3] = {1, -2, 0};
    double adP[15] = {0};
    ASSERT_EQ(0, mcCrNb00(3, adKnot, adQ, adS, adE, adP));
    // The middle point satisfies the row at knot 1, P1/4 + P2/2 + P3/4 = Q1; in y that is 1/6 +
    // 2/3 + 1/6 = 1.
    const double adExpect[15] = {0, 0, 0, 1.0 / 3, 2.0 / 3, 0, 1, 4.0 / 3, 0, 5.0 / 3, 2.0 / 3, 0, 2, 0, 0};
    for (int i = 0; i < 15; ++i)
        EXPECT_NEAR(adP[i], adExpect[i], 1e-12) << i;
}

TEST(CubicThroughPointsNoModelTest, WithoutAModelTheToleranceCodeComesBack)
{
    if (ax_GetModel() != nullptr)
        GTEST_SKIP() << "a model is current";
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1}, adQ[6] = {0, 0, 0, 1, 0, 0}, adT[3] = {1, 0, 0};
    // Left unset on purpose: the call returns before it computes control points.
    double adP[12];
    EXPECT_NE(0, mcCrNb00(2, adKnot, adQ, adT, adT, adP));
}

} // namespace
