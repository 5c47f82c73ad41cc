// Curve terminals, polyline lengths and knot-based sample parameters.
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace grtest;

TEST(GrSamplePointsOnCurveTest, SpansContributeTheirStartAndEqualStepsThenTheLastKnot)
{
    // Distinct knots 0 (x4), 0.5, 1 (x4): the curve list has K = 3 entries.
    CurvePtr pzCurve = CubicWithKnots({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    int32_t n = 0;
    TsArray<double> zT;
    TsArray<int32_t> zSpan;
    ASSERT_EQ(0, st_SamplePointsOnCurve(1e-12, pzCurve.get(), 4, &n, zT.Out(), zSpan.Out()));
    ASSERT_EQ(4 * 2 + 1, n);
    // 0.5 appears once, as the start of the second span; the first span stops one step short of
    // it, at 0.375.
    const double adWant[9] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};
    // The last knot starts no span, so it is counted in the one before it, K - 2 = 1.
    const int aiWant[9] = {0, 0, 0, 0, 1, 1, 1, 1, 1};
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(adWant[i], zT.p[i], 1e-15) << i;
        EXPECT_EQ(aiWant[i], zSpan.p[i]) << i;
    }
    // Compared without tolerance, unlike the loop above, so an end value that carries rounding
    // from adding up steps would fail here.
    EXPECT_EQ(1.0, zT.p[n - 1]); // exactly the last knot
}

TEST(GrSamplePointsOnCurveTest, RefusesBadArgumentsWithoutHandingAnythingOver)
{
    CurvePtr pzCurve = CubicWithKnots({0, 0, 0, 0, 1, 1, 1, 1});
    // 7 is a value no refused call should leave behind: the first call gets no count pointer, so
    // the 0 found later must have been written by the second.
    int32_t n = 7;
    TsArray<double> zT;
    EXPECT_EQ(1, gr_SamplePointsOnCurve(1e-12, pzCurve.get(), 3, nullptr, zT.Out()));
    EXPECT_EQ(2, gr_SamplePointsOnCurve(1e-12, pzCurve.get(), 0, &n, zT.Out()));
    EXPECT_EQ(0, n);
    // A null curve counts as unreadable knots (3), not as a null output (1).
    EXPECT_EQ(3, gr_SamplePointsOnCurve(1e-12, nullptr, 3, &n, zT.Out()));
    EXPECT_EQ(nullptr, zT.p);
}

TEST(GrCurveTerminalTest, EndPointsAndDerivativesOfALine)
{
    // The ends differ by (3, 4, 0), length 5, over a parameter range of 5, so the first derivative
    // is (0.6, 0.8, 0) at both ends.
    CurvePtr pzLine = Line({1, 2, 3}, {4, 6, 3}, 2, 0.0, 5.0);
    // Filled with 9 so that the zero second derivative expected in s0 must come from the call.
    double a0[3], a1[3], d0[3], d1[3], s0[3] = {9, 9, 9}, s1[3] = {9, 9, 9};
    ASSERT_EQ(0, gm_GetNbcTerminal2(kTol3, pzLine.get(), 2, a0, a1, d0, d1, s0, s1));
    const double w0[3] = {1, 2, 3}, w1[3] = {4, 6, 3}, wd[3] = {0.6, 0.8, 0}, z[3] = {0, 0, 0};
    EXPECT_LT(Dist(a0, w0), 1e-12);
    EXPECT_LT(Dist(a1, w1), 1e-12);
    EXPECT_LT(Dist(d0, wd), 1e-12);
    EXPECT_LT(Dist(d1, wd), 1e-12);
    EXPECT_LT(Dist(s0, z), 1e-12);
    // A derivative count of 3 fails before anything is evaluated.
    double b0[3] = {7, 7, 7};
    EXPECT_EQ(3, gm_GetNbcTerminal2(kTol3, pzLine.get(), 3, b0, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(7.0, b0[0]);
    EXPECT_EQ(1, gr_GetNbcTerminals(kTol3, nullptr, 0, b0, nullptr, nullptr, nullptr));
}

TEST(GrCurveLengthTest, PolylineLengthsOfACircleAgainstHandWorkedChords)
{
    // With radius 2 a quarter chord is 2 sqrt 2, about 2.83, which is below the limit 3 used in
    // the table; two of them, about 5.66, are past it.
    CurvePtr pzCircle = Circle(2.0);
    const struct {
        const char* acName;
        double dLimit;
        double t0, t1;
        int nStep;
        double dWant;
        // Set only when a positive limit was given and the length stays below it. The last row is
        // the exception: its range is too short to measure, so it reports length 0 and still no
        // small flag.
        int iSmall;
    } aCase[] = {
        // A quarter circle (t 0 to 0.25) with one step is its chord 2 sqrt 2.
        {"one step measures the chord", -1.0, 0.0, 0.25, 1, 2.0 * std::sqrt(2.0), 0},
        {"limit 0 only measures", 0.0, 0.0, 0.25, 1, 2.0 * std::sqrt(2.0), 0},
        // Four quarter chords of the whole circle: 4 x 2 sqrt 2.
        {"whole circle in four steps", -1.0, 0.0, 1.0, 4, 8.0 * std::sqrt(2.0), 0},
        {"below the limit is small", 3.0, 0.0, 0.25, 1, 2.0 * std::sqrt(2.0), 1},
        {"stops once past the limit", 3.0, 0.0, 1.0, 4, 4.0 * std::sqrt(2.0), 0},
        {"a range below the underflow tolerance", 3.0, 0.5, 0.5 + 1e-13, 4, 0.0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Neither -1 here nor -1.0 for the length is an expected result, so outputs left unwritten
        // make the case fail.
        int bSmall = -1;
        double dLen = -1.0;
        ASSERT_EQ(0, ax_CheckOneSegCurveLengthIsSmall(kTol3, c.dLimit, pzCircle.get(), c.t0, c.t1, c.nStep, &bSmall,
                                                      &dLen));
        EXPECT_NEAR(c.dWant, dLen, 1e-9);
        EXPECT_EQ(c.iSmall, bSmall);
    }
    double dLen = 0.0;
    EXPECT_EQ(1, ax_CheckOneSegCurveLengthIsSmall(kTol3, 1.0, pzCircle.get(), 0, 1, 4, nullptr, &dLen));
    // Zero steps are refused with 2, while the missing flag pointer above gives 1.
    EXPECT_EQ(2, gr_CalculatePartCurveLengthByPassPoints(kTol3, pzCircle.get(), 0, 1, 0, &dLen));
    // The pass-point length of the whole circle runs through its four
    // knot points: the four quarter chords.
    ASSERT_EQ(0, gr_CalculateCurveLengthByPassPoints(kTol3, pzCircle.get(), &dLen));
    EXPECT_NEAR(8.0 * std::sqrt(2.0), dLen, 1e-9);
}

} // namespace
