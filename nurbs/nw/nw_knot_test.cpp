/*
 * Checks span lookup, knot multiplicity and Greville abscissae on small curves and surfaces whose
 * knots are simple enough to work out by hand. Most tests build a fixture, run a table of
 * parameters through one query, then feed it bad input and read the top entry of the error stack.
 * Outputs are preset to values no query would return, so a result that was written can be told
 * from one left alone. The expected codes and comment strings are part of the contract, so
 * changing either in the library breaks these tests.
 */
#include "nurbs/nw/nw_knot.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

using namespace evaltest;

namespace {

// Order 3 with a double knot at 1: spans [0,1), [1,2), [2,3].
CurvePtr DoubleKnotQuadratic()
{
    // Knots 3 and 4 are both 1, so span 3 is empty and t = 1 must resolve to span 4.
    return MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}, {5, 1, 0, 1}},
                     {0, 0, 0, 1, 1, 2, 3, 3, 3});
}

// Bilinear-by-quadratic grid: u order 2 over [0, 1, 2], v order 3 over [0, 0.5, 1].
SurfacePtr SmallSurface()
{
    std::vector<V4> v;
    // The v index runs fastest, so point (i, j) sits at 4 * i + j.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({double(i), double(j), 0, 1});
    return MakeSurface(2, 3, 3, 4, v, {0, 0, 1, 2, 2}, {0, 0, 0, 0.5, 1, 1, 1});
}

using KnotTest = EvalTest;

} // namespace

TEST_F(KnotTest, SpanIndexAtKnotsEndsAndJustOutside)
{
    CurvePtr c = DoubleKnotQuadratic();
    struct Case {
        double t;
        int32_t span;
    };
    // Interior knots do not snap: 1 - 1e-13 stays in span 2 although it counts as equal to the
    // knot at 1. Only the two ends of the domain snap, and the end parameter 3 belongs to span 5.
    const Case aCase[] = {
        {0.0, 2}, {0.5, 2}, {1.0, 4}, {1.0 - 1e-13, 2}, {1.5, 4}, {2.0, 5}, {2.7, 5}, {3.0, 5}, {-1e-13, 2}, {3.0 + 1e-13, 5},
    };
    for (const Case& k : aCase) {
        int32_t s = -7;
        EXPECT_EQ(0, nwGetIs(&kTol, k.t, &s, c.get())) << k.t;
        EXPECT_EQ(k.span, s) << k.t;
    }
    EXPECT_EQ(0, ErrorCount());

    // 1e-11 outside is refused where 1e-13 was accepted, so these cases need an undflw between the
    // two. A refused lookup sets the span to 0.
    for (double t : {-1e-11, 3.0 + 1e-11}) {
        int32_t s = -7;
        EXPECT_EQ(2, nwGetIs(&kTol, t, &s, c.get()));
        EXPECT_EQ(0, s);
        Entry e = TopError();
        EXPECT_EQ("nwGetIs", e.name);
        EXPECT_EQ(2, e.code);
        EXPECT_EQ("Out of Bounds", e.comment);
    }
    int32_t s = -7;
    EXPECT_EQ(1, nwGetIs(&kTol, 0.5, &s, nullptr));
    EXPECT_EQ("illegal inputs ( crvp == NULL )", TopError().comment);
    EXPECT_EQ(0, s);
}

TEST_F(KnotTest, CurveMultiplicityCountsBothSides)
{
    CurvePtr c = DoubleKnotQuadratic();
    struct Case {
        double t;
        int32_t mult;
    };
    // For 1 - 1e-13 the span is 2 but both matching knots, 3 and 4, lie above it, while for 1 +
    // 1e-13 they lie at or below span 4. Counting in one direction from the span would miss one of
    // these cases.
    const Case aCase[] = {{0.0, 3}, {0.5, 0}, {1.0, 2}, {1.0 - 1e-13, 2}, {1.0 + 1e-13, 2}, {2.0, 1}, {3.0, 3}};
    for (const Case& k : aCase) {
        int32_t n = -1;
        EXPECT_EQ(0, nwSchMnt(&kTol, k.t, c.get(), &n)) << k.t;
        EXPECT_EQ(k.mult, n) << k.t;
    }
    int32_t n = -1;
    // The range check comes from the span lookup, so its failure is what the top entry reports.
    EXPECT_EQ(2, nwSchMnt(&kTol, 4.0, c.get(), &n));
    EXPECT_EQ(0, n);
    EXPECT_EQ("error in nwGetIs()", TopError().comment);
    EXPECT_EQ(1, nwSchMnt(&kTol, 1.0, nullptr, &n));
    EXPECT_EQ("illegal inputs ( crvp )", TopError().comment);
}

TEST_F(KnotTest, GrevilleAbscissaeAndSpans)
{
    CurvePtr c = DoubleKnotQuadratic();
    // Order 3 averages two knots: index 1 gives (0 + 1) / 2 = 0.5 and index 4 gives (2 + 3) / 2 =
    // 2.5.
    const double adExpect[] = {0.0, 0.5, 1.0, 1.5, 2.5, 3.0};
    for (int32_t i = 0; i < 6; ++i) {
        double g = -1;
        EXPECT_EQ(0, nwGetGreville(c.get(), i, &g));
        EXPECT_DOUBLE_EQ(adExpect[i], g) << i;
    }
    struct Case {
        double t;
        int32_t index;
    };
    // 2.9 lies between the abscissae 2.5 and 3.0, so the lower one, index 4, is the answer.
    const Case aCase[] = {{0.0, 0}, {0.4, 0}, {0.5, 1}, {1.2, 2}, {1.5, 3}, {2.9, 4}, {3.0, 5}};
    for (const Case& k : aCase) {
        int32_t i = -1;
        EXPECT_EQ(0, nwGetGrevilleIs(&kTol, c.get(), k.t, &i)) << k.t;
        EXPECT_EQ(k.index, i) << k.t;
    }
    int32_t i = -1;
    EXPECT_EQ(2, nwGetGrevilleIs(&kTol, c.get(), 3.5, &i));
    EXPECT_EQ(0, i);
    EXPECT_EQ("Out of Bounds", TopError().comment);

    double g = -1;
    // Valid indices are 0 to 5, so 6 is the first one refused at the upper end.
    EXPECT_EQ(3, nwGetGreville(c.get(), 6, &g));
    EXPECT_EQ("ID is out of range", TopError().comment);
    EXPECT_EQ(3, nwGetGreville(c.get(), -1, &g));
    EXPECT_EQ(2, nwGetGreville(c.get(), 0, nullptr));
    EXPECT_EQ(1, nwGetGreville(nullptr, 0, &g));
    EXPECT_EQ("NULL pointer", TopError().comment);
}

TEST_F(KnotTest, OrderTwoGrevilleIsTheNextKnot)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 1, 0, 1}}, {0, 0, 0.3, 1, 1});
    for (int32_t i = 0; i < 3; ++i) {
        double g = -1;
        EXPECT_EQ(0, nwGetGreville(c.get(), i, &g));
        // With order 2 the mean covers a single knot, so exact equality is expected.
        EXPECT_EQ(c->knot[i + 1], g);
    }
    // The abscissae are 0 and 1, so index 0 holds for each t below 1.
    CurvePtr two = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1, 1});
    for (double t : {0.1, 0.5, 0.99}) {
        int32_t i = -1;
        EXPECT_EQ(0, nwGetGrevilleIs(&kTol, two.get(), t, &i));
        EXPECT_EQ(0, i);
    }
}

TEST_F(KnotTest, SurfaceSpansFollowTheRequestFlag)
{
    SurfacePtr s = SmallSurface();
    int32_t iu = -1, iv = -1;
    EXPECT_EQ(0, nfGetIs(&kTol, 0, 1.0, 0.5, &iu, &iv, s.get()));
    EXPECT_EQ(2, iu);
    EXPECT_EQ(3, iv);
    EXPECT_EQ(0, nfGetIs(&kTol, 0, 2.0, 1.0, &iu, &iv, s.get()));
    EXPECT_EQ(2, iu);
    EXPECT_EQ(3, iv);

    // u only: the v output is neither needed nor touched.
    iu = -1;
    EXPECT_EQ(0, nfGetIs(&kTol, 1, 0.5, 99.0, &iu, nullptr, s.get()));
    EXPECT_EQ(1, iu);
    iv = -5;
    EXPECT_EQ(0, nfGetIs(&kTol, 2, 99.0, 0.2, nullptr, &iv, s.get()));
    EXPECT_EQ(2, iv);

    struct Case {
        int req;
        int32_t* pu;
        int32_t* pv;
        double u, v;
        int code;
        const char* comment;
    };
    // A flag outside 0 to 2 is reported as such even with both outputs null, because outputs are
    // required only for a requested direction.
    const Case aCase[] = {
        {0, nullptr, &iv, 0.5, 0.5, 1, "illegal inputs ( useg )"},
        {0, &iu, nullptr, 0.5, 0.5, 2, "illegal inputs ( vseg )"},
        {3, nullptr, nullptr, 0.5, 0.5, 4, "illegal inputs ( reqflg )"},
        {-1, nullptr, nullptr, 0.5, 0.5, 4, "illegal inputs ( reqflg )"},
        {0, &iu, &iv, 2.1, 0.5, 5, "illegal inputs ( ut )"},
        {0, &iu, &iv, 0.5, -0.1, 6, "illegal inputs ( vt )"},
    };
    for (const Case& k : aCase) {
        EXPECT_EQ(k.code, nfGetIs(&kTol, k.req, k.u, k.v, k.pu, k.pv, s.get())) << k.comment;
        EXPECT_EQ(k.comment, TopError().comment);
        EXPECT_EQ("nfGetIs", TopError().name);
    }
    EXPECT_EQ(3, nfGetIs(&kTol, 0, 0.5, 0.5, &iu, &iv, nullptr));
    EXPECT_EQ("illegal inputs ( surfp )", TopError().comment);
}

TEST_F(KnotTest, SurfaceMultiplicityAndGreville)
{
    SurfacePtr s = SmallSurface();
    int32_t n = -1;
    EXPECT_EQ(0, nfSchMnt(&kTol, 1, 0.0, s.get(), &n));
    EXPECT_EQ(3, n);
    // Of the three v knots at 0, only index 2 remains when counting starts there.
    EXPECT_EQ(0, nfSchMnt2(&kTol, 1, 2, 0.0, s.get(), &n));
    EXPECT_EQ(1, n);
    EXPECT_EQ(0, nfSchMnt(&kTol, 0, 1.0, s.get(), &n));
    EXPECT_EQ(1, n);
    EXPECT_EQ(1, nfSchMnt(&kTol, 2, 1.0, s.get(), &n));
    EXPECT_EQ("illegal inputs ( dirflg )", TopError().comment);
    EXPECT_EQ("nfSchMnt", TopError().name);
    // The u knots have indices 0 to 4, so a start of 5 is refused and the count becomes 0.
    EXPECT_EQ(3, nfSchMnt2(&kTol, 0, 5, 1.0, s.get(), &n));
    EXPECT_EQ("invalid input", TopError().comment);
    EXPECT_EQ(0, n);

    // A negative index skips its direction and leaves its output alone.
    const int32_t aiIndex[2] = {-1, 2};
    double adG[2] = {-9, -9};
    EXPECT_EQ(0, nfGetGreville(s.get(), aiIndex, adG));
    EXPECT_EQ(-9, adG[0]);
    // Index 2 in v averages knots 3 and 4: (0.5 + 1) / 2 = 0.75.
    EXPECT_DOUBLE_EQ(0.75, adG[1]);
    const int32_t aiBoth[2] = {1, 0};
    EXPECT_EQ(0, nfGetGreville(s.get(), aiBoth, adG));
    EXPECT_DOUBLE_EQ(1.0, adG[0]);
    EXPECT_DOUBLE_EQ(0.0, adG[1]);
    const int32_t aiBad[2] = {3, 0};
    EXPECT_EQ(3, nfGetGreville(s.get(), aiBad, adG));

    int32_t iu = -1, iv = -1;
    // The abscissae are 0, 1, 2 in u and 0, 0.25, 0.75, 1 in v, which puts 1.5 at index 1 and 0.8
    // at index 2.
    EXPECT_EQ(0, nfGetGrevilleIs(&kTol, s.get(), 0, 1.5, 0.8, &iu, &iv));
    EXPECT_EQ(1, iu);
    EXPECT_EQ(2, iv);
    EXPECT_EQ(6, nfGetGrevilleIs(&kTol, s.get(), 0, 1.5, 1.2, &iu, &iv));
    EXPECT_EQ("illegal inputs ( vt )", TopError().comment);
}
