// The geometry layer's closedness for face division decides as the geometry
// routines do, with the current model's tolerances.
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace geotest;

class OpnClsForDivWrapperTest : public axtest::KernelModelFixture {};

TEST_F(OpnClsForDivWrapperTest, StoredFlagsOrTheBoundaryCurvesDecide)
{
    const double adTol[3] = {1e-4, 1e-12, 1e-3};
    // A full turn stored closed in u: the stored codes answer.
    SurfacePtr pzFull = FullCylinder({0, 0, 0}, 2.0, 0.0, 3.0);
    int iU = -9, iV = -9;
    ASSERT_EQ(0, gm_CheckNbfOpnClsForDiv(adTol, pzFull.get(), &iU, &iV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(0, iV);
    // The same net stored open both ways: its circles at both ends of v
    // close, so u is closed all the same.
    pzFull->uclsflg = 0;
    iU = iV = -9;
    ASSERT_EQ(0, gm_CheckNbfOpnClsForDiv_opt(adTol, pzFull.get(), 1, &iU, &iV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(0, iV);
    // Half a turn stays open.
    SurfacePtr pzHalf = Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 3.0, 2);
    iU = iV = -9;
    ASSERT_EQ(0, gm_CheckNbfOpnClsForDiv(adTol, pzHalf.get(), &iU, &iV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
    EXPECT_EQ(1, gm_CheckNbfOpnClsForDiv(nullptr, pzHalf.get(), &iU, &iV));
}

} // namespace
