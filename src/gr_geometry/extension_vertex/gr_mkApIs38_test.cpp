// The cubic through samples of a curve with its end tangents.
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using apxt::kTol;

// New cubic on [0, 1] with the given interior parameters, sampled from the
// source at the matching source parameters.
struct Rebuilt {
    std::vector<double> vKnot, vParam, vCtl;
    grh::CurveHolder zCurve;
};

int st_Rebuild(NW_CURVE* pzSrc, double t0, double t1, const std::vector<double>& vInner01, bool bStrict,
               Rebuilt& r)
{
    const int n = static_cast<int>(vInner01.size()) + 2;
    r.vKnot = {0, 0, 0, 0};
    r.vParam = {t0, t0, t0, t0};
    for (double u : vInner01) {
        r.vKnot.push_back(u);
        r.vParam.push_back(t0 + (t1 - t0) * u);
    }
    for (int i = 0; i < 4; ++i) {
        r.vKnot.push_back(1.0);
        r.vParam.push_back(t1);
    }
    r.vCtl.assign(3 * static_cast<size_t>(n + 2), 0.0);
    const int k = n + 6;
    const int iRc = bStrict ? gr_InterpolateAtParams(kTol, pzSrc, k, r.vParam.data(), r.vKnot.data(), r.vCtl.data())
                            : gr_mkApIs38(kTol, pzSrc, k, r.vParam.data(), r.vKnot.data(), r.vCtl.data());
    r.zCurve.Reset();
    if (iRc == 0)
        r.zCurve.p = apxt::MakeCurve(4, r.vCtl, r.vKnot);
    return iRc;
}

// A line x = t on [t0, t1] sampled at uniform parameters is reproduced
// exactly, with one row (both end corrections on it) or several: the
// chord-scaled tangents are its true derivatives.
TEST(GrMkApIs38Test, UniformLineIsReproducedOnAnyRange)
{
    for (const auto& range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}, {-3.0, -1.5}})
      for (const auto& vInner : {std::vector<double>{0.4}, std::vector<double>{0.2, 0.5, 0.75}}) {
        grh::CurveHolder zSrc;
        zSrc.p = apxt::MakeCurve(2, {range.first, 0, 0, range.second, 0, 0}, {0, 0, 1, 1}, range.first, range.second);
        Rebuilt r;
        ASSERT_EQ(0, st_Rebuild(zSrc.p, range.first, range.second, vInner, false, r));
        for (double u : {0.0, 0.1, 0.33, 0.5, 0.9, 1.0}) {
            double adP[3];
            apxt::Eval(r.zCurve.p, u, adP);
            EXPECT_NEAR(adP[0], range.first + (range.second - range.first) * u, 1e-12) << range.first << " " << u;
        }
    }
}

// A smooth cubic on [2, 5] and on [0, 1]: the rebuilt curve passes through
// every sample at its knot, starts and ends on the source, and stays near it.
TEST(GrMkApIs38Test, SamplesOfAKnownCubicArePassedThrough)
{
    for (const auto& range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}}) {
        grh::CurveHolder zSrc;
        zSrc.p = apxt::MakeWave(range.first, range.second);
        std::vector<double> vInner;
        for (int i = 1; i < 20; ++i)
            vInner.push_back(i / 20.0);
        Rebuilt r;
        ASSERT_EQ(0, st_Rebuild(zSrc.p, range.first, range.second, vInner, false, r));
        double dMax = 0.0;
        for (size_t i = 3; i + 3 < r.vKnot.size(); ++i) {
            double adP[3], adQ[3];
            apxt::Eval(r.zCurve.p, r.vKnot[i], adP);
            apxt::Eval(zSrc.p, r.vParam[i], adQ);
            EXPECT_LT(apxt::Dist(adP, adQ), 1e-12) << i;
        }
        for (int j = 0; j <= 200; ++j) {
            double adP[3];
            apxt::Eval(r.zCurve.p, j / 200.0, adP);
            dMax = std::max(dMax, apxt::DistToCurve(zSrc.p, range.first, range.second, adP));
        }
        EXPECT_LT(dMax, 1e-2) << range.first;
    }
}

// Two points: CP0, CP0 + T0 / 3, CP3 - T1 / 3, CP3 whatever the knots hold;
// a zero end tangent leaves CP1 on CP0 but is refused by the strict form.
TEST(GrMkApIs38Test, TwoPointsAndZeroTangents)
{
    // t^2 (1, 1) on [0, 1]: zero derivative at the start.
    grh::CurveHolder zSrc;
    zSrc.p = apxt::MakeCurve(3, {0, 0, 0, 0, 0, 0, 1, 1, 0}, {0, 0, 0, 1, 1, 1});
    Rebuilt r;
    ASSERT_EQ(0, st_Rebuild(zSrc.p, 0.0, 1.0, {}, false, r));
    ASSERT_EQ(12u, r.vCtl.size());
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r.vCtl[3 + k], 0.0, 1e-15);
        // Unit end tangent (1, 1) / sqrt 2 times the chord sqrt 2, over 3.
        EXPECT_NEAR(r.vCtl[6 + k], k < 2 ? 2.0 / 3.0 : 0.0, 1e-12) << k;
        EXPECT_NEAR(r.vCtl[9 + k], k < 2 ? 1.0 : 0.0, 1e-15);
    }
    EXPECT_EQ(11, st_Rebuild(zSrc.p, 0.0, 1.0, {0.5}, true, r));
    EXPECT_EQ(0, st_Rebuild(zSrc.p, 0.0, 1.0, {0.5}, false, r));
}

TEST(GrMkApIs38Test, CoincidentParametersAndBadInputAreRefused)
{
    grh::CurveHolder zSrc;
    zSrc.p = apxt::MakeWave(1.0, 2.0);
    Rebuilt r;
    // Two samples at one parameter of the new curve.
    EXPECT_EQ(2 * 100 + 10, st_Rebuild(zSrc.p, 1.0, 2.0, {0.3, 0.3, 0.6}, false, r));
    EXPECT_EQ(2 * 100 + 10, st_Rebuild(zSrc.p, 1.0, 2.0, {0.0, 0.5}, false, r));
    double adCtl[12];
    const double adK[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(1, gr_mkApIs38(kTol, zSrc.p, 7, adK, adK, adCtl));
    EXPECT_EQ(1, gr_mkApIs38(kTol, nullptr, 8, adK, adK, adCtl));
}

// The solver refuses a pivot that is not a number instead of spreading it.
TEST(GrMkApIs38Test, SolverRefusesNonFinitePivots)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN(), dInf = std::numeric_limits<double>::infinity();
    const double a[2] = {0, 1}, c[2] = {1, 0}, r[6] = {1, 1, 1, 1, 1, 1};
    double x[6];
    const double bNaN[2] = {dNaN, 2}, bInf[2] = {2, dInf};
    EXPECT_EQ(-1, gr_mcClTriD(1e-12, 2, a, bNaN, c, r, x));
    EXPECT_EQ(-1, gr_mcClTriD(1e-12, 2, a, bInf, c, r, x));
}

} // namespace
