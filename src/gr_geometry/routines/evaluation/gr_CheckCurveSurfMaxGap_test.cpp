/*
 * Checks the gap search against distances known in advance or found by brute force. Circles around
 * a cylinder give exact gaps, a shifted arc puts the largest one on the seam, and random rational
 * surfaces are compared with a grid search. The calls go mostly through a helper with fixed
 * tolerances, and the last test also covers refused input and the thread's tolerances after a run.
 */
#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_CheckCurveSurfMaxGap.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"

#include <gtest/gtest.h>

using namespace gaptest;

namespace {

// The threshold of -1 leaves 1.05 times the guess as the limit for recovery checks.
int MaxGap(NW_CURVE* c, NF_SURFACE* s, const double* adStart, double* pdGap, double* pdT, double* adUv,
           double* adEnd = nullptr)
{
    return gr_CheckCurveSurfMaxGap2(kTol3, 1e-3, 5.0, 1e-3, 1e-4, -1.0, c, s, adStart, pdGap, pdT, adUv, adEnd);
}

} // namespace

TEST(GrCheckCurveSurfMaxGap, CircleOnAndOffItsCylinder)
{
    SurfacePtr s = FullCylinder(2.0);
    struct Case {
        // The gap is unsigned, the difference between r and 2: the circle inside, at 1.7, gives
        // 0.3.
        double r, dGap;
    } aCase[] = {{2.0, 0.0}, {2.1, 0.1}, {1.7, 0.3}};
    for (const Case& c : aCase) {
        CurvePtr circle = Circle(c.r);
        const double adStart[2] = {0.5, 0.0};
        double dGap = -1, t = -1, adUv[2] = {-1, -1}, adEnd[2] = {-1, -1};
        ASSERT_EQ(0, MaxGap(circle.get(), s.get(), adStart, &dGap, &t, adUv, adEnd)) << c.r;
        EXPECT_NEAR(c.dGap, dGap, 1e-6) << c.r;
        // On a concentric circle each point has the same gap, so rounding decides which parameter
        // is returned. Only its range is checked, and for the foot only u, the height.
        EXPECT_GE(t, 0.0);
        EXPECT_LE(t, 1.0);
        EXPECT_NEAR(0.5, adUv[0], 1e-6);
        EXPECT_NEAR(0.5, adEnd[0], 1e-6);
        double C[3];
        CurveAt(circle.get(), t, C);
        EXPECT_NEAR(c.r, std::hypot(C[0], C[1]), 1e-9);
    }
}

TEST(GrCheckCurveSurfMaxGap, LargestGapSitsOnTheSeam)
{
    SurfacePtr s = FullCylinder(2.0);
    // A circle of radius 2 about (0.1, 0): its largest distance from the
    // axis, 2.1, is at angle 0, right on the seam of the cylinder.
    const double ctr[3] = {0.1, 0, 0.3}, U[3] = {2, 0, 0}, V[3] = {0, 2, 0};
    NW_CURVE* pz = nullptr;
    // Half a circle keeps the largest gap unique: the opposite point, 1.9 from the axis, would
    // also be 0.1 off the cylinder. At the arc's ends the gap is only about 0.0025.
    ASSERT_EQ(0, nwCvCrNb(&kTol, ctr, U, V, -0.5 * M_PI, 0.5 * M_PI, &pz));
    CurvePtr arc(pz);
    double dGap = -1, t = -1, adUv[2];
    ASSERT_EQ(0, MaxGap(arc.get(), s.get(), nullptr, &dGap, &t, adUv));
    EXPECT_NEAR(0.1, dGap, 1e-5);
    double C[3];
    CurveAt(arc.get(), t, C);
    EXPECT_NEAR(2.1, C[0], 1e-3);
    // The gap is flat around its peak, so the position along the arc is held less tightly than the
    // gap itself.
    EXPECT_NEAR(0.0, C[1], 0.05);
    // The seam is one line on the cylinder with v near 0 on one side and near 1 on the other;
    // either is a correct foot.
    EXPECT_TRUE(adUv[1] < 0.02 || adUv[1] > 0.98) << adUv[1];
}

TEST(GrCheckCurveSurfMaxGap, GeneralSurfaceAgainstBruteForce)
{
    for (unsigned uSeed : {7u, 23u}) {
        SurfacePtr s = sptest::RandomRational(uSeed);
        CurvePtr c = CubicWithKnots({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
        // Lift the cubic (x 0..4) above the surface into its footprint.
        std::vector<V4> v = {{0.4, 0.5, 0.6, 1}, {1.5, 1.2, 0.9, 1}, {2.2, 2.8, 0.3, 1}, {3.0, 2.0, 0.8, 1},
                             {3.6, 3.5, 0.5, 1}};
        c = MakeCurve(4, v, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
        double dGap = -1, t = -1, adUv[2];
        ASSERT_EQ(0, MaxGap(c.get(), s.get(), nullptr, &dGap, &t, adUv)) << uSeed;
        double dRef = 0.0;
        // The reference scans the whole curve at 121 parameters, so a search that settled on a
        // lesser local peak would fall short of it.
        for (int i = 0; i <= 120; ++i) {
            double C[3];
            CurveAt(c.get(), i / 120.0, C);
            dRef = std::max(dRef, GridDistance(s.get(), C, 120));
        }
        // The grid overestimates a little; the curve sampling underestimates.
        EXPECT_NEAR(dRef, dGap, 1e-2) << uSeed;
        double C[3];
        CurveAt(c.get(), t, C);
        // Grid points lie on the surface, so the true distance at t cannot exceed the grid's. A
        // foot stuck in a farther local minimum would break this bound.
        EXPECT_LE(dGap, GridDistance(s.get(), C, 200) + 1e-7) << uSeed;
    }
}

TEST(GrCheckCurveSurfMaxGap, NullsAndToleranceRestored)
{
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr circle = Circle(2.0);
    double adPair[2], dFit;
    nfGetTol(adPair, &dFit);
    EXPECT_EQ(1, MaxGap(circle.get(), s.get(), nullptr, nullptr, nullptr, nullptr));
    double dGap = 0;
    EXPECT_EQ(1, MaxGap(nullptr, s.get(), nullptr, &dGap, nullptr, nullptr));
    ASSERT_EQ(0, gr_CheckCurveSurfMaxGap(kTol3, 1e-3, 5.0, 1e-3, 1e-4, circle.get(), s.get(), nullptr, &dGap, nullptr,
                                         nullptr));
    EXPECT_NEAR(0.0, dGap, 1e-6);
    double adPair2[2], dFit2;
    nfGetTol(adPair2, &dFit2);
    // Exact equality is required after both the refused and the successful calls: the old values
    // must come back unchanged.
    EXPECT_EQ(adPair[0], adPair2[0]);
    EXPECT_EQ(adPair[1], adPair2[1]);
    EXPECT_EQ(dFit, dFit2);
}
