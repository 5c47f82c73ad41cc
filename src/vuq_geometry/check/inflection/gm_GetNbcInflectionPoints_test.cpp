// Inflection points of curves: straight curves, cubic S-curves against the
// sign change of d1 x d2 found on the Bezier formula, arcs joined by a
// straight piece, a barely bent S whose halves are straight, single spans.
#include "vuq_geometry/check/inflection/gm_GetNbcInflectionPoints.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using shapetest::CurvePtr;
using shapetest::Point3;

class InflectionTest : public shapetest::ShapeFixture {};

// z of d1 x d2 of the planar cubic Bezier curve at t.
double CrossZ(const std::vector<Point3>& p, double t)
{
    double d1[2], d2[2];
    for (int c = 0; c < 2; ++c) {
        const double a = p[1][c] - p[0][c], b = p[2][c] - p[1][c], e = p[3][c] - p[2][c];
        d1[c] = 3 * ((1 - t) * (1 - t) * a + 2 * t * (1 - t) * b + t * t * e);
        d2[c] = 6 * ((1 - t) * (b - a) + t * (e - b));
    }
    return d1[0] * d2[1] - d1[1] * d2[0];
}

double ReferenceInflection(const std::vector<Point3>& p)
{
    double a = 0.0, b = 1.0;
    for (int i = 0; i < 60; ++i) {
        const double m = 0.5 * (a + b);
        (CrossZ(p, a) * CrossZ(p, m) <= 0.0 ? b : a) = m;
    }
    return 0.5 * (a + b);
}

struct Result {
    int n = -1;
    std::vector<double> v;
    bool bArray = false;
};

Result Inflections(const NW_CURVE* pz, int iSeg = -1)
{
    Result r;
    double* pd = nullptr;
    const int i = iSeg < 0 ? gm_GetNbcInflectionPoints(pz, &r.n, &pd) : gm_GetNbcInflectionPointsInSeg(pz, iSeg, &r.n, &pd);
    EXPECT_EQ(0, i);
    r.bArray = pd != nullptr;
    if (pd != nullptr)
        r.v.assign(pd, pd + r.n);
    ax_free(reinterpret_cast<void**>(&pd));
    return r;
}

TEST_F(InflectionTest, StraightCurvesHaveNone)
{
    const CurvePtr ap[] = {geotest::Line({0, 0, 0}, {3, 1, 0}),
                           shapetest::Curve(4, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}})};
    for (const CurvePtr& p : ap) {
        const Result r = Inflections(p.get());
        EXPECT_EQ(0, r.n);
        EXPECT_FALSE(r.bArray);
    }
}

TEST_F(InflectionTest, CubicSCurvesMeetTheSignChangeOfTheirCurvature)
{
    const std::vector<std::vector<Point3>> av = {
        {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 0}},      // symmetric: t = 0.5 on a sample
        {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {4, 0.5, 0}},    // found by bisection
        {{0, 0, 0}, {0.5, 2, 0}, {2.5, -1, 0}, {3, 1, 0}},  // steep
    };
    for (const auto& v : av) {
        CurvePtr p = shapetest::Curve(4, v);
        const Result r = Inflections(p.get());
        ASSERT_EQ(1, r.n);
        ASSERT_TRUE(r.bArray);
        // The bisection ends when its points are within the coincidence
        // distance 0.01; the speed here is at least 1.
        EXPECT_NEAR(ReferenceInflection(v), r.v[0], 0.01);
    }
    // A C-shaped arc bends one way only.
    CurvePtr pArc = shapetest::Curve(4, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    const Result r = Inflections(pArc.get());
    EXPECT_EQ(0, r.n);
    EXPECT_FALSE(r.bArray);
}

// Two quadratic arcs bending opposite ways joined by a straight piece over
// [1, 2]: the ends of the zero-curvature run are both kept.
TEST_F(InflectionTest, StraightPieceBetweenOppositeArcsGivesItsEnds)
{
    CurvePtr p = shapetest::Curve(3, {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1.5, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, -1, 0}},
                                  {0, 0, 0, 1, 1, 2, 2, 3, 3, 3});
    const Result r = Inflections(p.get());
    ASSERT_EQ(2, r.n);
    EXPECT_GE(r.v[0], 1.0 - 1e-9);
    EXPECT_LE(r.v[0], 4.0 / 3 + 1e-9);
    EXPECT_GE(r.v[1], 5.0 / 3 - 1e-9);
    EXPECT_LE(r.v[1], 2.0 + 1e-9);
}

// An S whose control points stray 0.002 from its chord but whose curve
// stays within 0.0006 of it: both halves are straight and the point goes,
// the list itself is still handed over.
TEST_F(InflectionTest, PointBetweenStraightPiecesIsDropped)
{
    struct Case {
        double a;
        int n;
    };
    for (const Case& c : {Case{0.002, 0}, Case{0.2, 1}}) {
        SCOPED_TRACE(c.a);
        CurvePtr p = shapetest::Curve(4, {{0, 0, 0}, {1, c.a, 0}, {2, -c.a, 0}, {3, 0, 0}});
        const Result r = Inflections(p.get());
        EXPECT_EQ(c.n, r.n);
        EXPECT_TRUE(r.bArray);
    }
}

TEST_F(InflectionTest, OneSpan)
{
    // Two spans: a C-arc over [0, 0.5], then an S over [0.5, 1].
    CurvePtr p = shapetest::Curve(4, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, 1, 0}, {6, 0, 0}},
                                  {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
    const Result rAll = Inflections(p.get());
    const Result rLast = Inflections(p.get(), 1);
    ASSERT_GE(rAll.n, 1);
    ASSERT_EQ(1, rLast.n);
    EXPECT_GT(rLast.v[0], 0.5);
    int n = -1;
    double* pd = reinterpret_cast<double*>(&n);  // nulled on entry
    EXPECT_EQ(24, gm_GetNbcInflectionPointsInSeg(p.get(), 2, &n, &pd));
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(1, gm_GetNbcInflectionPoints(p.get(), nullptr, nullptr));
}

} // namespace
