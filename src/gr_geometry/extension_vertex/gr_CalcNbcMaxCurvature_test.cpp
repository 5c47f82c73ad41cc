// Curve shape tests: largest curvature, knot groups, short pieces.
#include "gr_geometry/extension_vertex/gr_CalcNbcMaxCurvature.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/extension_vertex/ax_CheckDuplicateKnot.h"
#include "gr_geometry/extension_vertex/gr_CheckOneSegCurveLengthIsSmall.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using apxt::kTol;

// y = x^2 for x in [-1, 1] (curvature 2 at the vertex); a quarter circle of radius 2 (curvature 0.5 everywhere); a line.
TEST(GrCalcNbcMaxCurvatureTest, HandWorkedCurvesOnSeveralRanges)
{
    const double s = std::sqrt(0.5);
    for (const auto& range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}}) {
        const double t0 = range.first, t1 = range.second;
        grh::CurveHolder zPar, zArc, zLine;
        zPar.p = apxt::MakeCurve(3, {-1, 1, 0, 0, -1, 0, 1, 1, 0}, {0, 0, 0, 1, 1, 1}, t0, t1);
        zArc.p = apxt::MakeCurve(3, {2, 0, 0, 2, 2, 0, 0, 2, 0}, {0, 0, 0, 1, 1, 1}, t0, t1, {1, s, 1});
        zLine.p = apxt::MakeCurve(2, {0, 0, 0, 3, 1, 0}, {0, 0, 1, 1}, t0, t1);
        double k = -1, t = -1;
        // The samples bracket the vertex at a ninth of the range: the answer is
        // the curvature 2 / (1 + 4 x^2)^1.5 at the parameter it names, within
        // 7 % of the true maximum.
        ASSERT_EQ(0, gr_CalcNbcMaxCurvature(kTol, zPar.p, 0.0, &k, &t));
        const double x = 2.0 * (t - t0) / (t1 - t0) - 1.0;
        EXPECT_NEAR(2.0 / std::pow(1.0 + 4.0 * x * x, 1.5), k, 1e-9);
        EXPECT_LT(std::fabs(x), 1.0 / 9.0 + 1e-12);
        EXPECT_GT(k, 1.86);
        ASSERT_EQ(0, gr_CalcNbcMaxCurvature(kTol, zArc.p, 0.0, &k, &t));
        EXPECT_NEAR(0.5, k, 1e-9);
        ASSERT_EQ(0, gr_CalcNbcMaxCurvature(kTol, zLine.p, 0.0, &k, &t));
        EXPECT_EQ(0.0, k);
        EXPECT_EQ(t0, t);
    }
}

// Every sample of a straight cubic ties at 0: the first one, the start, is kept.
TEST(GrCalcNbcMaxCurvatureTest, TiesKeepTheFirstSample)
{
    grh::CurveHolder zLine;
    zLine.p = apxt::MakeCurve(4, {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, 1.0, 4.0);
    double k = -1, t = -1;
    ASSERT_EQ(0, gr_CalcNbcMaxCurvature(kTol, zLine.p, 0.0, &k, &t));
    EXPECT_EQ(0.0, k);
    EXPECT_EQ(1.0, t);
}

TEST(AxCheckDuplicateKnotTest, GroupsByTheirFirstValue)
{
    struct Case {
        double dTol;
        std::vector<double> vKnot, vValue;
        std::vector<int> vMult;
    };
    const Case aCases[] = {
        {0.0, {0, 0, 0, 0.5, 1, 1}, {0, 0.5, 1}, {3, 1, 2}},
        {1e-8, {2, 2 + 1e-9, 2 + 2e-9, 3, 3 + 5e-9, 4}, {2, 3, 4}, {3, 2, 1}},
        // 0, 0.6e-8, 1.2e-8: the third is too far from the group's first value.
        {1e-8, {0, 0.6e-8, 1.2e-8}, {0, 1.2e-8}, {2, 1}},
    };
    for (const Case& c : aCases) {
        int n = 0;
        double* pdValue = nullptr;
        int* piMult = nullptr;
        ASSERT_EQ(0, ax_CheckDuplicateKnot(c.dTol, static_cast<int>(c.vKnot.size()), c.vKnot.data(), &n, &pdValue,
                                           &piMult));
        ASSERT_EQ(static_cast<int>(c.vValue.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(c.vValue[static_cast<size_t>(i)], pdValue[i]);
            EXPECT_EQ(c.vMult[static_cast<size_t>(i)], piMult[i]);
        }
        ts_free(reinterpret_cast<void**>(&pdValue));
        ts_free(reinterpret_cast<void**>(&piMult));
    }
    int n = 0;
    double* pdValue = nullptr;
    int* piMult = nullptr;
    EXPECT_NE(0, ax_CheckDuplicateKnot(0.0, 0, nullptr, &n, &pdValue, &piMult));
}

// A line of length 10 over [2, 4]: a piece of 1e-4 is small, one of 0.1 not.
TEST(GrCheckOneSegCurveLengthIsSmallTest, PieceAgainstTheFittingTolerance)
{
    grh::CurveHolder z;
    z.p = apxt::MakeCurve(2, {0, 0, 0, 10, 0, 0}, {0, 0, 1, 1}, 2.0, 4.0);
    int bSmall = -1;
    ASSERT_EQ(0, gr_CheckOneSegCurveLengthIsSmall(kTol, z.p, 4, 3.0, 3.0 + 2e-5, &bSmall));
    EXPECT_EQ(1, bSmall);
    ASSERT_EQ(0, gr_CheckOneSegCurveLengthIsSmall(kTol, z.p, 4, 3.0, 3.02, &bSmall));
    EXPECT_EQ(0, bSmall);
}

} // namespace
