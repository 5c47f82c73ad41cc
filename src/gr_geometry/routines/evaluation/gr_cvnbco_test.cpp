// Conic recognition of curves with the library's answer cleaned up.
#include "gr_geometry/routines/evaluation/gr_cvnbco.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace grtest;

TEST(GrCvNbCoTest, KindsRadiiAndAngleRanges)
{
    const struct {
        const char* acName;
        double r;
        double dStretchY;
        int iWant;
    } aCase[] = {
        {"full circle", 1.0, 1.0, 4},
        {"radii 3e-7 apart: a circle", 1.0, 1.0 + 3e-7, 4},
        {"radii 0.1 apart: an ellipse", 1.0, 1.1, 5},
        {"radius 10 is still a circle", 10.0, 1.0, 4},
        // (100 / 1e-6)^2 = 1e16 exceeds 1e15.
        {"radius 100 against 1e-6 is absurd", 100.0, 1.0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pz = Circle(c.r, 1.0, 2.0, c.dStretchY);
        int iType = -1;
        double adC[3] = {0, 0, 0}, adA[3], adB[3], a0 = 0.0, a1 = 0.0;
        ASSERT_EQ(0, gr_cvnbco(kTol3, pz.get(), &iType, adC, adA, adB, &a0, &a1));
        EXPECT_EQ(c.iWant, iType);
        if (c.iWant == 0)
            continue;
        EXPECT_NEAR(1.0, adC[0], 1e-9);
        EXPECT_NEAR(2.0, adC[1], 1e-9);
        // A closed curve's range is a full turn (from the start point's
        // angle about the library's axes).
        EXPECT_NEAR(2.0 * M_PI, a1 - a0, 1e-9);
        EXPECT_GE(a0, -2.0 * M_PI);
        EXPECT_LE(a1, 4.0 * M_PI);
    }
}

TEST(GrCvNbCoTest, AnArcKeepsItsRangeAndALineIsNoConic)
{
    // Half of the circle: t in [0, 0.5] is the upper half, angles 0 to pi.
    const double w = std::sqrt(0.5);
    CurvePtr pzArc = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}},
                               {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 1);
    int iType = -1;
    double a0 = 0.0, a1 = 0.0;
    ASSERT_EQ(0, gr_cvnbco(kTol3, pzArc.get(), &iType, nullptr, nullptr, nullptr, &a0, &a1));
    EXPECT_EQ(4, iType);
    EXPECT_NEAR(M_PI, std::fabs(a1 - a0), 1e-9);
    CurvePtr pzLine = Line({0, 0, 0}, {1, 1, 0}, 3);
    ASSERT_EQ(0, gr_cvnbco(kTol3, pzLine.get(), &iType, nullptr, nullptr, nullptr, &a0, &a1));
    EXPECT_NE(4, iType);
    EXPECT_NE(5, iType);
    EXPECT_EQ(1, gr_cvnbco(kTol3, pzLine.get(), nullptr, nullptr, nullptr, nullptr, &a0, &a1));
}

} // namespace
