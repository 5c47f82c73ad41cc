// Curvature of fitted surfaces against the model's radii (0.01 for new, 0.1
// for original surfaces): cylinders of known radius and a plane.
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using geotest::SurfacePtr;

// The radii become curvature limits of 1 / 0.01 = 100 for new surfaces and 1 / 0.1 = 10 for
// original ones.
class WorseCurvature : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the calls below work on its m_pzModel.
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-9));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ax_SetAvoidMinCurvatureRadiusSrfNew(m_pzModel, 0.01);
        ax_SetAvoidMinCurvatureRadiusSrfOrg(m_pzModel, 0.1);
    }
    // A quarter cylinder has the curvature 1 / r everywhere, so the sampled maximum does not
    // depend on where the samples fall: r = 0.005 gives 200.
    static SurfacePtr Cyl(double r) { return geotest::CylinderPatch({0, 0, 0}, r, 0.0, M_PI / 2, 0.0, 1.0); }
};

TEST_F(WorseCurvature, NewSurfaceBeyondItsRadiusIsWorseOnlyWhereTheOriginalWasNot)
{
    SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    SurfacePtr pTight = Cyl(0.005), pMild = Cyl(0.02), pCurved = Cyl(0.05);
    struct Case {
        const char* name;
        int compare;
        const NF_SURFACE* org;
        const NF_SURFACE* fitted;
        int stateIn;
        int worse, stateOut;
    };
    // Curvatures: 200 (> 100), 50 (< 100), 20 (> 10); the plane 0.
    const Case aCase[] = {
        {"fitted within its radius", 1, pPlane.get(), pMild.get(), -1, 0, -1},
        {"fitted beyond, original smooth", 1, pPlane.get(), pTight.get(), -1, 1, 0},
        {"fitted beyond, original itself curved", 1, pCurved.get(), pTight.get(), -1, 0, 1},
        {"fitted beyond, no comparison", 0, pCurved.get(), pTight.get(), -1, 1, -1},
        {"state 1 on entry", 1, pPlane.get(), pTight.get(), 1, 0, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        // Starts at neither 0 nor 1, so an answer that is never written fails the check.
        int bWorse = -7, iState = c.stateIn;
        ASSERT_EQ(0, gm_IsWorseSurfaceInCurvature(c.compare, c.org, c.fitted, &bWorse, &iState));
        EXPECT_EQ(c.worse, bWorse);
        // The state stays -1 where the original need not be measured: the new surface is within
        // its limit, or no comparison is asked for.
        EXPECT_EQ(c.stateOut, iState);
        // Without a state the answer is the same.
        if (c.stateIn == -1) {
            // The row with state 1 is left out: without that state the plane counts as smooth and
            // the answer would be 1, not 0.
            ASSERT_EQ(0, gm_IsWorseSurfaceInCurvature(c.compare, c.org, c.fitted, &bWorse, nullptr));
            EXPECT_EQ(c.worse, bWorse);
        }
    }
    EXPECT_EQ(1, gm_IsWorseSurfaceInCurvature(1, pPlane.get(), pTight.get(), nullptr, nullptr));
    int bWorse = -7;
    EXPECT_EQ(11, gm_IsWorseSurfaceInCurvature(1, pPlane.get(), nullptr, &bWorse, nullptr));
}

} // namespace
