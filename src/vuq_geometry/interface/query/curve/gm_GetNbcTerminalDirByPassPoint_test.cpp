// Leaving directions through pass points, worked on straight segments, and
// the nearest point of a curve to a line.
#include "vuq_geometry/interface/query/curve/gm_GetNbcTerminalDirByPassPoint.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/query/curve/gm_CalcIntNbcLine.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::kCalcTol;
using geotest::CurvePtr;

// Along (0.6, 0.8, 0) from the origin, length 100, distance 100 t.
CurvePtr Segment() { return geotest::Line({0, 0, 0}, {60, 80, 0}); }

// The segment is 100 long over t in [0, 1], so each expected distance follows from the window [x,
// 10 x], whose geometric mean is sqrt(10) x. For x = 0.15 the window is [0.15, 1.5]: the first
// step at 0.1 falls short and its double at 0.2 lies inside, so 0.2 is expected. For x = 0.3 both
// fall short, and the mean, about 0.949, is expected.
TEST(TerminalDirectionTest, ThePassPointOfASegmentLiesWhereTheSearchRuleSays)
{
    struct Case {
        const char* acName;
        double x;      // window [x, 10 x]
        double dDist;  // of the pass point from the start
        // 1 when the curve has no point as far away as the near end of the window: for x = 200 the
        // window starts at 200, but the segment ends at 100.
        int bFarthest;
    };
    // The first step h = 0.001 lies at distance 0.1; its double at 0.2.
    const Case aCase[] = {
        {"first step in the window", 0.05, 0.1, 0},
        {"first step beyond the window: interpolation to the mean", 0.001, std::sqrt(10.0) * 0.001, 0},
        {"doubled step reaches the window", 0.15, 0.2, 0},
        {"secant step lands on the mean", 0.3, std::sqrt(10.0) * 0.3, 0},
        {"mean beyond the far end: the far end", 50.0, 100.0, 0},
        {"window beyond the far end: the farthest point", 200.0, 100.0, 1},
    };
    CurvePtr p = Segment();
    for (const Case& c : aCase) {
        double adDir[3] = {0, 0, 0}, adPass[3] = {0, 0, 0}, adT[3] = {9, 9, 9};
        int bFar = -1;
        ASSERT_EQ(0, gm_GetNbcTerminalDirByPassPoint(kCalcTol, c.x, 10 * c.x, p.get(), GM_TERM_START, adDir, adPass,
                                                     adT, &bFar))
            << c.acName;
        // A relative bound, since the expected distances run from about 0.003 to 100.
        EXPECT_NEAR(std::hypot(adPass[0], adPass[1]), c.dDist, 1e-9 * c.dDist) << c.acName;
        EXPECT_NEAR(adDir[0], 0.6, 1e-12) << c.acName;
        EXPECT_NEAR(adDir[1], 0.8, 1e-12) << c.acName;
        EXPECT_EQ(adT[0], 0.0) << c.acName;
        EXPECT_EQ(bFar, c.bFarthest) << c.acName;
    }
    // From the end the direction points back into the segment, so both signs turn, and adT
    // receives the end point (60, 80, 0). The null arguments show that the pass point and the
    // farthest flag are optional.
    double adDir[3], adT[3];
    ASSERT_EQ(0,
              gm_GetNbcTerminalDirByPassPoint(kCalcTol, 0.05, 0.5, p.get(), GM_TERM_END, adDir, nullptr, adT, nullptr));
    EXPECT_NEAR(adDir[0], -0.6, 1e-12);
    EXPECT_NEAR(adDir[1], -0.8, 1e-12);
    EXPECT_NEAR(adT[1], 80.0, 1e-12);
}

// With all points at (1, 2, 3) none reaches the window, so the farthest flag is 1 and a wanted
// direction gives code 1. With a null direction the same call succeeds and still gives the pass
// point.
TEST(TerminalDirectionTest, ACurveCollapsedToAPointHasNoDirection)
{
    CurvePtr p = geotest::Line({1, 2, 3}, {1, 2, 3});
    double adDir[3], adPass[3] = {0, 0, 0};
    int bFar = -1;
    EXPECT_EQ(1, gm_GetNbcTerminalDirByPassPoint(kCalcTol, 0.05, 0.5, p.get(), GM_TERM_START, adDir, adPass, nullptr,
                                                 &bFar));
    EXPECT_EQ(bFar, 1);
    EXPECT_EQ(0, gm_GetNbcTerminalDirByPassPoint(kCalcTol, 0.05, 0.5, p.get(), GM_TERM_START, nullptr, adPass, nullptr,
                                                 &bFar))
        << "only a wanted direction fails";
    EXPECT_EQ(adPass[2], 3.0);
}

TEST(TerminalDirectionTest, BadWindowsAndTerminalsFailWithTheirCheck)
{
    struct Case {
        const char* acName;
        double dMin, dMax;
        int eTerm;
        const char* acRaised;
    };
    // Each row breaks one condition and keeps the others. The two window rows use equal values,
    // because both comparisons are strict.
    const Case aCase[] = {
        {"minimum equal to the point tolerance", kCalcTol[0], 1.0, GM_TERM_START, "adTol[0] < dDistanceMin"},
        {"minimum not below the maximum", 0.5, 0.5, GM_TERM_START, "dDistanceMin < dDistanceMax"},
        {"terminal 3", 0.05, 0.5, 3, "invalid eTerm"},
    };
    CurvePtr p = Segment();
    for (const Case& c : aCase) {
        QrvErrorLogScope zLog;
        // The 7s must survive: a failed check leaves the outputs as the caller had them.
        double adDir[3] = {7, 7, 7}, adPass[3] = {7, 7, 7}, adT[3] = {7, 7, 7};
        EXPECT_EQ(99, gm_GetNbcTerminalDirByPassPoint(kCalcTol, c.dMin, c.dMax, p.get(), c.eTerm, adDir, adPass, adT,
                                                      nullptr))
            << c.acName;
        EXPECT_TRUE(QrvErrorLogScope::Raised(c.acRaised)) << c.acName;
        EXPECT_TRUE(QrvErrorLogScope::HasName("gm_GetNbcTerminalDirByPassPoint")) << c.acName;
        EXPECT_EQ(adDir[0], 7.0) << c.acName;
        EXPECT_EQ(adPass[0], 7.0) << c.acName;
        EXPECT_EQ(adT[0], 7.0) << c.acName;
    }
}

// Two segments of line, broken at t = 0.5 (a double knot of an order-2
// curve): its distance from the start jumps from 0.1 to 0.9, across the
// whole window [0.3, 0.5]. The bracketed search could never end; its round
// limit makes it fail.
TEST(TerminalDirectionTest, ASearchThatCannotMeetTheWindowStopsAtItsRoundLimit)
{
    // Homogeneous points on the x axis: x runs from 0 to 0.1 for t below 0.5 and from 0.9 to 1
    // after it, so no t gives a distance between 0.3 and 0.5.
    const double adCpnt[16] = {0, 0, 0, 1, 0.1, 0, 0, 1, 0.9, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0.5, 0.5, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pz));
    CurvePtr p(pz);
    QrvErrorLogScope zLog;
    double adDir[3];
    int bFar = -1;
    EXPECT_EQ(99, gm_GetNbcTerminalDirByPassPoint(kCalcTol, 0.3, 0.5, p.get(), GM_TERM_START, adDir, nullptr, nullptr,
                                                  &bFar));
    EXPECT_TRUE(QrvErrorLogScope::Raised("round limit of the pass-point search"));
    // It was -1 before the call, so the flag is written as 0 even though the search fails.
    EXPECT_EQ(bFar, 0);
}

TEST(CurveLineNearestTest, CrossingsSkewLinesAndBadLines)
{
    // x(t) = t, y(t) = 2 t (1 - t): crosses the line x = 0.37 at t = 0.37.
    const double adCpnt[12] = {0, 0, 0, 1, 0.5, 1, 0, 1, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
    CurvePtr p(pz);
    struct Case {
        const char* acName;
        std::array<double, 3> zPoint, zDir;
        double dDist;  // of the curve point from the line
    };
    // The lines run along y, so the expected parameter is the x of the line's point. The first
    // direction has length 2: it need not be a unit vector.
    const Case aCase[] = {
        {"crossing", {0.37, -1, 0}, {0, 2, 0}, 0.0},
        {"crossing at a scan sample", {0.5, -1, 0}, {0, 1, 0}, 0.0},
        {"passing one above", {0.37, -1, 1}, {0, 1, 0}, 1.0},
    };
    for (const Case& c : aCase) {
        double adFoot[3], t = -1, adC[3];
        ASSERT_EQ(0, gm_CalcIntNbcLine(kCalcTol, c.zPoint.data(), c.zDir.data(), p.get(), adFoot, &t, adC)) << c.acName;
        // Beside a line one unit away the distance is nearly flat: an error of 0.001 in t changes
        // it from 1 to about 1.0000005, so t is held less tightly there than at a crossing.
        EXPECT_NEAR(t, c.zPoint[0], c.dDist > 0 ? 1e-3 : kCalcTol[0]) << c.acName;
        EXPECT_NEAR(adC[0], t, 1e-15) << c.acName;
        EXPECT_NEAR(adFoot[0], c.zPoint[0], 1e-12) << "the foot lies on the line: " << c.acName;
        EXPECT_NEAR(adFoot[2], c.zPoint[2], 1e-12) << c.acName;
        EXPECT_NEAR(fittest::Dist(adFoot, adC), c.dDist, kCalcTol[0]) << c.acName;
    }
    // adShort goes with the point of the crossing case, so the length of the direction, 1e-9, is
    // what makes that call fail; adFar starts 2e6 away from the curve.
    const double adO[3] = {0.37, -1, 0}, adShort[3] = {0, 1e-9, 0}, adFar[3] = {0, 0, 2e6}, adDir[3] = {0, 1, 0};
    double adFoot[3] = {5, 5, 5}, t = 5, adC[3] = {5, 5, 5};
    EXPECT_EQ(GM_INTLINE_RC_SCAN_DIST, gm_CalcIntNbcLine(kCalcTol, adO, adShort, p.get(), adFoot, &t, adC));
    EXPECT_EQ(GM_INTLINE_RC_NO_SAMPLE, gm_CalcIntNbcLine(kCalcTol, adFar, adDir, p.get(), adFoot, &t, adC));
    EXPECT_EQ(t, 5.0) << "outputs unwritten when no sample counts";
    EXPECT_EQ(GM_INTLINE_RC_NULL, gm_CalcIntNbcLine(kCalcTol, adO, adDir, p.get(), adFoot, nullptr, adC));
}

} // namespace
