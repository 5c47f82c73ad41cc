// The profile of a tabulated cylinder seen along its sweep, and the
// unwrapped angle span of a walk around an axis.
#include "vuq_geometry/check/surface_shape/gm_IsSurfTabCylAndSweepingCurveSelfInt2D.h"
#include "vuq_geometry/check/surface_shape/gm_UpdateAngleSpan.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using shapetest::Point3;
using shapetest::SurfacePtr;

class SweptProfileTest : public shapetest::ShapeFixture {};

// A surface carrying a tabulated-cylinder form (its net is a stand-in: only
// the form is read).
SurfacePtr TabCyl(const std::vector<Point3>& vProfile, const Point3& s)
{
    SurfacePtr p = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    auto* pz = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
    for (int k = 0; k < 3; ++k)
        pz->swpvec[k] = s[k];
    // release() hands the curve over to the form; the smart pointer no longer frees it.
    pz->prfcrv = shapetest::Curve(2, vProfile).release();
    pz->topprm = 1.0;
    pz->endheight = 1.0;
    // Both calls are needed: with another type the check returns 0 at once, and without a form it
    // would try to attach one itself.
    EXPECT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_TABCYL));
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(p.get(), pz));
    return p;
}

TEST_F(SweptProfileTest, ProfileCrossingAlongTheSweep)
{
    // The first leg (0, 0) to (2, 2) and the last leg (2, 0) to (0, 2) cross at (1, 1); vOpen
    // sends its last leg away to (3, -1).
    const std::vector<Point3> vBowTie = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}};
    const std::vector<Point3> vOpen = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {3, -1, 0}};
    // Crossed in space only: the last leg rises by 1 above the first.
    const std::vector<Point3> vLifted = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0.5}, {0, 2, 1}};
    struct Case {
        const char* acName;
        std::vector<Point3> v;
        Point3 s;
        int bSelf;
    };
    // Seen along y, the lifted profile has the (x, z) points (0, 0), (2, 0), (2, 0.5) and (0, 1),
    // whose legs do not cross.
    const Case acCase[] = {
        {"bow tie, swept along z", vBowTie, {0, 0, 1}, 1},
        {"bow tie, swept slanted", vBowTie, {0.3, 0.2, 1}, 1},
        {"open zigzag", vOpen, {0, 0, 1}, 0},
        {"lifted bow tie seen along z", vLifted, {0, 0, 1}, 1},
        {"lifted bow tie seen along y", vLifted, {0, 1, 0}, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr p = TabCyl(c.v, c.s);
        // Neither 0 nor 1, so the expected value must have been written by the call.
        int b = -1;
        ASSERT_EQ(0, gm_IsSurfTabCylAndSweepingCurveSelfInt2D(m_adTol, 0.01, p.get(), &b));
        EXPECT_EQ(c.bSelf, b);
    }
    // A plane is no tabulated cylinder, which is a success with answer 0; a null result pointer
    // gives 1.
    SurfacePtr pPlain = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    int b = -1;
    ASSERT_EQ(0, gm_IsSurfTabCylAndSweepingCurveSelfInt2D(m_adTol, 0.01, pPlain.get(), &b));
    EXPECT_EQ(0, b);
    EXPECT_EQ(1, gm_IsSurfTabCylAndSweepingCurveSelfInt2D(m_adTol, 0.01, pPlain.get(), nullptr));
}

TEST(AngleSpanTest, WalksAcrossTheSeamContinuously)
{
    const double r = M_PI / 180.0;
    struct Case {
        const char* acName;
        std::vector<double> vDeg;
        double dMin, dMax, dLast;
    };
    // Upward, 10 lies 340 degrees from 350, above the limit of 270, and becomes 370; 30 then
    // becomes 390. Downward, 350 and 330 become -10 and -30.
    const Case acCase[] = {
        {"across 0 upward", {350, 10, 30}, 350, 390, 390},
        {"across 0 downward", {10, 350, 330}, -30, 10, -30},
        {"no seam", {20, 40, 90}, 20, 90, 90},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        // -4 pi lies below 1e-9 - 4 pi, so the first call seeds all three values and the zeros in
        // dMin and dMax have no effect.
        double dPrev = -4 * M_PI, dMin = 0, dMax = 0;
        for (double d : c.vDeg)
            gm_UpdateAngleSpan(1e-9, 4 * M_PI, 1.5 * M_PI, d * r, &dPrev, &dMin, &dMax);
        EXPECT_NEAR(c.dMin * r, dMin, 1e-12);
        EXPECT_NEAR(c.dMax * r, dMax, 1e-12);
        EXPECT_NEAR(c.dLast * r, dPrev, 1e-12);
    }
}

} // namespace
