// Gaps between curves, worked on straight segments and polylines.
#include "vuq_geometry/interface/query/curve/gm_CalcMinMaxGapBetweenCurves.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::CurvePtr;
using geotest::Line;

CurvePtr Polyline(const std::vector<double>& v)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, gm_CreatePolylineFromPnts(static_cast<int>(v.size() / 3), v.data(), &pz));
    return CurvePtr(pz);
}

using CurveGapTest = CurveFitFixture;

TEST_F(CurveGapTest, SubStepsBelowThePointToleranceAreRefusedAndOneCurveHasNoGap)
{
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0}), b = Line({0, 1, 0}, {1, 1, 0});
    double dMin = -1, dMax = -1;
    for (double dStep : {0.0, 0.5 * kCalcTol[0]})
        EXPECT_EQ(GM_GAP_RC_INVALID, gm_CalcMinMaxGapBetweenCurves2(kCalcTol, a.get(), b.get(), 2, 0, 0, dStep, nullptr,
                                                                    nullptr, &dMin, &dMax))
            << dStep;
    ASSERT_EQ(0, gm_CalcMinMaxGapBetweenCurves1(kCalcTol, a.get(), a.get(), 2, 0, 0, nullptr, nullptr, &dMin, &dMax));
    EXPECT_EQ(dMin, 0.0);
    EXPECT_EQ(dMax, 0.0);
}

TEST_F(CurveGapTest, ParallelSegmentsOneApart)
{
    CurvePtr a = Line({0, 0, 0}, {10, 0, 0}), b = Line({0, 1, 0}, {10, 1, 0});
    double adMin[2], adMax[2], dMin = -1, dMax = -1;
    int nWithin = -1;
    ASSERT_EQ(0, gm_CalcMinMaxGapBetweenCurves(kCalcTol, -1.0, a.get(), b.get(), -3, 0, 0, -1.0, 0, adMin, adMax, &dMin,
                                               &dMax, &nWithin));
    EXPECT_NEAR(dMin, 1.0, 1e-12);
    EXPECT_NEAR(dMax, 1.0, 1e-12);
    EXPECT_EQ(nWithin, 0) << "1 exceeds the fitting tolerance";
    EXPECT_NEAR(adMin[0], adMin[1], 1e-9) << "facing points";
}

// A short segment along the middle of a long one: nothing of the short one
// is off the long one, while the long one's ends lie 4 from the short one.
TEST_F(CurveGapTest, TheSelectionsPickBetweenTheTwoPasses)
{
    CurvePtr pShort = Line({4, 0, 0}, {6, 0, 0}), pLong = Line({0, 0, 0}, {10, 0, 0});
    double adMin[2], adMax[2], dMin = -1, dMax = -1;
    ASSERT_EQ(0, gm_CalcMinMaxDistFromCurveToCurve(kCalcTol, pShort.get(), pLong.get(), 2, adMin, adMax, &dMin, &dMax));
    EXPECT_NEAR(dMax, 0.0, 1e-12);
    struct Case {
        int iMaxSelect;
        double dMax;
        std::array<double, 2> zMaxPair;  // (on the short one, on the long one)
    };
    const Case aCase[] = {{GM_GAP_SELECT_MAX_LARGER, 4.0, {0.0, 0.0}}, {GM_GAP_SELECT_MAX_SMALLER, 0.0, {0.0, 0.4}}};
    for (const Case& c : aCase) {
        ASSERT_EQ(0, gm_CalcMinMaxGapBetweenCurves1(kCalcTol, pShort.get(), pLong.get(), 2, 0, c.iMaxSelect, adMin,
                                                    adMax, &dMin, &dMax));
        EXPECT_NEAR(dMax, c.dMax, 1e-12) << c.iMaxSelect;
        EXPECT_NEAR(adMax[0], c.zMaxPair[0], 1e-9) << c.iMaxSelect;
        EXPECT_NEAR(adMax[1], c.zMaxPair[1], 1e-9) << c.iMaxSelect;
        EXPECT_NEAR(dMin, 0.0, 1e-12);
    }
    // Another selection leaves that output alone.
    dMax = -7;
    ASSERT_EQ(0,
              gm_CalcMinMaxGapBetweenCurves1(kCalcTol, pShort.get(), pLong.get(), 2, 0, 5, adMin, adMax, &dMin, &dMax));
    EXPECT_EQ(dMax, -7.0);
}

// Samples at x = 0, 1, 2, 3, 4 of the first segment; the second rises as
// y = 0.1 (x + 1), so the distances are 0.1 (x + 1) / sqrt(1.01).
TEST_F(CurveGapTest, ALimitEndsThePassAtTheFirstSampleBeyondIt)
{
    CurvePtr a = Line({0, 0, 0}, {4, 0, 0}), b = Line({-1, 0, 0}, {5, 0.6, 0});
    const double s = std::sqrt(1.01);
    double adMin[2], adMax[2], dMin = -1, dMax = -1;
    int bWithin = -1;
    ASSERT_EQ(0, gm_CalcMinMaxDistFromCurveToCurve3(kCalcTol, 0.25, a.get(), b.get(), 4, -1.0, 1, adMin, adMax, &dMin,
                                                    &dMax, &bWithin));
    EXPECT_EQ(bWithin, 0);
    EXPECT_NEAR(dMin, 0.1 / s, 1e-9);
    EXPECT_NEAR(dMax, 0.3 / s, 1e-9) << "the third sample, not the fifth";
    EXPECT_NEAR(adMax[0], 0.5, 1e-12);
    ASSERT_EQ(0, gm_CalcMinMaxDistFromCurveToCurve3(kCalcTol, 0.6, a.get(), b.get(), 4, -1.0, 0, adMin, adMax, &dMin,
                                                    &dMax, &bWithin));
    EXPECT_EQ(bWithin, 1);
    EXPECT_NEAR(dMax, 0.5 / s, 1e-9);
}

TEST_F(CurveGapTest, SampleCountsAndSubSteps)
{
    // Count 0: one sample per span, at its end: the corner (1, 1) at 1.
    CurvePtr pRoof = Polyline({0, 0, 0, 1, 1, 0, 2, 0, 0}), pFloor = Line({0, 0, 0}, {2, 0, 0});
    double adMin[2], adMax[2], dMin = -1, dMax = -1;
    ASSERT_EQ(0, gm_CalcMinMaxDistFromCurveToCurve(kCalcTol, pRoof.get(), pFloor.get(), 0, adMin, adMax, &dMin, &dMax));
    EXPECT_NEAR(dMax, 1.0, 1e-12);
    EXPECT_NEAR(adMax[0], 0.5, 1e-12);
    EXPECT_NEAR(adMax[1], 0.5, 1e-9);
    EXPECT_NEAR(dMin, 0.0, 1e-12);

    // A segment under a V whose tip is 0.2 above its middle: its ends see
    // only the V's arms; sub-steps of 0.1 reach the middle.
    CurvePtr pBase = Line({0, 0, 0}, {1, 0, 0}), pV = Polyline({-0.5, 2, 0, 0.5, 0.2, 0, 1.5, 2, 0});
    ASSERT_EQ(0, gm_CalcMinMaxDistFromCurveToCurve(kCalcTol, pBase.get(), pV.get(), 1, adMin, adMax, &dMin, &dMax));
    EXPECT_GT(dMin, 0.5);
    ASSERT_EQ(0,
              gm_CalcMinMaxDistFromCurveToCurve2(kCalcTol, pBase.get(), pV.get(), 1, 0.1, adMin, adMax, &dMin, &dMax));
    EXPECT_NEAR(dMin, 0.2, kCalcTol[0]) << "the foot at the corner within the point tolerance";
    EXPECT_NEAR(adMin[0], 0.5, 1e-12);
}

} // namespace
