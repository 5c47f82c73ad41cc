// The u-v derivative angle against planes worked by hand, and a derivative
// below the tolerance marked rather than measured.
#include "vuq_geometry/interface/query/surface/gm_GetSurfUvAngle.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double kTol[2] = {1e-6, 1e-12};

TEST(SurfaceUvAngle, PlanesGiveTheAngleOfTheirSpanningVectors)
{
    struct Case {
        geotest::Point3 du, dv;
        double dWant;
    };
    const std::vector<Case> vCase = {
        {{2, 0, 0}, {0, 3, 1}, 90.0},
        {{1, 0, 0}, {1, 1, 0}, 45.0},
        {{1, 0, 0}, {-1, 1e-3, 0}, 180.0 - 0.0572957604},  // atan(1e-3) from the reversed u
        {{1, 0, 0}, {1e-9, 1, 0}, 90.0 - 5.7295779513e-8},
    };
    for (const Case& c : vCase) {
        const geotest::SurfacePtr pz = geotest::Plane({0, 0, 0}, c.du, c.dv);
        ASSERT_NE(nullptr, pz);
        double dDeg = 0.0;
        ASSERT_EQ(0, gm_GetSurfUvAngle(kTol, 1.0, 0.0, pz.get(), &dDeg));
        EXPECT_NEAR(c.dWant, dDeg, 1e-8);
    }
    // A v derivative shorter than the tolerance has no direction.
    const geotest::SurfacePtr pzThin = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1e-8, 0});
    ASSERT_NE(nullptr, pzThin);
    double dDeg = 0.0;
    ASSERT_EQ(0, gm_GetSurfUvAngle(kTol, 0.0, 1.0, pzThin.get(), &dDeg));
    EXPECT_EQ(-1.0, dDeg);
    dDeg = 7.0;
    EXPECT_NE(0, gm_GetSurfUvAngle(kTol, 0.0, 0.0, nullptr, &dDeg));
    EXPECT_EQ(7.0, dDeg);
}

} // namespace
