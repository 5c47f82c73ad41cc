/*
 * Checks the circle through three points on a known and a tilted triple, on degenerate triples,
 * and then the sample parameters of quintic curves. The curves come from a helper that turns a
 * list of knot runs into a clamped order-6 curve, open or closed. Where an error entry is expected
 * or ruled out, the error stack is cleared first so that the outcome belongs to that case.
 */
#include "nurbs/construction/nwCir3pt.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

class Cir3ptTest : public EvalTest {};

// Order-6 non-rational curve on [0, 1] with the given interior knot runs;
// control points on a wide loop, closed when asked (last point = first).
CurvePtr Quintic(const std::vector<std::pair<double, int>>& vRun, bool bClosed)
{
    // Six equal knots at each end clamp the curve, and the point count is the knot count less 6:
    // two runs of 3 give 18 knots and 12 points. Runs are appended as given, so they must rise and
    // lie between 0 and 1.
    std::vector<double> vdKnot(6, 0.0);
    for (const auto& r : vRun)
        vdKnot.insert(vdKnot.end(), static_cast<size_t>(r.second), r.first);
    vdKnot.insert(vdKnot.end(), 6, 1.0);
    const size_t n = vdKnot.size() - 6;
    std::vector<V4> vP;
    for (size_t i = 0; i < n; ++i) {
        // Three quarters of a turn keeps the ends apart, at (1, 0) and (0, -1), so the curve is
        // open unless the last point is overwritten below.
        const double a = 1.5 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1);
        vP.push_back({std::cos(a), std::sin(a), 0, 1});
    }
    if (bClosed)
        vP.back() = vP.front();
    return MakeCurve(6, vP, vdKnot);
}

} // namespace

TEST_F(Cir3ptTest, CentreAndNormalOfThreePoints)
{
    const double P1[3] = {1, 0, 0}, P2[3] = {0, 1, 0}, P3[3] = {-1, 0, 0};
    double K[3], N[3];
    ASSERT_EQ(0, nwCir3pt(&kTol, P1, P2, P3, K, N));
    ExpectNear3({0, 0, 0}, K, 1e-14);
    // The normal follows (p1 - p2) x (p3 - p1), here (1, -1, 0) x (-2, 0, 0) = (0, 0, -2), hence
    // the minus sign.
    ExpectNear3({0, 0, -1}, N, 1e-14);

    // Off the origin, tilted: every point at the same distance.
    const double Q1[3] = {3, 1, 2}, Q2[3] = {1, 4, -1}, Q3[3] = {0, 0, 5};
    ASSERT_EQ(0, nwCir3pt(&kTol, Q1, Q2, Q3, K, N));
    auto dist = [&](const double* p) {
        return std::sqrt((p[0] - K[0]) * (p[0] - K[0]) + (p[1] - K[1]) * (p[1] - K[1]) + (p[2] - K[2]) * (p[2] - K[2]));
    };
    EXPECT_NEAR(dist(Q1), dist(Q2), 1e-12);
    EXPECT_NEAR(dist(Q1), dist(Q3), 1e-12);
}

TEST_F(Cir3ptTest, DegenerateTriplesDefineNoCircle)
{
    // The collinear triple fails at the cross product of the two directions, the coincident pairs
    // already at a zero difference vector.
    struct Case {
        const char* acName;
        V3 a, b, c;
    } aCase[] = {
        {"collinear", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
        {"p1 = p2", {1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {"p1 = p3", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& k : aCase) {
        erClear();
        double K[3], N[3];
        EXPECT_EQ(1, nwCir3pt(&kTol, k.a.data(), k.b.data(), k.c.data(), K, N)) << k.acName;
        EXPECT_EQ("nwCir3pt", TopError().name);
        EXPECT_EQ("can not define circle", TopError().comment);
    }
}

TEST_F(Cir3ptTest, QuinticBezierJointsGiveTheSampleParameters)
{
    // The t column counts only for result 0; the other rows hold placeholders.
    struct Case {
        const char* acName;
        std::vector<std::pair<double, int>> vRun;
        bool bClosed;
        int iResult;
        V3 t;
    } aCase[] = {
        {"open, joints at 1/3 and 2/3", {{1.0 / 3, 3}, {2.0 / 3, 3}}, false, 0, {0, 1.0 / 3, 1}},
        {"closed, joints at 1/3 and 2/3", {{1.0 / 3, 3}, {2.0 / 3, 3}}, true, 0, {0, 1.0 / 3, 2.0 / 3}},
        {"closed, one joint", {{0.5, 3}}, true, 0, {0, 0.25, 0.5}},
        {"open, three joints, full multiplicity", {{0.25, 5}, {0.5, 5}, {0.75, 5}}, false, 0, {0, 0.5, 1}},
        {"multiplicity 2", {{0.5, 2}}, false, -1, {0, 0, 0}},
        {"single segment", {}, false, -2, {0, 0, 0}},
    };
    for (const Case& k : aCase) {
        erClear();
        CurvePtr c = Quintic(k.vRun, k.bClosed);
        // No expected parameter is -9, so an element left unwritten shows up in the comparison.
        double t[3] = {-9, -9, -9};
        EXPECT_EQ(k.iResult, nwGet3ptFromBezier5Circle(&kTol, c.get(), t)) << k.acName;
        if (k.iResult == 0) {
            ExpectNear3(k.t, t, 1e-15, k.acName);
        }
        EXPECT_EQ(0, ErrorCount()) << k.acName;  // answers, not failures
    }
    // Rational and wrong-order curves are not of the shape.
    CurvePtr r = MakeCurve(6, {{1, 0, 0, 1}, {1, 1, 0, 0.5}, {0, 1, 0, 1}, {-1, 1, 0, 1}, {-1, 0, 0, 1}, {0, -1, 0, 1}},
                           {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 3, 1);
    double t[3];
    EXPECT_EQ(-1, nwGet3ptFromBezier5Circle(&kTol, r.get(), t));
    // Order 3 is refused before the rational and closed flags are looked at.
    CurvePtr q = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(-1, nwGet3ptFromBezier5Circle(&kTol, q.get(), t));
}
