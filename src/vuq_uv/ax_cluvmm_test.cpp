// The trim box of a loop on a surface periodic in u: the box query decides
// closedness for its snapping but leaves the direction periodic.
#include "vuq_uv/ax_cluvmm.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"

namespace {

class LoopBoxPeriodicTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LoopBoxPeriodicTest, CylinderStaysPeriodic)
{
    NewCylinderFace(1.0, 2.0);
    NF_SURFACE* s = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &s));
    ASSERT_EQ(2, s->uclsflg);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_SetPreciseUVCurveToLoop(adTol, adTol[2], m_vLoop[0]));
    ASSERT_EQ(2, s->uclsflg);
    double u0 = -9, u1 = -9, v0 = -9, v1 = -9;
    ASSERT_EQ(0, ax_cluvmm2(adTol, m_vLoop[0], 0.1, GetParam(), &u0, &u1, &v0, &v1));
    EXPECT_EQ(2, s->uclsflg);
    // The face covers the whole surface.
    EXPECT_NEAR(0.0, u0, 1e-9);
    EXPECT_NEAR(2 * uvtest::PI, u1, 1e-9);
    EXPECT_NEAR(0.0, v0, 1e-9);
    EXPECT_NEAR(2.0, v1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, LoopBoxPeriodicTest, ::testing::Values(0, 1));

} // namespace
