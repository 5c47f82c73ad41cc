#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"

#include "vuq_element/factory/FacePairTestSupport.h"

#include <gtest/gtest.h>

namespace {

class FaceSurfaceBoxTest : public fptest::CurvedFacesFixture {};

// The box of the control points holds the quarter cylinder of radius 2,
// height 1, and a box's face lies in a flat box of its own.
TEST_F(FaceSurfaceBoxTest, TheBoxHoldsTheSurface)
{
    BuildTangentPair(true);
    double adBox[6];
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pUpper, adBox));
    const double adWant[6] = {0, 0, 0, 2, 2, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], adBox[k], 1e-9) << k;

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zBox = axtest::AddBox(b, {1, 2, 3}, {3, 2, 1});
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, zBox.vFace.at(1), adBox));
    const double adTop[6] = {1, 2, 4, 4, 4, 4};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adTop[k], adBox[k], 1e-12) << k;
}

TEST_F(FaceSurfaceBoxTest, NullArgumentsAreRefused)
{
    BuildTangentPair(false);
    double adBox[6];
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, nullptr, adBox));
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pUpper, nullptr));
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(nullptr, m_pUpper, adBox));
}

} // namespace
