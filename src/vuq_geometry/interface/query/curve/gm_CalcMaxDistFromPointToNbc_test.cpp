/*
 * Checks the farthest-point search on straight lines and a circle, where the answer is known in
 * closed form. A table of cases compares distance, point and parameter, and then evaluates the
 * curve again to show that the three outputs agree with each other. A second test covers null
 * outputs and refused arguments.
 */
#include "vuq_geometry/interface/query/curve/gm_CalcMaxDistFromPointToNbc.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-7, 1e-12, 1e-4};

// Builds an order 2 curve from two control points of weight 1. The doubled end knots make it start
// at a for t0 and end at b for t1.
geotest::CurvePtr LineOver(const geotest::Point3& a, const geotest::Point3& b, double t0, double t1)
{
    const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    // EXPECT_EQ does not leave the function, so a failed construction can arrive here with a null
    // pointer.
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

TEST(CalcMaxDistFromPointToNbc, FarthestPointOfLinesAndCircles)
{
    const geotest::CurvePtr pLine = LineOver({0, 0, 0}, {1, 0, 0}, 0.0, 1.0);
    const geotest::CurvePtr pShifted = LineOver({0, 0, 0}, {1, 0, 0}, 2.0, 5.0);
    // Three spans, so the farthest point (angle pi) lies inside a span.
    const geotest::CurvePtr pCircle = geotest::Arc({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 3);
    // In the case off the middle both line ends are sqrt(0.25 + 1) away from the point, so it also
    // fixes the tie rule: the first parameter wins.
    const struct {
        const char* acName;
        const NW_CURVE* pz;
        geotest::Point3 zPoint;
        double dDist;
        geotest::Point3 zFar;
        double dParam; // < -1: not checked
        double dTol;
    } aCase[] = {
        {"beyond the start: the far end", pLine.get(), {-1, 0, 0}, 2.0, {1, 0, 0}, 1.0, 1e-12},
        {"beyond the end: the first parameter", pLine.get(), {2, 0, 0}, 2.0, {0, 0, 0}, 0.0, 1e-12},
        {"off the middle", pLine.get(), {0.5, 1, 0}, std::sqrt(1.25), {0, 0, 0}, 0.0, 1e-12},
        {"range not starting at 0", pShifted.get(), {-1, 0, 0}, 2.0, {1, 0, 0}, 5.0, 1e-12},
        {"range not starting at 0, first parameter", pShifted.get(), {3, 0, 0}, 3.0, {0, 0, 0}, 2.0, 1e-12},
        // |(cos a - 0.5, sin a)| is largest, 1.5, at a = pi; the fine
        // samples lie about 0.008 rad apart there, so the sampled maximum
        // is at most 0.008^2 / 6 below it.
        {"circle", pCircle.get(), {0.5, 0, 0}, 1.5, {-1, 0, 0}, -2.0, 2e-5},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        // The starting values match no expected result, so an output left unwritten fails the
        // checks below.
        double d = -1.0, t = -9.0, p[3] = {-9, -9, -9};
        ASSERT_EQ(0, gm_CalcMaxDistFromPointToNbc(kTol, k.pz, k.zPoint.data(), &d, &t, p));
        EXPECT_NEAR(k.dDist, d, k.dTol);
        EXPECT_LE(d, k.dDist + 1e-12); // a sampled distance never exceeds the true maximum
        // Near a smooth maximum the distance changes with the square of the position error, hence
        // the root: a tolerance of 2e-5 allows the point to be off by about 0.045.
        EXPECT_NEAR(0.0, fittest::Dist(p, k.zFar.data()), std::sqrt(k.dTol) * 10.0);
        if (k.dParam > -1.0) {
            EXPECT_NEAR(k.dParam, t, 1e-12);
        }
        // The point handed out is the curve's point at the parameter.
        const std::array<double, 3> e = fittest::Eval(k.pz, t);
        EXPECT_NEAR(0.0, fittest::Dist(e.data(), p), 1e-12);
        EXPECT_NEAR(d, fittest::Dist(p, k.zPoint.data()), 1e-12);
    }
}

TEST(CalcMaxDistFromPointToNbc, OutputsAreOptionalAndBadInputRefused)
{
    const geotest::CurvePtr pLine = LineOver({0, 0, 0}, {1, 0, 0}, 0.0, 1.0);
    const double a[3] = {-1, 0, 0};
    double d = -1.0;
    EXPECT_EQ(0, gm_CalcMaxDistFromPointToNbc(kTol, pLine.get(), a, &d, nullptr, nullptr));
    EXPECT_NEAR(2.0, d, 1e-12);
    EXPECT_EQ(0, gm_CalcMaxDistFromPointToNbc(kTol, pLine.get(), a, nullptr, nullptr, nullptr));

    QrvErrorLogScope zLog;
    // The null curve is refused inside the coarse search and surfaces as 11, with that step's name
    // in the log; the null tolerance further down gives 11 before any search starts.
    EXPECT_EQ(11, gm_CalcMaxDistFromPointToNbc(kTol, nullptr, a, &d, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("gm_CalcMaxDistFromPointToNbc", "st_GuessFromSamplePoint"));
    EXPECT_EQ(11, gm_CalcMaxDistFromPointToNbc(nullptr, pLine.get(), a, &d, nullptr, nullptr));
}

} // namespace
