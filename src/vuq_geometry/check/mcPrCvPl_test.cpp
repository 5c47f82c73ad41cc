// Curves projected onto planes, and the in-plane test.
#include "vuq_geometry/check/mcPrCvPl.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::CurvePtr;

NF_PLANE PlaneZ0()
{
    NF_PLANE z{};
    z.type = NF_TYPE_PLANE;
    z.n_vec[2] = 1.0;
    z.u_vec[0] = z.v_vec[1] = 1.0;
    return z;
}

CurvePtr Bspline(int k, const std::vector<std::array<double, 3>>& vP, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (const auto& p : vP)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, static_cast<int32_t>(vP.size()), v.data(), vKnot.data(), 3, 0, &pz));
    return CurvePtr(pz);
}

// The largest distance of the result's points from the xy circle of radius
// 1 about the origin, and of the result from z = 0.
void CircleDeviation(const NW_CURVE* pz, double* pdRadial, double* pdHeight)
{
    *pdRadial = *pdHeight = 0.0;
    for (int i = 0; i <= 400; ++i) {
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        const auto p = fittest::Eval(pz, t0 + (t1 - t0) * i / 400);
        *pdRadial = std::max(*pdRadial, std::fabs(std::hypot(p[0], p[1]) - 1.0));
        *pdHeight = std::max(*pdHeight, std::fabs(p[2]));
    }
}

using CurveOntoPlaneTest = CurveFitFixture;

TEST_F(CurveOntoPlaneTest, InPlaneTestChecksTheInnerSamplesOfEverySpan)
{
    struct Case {
        const char* acName;
        int k;
        std::vector<std::array<double, 3>> vP;
        std::vector<double> vKnot;
        int bIn, iSpan;
    };
    // Order 2: samples at 1/4, 1/2 and 3/4 of each span; a peak of 0.0013
    // at the knot shows as at most 0.000975 there.
    const Case aCase[] = {
        {"line in the plane", 2, {{0, 0, 0}, {3, 1, 0}}, {0, 0, 1, 1}, 1, -1},
        {"parabola rising out of it", 3, {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}, {0, 0, 0, 1, 1, 1}, 0, 0},
        {"deviation only at a knot", 2, {{0, 0, 0}, {1, 0, 0.0013}, {2, 0, 0}}, {0, 0, 0.5, 1, 1}, 1, -1},
        {"second span rises", 2, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0.5}}, {0, 0, 0.5, 1, 1}, 0, 1},
    };
    const NF_PLANE zPlane = PlaneZ0();
    for (const Case& c : aCase) {
        CurvePtr p = Bspline(c.k, c.vP, c.vKnot);
        int bIn = -1, iSpan = -1;
        ASSERT_EQ(0, mcCkCvPl(kCalcTol, p.get(), &zPlane, &bIn, &iSpan)) << c.acName;
        EXPECT_EQ(bIn, c.bIn) << c.acName;
        if (c.bIn == 0) {
            EXPECT_EQ(iSpan, c.iSpan) << c.acName;
        }
    }
}

TEST_F(CurveOntoPlaneTest, AStraightCurveInThePlanePassesTheFirstInterpolation)
{
    const NF_PLANE zPlane = PlaneZ0();
    CurvePtr pLine = geotest::Line({0, 0, 0}, {2, 1, 0});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, mcPrCvPl(kCalcTol, pLine.get(), &zPlane, &pz));
    CurvePtr p(pz);
    EXPECT_EQ(p->ncpnt, 4) << "the two break points and their tangents";
    for (int i = 0; i <= 10; ++i) {
        const auto q = fittest::Eval(p.get(), i / 10.0);
        EXPECT_NEAR(q[0], 2.0 * q[1], 1e-12);
        EXPECT_NEAR(q[1], i / 10.0, 1e-12) << "the row's tangents keep the speed";
    }
}

// The row's tangents are scaled by its chords, shorter than the arc: a
// quarter circle needs more than its two break points.
TEST_F(CurveOntoPlaneTest, AnArcAboveThePlaneProjectsOntoItsShadow)
{
    const NF_PLANE zPlane = PlaneZ0();
    for (double dHeight : {0.0, 1.0}) {
        CurvePtr pArc = geotest::Arc({0, 0, dHeight}, 1.0, 0.0, M_PI / 2, 1);
        double adPair[2], dFit = 0.0;
        ASSERT_EQ(0, nfGetTol(adPair, &dFit));
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, mcPrCvPl(kCalcTol, pArc.get(), &zPlane, &pz)) << dHeight;
        CurvePtr p(pz);
        double adAfter[2], dFitAfter = 0.0;
        ASSERT_EQ(0, nfGetTol(adAfter, &dFitAfter));
        EXPECT_EQ(adAfter[0], adPair[0]) << "thread tolerances restored";
        EXPECT_EQ(dFitAfter, dFit);
        double dRadial = 0.0, dZ = 0.0;
        CircleDeviation(p.get(), &dRadial, &dZ);
        EXPECT_LT(dRadial, kCalcTol[2]);
        EXPECT_LT(dZ, 1e-12);
        const auto a = fittest::Eval(p.get(), 0.0), b = fittest::Eval(p.get(), 1.0);
        EXPECT_NEAR(a[0], 1.0, 1e-12);
        EXPECT_NEAR(b[1], 1.0, 1e-12);
    }
}

// Three quarters of a turn in two spans: the first rows miss the circle by
// far more than the fitting tolerance, so spans are resampled.
TEST_F(CurveOntoPlaneTest, AStronglyCurvedCurveIsResampledUntilWithinTolerance)
{
    const NF_PLANE zPlane = PlaneZ0();
    CurvePtr pArc = geotest::Arc({0, 0, 2}, 1.0, 0.0, 1.5 * M_PI, 2);
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, mcPrCvPl(kCalcTol, pArc.get(), &zPlane, &pz));
    CurvePtr p(pz);
    EXPECT_GT(p->ncpnt, 5) << "more than the three break points";
    double dRadial = 0.0, dZ = 0.0;
    CircleDeviation(p.get(), &dRadial, &dZ);
    EXPECT_LT(dRadial, 2.0 * kCalcTol[2]) << "checked at the samples, measured densely";

    // Once a span holds 2k samples its check points are row points and it
    // passes, so only an order above 8 can reach the 16 rounds of a span: a
    // wavy degree-8 span at a fitting tolerance of 1e-7.
    std::vector<std::array<double, 3>> vWave;
    for (int i = 0; i < 9; ++i)
        vWave.push_back({double(i), i % 2 == 0 ? 0.0 : 1.0, 1.0});
    CurvePtr pPin = Bspline(9, vWave, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const double adTight[3] = {1e-7, 1e-15, 1e-7};
    pz = nullptr;
    EXPECT_EQ(MC_PRCVPL_RC_LIMIT, mcPrCvPl(adTight, pPin.get(), &zPlane, &pz));
    EXPECT_EQ(pz, nullptr);
}

// The parabola (0,0,1), (0,0,0), (1,0,0) leaves its start straight down:
// that end takes the Bessel tangent of the projected row (t^2, 0, 0).
TEST_F(CurveOntoPlaneTest, AnEndDerivativeAcrossThePlaneTakesTheBesselTangent)
{
    const NF_PLANE zPlane = PlaneZ0();
    CurvePtr pc = Bspline(3, {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}}, {0, 0, 0, 1, 1, 1});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, mcPrCvPl(kCalcTol, pc.get(), &zPlane, &pz));
    CurvePtr p(pz);
    for (int i = 0; i <= 100; ++i) {
        const auto q = fittest::Eval(p.get(), i / 100.0);
        EXPECT_NEAR(q[1], 0.0, 1e-12);
        EXPECT_NEAR(q[2], 0.0, 1e-12);
        EXPECT_GT(q[0], -kCalcTol[2]) << i;
        EXPECT_LT(q[0], 1.0 + kCalcTol[2]) << i;
    }
    std::array<double, 3> d{};
    fittest::Eval(p.get(), 0.0, &d);
    EXPECT_GT(d[0], 0.0) << "leaves along +x, not along the vanishing shadow of the derivative";
}

} // namespace
