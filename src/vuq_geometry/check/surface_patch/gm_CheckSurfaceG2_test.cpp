// Continuity measures across knot lines: one cubic Bezier profile split in
// two is G2; a flat piece joined to a curved one is curved on one side only;
// a turned piece is a crease; simple knots are not measured.
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceG2.h"

#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using patchtest::Knots;
using patchtest::Net;
using patchtest::SurfacePtr;
using P2 = std::array<double, 2>;

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kAngle = 1.0 * M_PI / 180.0;

// Two cubic Bezier pieces in u (profile points in x, z), straight along y.
SurfacePtr TwoPieces(const std::array<P2, 7>& a)
{
    return Net(4, 2, Knots(4, {0.5, 0.5, 0.5}), Knots(2, {}),
               [&](int i, int j) { return geotest::Point3{a[i][0], double(j), a[i][1]}; });
}

// The Bezier profile (0,0) (1,0) (2,1) (3,3) cut at t = 1/2 by de Casteljau.
SurfacePtr SplitBezier()
{
    const P2 q[4] = {{0, 0}, {1, 0}, {2, 1}, {3, 3}};
    auto Mix = [&](double a, double b, double c, double d) {
        return P2{a * q[0][0] + b * q[1][0] + c * q[2][0] + d * q[3][0],
                  a * q[0][1] + b * q[1][1] + c * q[2][1] + d * q[3][1]};
    };
    return TwoPieces({q[0], Mix(0.5, 0.5, 0, 0), Mix(0.25, 0.5, 0.25, 0), Mix(0.125, 0.375, 0.375, 0.125),
                      Mix(0, 0.25, 0.5, 0.25), Mix(0, 0, 0.5, 0.5), q[3]});
}

TEST(SurfaceG2, MeasuresAcrossTheJoint)
{
    struct Case {
        const char* name;
        SurfacePtr surface;
        double dMin, dMax;
    };
    Case aCase[] = {
        {"one Bezier split in two", SplitBezier(), 0.0, 0.0},
        {"flat then curved", TwoPieces({P2{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 3}}), 2.0, 2.0},
        {"crease", TwoPieces({P2{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}}), 2.0, 10.0},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        int n = -1;
        double *pdK = nullptr, *pdMin = nullptr, *pdMax = nullptr;
        ASSERT_EQ(0, gm_CheckSurfaceG2(kTol, kAngle, c.surface.get(), 0, &n, &pdK, &pdMin, &pdMax));
        ASSERT_EQ(1, n);
        EXPECT_DOUBLE_EQ(0.5, pdK[0]);
        EXPECT_NEAR(c.dMin, pdMin[0], 1e-9);
        EXPECT_NEAR(c.dMax, pdMax[0], 1e-9);
        for (double** pp : {&pdK, &pdMin, &pdMax})
            ax_free(reinterpret_cast<void**>(pp));
        // Along v there is no interior knot.
        ASSERT_EQ(0, gm_CheckSurfaceG2(kTol, kAngle, c.surface.get(), 1, &n, &pdK, nullptr, nullptr));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, pdK);
    }
}

TEST(SurfaceG2, SimpleKnotsAndBadInput)
{
    SurfacePtr p = Net(4, 2, Knots(4, {0.5}), Knots(2, {}), [](int i, int j) {
        return geotest::Point3{double(i), double(j), 0.1 * i * i};
    });
    int n = -1;
    double* pdK = nullptr;
    ASSERT_EQ(0, gm_CheckSurfaceG2(kTol, kAngle, p.get(), 0, &n, &pdK, nullptr, nullptr));
    EXPECT_EQ(0, n);
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, gm_CheckSurfaceG2(kTol, kAngle, p.get(), 2, &n, &pdK, nullptr, nullptr));
    EXPECT_EQ(1, gm_CheckSurfaceG2(kTol, kAngle, p.get(), 0, nullptr, &pdK, nullptr, nullptr));
}

} // namespace
