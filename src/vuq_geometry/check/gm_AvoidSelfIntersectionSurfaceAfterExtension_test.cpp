// The geometry layer's cut-back of an extension runs the geometry routine
// with the current model's tolerances, tolerating short compared curves.
#include "vuq_geometry/check/gm_AvoidSelfIntersectionSurfaceAfterExtension.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace evaltest;

class AvoidSelfIntersectionWrapperTest : public axtest::KernelModelFixture {};

// Straight rows from u = a to u = b of the bow tie whose rows y = -(u - 0.1)
// and y = u - 0.1 (x = 10 u) cross at u = 0.1.
SurfacePtr BowTie(double a, double b)
{
    return MakeSurface(2, 2, 2, 2,
                       {{10 * a, -(a - 0.1), 0, 1}, {10 * a, a - 0.1, 0, 1}, {10 * b, -(b - 0.1), 0, 1},
                        {10 * b, b - 0.1, 0, 1}},
                       {0, 0, 1, 1}, {0, 0, 1, 1});
}

TEST_F(AvoidSelfIntersectionWrapperTest, CutsAtTheCrossingInsideTheExtension)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    SurfacePtr pzBefore = BowTie(0.3, 1.0);
    NF_SURFACE* pzExt = BowTie(0.0, 1.0).release();
    ASSERT_EQ(0, gm_AvoidSelfIntersectionSurfaceAfterExtension(adTol, 1, pzBefore.get(), 0, -1, 0.3, &pzExt));
    SurfacePtr pzKeep(pzExt);
    double p[3], du[3], dv[3];
    ASSERT_EQ(0, nfSfVect(pzExt, 0.0, 1.0, 0, p, du, dv));
    EXPECT_NEAR(1.0, p[0], 1e-6);
    EXPECT_NEAR(0.0, p[1], 1e-6);
    EXPECT_EQ(5, gm_AvoidSelfIntersectionSurfaceAfterExtension(adTol, 0, pzBefore.get(), 0, -1, 0.3, &pzExt));
    EXPECT_EQ(pzKeep.get(), pzExt);
}

} // namespace
