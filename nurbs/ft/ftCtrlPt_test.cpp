#include "nurbs/ft/ftCtrlPt.h"

#include "nurbs/ft/FitTestSupport.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace fittest;

struct Samples {
    std::vector<double> pnt, t;
    void Add(const V3& p, double dT)
    {
        pnt.insert(pnt.end(), p.begin(), p.end());
        t.push_back(dT);
    }
    int32_t Count() const { return static_cast<int32_t>(t.size()); }
};

Samples SampleCurve(const NW_CURVE* pz, int nStep)
{
    Samples s;
    const double a = RangeStart(pz), b = RangeEnd(pz);
    for (int i = 0; i <= nStep; ++i) {
        const double t = a + (b - a) * i / nStep;
        s.Add(Eval(pz, t), t);
    }
    return s;
}

// Samples taken from a polynomial B-spline with the same knots give back its
// control points.
TEST_F(FitTest, LeastSquaresReproducesTheSampledCurve)
{
    for (unsigned uSeed : {1u, 2u, 3u}) {
        CurvePtr c = RandomCurve(uSeed, 4, 7, false);
        const Samples s = SampleCurve(c.get(), 30);
        std::vector<double> q(3 * 7);
        ASSERT_EQ(0, ftCtrlPt(s.Count(), s.pnt.data(), s.t.data(), 4, 11, c->knot, 7, q.data())) << uSeed;
        for (int j = 0; j < 7; ++j)
            for (int d = 0; d < 3; ++d)
                EXPECT_NEAR(c->cpnt[4 * j + d], q[3 * j + d], 1e-10) << "seed " << uSeed << " point " << j;
    }
}

// Samples just past a knot, where one basis value lies below the underflow
// tolerance, must not tilt the system: such a value counts in neither the
// matrix nor the right-hand side, so the data of the curve still gives the
// curve back.
TEST_F(FitTest, LeastSquaresSkipsTinyBasisValuesOnBothSides)
{
    const double x0 = 1e4;
    CurvePtr c = MakeCurve(3, {{x0, 0, 0, 1}, {x0 + 1, 2, 0, 1}, {x0 + 2, -1, 1, 1}, {x0 + 3, 0, 0, 1}},
                           {0, 0, 0, 0.5, 1, 1, 1});
    Samples s = SampleCurve(c.get(), 12);
    for (int i = 0; i < 40; ++i)
        s.Add(Eval(c.get(), 0.5 + 4.9e-7), 0.5 + 4.9e-7);
    std::vector<double> q(3 * 4);
    ASSERT_EQ(0, ftCtrlPt(s.Count(), s.pnt.data(), s.t.data(), 3, 7, c->knot, 4, q.data()));
    for (int j = 0; j < 4; ++j)
        for (int d = 0; d < 3; ++d)
            EXPECT_NEAR(c->cpnt[4 * j + d], q[3 * j + d], 3e-8) << "point " << j << " coordinate " << d;
}

TEST_F(FitTest, LeastSquaresRefusesUnreachedControlPoint)
{
    // No sample in the second span: the last basis function is never reached.
    const std::vector<double> U = {0, 0, 0.5, 1, 1};
    Samples s;
    for (int i = 0; i < 5; ++i)
        s.Add({0.1 * i, 0, 0}, 0.1 * i);
    std::vector<double> q(9);
    EXPECT_EQ(14, ftCtrlPt(s.Count(), s.pnt.data(), s.t.data(), 2, 5, U.data(), 3, q.data()));
    EXPECT_EQ("ftCtrlPt", ErrorAt(ErrorCount() - 1).name);
    EXPECT_EQ("err in ft_simult().", TopError().comment);
    EXPECT_EQ("ftSimultNoPivot", ErrorAt(ErrorCount() - 2).name);

    EXPECT_EQ(1, ftCtrlPt(3, s.pnt.data(), s.t.data(), 2, 5, U.data(), 3, q.data()));
    EXPECT_EQ(2, ftCtrlPt(5, nullptr, s.t.data(), 2, 5, U.data(), 3, q.data()));
    EXPECT_EQ(3, ftCtrlPt(5, s.pnt.data(), s.t.data(), 2, 5, U.data(), 3, nullptr));
    EXPECT_EQ(13, ftCtrlPt(5, s.pnt.data(), s.t.data(), 1, 5, U.data(), 3, q.data()));
}

struct SpanList {
    int32_t n = -1;
    int32_t* list = nullptr;
    double dev = -1;
    ~SpanList() { std::free(list); }
};

TEST_F(FitTest, DeviationWithinToleranceListsNothing)
{
    CurvePtr c = RandomCurve(5, 4, 6, false);
    const Samples s = SampleCurve(c.get(), 20);
    SpanList r;
    ASSERT_EQ(0, ftApxEr2(s.Count(), s.pnt.data(), s.t.data(), c.get(), 1e-4, &r.n, &r.list, &r.dev));
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(nullptr, r.list);
    EXPECT_LT(r.dev, 1e-8);
}

// A straight line along x with knots at 1 and 2 (spans 1, 2, 3); samples
// lifted off it in the last and the first span, given in mixed order.
TEST_F(FitTest, DeviationListsFailingSpansAscendingOnce)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}}, {0, 0, 1, 2, 3, 3});
    Samples s;
    s.Add({2.5, 0.01, 0}, 2.5);
    s.Add({1.5, 0, 0}, 1.5);
    s.Add({0.5, 0.02, 0}, 0.5);
    s.Add({2.7, 0.01, 0}, 2.7);
    s.Add({3.0, 0.03, 0}, 3.0);  // foot at the last parameter: last span
    s.Add({0.2, 0.0, 0}, 0.2);
    SpanList r;
    ASSERT_EQ(0, ftApxEr2(s.Count(), s.pnt.data(), s.t.data(), c.get(), 1e-3, &r.n, &r.list, &r.dev));
    ASSERT_EQ(2, r.n);
    EXPECT_EQ(1, r.list[0]);
    EXPECT_EQ(3, r.list[1]);
    EXPECT_NEAR(0.03, r.dev, 1e-12);
}

TEST_F(FitTest, DeviationRefusesBadInput)
{
    CurvePtr c = Line({0, 0, 0}, {1, 0, 0});
    const Samples s = SampleCurve(c.get(), 6);
    SpanList r;
    struct Case {
        const char* name;
        int32_t m;
        const NW_CURVE* curve;
        double eps;
        int code;
        const char* comment;
    };
    const Case aCase[] = {
        {"four_samples", 4, c.get(), 1e-3, 1, "too small no. of samples."},
        {"no_curve", 7, nullptr, 1e-3, 3, "No input NURBS curve ??"},
        {"eps_below_fit_tolerance", 7, c.get(), 1e-6, 4, "too small fit. tolerance."},
    };
    for (const Case& k : aCase) {
        erClear();
        EXPECT_EQ(k.code, ftApxEr2(k.m, s.pnt.data(), s.t.data(), k.curve, k.eps, &r.n, &r.list, &r.dev)) << k.name;
        EXPECT_EQ(k.comment, TopError().comment) << k.name;
        EXPECT_EQ(nullptr, r.list) << k.name;
    }
}

TEST_F(FitTest, OutsegAddsEachSpanOnce)
{
    const std::vector<double> U = {0, 0, 0, 1, 2, 3, 3, 3};
    int32_t n = 0, a[7] = {};
    for (double t : {2.5, 0.5, 2.9, 3.0, 1.0})
        EXPECT_EQ(0, ap_outseg(t, 3, 5, U.data(), &n, a));
    ASSERT_EQ(3, n);
    EXPECT_EQ(4, a[0]);
    EXPECT_EQ(2, a[1]);
    EXPECT_EQ(3, a[2]);
}

} // namespace
