// The vertex and terminal healers on bodies built with the factory: each
// defect (a drifted plane edge, a seamed cylinder, a sphere pole, a
// two-spline edge) is healed, and a clean body writes the same bytes after
// the healer as before.
#include "vuq_heal/primitives/HealFixtureTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using healtest::P3;

const double kSampled = 1e-3;

class HealFixtureTest : public healtest::HealBodyFixture {};

// The fixtures are what they claim: the defect's size is the hand-worked
// one, and the clean bodies have none. On curved surfaces the gap measure
// samples the curve, and reads a few ten-thousandths on exact circles.
TEST_F(HealFixtureTest, DefectsHaveTheirHandWorkedSize)
{
    CleanCube();
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));

    DriftedCube(0, {0, 0, 0.04});
    EXPECT_NEAR(0.04, SurfaceGap(m_zCube.vEdge[0]), 1e-9);
    EXPECT_LT(SurfaceGap(m_zCube.vEdge[1]), 1e-9);

    SCOPED_TRACE("cylinder");
    EXPECT_LT(SurfaceGap(SeamCylinder().pSeam), 1e-9);
    EXPECT_LT(SurfaceGap(m_zCylinder.pBottom), kSampled);
    EXPECT_NEAR(0.03, SurfaceGap(SeamCylinder({0.03, 0, 0}).pSeam), 1e-6);

    SCOPED_TRACE("sphere");
    for (AX_ELEMENT* pEdge : HalfSphere().vEdge)
        EXPECT_LT(SurfaceGap(pEdge), kSampled);
    const P3 p = {0.003, 0, 1.002};
    EXPECT_LT(healtest::Dist(At(HalfSphere(p).Pole()).data(), p.data()), 1e-12);

    SCOPED_TRACE("pair");
    for (AX_ELEMENT* pEdge : SplinePair().vEdge)
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_NEAR(0.03, SurfaceGap(SplinePair(0.04).Shared()), 1e-6);
}

// Writing a body twice gives the same bytes, so equal bytes after a healer
// mean an untouched body.
TEST_F(HealFixtureTest, ArchiveOfAnUntouchedBodyIsStable)
{
    SplinePair();
    const axtest::BrepArchiveBytes v = Archive();
    EXPECT_FALSE(v.empty());
    EXPECT_EQ(v, Archive());
    Drift(m_zPair.Shared(), {0, 0, 0.001});
    EXPECT_NE(v, Archive());
}

} // namespace
