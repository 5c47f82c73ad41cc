// Sampling points inside a face: inside its loops, on its surface, the one
// nearest the middle first.
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class SamplingPointsOnFaceTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(SamplingPointsOnFaceTest, PointsLieInsideTheFaceOnItsPlane)
{
    double adPoint[3 * 5], adUv[2 * 5];
    int n = 0;
    // Face 1 is the bottom z = 0 of the unit cube.
    ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace2(m_zCube.vFace[0], 5, adPoint, adUv, &n));
    ASSERT_EQ(n, 5);
    EXPECT_NEAR(adUv[0], 0.5, 1e-12);
    EXPECT_NEAR(adUv[1], 0.5, 1e-12);
    EXPECT_NEAR(adPoint[0], 0.5, 1e-12);
    EXPECT_NEAR(adPoint[1], 0.5, 1e-12);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(adPoint[3 * i + 2], 0.0, 1e-12);
        for (int k = 0; k < 2; ++k) {
            EXPECT_GT(adPoint[3 * i + k], 0.0);
            EXPECT_LT(adPoint[3 * i + k], 1.0);
        }
    }
}

TEST_F(SamplingPointsOnFaceTest, BadArgumentsAreRefused)
{
    double adPoint[3];
    int n = -1;
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFace2(nullptr, 1, adPoint, nullptr, &n));
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFace2(m_zCube.vEdge[0], 1, adPoint, nullptr, &n));
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFace2(m_zCube.vFace[0], 1, nullptr, nullptr, &n));
    ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace2(m_zCube.vFace[0], 0, adPoint, nullptr, &n));
    EXPECT_EQ(n, 0);
}

} // namespace
