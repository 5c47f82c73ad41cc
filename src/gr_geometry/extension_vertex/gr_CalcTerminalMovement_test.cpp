// Movement of a curve between two versions: at its ends (control points)
// and at its middle, against hand-worked distances.
#include "gr_geometry/extension_vertex/gr_CalcTerminalMovement.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace grtest;

namespace {

// The routines' failures are logged; push them for the text checks.
struct ErrorPushOn {
    int iSaved = ts_GetErrorPushSwitch();
    ErrorPushOn()
    {
        ts_SetErrorPushSwitch(1);
        erClear();
    }
    ~ErrorPushOn()
    {
        erClear();
        ts_SetErrorPushSwitch(iSaved);
    }
};

} // namespace

TEST(GrCalcTerminalMovement, DistancesBetweenFirstAndLastControlPoints)
{
    // A bent quadratic and a line: the ends are the first and last points.
    CurvePtr a = MakeCurve(3, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr b = Line({0, 3, 4}, {2, 0, 1});
    double dStart = -1, dEnd = -1;
    ASSERT_EQ(0, gr_CalcTerminalMovement(1e-12, a.get(), b.get(), &dStart, &dEnd));
    EXPECT_DOUBLE_EQ(5.0, dStart);
    EXPECT_DOUBLE_EQ(1.0, dEnd);
    // Rational: the Cartesian points count, not the weighted ones.
    CurvePtr r = MakeCurve(3, {{0, 3, 4, 2}, {1, 1, 1, 0.5}, {2, 0, 1, 4}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    ASSERT_EQ(0, gr_CalcTerminalMovement(1e-12, b.get(), r.get(), &dStart, &dEnd));
    EXPECT_NEAR(0.0, dStart, 1e-12);
    EXPECT_NEAR(0.0, dEnd, 1e-12);
    // Outputs may be null; a missing curve is the count failure.
    EXPECT_EQ(0, gr_CalcTerminalMovement(1e-12, a.get(), b.get(), nullptr, nullptr));
    EXPECT_EQ(11, gr_CalcTerminalMovement(1e-12, nullptr, b.get(), &dStart, &dEnd));
    EXPECT_EQ(12, gr_CalcTerminalMovement(1e-12, a.get(), nullptr, &dStart, &dEnd));
}

TEST(GrCalcMidMovement, ThreeModes)
{
    ToleranceScope zScope;
    // A: line along x at y = 0, t in [0, 2], middle (1, 0, 0). B: line along
    // x at y = 1 from x = 2 to x = 4, t in [0, 1], middle (3, 1, 0).
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0}, 2, 0.0, 2.0);
    CurvePtr b = Line({2, 1, 0}, {4, 1, 0});
    struct Case {
        int iMode;
        double dExpect;
    } aCase[] = {
        {0, std::sqrt(5.0)}, // between the middle points
        {1, std::sqrt(2.0)}, // from (1, 0, 0) to B's nearest point, its start (2, 1, 0)
        {2, std::sqrt(2.0)}, // from (3, 1, 0) to A's nearest point, its end (2, 0, 0)
    };
    for (const Case& k : aCase) {
        double d = -1;
        ASSERT_EQ(0, gr_CalcMidMovement(kTol3, a.get(), b.get(), k.iMode, &d)) << k.iMode;
        EXPECT_NEAR(k.dExpect, d, 1e-9) << k.iMode;
    }
    // Parallel copies one apart: every mode gives 1.
    CurvePtr c = Line({0, 1, 0}, {2, 1, 0});
    for (int iMode = 0; iMode < 3; ++iMode) {
        double d = -1;
        ASSERT_EQ(0, gr_CalcMidMovement(kTol3, a.get(), c.get(), iMode, &d));
        EXPECT_NEAR(1.0, d, 1e-9);
    }
}

TEST(GrCalcMidMovement, InvalidModeAndMissingCurves)
{
    ErrorPushOn zOn;
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0});
    double d = -1;
    for (int iMode : {3, -1, 100}) {
        erClear();
        EXPECT_EQ(1, gr_CalcMidMovement(kTol3, a.get(), a.get(), iMode, &d)) << iMode;
        EXPECT_EQ("gr_CalcMidMovement", TopError().name);
        const std::string sComment = TopError().comment;
        EXPECT_EQ(0u, sComment.find("Invalid Flag,")) << sComment;
        EXPECT_NE(std::string::npos, sComment.find("src/gr_geometry/gr_CalcTerminalMovement")) << sComment;
    }
    EXPECT_EQ(-1, d);
    EXPECT_EQ(3, gr_CalcMidMovement(kTol3, nullptr, a.get(), 0, &d));
    EXPECT_EQ(4, gr_CalcMidMovement(kTol3, a.get(), nullptr, 0, &d));
    EXPECT_EQ(1, gr_CalcMidMovement(kTol3, a.get(), a.get(), 0, nullptr));
}
