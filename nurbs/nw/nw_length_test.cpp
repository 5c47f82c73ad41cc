/*
 * Checks curve lengths, foot points and parameter steps against shapes whose answers are known in
 * closed form: a quarter arc, a full circle, polylines and a few cubics. Where no closed form is
 * handy, the expected length is summed from Chord, which evaluates the curve itself. The tests
 * also pin down the return codes and the entry left on top of the error stack, and they separate
 * the plain answer -1 from the positive error codes.
 */
#include "nurbs/nw/nw_length.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

// Exact quarter of the unit circle from (1, 0) to (0, 1). The middle weight is the cosine of half
// the 90 degree sweep, and by symmetry parameter 0.5 falls on the 45 degree point. Its one
// non-empty span has index 2, between knot[2] = 0 and knot[3] = 1.
CurvePtr QuarterArc()
{
    const double c = std::sqrt(0.5);
    return MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, c}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
}

CurvePtr FullCircle()
{
    const double c = std::sqrt(0.5);
    return MakeCurve(3,
                     {{1, 0, 0, 1}, {1, 1, 0, c}, {0, 1, 0, 1}, {-1, 1, 0, c}, {-1, 0, 0, 1}, {-1, -1, 0, c},
                      {0, -1, 0, 1}, {1, -1, 0, c}, {1, 0, 0, 1}},
                     {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, 3, 1);
}

// Straight distance between the curve points at a and b, used to rebuild the polyline estimates
// independently of the length functions.
double Chord(const NW_CURVE* c, double a, double b)
{
    double p[3], q[3];
    EXPECT_EQ(0, nwGtPtVc(&kTol, 0, a, c, p, nullptr, nullptr));
    EXPECT_EQ(0, nwGtPtVc(&kTol, 0, b, c, q, nullptr, nullptr));
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

using LengthTest = EvalTest;

} // namespace

TEST_F(LengthTest, SimpsonLengthsOfArcAndPolyline)
{
    CurvePtr arc = QuarterArc();
    double d = -1;
    ASSERT_EQ(0, nwLenNbs(&kTol, 0.0, 1.0, arc.get(), &d));
    // The span stops undflw short of its end knot.
    EXPECT_NEAR(M_PI / 2, d, 1e-6);
    // Four spans each contribute their own small shortfall, hence four times the tolerance of the
    // single arc.
    CurvePtr circle = FullCircle();
    ASSERT_EQ(0, nwLenNbs(&kTol, 0.0, 1.0, circle.get(), &d));
    EXPECT_NEAR(2 * M_PI, d, 4e-6);
    ASSERT_EQ(0, nwLenNbs(&kTol, 0.25, 0.5, circle.get(), &d));
    EXPECT_NEAR(M_PI / 2, d, 1e-6);

    // Degree 1: the chords, each ending undflw short of its span's end knot.
    CurvePtr poly = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 2, 0, 1}}, {0, 0, 1, 2, 2});
    // The first span runs at speed 1 and the second at speed 2, so stopping undflw early costs 1 *
    // undflw plus 2 * undflw, which is the 3 * undflw expected here.
    ASSERT_EQ(0, nwLenNbs(&kTol, 0.0, 2.0, poly.get(), &d));
    EXPECT_NEAR(3.0 - 3 * kTol.undflw, d, 1e-15);
    EXPECT_LT(d, 3.0);

    // A reversed range is not an error: the call returns 0 with length 0, not a negative length.
    ASSERT_EQ(0, nwLenNbs(&kTol, 1.5, 0.5, poly.get(), &d));
    EXPECT_EQ(0.0, d) << "end in an earlier span";
    ASSERT_EQ(0, nwLenNbs(&kTol, 0.7, 0.7, poly.get(), &d));
    EXPECT_EQ(0.0, d);
    // 3.0 lies past the last knot 2, so the span search refuses it.
    EXPECT_EQ(2, nwLenNbs(&kTol, 0.0, 3.0, poly.get(), &d));
    EXPECT_EQ("err in nwGetIs()", TopError().comment);
}

TEST_F(LengthTest, CuspFallsBackToThePolylineEstimate)
{
    // P0 = P1: the speed vanishes at t = 0.
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    // The start derivative is a multiple of P1 - P0, hence zero. The exact comparison below shows
    // that nwLenSeg hands back the polyline value itself and not just something close to it.
    double d = -1, e = -1;
    ASSERT_EQ(0, nwLenSeg(&kTol, 3, 0.0, 1.0, c.get(), &d));
    ASSERT_EQ(0, nwLenNbs2(&kTol, 0.0, 1.0, c.get(), &e));
    EXPECT_EQ(e, d);
    EXPECT_GT(d, 0.0);
}

TEST_F(LengthTest, PolylineChordsPerKnotInterval)
{
    // Within one span of a cubic: three chords.
    CurvePtr one = MakeCurve(4, {{0, 0, 0, 1}, {1, 3, 0, 1}, {3, 3, 1, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    double d = -1;
    ASSERT_EQ(0, nwLenNbs2(&kTol, 0.0, 1.0, one.get(), &d));
    EXPECT_NEAR(Chord(one.get(), 0, 1.0 / 3) + Chord(one.get(), 1.0 / 3, 2.0 / 3) + Chord(one.get(), 2.0 / 3, 1), d,
                1e-14);
    // Over many spans: one chord per span, the last cut at b.
    std::vector<V4> v;
    for (int i = 0; i < 9; ++i)
        v.push_back({double(i), std::sin(double(i)), 0, 1});
    // Nine control points of order 4 give the six unit spans of [0, 6]. Up to 5.5 that makes five
    // whole chords and the part from 5 to 5.5.
    CurvePtr many = MakeCurve(4, v, {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6});
    ASSERT_EQ(0, nwLenNbs2(&kTol, 0.0, 5.5, many.get(), &d));
    double dExpect = 0;
    for (int i = 0; i < 5; ++i)
        dExpect += Chord(many.get(), i, i + 1);
    dExpect += Chord(many.get(), 5, 5.5);
    EXPECT_NEAR(dExpect, d, 1e-14);

    // The iso-line estimate equals the curve estimate of that line.
    std::vector<V4> vs;
    // In u these are the control points of the cubic above; in v they are shifted by 5 along z.
    // The line v = 0 therefore repeats that cubic, and the line u = 0 is a straight edge of length
    // 5.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            vs.push_back({i == 0 ? 0.0 : (i == 1 ? 1.0 : (i == 2 ? 3.0 : 4.0)), i == 1 || i == 2 ? 3.0 : 0.0,
                          (i == 2 ? 1.0 : 0.0) + 5.0 * j, 1});
    SurfacePtr s = MakeSurface(4, 2, 4, 2, vs, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 1});
    double e = -1;
    ASSERT_EQ(0, nfLenIso(&kTol, 2, 0.0, 0.0, 1.0, s.get(), &e));
    ASSERT_EQ(0, nwLenNbs2(&kTol, 0.0, 1.0, one.get(), &d));
    EXPECT_NEAR(d, e, 1e-14);
    ASSERT_EQ(0, nfLenIso(&kTol, 1, 0.0, 0.0, 1.0, s.get(), &e));
    EXPECT_NEAR(5.0, e, 1e-14);
    EXPECT_EQ(1, nwLenNbs2(&kTol, 0.0, 1.0, one.get(), nullptr));
    EXPECT_EQ("NULL pointer", TopError().comment);
    EXPECT_EQ(2, nwLenNbs2(&kTol, 0.0, 2.0, one.get(), &d));
    EXPECT_EQ("nwGetIs", TopError().comment);
    // The entry is filed under this name and not under nwLenNbs2.
    EXPECT_EQ("st_GetCurveLength", TopError().name);
}

TEST_F(LengthTest, NearestPointOnTheCircle)
{
    CurvePtr arc = QuarterArc();
    // The height 0.5 above the plane does not move the foot: seen from above, P lies on the 45
    // degree line.
    const double P[3] = {2, 2, 0.5};
    double t = -1, F[3];
    ASSERT_EQ(0, nwN1PtNb(&kTol, P, arc.get(), &t, F));
    EXPECT_NEAR(0.5, t, 1e-6);
    ExpectNear3({std::sqrt(0.5), std::sqrt(0.5), 0}, F, 1e-6);

    // Nearest at an end: the knot point wins and the result says so.
    const double Q[3] = {3, -1, 0};
    ASSERT_EQ(-1, nwN1PtNb(&kTol, Q, arc.get(), &t, F));
    EXPECT_EQ(0.0, t);
    ExpectNear3({1, 0, 0}, F, 0.0);

    const double far[3] = {1e7, 1e7, 0};
    double G[3] = {9, 9, 9};
    t = 5;
    // Here -1 comes with the parameter set but the foot untouched, unlike the case before, so -1
    // alone does not tell whether the foot was written.
    EXPECT_EQ(-1, nwN1PtNb(&kTol, far, arc.get(), &t, G));
    EXPECT_EQ(0.0, t);
    ExpectNear3({9, 9, 9}, G, 0.0, "foot point left unset");
}

TEST_F(LengthTest, FootPointsUpToTheCount)
{
    CurvePtr circle = FullCircle();
    // Seen from outside, the circle has two foot points: nearest and farthest.
    const double P[3] = {3, 0.5, 0};
    int32_t n = 20;
    double at[20];
    ASSERT_EQ(0, nwNpPtNb(&kTol, P, circle.get(), &n, at));
    ASSERT_EQ(2, n);
    for (int32_t i = 0; i < n; ++i) {
        double p[3];
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, at[i], circle.get(), p, nullptr, nullptr));
        // The cross product of p and P vanishes when both lie on one line through the origin, the
        // circle's centre.
        EXPECT_NEAR(0.0, p[0] * P[1] - p[1] * P[0], 1e-6) << "on the line through the centre";
    }
    EXPECT_LT(at[0], at[1]);

    // From the centre every sample is a foot point: the count caps the answer.
    const double O[3] = {0, 0, 0};
    n = 3;
    EXPECT_EQ(-1, nwNpPtNb(&kTol, O, circle.get(), &n, at));
    EXPECT_EQ(3, n);
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
}

TEST_F(LengthTest, BisectionOnOneSpan)
{
    CurvePtr arc = QuarterArc();
    const double P[3] = {2, 2, 0};
    double t = -1;
    ASSERT_EQ(0, nwNpPtSg(&kTol, 0.0, 2, 0.0, 1.0, P, arc.get(), &t));
    EXPECT_NEAR(0.5, t, 1e-6);
    // Past the foot at 0.5 the cosine stays negative, so there is no sign change to bisect. That
    // is an answer, not a failure, and leaves the error stack empty.
    EXPECT_EQ(-1, nwNpPtSg(&kTol, 0.0, 2, 0.6, 1.0, P, arc.get(), &t)) << "cosine keeps one sign";
    EXPECT_EQ(0, ErrorCount());
    EXPECT_EQ(1, nwNpPtSg(&kTol, 0.0, 2, 0.7, 0.6, P, arc.get(), &t));
    EXPECT_EQ("illegal inputs ( tmn or tmx )", TopError().comment);
    // 1.5 lies beyond the span's end knot 1.
    EXPECT_EQ(3, nwNpPtSg(&kTol, 0.0, 2, 0.0, 1.5, P, arc.get(), &t));

    double Q[3], c = 7;
    ASSERT_EQ(0, apCalCos(&kTol, P, 2, 0.5, arc.get(), Q, &c));
    EXPECT_EQ(0.0, c);
    ASSERT_EQ(0, apCalCos(&kTol, P, 2, 0.0, arc.get(), Q, &c));
    EXPECT_NEAR(2 / std::sqrt(5.0), c, 1e-12) << "tangent (0, 1), vector to P (1, 2)";
}

TEST_F(LengthTest, ParameterStepsOfSpanAndPatch)
{
    CurvePtr line = MakeCurve(2, {{0, 0, 0, 1}, {10, 0, 0, 1}}, {0, 0, 1, 1});
    double s = -1;
    ASSERT_EQ(0, apStEPST(&kTol, 1, line.get(), &s));
    // The divisor is the line's length 10 plus 1, whereas the patch below divides by its plain
    // side lengths 10 and 20.
    EXPECT_NEAR(kTol.pnttol / 11.0, s, 1e-20);
    CurvePtr dot = MakeCurve(2, {{1, 1, 1, 1}, {1, 1, 1, 1}}, {0, 0, 1, 1});
    ASSERT_EQ(0, apStEPST(&kTol, 1, dot.get(), &s));
    // No parameter change moves a curve collapsed to one point, so a fixed large step is returned.
    EXPECT_EQ(1000.0, s);

    SurfacePtr sf = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 20, 0, 1}, {10, 0, 0, 1}, {10, 20, 0, 1}}, {0, 0, 1, 1},
                                {0, 0, 1, 1});
    double eu = -1, ev = -1;
    ASSERT_EQ(0, nfStEPSU(&kTol, 0, 0.3, 0.3, sf.get(), &eu, &ev));
    EXPECT_NEAR(kTol.pnttol / 10, eu, 1e-20);
    EXPECT_NEAR(kTol.pnttol / 20, ev, 1e-20);
    ev = -1;
    // Flag 1 asks for the u step alone, so a null v output is accepted; flag 2 needs it and is
    // refused.
    ASSERT_EQ(0, nfStEPSU(&kTol, 1, 0.3, 0.3, sf.get(), &eu, nullptr));
    EXPECT_EQ(2, nfStEPSU(&kTol, 2, 0.3, 0.3, sf.get(), &eu, nullptr));
    EXPECT_EQ("illegal inputs ( epsv )", TopError().comment);
    EXPECT_EQ(4, nfStEPSU(&kTol, 5, 0.3, 0.3, sf.get(), &eu, &ev));
    EXPECT_EQ(5, nfStEPSU(&kTol, 0, 1.3, 0.3, sf.get(), &eu, &ev));
}

TEST_F(LengthTest, MissingRecordsAreRefusedNotDereferenced)
{
    const double P[3] = {0, 0, 0};
    double d = 0, at[4];
    int32_t n = 4;
    // The code for a null curve differs from function to function, so callers cannot test for one
    // common value.
    EXPECT_EQ(4, nwLenSeg(&kTol, 1, 0.0, 1.0, nullptr, &d));
    EXPECT_EQ(1, nwLenNbs(&kTol, 0.0, 1.0, nullptr, &d));
    EXPECT_EQ(6, nwN1PtNb(&kTol, P, nullptr, &d, at));
    EXPECT_EQ(7, nwNpPtNb(&kTol, P, nullptr, &n, at));
    EXPECT_EQ(12, nwNpPtSg(&kTol, 0.0, 1, 0.0, 1.0, P, nullptr, &d));
    EXPECT_EQ(4, apStEPST(&kTol, 1, nullptr, &d));
    EXPECT_EQ(2, nwCvDiff(&kTol, 0, 0.5, nullptr, at, nullptr, nullptr));
    CurvePtr arc = QuarterArc();
    EXPECT_EQ(4, apStEPST(&kTol, 3, arc.get(), &d)) << "span beyond the curve";
}
