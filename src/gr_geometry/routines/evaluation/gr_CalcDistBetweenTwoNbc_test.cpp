// Curve-to-curve distances against dense brute force and hand values.
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace grtest;

std::vector<V3> DensePoints(NW_CURVE* pz, int n)
{
    double t0 = 0, t1 = 0;
    EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
    std::vector<V3> v(n + 1);
    for (int i = 0; i <= n; ++i)
        EXPECT_EQ(0, gr_gtptvc(kTol3, 0, t0 + (t1 - t0) * i / n, pz, v[i].data(), nullptr, nullptr));
    return v;
}

// Mode 0: smallest distance between the sample sets; mode 1: largest over
// A of the smallest distance to B.
double BruteForce(NW_CURVE* pzA, NW_CURVE* pzB, int iMode)
{
    const std::vector<V3> a = DensePoints(pzA, 1500), b = DensePoints(pzB, 6000);
    double dMin = 1e300, dMax = 0.0;
    for (const V3& p : a) {
        double d = 1e300;
        for (const V3& q : b)
            d = std::min(d, Dist(p.data(), q.data()));
        dMin = std::min(dMin, d);
        dMax = std::max(dMax, d);
    }
    return iMode == 0 ? dMin : dMax;
}

CurvePtr RandomCubic(unsigned uSeed, double dShiftZ, bool bRational)
{
    std::mt19937 gen(uSeed);
    std::uniform_real_distribution<double> z(-1.0, 1.0), w(0.6, 1.8);
    std::vector<V4> v;
    for (int i = 0; i < 6; ++i)
        v.push_back({0.5 * i + 0.3 * z(gen), 0.8 * z(gen), dShiftZ + 0.5 * z(gen), bRational ? w(gen) : 1.0});
    return MakeCurve(4, v, {0, 0, 0, 0, 0.3, 0.7, 1, 1, 1, 1}, 3, bRational ? 1 : 0);
}

TEST(GrCalcDistBetweenTwoNbcTest, RandomPairsAgainstBruteForce)
{
    for (unsigned uSeed = 1; uSeed <= 6; ++uSeed) {
        for (int iMode = 0; iMode < 2; ++iMode) {
            SCOPED_TRACE(testing::Message() << "seed " << uSeed << " mode " << iMode);
            CurvePtr pzA = RandomCubic(uSeed, 0.0, uSeed % 2 == 0);
            CurvePtr pzB = RandomCubic(100 + uSeed, 0.4, uSeed % 3 == 0);
            double d = -1, tA = -1, tB = -1, adR[2] = {-1, -1};
            ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzA.get(), pzB.get(), iMode, &d, &tA, &tB, adR));
            const double dRef = BruteForce(pzA.get(), pzB.get(), iMode);
            if (iMode == 0) {
                EXPECT_NEAR(dRef, d, 2e-4);
            } else {
                // Every foot is the nearest point of B: the deviation is
                // never overstated. Where the nearest foot jumps between
                // branches of B the largest distance sits on a kink, which
                // the refinement meets only to its sample spacing.
                EXPECT_LE(d, dRef + 2e-4);
                EXPECT_GE(d, dRef - 1e-2);
            }
            // The answer is the distance between the two points it names.
            double pa[3] = {}, pb[3] = {};
            ASSERT_EQ(0, gr_gtptvc(kTol3, 0, tA, pzA.get(), pa, nullptr, nullptr));
            ASSERT_EQ(0, gr_gtptvc(kTol3, 0, tB, pzB.get(), pb, nullptr, nullptr));
            EXPECT_NEAR(d, Dist(pa, pb), 1e-6);
            EXPECT_LE(adR[0], tB);
            EXPECT_GE(adR[1], tB);
        }
    }
}

TEST(GrCalcDistBetweenTwoNbcTest, HandWorkedLinesAndACircle)
{
    // A circle of radius 2 about the origin and the line x = 3 in its plane:
    // nearest 1 at (2, 0); the farthest point of the line segment y in
    // [-1, 1] from the circle: its end (3, 1), sqrt 10 - 2 from the circle.
    CurvePtr pzCircle = Circle(2.0);
    CurvePtr pzLine = Line({3, -1, 0}, {3, 1, 0}, 2);
    double d = 0, tA = 0, tB = 0;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzCircle.get(), pzLine.get(), 0, &d, &tA, &tB, nullptr));
    EXPECT_NEAR(1.0, d, 1e-7);
    EXPECT_NEAR(0.5, tB, 1e-6);
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzLine.get(), pzCircle.get(), 1, &d, &tA, nullptr, nullptr));
    EXPECT_NEAR(std::sqrt(10.0) - 2.0, d, 1e-7);
    EXPECT_TRUE(std::fabs(tA) < 1e-6 || std::fabs(tA - 1.0) < 1e-6) << tA;
}

// Without a limit the caller's tolerances hold, also an underflow
// tolerance at the square of the point tolerance.
TEST(GrCalcDistBetweenTwoNbcTest, NoLimitKeepsTheCallersTolerances)
{
    const double adTol[3] = {1e-5, 1e-10, 1e-3};
    CurvePtr pzCircle = Circle(2.0);
    CurvePtr pzLine = Line({3, -1, 0}, {3, 1, 0}, 2);
    double d = 0;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(adTol, pzCircle.get(), pzLine.get(), 0, &d, nullptr, nullptr, nullptr));
    EXPECT_NEAR(1.0, d, 1e-6);
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(adTol, pzLine.get(), pzCircle.get(), 1, &d, nullptr, nullptr, nullptr));
    EXPECT_NEAR(std::sqrt(10.0) - 2.0, d, 1e-6);
}

TEST(GrCalcDistBetweenTwoNbcTest, ShortCurvesUseTheirStartPoints)
{
    CurvePtr pzDotA = Line({0, 0, 0}, {1e-8, 0, 0}, 2, 2.0, 3.0);
    CurvePtr pzDotB = Line({0, 3, 4}, {0, 3, 4 + 1e-8}, 2, 5.0, 7.0);
    CurvePtr pzLine = Line({-1, 1, 0}, {1, 1, 0}, 2);
    double d = 0, tA = 0, tB = 0, adR[2] = {0, 0};
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzDotA.get(), pzDotB.get(), 0, &d, &tA, &tB, adR));
    EXPECT_NEAR(5.0, d, 1e-12);
    EXPECT_EQ(2.0, tA);
    EXPECT_EQ(5.0, tB);
    EXPECT_EQ(5.0, adR[0]);
    EXPECT_EQ(7.0, adR[1]);
    // A short first curve in maximum mode: its start point projected.
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzDotA.get(), pzLine.get(), 1, &d, &tA, &tB, adR));
    EXPECT_NEAR(1.0, d, 1e-9);
    EXPECT_NEAR(0.5, tB, 1e-9);
    EXPECT_EQ(tB, adR[0]);
    EXPECT_EQ(tB, adR[1]);
}

TEST(GrCalcDistBetweenTwoNbcTest, EarlyStopAndLimitsKeepTheAnswerOnTheRightSide)
{
    CurvePtr pzA = RandomCubic(7, 0.0, false);
    CurvePtr pzB = RandomCubic(107, 0.4, true);
    double dFull = 0, dEarly = 0;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzA.get(), pzB.get(), 0, &dFull, nullptr, nullptr, nullptr));
    // Minimum below a generous limit: stop at the first sample under it.
    const double dLimit = dFull + 0.3;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc3(kTol3, dLimit, 1, pzA.get(), pzB.get(), 0, &dEarly, nullptr, nullptr,
                                           nullptr));
    EXPECT_LT(dEarly, dLimit);
    EXPECT_GE(dEarly, dFull - 1e-9);
    // Maximum above a small limit.
    double dMax = 0;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzA.get(), pzB.get(), 1, &dMax, nullptr, nullptr, nullptr));
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc3(kTol3, 0.5 * dMax, 1, pzA.get(), pzB.get(), 1, &dEarly, nullptr, nullptr,
                                           nullptr));
    EXPECT_GT(dEarly, 0.5 * dMax);
    EXPECT_LE(dEarly, dMax + 1e-9);
    // With a limit and no early stop the answer is the full one.
    double dLimited = 0;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc2(kTol3, 0.5 * dMax, pzA.get(), pzB.get(), 1, &dLimited, nullptr, nullptr,
                                           nullptr));
    EXPECT_NEAR(dMax, dLimited, 1e-6);
}

TEST(GrCalcDistBetweenTwoNbcTest, FarLocalFeetOnALoopingCurveAreSearchedAgain)
{
    // B nearly closes on itself: a point of A near B's end has a local foot
    // on the wrong branch when the walk comes from B's start.
    CurvePtr pzB = MakeCurve(4, {{0, 0, 0, 1}, {4, 0, 0, 1}, {4, 4, 0, 1}, {0, 4, 0, 1}, {0, 0.2, 0, 1}},
                             {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    CurvePtr pzA = Line({-0.5, 0.1, 0.3}, {-0.5, 3.5, 0.3}, 2);
    for (int iMode = 0; iMode < 2; ++iMode) {
        double d = 0;
        ASSERT_EQ(0, gr_CalcDistBetweenTwoNbc(kTol3, pzA.get(), pzB.get(), iMode, &d, nullptr, nullptr, nullptr));
        EXPECT_NEAR(BruteForce(pzA.get(), pzB.get(), iMode), d, 2e-4) << iMode;
    }
    double d = 0;
    EXPECT_EQ(9, gr_CalcDistBetweenTwoNbc(kTol3, pzA.get(), pzB.get(), 2, &d, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, gr_CalcDistBetweenTwoNbc(kTol3, nullptr, pzB.get(), 0, &d, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, gr_CalcDistBetweenTwoNbc(kTol3, pzA.get(), nullptr, 0, &d, nullptr, nullptr, nullptr));
}

} // namespace
