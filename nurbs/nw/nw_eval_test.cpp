/*
 * Checks the curve evaluators against hand-worked values, analytic formulas and one another. The
 * parameterised tests send one curve through several evaluation routes by way of a common helper,
 * which brings the results into the same three triples whatever the route. The remaining tests
 * cover principal normals, low orders, failure codes with their error stack entries, and the
 * shortcuts that must agree with the general kernel. Several depend on where results live: the
 * attached-area functions leave theirs in the curve's deBoorCox, while ap_GtPtVc works in a thread
 * buffer and does not write the curve, so both can be compared side by side.
 */
#include "nurbs/nw/nw_eval.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_poly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace evaltest;

namespace {

// Clamped cubic with one interior knot: values at 0, 1 and 2 worked out from
// the basis functions by hand.
CurvePtr TwoSpanCubic()
{
    // Order 4 with 5 points needs 9 knots. The valid span indices are 3 for [0, 1] and 4 for [1,
    // 2]; tests that pass a span directly rely on this.
    return MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 3, 1, 1}, {4, 0, 2, 1}, {6, 1, 0, 1}},
                     {0, 0, 0, 0, 1, 2, 2, 2, 2});
}

// One row of expected Cartesian values; d1 and d2 are derivatives by the curve parameter t, not by
// arc length.
struct Expect {
    double t;
    V3 p, d1, d2;
};

// The end tangents follow from the outer control points: at t = 0, 3 (P1 - P0) / (u[4] - u[1]) = 3
// (1, 2, 0) / 1 = (3, 6, 0). At t = 1 the knot is simple, so a cubic keeps its second derivative
// continuous and the row holds whichever of the two spans is evaluated.
const Expect kTwoSpan[] = {
    {0.0, {0, 0, 0}, {3, 6, 0}, {0, -9, 3}},
    {1.0, {2.75, 2.0, 1.0}, {2.25, -1.5, 1.5}, {-1.5, -6, 0}},
    {2.0, {6, 1, 0}, {6, 3, -6}, {9, 15, -15}},
};

// The three ways of evaluating a curve by de Boor, plus the polynomial form.
enum class Path { Thread, Attached, BasisTable, Polynomial };

// Evaluates derivatives 0 to n at t by route e and returns 0 on success. A nonzero result is -1
// when no span is found, otherwise the failure of the route. The outputs must not be null, because
// the attached routes copy into them unconditionally.
int Evaluate(Path e, NW_CURVE* c, double t, int n, double* p, double* d1, double* d2)
{
    switch (e) {
    case Path::Thread:
        return ap_GtPtVc(&kTol, n, t, c, p, d1, d2);
    case Path::Polynomial:
        // nwCvDiff goes to de Boor without complaint when the curve has no polynomial form, so the
        // caller must build the form first or this route merely repeats the Thread one.
        return nwCvDiff(&kTol, n, t, c, p, d1, d2);
    case Path::Attached:
    case Path::BasisTable: {
        int32_t s = 0;
        // The attached functions take the span as given and check only that its index is in range,
        // so it has to be searched for here.
        if (nwGetIs(&kTol, t, &s, c) != 0)
            return -1;
        // nwSetBf must come first and for the same span, as nwCalVc reads the basis table it
        // fills. The || stops after a failure and reduces any code to 1; a 5 from nwCalVc, for
        // instance, arrives as 1.
        const int r = e == Path::Attached ? nwDbrVc(&kTol, t, s, n, c) : (nwSetBf(&kTol, t, s, c) || nwCalVc(&kTol, s, n, c));
        if (r != 0)
            return r;
        // pt packs one triple per derivative, with derivative d starting at pt[3 * d]. Rows above
        // n are not computed by this call and may hold values of an earlier one, so zeros are
        // handed out instead.
        for (int k = 0; k < 3; ++k) {
            p[k] = c->deBoorCox->pt[k];
            d1[k] = n >= 1 ? c->deBoorCox->pt[3 + k] : 0.0;
            d2[k] = n >= 2 ? c->deBoorCox->pt[6 + k] : 0.0;
        }
        return 0;
    }
    }
    return -1;
}

class CurvePaths : public EvalTest, public ::testing::WithParamInterface<Path> {};

} // namespace

TEST_P(CurvePaths, ClampedCubicAgainstHandValues)
{
    CurvePtr c = TwoSpanCubic();
    if (GetParam() == Path::Polynomial) {
        ASSERT_EQ(0, nwStPlcv(c.get()));
    }
    for (const Expect& x : kTwoSpan) {
        double p[3], d1[3], d2[3];
        ASSERT_EQ(0, Evaluate(GetParam(), c.get(), x.t, 2, p, d1, d2)) << x.t;
        ExpectNear3(x.p, p, 1e-13, "point");
        ExpectNear3(x.d1, d1, 1e-12, "first");
        ExpectNear3(x.d2, d2, 1e-11, "second");
    }
    // Success must also leave the error stack empty, whichever route was taken.
    EXPECT_EQ(0, ErrorCount());
}

// At t = 0.5 the cubic Bernstein weights are 1/8, 3/8, 3/8, 1/8, so x = (0 + 3 + 9 + 4) / 8 = 2
// and y = (0 + 6 + 9 + 0) / 8 = 1.875. The second derivative is 6 times the mean of the two second
// differences: in y, 6 (-1 - 4) / 2 = -15.
TEST_P(CurvePaths, SingleSpanCubicIsItsBezierForm)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 3, 1, 1}, {4, 0, 2, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    if (GetParam() == Path::Polynomial) {
        ASSERT_EQ(0, nwStPlcv(c.get()));
    }
    double p[3], d1[3], d2[3];
    ASSERT_EQ(0, Evaluate(GetParam(), c.get(), 0.5, 2, p, d1, d2));
    ExpectNear3({2, 1.875, 0.625}, p, 1e-14);
    ExpectNear3({4.5, 0.75, 2.25}, d1, 1e-13);
    ExpectNear3({0, -15, 3}, d2, 1e-12);
}

TEST_P(CurvePaths, RationalCircleLiesOnTheCircle)
{
    // The cosine of 45 degrees is the middle weight that makes a rational quadratic trace an exact
    // quarter circle. The double interior knots below join four such arcs.
    const double c = std::sqrt(0.5);
    CurvePtr crv = MakeCurve(3,
                             {{1, 0, 0, 1}, {1, 1, 0, c}, {0, 1, 0, 1}, {-1, 1, 0, c}, {-1, 0, 0, 1}, {-1, -1, 0, c},
                              {0, -1, 0, 1}, {1, -1, 0, c}, {1, 0, 0, 1}},
                             {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, 3, 1);
    if (GetParam() == Path::Polynomial) {
        ASSERT_EQ(0, nwStPlcv(crv.get()));
    }
    for (int i = 0; i <= 40; ++i) {
        // Steps of 1/40 also land on the joints 0.25, 0.5 and 0.75 and on both ends.
        const double t = i / 40.0;
        double p[3], d1[3], d2[3];
        ASSERT_EQ(0, Evaluate(GetParam(), crv.get(), t, 2, p, d1, d2)) << t;
        EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-14) << t;
        EXPECT_EQ(0.0, p[2]);
        // Analytic derivatives of the first-quadrant arc in s = 4 (t - k/4),
        // rotated by k quarter turns.
        int k = std::min(3, static_cast<int>(t * 4));
        // The cap at 3 keeps t = 1 in the last arc with s = 1. A joint belongs to the arc that
        // starts there, so t = 0.25 gives k = 1 and s = 0. This matters because the tangential
        // part of the second derivative changes sign across a joint, and the evaluators also pick
        // the later span.
        const double s = 4 * t - k;
        const double x = (1 - s) * (1 - s) + 2 * c * s * (1 - s), y = 2 * c * s * (1 - s) + s * s;
        const double w = (1 - s) * (1 - s) + 2 * c * s * (1 - s) + s * s;
        const double x1 = -2 * (1 - s) + 2 * c * (1 - 2 * s), y1 = 2 * c * (1 - 2 * s) + 2 * s;
        // The denominator exceeds x by s * s, hence its derivative exceeds x1 by 2 s.
        const double w1 = x1 + 2 * s;
        const double x2 = 2 - 4 * c, y2 = 2 - 4 * c, w2 = 4 - 4 * c;
        const double cx = x / w, cy = y / w;
        const double tx = (x1 - w1 * cx) / w, ty = (y1 - w1 * cy) / w;
        // Second derivative of a quotient, solved from x = w * cx differentiated twice: x2 = w2 *
        // cx + 2 * w1 * tx + w * sx.
        const double sx = (x2 - 2 * w1 * tx - w2 * cx) / w, sy = (y2 - 2 * w1 * ty - w2 * cy) / w;
        // Since s runs four times as fast as t, the first derivative gains a factor 4 and the
        // second 4 * 4 = 16.
        double a[3][2] = {{cx, cy}, {4 * tx, 4 * ty}, {16 * sx, 16 * sy}};
        // Each pass turns all three vectors by 90 degrees, (x, y) to (-y, x). The exchange stores
        // the old x in y and returns the old y, so no temporary is needed.
        for (int r = 0; r < k; ++r)
            for (auto& v : a)
                v[0] = -std::exchange(v[1], v[0]);
        EXPECT_NEAR(a[0][0], p[0], 1e-14) << t;
        EXPECT_NEAR(a[0][1], p[1], 1e-14) << t;
        EXPECT_NEAR(a[1][0], d1[0], 1e-12) << t;
        EXPECT_NEAR(a[1][1], d1[1], 1e-12) << t;
        EXPECT_NEAR(a[2][0], d2[0], 1e-10) << t;
        EXPECT_NEAR(a[2][1], d2[1], 1e-10) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, CurvePaths,
                         ::testing::Values(Path::Thread, Path::Attached, Path::BasisTable, Path::Polynomial));

namespace {
using CurveEval = EvalTest;
}

TEST_F(CurveEval, PrincipalNormalOfCircleAndLines)
{
    const double c = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, c}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    double p[3], d1[3], n[3];
    ASSERT_EQ(0, nwGtPtVc(&kTol, 2, 0.3, arc.get(), p, d1, n));
    // The circle is centred at the origin, so the unit vector towards the centre is minus the
    // point itself.
    ExpectNear3({-p[0], -p[1], 0}, n, 1e-13, "normal towards the centre");
    // The first derivative output may be left out: a local one serves.
    double n2[3];
    ASSERT_EQ(0, nwGtPtVc(&kTol, 2, 0.3, arc.get(), p, nullptr, n2));
    ExpectNear3({n[0], n[1], n[2]}, n2, 0.0);

    // Barely bent: the second derivative lies almost along the tangent, and
    // the normal still points to the inside of the bend.
    CurvePtr bent = MakeCurve(3, {{0, 0, 0, 1}, {1, 1e-6, 0, 1}, {3, 0, 0, 1}}, {0, 0, 0, 1, 1, 1});
    // The sine of the angle between the two derivatives is about 2e-6 here, far above the 1e-10
    // below which nwGtPtVc treats the curve as straight.
    ASSERT_EQ(0, nwGtPtVc(&kTol, 2, 0.4, bent.get(), p, d1, n));
    ExpectNear3({0, -1, 0}, n, 1e-6, "normal of a slight bend");
}

// A straight line has no principal normal: whatever its parameterisation,
// its second derivative is zero or lies along the tangent, and the normal
// comes back as the zero vector with success, through de Boor and through
// the polynomial form alike.
TEST_F(CurveEval, StraightLinesHaveAZeroNormal)
{
    struct Line {
        const char* acName;
        int32_t nOrd;
        std::vector<V4> vPoint;
        std::vector<double> vdKnot;
        int32_t iRat;
    };
    // The rows reach the zero normal in different ways. Evenly spaced points give a zero second
    // derivative and an early return; x = 0, 1, 3 gives 2 (0 - 2 + 3) = 2 along the tangent, which
    // only the angle test can recognise. The oblique and distant lines add rounding noise to the
    // cross products.
    const Line aLine[] = {
        {"uniform quadratic", 3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 0},
        {"uneven quadratic", 3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {3, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 0},
        {"uneven quadratic, oblique", 3, {{0.1, 0.2, 0.3, 1}, {1.1, 2.2, 3.3, 1}, {3.1, 6.2, 9.3, 1}},
         {0, 0, 0, 1, 1, 1}, 0},
        {"uneven cubic far from the origin", 4,
         {{1000, -2000, 500, 1}, {1001, -1997, 502, 1}, {1004, -1988, 508, 1}, {1010, -1970, 520, 1}},
         {0, 0, 0, 0, 1, 1, 1, 1}, 0},
        {"rational order 2", 2, {{0, 0, 0, 1}, {2, 0, 0, 3}}, {0, 0, 1, 1}, 1},
        {"rational order 2, oblique", 2, {{0.1, 0.2, 0.3, 1}, {1.7, -2.3, 5.9, 3}}, {0, 0, 1, 1}, 1},
        {"rational order 2, two spans", 2, {{0, 0, 0, 0.5}, {1, 1, 1, 2}, {4, 4, 4, 1}}, {0, 0, 0.4, 1, 1}, 1},
        {"rational quadratic", 3, {{0, 0, 0, 1}, {1, 2, -1, 0.5}, {3, 6, -3, 2}}, {0, 0, 0, 1, 1, 1}, 1},
    };
    for (const Line& zLine : aLine) {
        for (bool bPoly : {false, true}) {
            SCOPED_TRACE(std::string(zLine.acName) + (bPoly ? ", polynomial form" : ", de Boor"));
            CurvePtr c = MakeCurve(zLine.nOrd, zLine.vPoint, zLine.vdKnot, 3, zLine.iRat);
            if (bPoly) {
                ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
            }
            for (double t : {0.0, 0.3, 0.5, 1.0}) {
                SCOPED_TRACE(t);
                erClear();
                // The fives would show up if the call succeeded without writing the normal.
                double p[3], d1[3], n[3] = {5, 5, 5};
                ASSERT_EQ(0, nwGtPtVc(&kTol, 2, t, c.get(), p, d1, n));
                ExpectNear3({0, 0, 0}, n, 0.0, "zero normal");
                EXPECT_EQ(0, ErrorCount());
            }
        }
    }

    // By hand: C(t) = ((1 - t) P0 + 3 t P1) / (1 + 2 t) with P0 = 0, P1 = (2, 0, 0);
    // at t = 0.5 C = (1.5, 0, 0), C' = 3 P1 / (1 + 2 t)^2 = (1.5, 0, 0) and
    // C'' = -4 C' / (1 + 2 t) = (-3, 0, 0), along the tangent.
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {2, 0, 0, 3}}, {0, 0, 1, 1}, 3, 1);
    double p[3], d1[3], d2[3], n[3];
    // Order 2 takes its second derivative from the first: with w = 2 and w' = 2 at t = 0.5 the
    // factor is -2 * 2 / 2 = -2, and -2 * 1.5 = -3.
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, 0.5, c.get(), p, d1, d2));
    ExpectNear3({1.5, 0, 0}, p, 1e-15);
    ExpectNear3({1.5, 0, 0}, d1, 1e-15);
    ExpectNear3({-3, 0, 0}, d2, 1e-14);
    ASSERT_EQ(0, nwGtPtVc(&kTol, 2, 0.5, c.get(), p, d1, n));
    ExpectNear3({1.5, 0, 0}, d1, 1e-15);
    ExpectNear3({0, 0, 0}, n, 0.0);
}

TEST_F(CurveEval, TwoDimensionalAndLowOrderCurves)
{
    std::vector<double> vd = {0, 0, 1, 2, 3, 1};  // 2D non-rational: x, y per point
    NW_CURVE* pz = nullptr;
    // In a two-dimensional non-rational curve only x and y of each four doubles count. The 7 and 9
    // are filler that would spoil the expected values if read as z or weight: x = 0.25 * 0 + 0.5 *
    // 1 + 0.25 * 3 = 1.25, and z is 0.
    ASSERT_EQ(0, nwStNURB2(3, 3, std::vector<double>{0, 0, 7, 9, 1, 2, 7, 9, 3, 1, 7, 9}.data(),
                           std::vector<double>{0, 0, 0, 1, 1, 1}.data(), 2, 0, &pz));
    CurvePtr c2(pz);
    double p[3], d1[3], d2[3];
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, 0.5, c2.get(), p, d1, d2));
    ExpectNear3({1.25, 1.25, 0}, p, 1e-15);
    ExpectNear3({3, 1, 0}, d1, 1e-14);
    ExpectNear3({2, -6, 0}, d2, 1e-14);

    CurvePtr line = MakeCurve(2, {{0, 0, 0, 1}, {2, 2, 2, 1}}, {0, 0, 1, 1});
    // For order 2 the kernel is asked for the first derivative only, yet the second must still be
    // written. With constant weights it is zero, so the 9 has to disappear.
    d2[0] = 9;
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, 0.25, line.get(), p, d1, d2));
    ExpectNear3({0.5, 0.5, 0.5}, p, 1e-15);
    ExpectNear3({2, 2, 2}, d1, 1e-15);
    ExpectNear3({0, 0, 0}, d2, 0.0);
}

TEST_F(CurveEval, DeBoorFailuresAndTheirCodes)
{
    // Zero-length span handed in directly.
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 1, 1, 2});
    // nwAtcDBR sets only -1, 0 or 1, so -5 shows whether the flag was written. The second call
    // finds an area of matching size and keeps it.
    int iFlag = -5;
    ASSERT_EQ(0, nwAtcDBR(c.get(), &iFlag));
    EXPECT_EQ(1, iFlag);
    ASSERT_EQ(0, nwAtcDBR(c.get(), &iFlag));
    EXPECT_EQ(0, iFlag);
    CurvePtr z = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 1, 1, 1});
    ASSERT_EQ(0, nwAtcDBR(z.get(), &iFlag));
    // Span 2 runs from u[2] = 1 to u[3] = 1. The first interpolation step divides by that gap of
    // 0, which the kernel reports as 7.
    EXPECT_EQ(7, nwDbrVc2(&kTol, 1.0, 2, 0, z.get(), z->deBoorCox));
    EXPECT_EQ(" Zero divide in DeBoor formulation", TopError().comment);

    // Weights 1, -1, 1 vanish at the middle.
    CurvePtr w = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    // Negating all four homogeneous components keeps the Cartesian point (1, 1, 0) and flips only
    // its weight. At t = 0.5 the denominator is then 0.25 - 0.5 + 0.25 = 0.
    for (int k = 0; k < 4; ++k)
        w->cpnt[4 + k] = -w->cpnt[4 + k];
    erClear();
    // nwDbrVc returns its own code 3. The cause, 9, stays below it on the stack, since the inner
    // function pushes first.
    EXPECT_EQ(3, nwDbrVc(&kTol, 0.5, 2, 0, w.get()));
    EXPECT_EQ(2, ErrorCount());
    EXPECT_EQ(9, ErrorAt(0).code);
    EXPECT_EQ(" Zero-weight control point in the curve", ErrorAt(0).comment);
    EXPECT_EQ(" err in nwDbrVc2()", ErrorAt(1).comment);
    erClear();

    struct Case {
        int32_t iseg;
        int driv;
        int code;
        const char* comment;
    };
    // With order 2 and 3 points the derivative order may be 0 or 1 and the span 1 or 2; each row
    // is one step outside one of these ranges.
    const Case aCase[] = {{1, -1, 3, " illegal inputs ( reqflg )"},
                          {1, 2, 3, " illegal inputs ( reqflg )"},
                          {0, 0, 4, " illegal inputs ( iseg )"},
                          {3, 0, 4, " illegal inputs ( iseg )"}};
    for (const Case& k : aCase) {
        EXPECT_EQ(k.code, nwDbrVc2(&kTol, 0.5, k.iseg, k.driv, c.get(), c->deBoorCox));
        EXPECT_EQ(k.comment, TopError().comment);
    }
    EXPECT_EQ(1, nwDbrVc2(&kTol, 0.5, 1, 0, nullptr, c->deBoorCox));
    EXPECT_EQ(2, nwDbrVc2(&kTol, 0.5, 1, 0, c.get(), nullptr));
    EXPECT_EQ(1, nwDbrVc(&kTol, 0.5, 1, 0, nullptr));

    // Outputs are zeroed before the arguments are checked, so even a null curve must clear the
    // sevens.
    double p[3] = {7, 7, 7};
    EXPECT_EQ(1, ap_GtPtVc(&kTol, 0, 0.5, nullptr, p, nullptr, nullptr));
    ExpectNear3({0, 0, 0}, p, 0.0, "zeroed before the tests");
    EXPECT_EQ(2, ap_GtPtVc(&kTol, -1, 0.5, c.get(), p, nullptr, nullptr));
    EXPECT_EQ(4, ap_GtPtVc(&kTol, 0, 2.5, c.get(), p, nullptr, nullptr));
    EXPECT_EQ("err in nwGetIs()", TopError().comment);
    // Code 2 belongs to a curve without a polynomial form; with a form present the same failure is
    // reported as 12. Each layer pushes its own entry, so the top of the stack names the outermost
    // function that failed.
    EXPECT_EQ(2, nwCvDiff(&kTol, 0, 2.5, c.get(), p, nullptr, nullptr));
    EXPECT_EQ("ap_GtPtVc", TopError().comment);
    EXPECT_EQ(1, nwGtPtVc(&kTol, 0, 2.5, c.get(), p, nullptr, nullptr));
    EXPECT_EQ("nwCvDiff", TopError().comment);
}

TEST_F(CurveEval, DerivativeTableStopsAtTheOrder)
{
    CurvePtr c = TwoSpanCubic();
    ASSERT_EQ(0, nwSetBf(&kTol, 1.0, 4, c.get()));
    // Asking for derivative 4 of an order 4 curve is an error, but nwCalVc caps the work at 3 and
    // fills pt before it returns the code.
    EXPECT_EQ(3, nwCalVc(&kTol, 4, 4, c.get()));
    EXPECT_EQ("can't derivative", TopError().comment);
    // Derivatives 0 to 3 are there; the third of a cubic is constant per span.
    ExpectNear3({2.75, 2.0, 1.0}, c->deBoorCox->pt, 1e-13);
    double p[3], d1[3], d2[3];
    // This evaluation uses the thread buffer, so the rows nwCalVc left in the attached area
    // survive for the comparison below.
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, 1.5, c.get(), p, d1, d2));
    double p2[3], d12[3], d22[3];
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, 1.25, c.get(), p2, d12, d22));
    // Within a span the second derivative of a cubic is linear, so its difference quotient between
    // 1.25 and 1.5 is the exact third derivative, stored from pt[9] on. In x it is 9 - (-1.5) =
    // 10.5.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR((d2[k] - d22[k]) / 0.25, c->deBoorCox->pt[9 + k], 1e-10);
    EXPECT_EQ(1, nwCalVc(&kTol, 4, -1, c.get()));
    // Span 9 lies outside the valid 3 to 4 and is refused before any knot is read.
    EXPECT_EQ(3, nwSetBf(&kTol, 1.0, 9, c.get()));
    EXPECT_EQ(1, nwSetBf(&kTol, 1.0, 4, nullptr));
}

TEST_F(CurveEval, PolynomialFormFallsBackQuietlyJustOutsideTheRange)
{
    CurvePtr c = TwoSpanCubic();
    ASSERT_EQ(0, nwStPlcv(c.get()));
    double p[3], d1[3];
    // The form refuses a parameter below its range, while de Boor tolerates this tiny overshoot.
    // The entries pushed by the refusal are removed again, hence the count of 0. With a slope of
    // at most 6 per component, the point moves by no more than 6e-13.
    ASSERT_EQ(0, nwCvDiff(&kTol, 1, -1e-13, c.get(), p, d1, nullptr));
    EXPECT_EQ(0, ErrorCount());
    ExpectNear3({0, 0, 0}, p, 1e-12);
    EXPECT_EQ(12, nwCvDiff(&kTol, 1, -1e-3, c.get(), p, d1, nullptr));
    EXPECT_EQ("ap_GtPtVc", TopError().comment);
}

TEST_F(CurveEval, PolynomialFormMatchesDeBoorOverOrdersAndWeights)
{
    for (int32_t m = 2; m <= 8; ++m) {
        for (int iRat = 0; iRat <= 1; ++iRat) {
            // Four interior knots for every order: 0.75, 1.6, 2.25 and 3, with the end at 3.75.
            // Moving the second by 0.1 makes the spans uneven.
            const int32_t n = m + 4;
            std::vector<V4> v;
            for (int32_t i = 0; i < n; ++i)
                v.push_back({std::sin(1.3 * i), std::cos(0.7 * i) * i, 0.1 * i * i,
                             iRat != 0 ? 0.6 + 0.15 * (i % 4) : 1.0});
            std::vector<double> vk(m, 0.0);
            for (int32_t i = 1; i <= n - m; ++i)
                vk.push_back(i * 0.75 + (i == 2 ? 0.1 : 0.0));
            vk.insert(vk.end(), m, (n - m + 1) * 0.75);
            CurvePtr c = MakeCurve(m, v, vk, 3, iRat);
            CurvePtr cp = MakeCurve(m, v, vk, 3, iRat);
            ASSERT_EQ(0, nwStPlcv(cp.get()));
            EXPECT_EQ(iRat, cp->plcurv->ratflg);
            for (int i = 0; i <= 50; ++i) {
                // Some samples fall on a knot, such as i = 10 at 0.75. There an order 2 curve has
                // a kink, so both routes must choose the same side to agree.
                const double t = vk.back() * i / 50.0;
                double a[3][3], b[3][3];
                ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, t, c.get(), a[0], a[1], a[2]));
                ASSERT_EQ(0, nwCvDiff(&kTol, 2, t, cp.get(), b[0], b[1], b[2]));
                for (int d = 0; d < 3; ++d)
                    for (int k = 0; k < 3; ++k)
                        EXPECT_NEAR(a[d][k], b[d][k], 1e-9 * (1 + std::fabs(a[d][k])))
                            << "order " << m << " rat " << iRat << " t " << t << " d " << d;
            }
        }
    }
}

// Point and tangent requests take a written-out cubic kernel and try the
// thread's last span first; both must give what the general kernel gives,
// to the bit, after a span search of its own: at knots of every
// multiplicity, at and just outside the ends, in any order of parameters and
// with curves taking turns.
TEST_F(CurveEval, PointAndTangentMatchTheGeneralKernelInAnyOrder)
{
    struct Case {
        const char* name;
        int32_t m;
        int32_t nDim;
        int iRat;
    };
    // The cubics reach the written-out kernel, in two dimensions through the separate point
    // reader; the quadratic uses the fixed order 3 kernel and the quintic the one for arbitrary
    // orders.
    const Case kCases[] = {
        {"cubic 3D", 4, 3, 0}, {"cubic 3D rational", 4, 3, 1}, {"cubic 2D rational", 4, 2, 1},
        {"cubic 2D", 4, 2, 0}, {"quadratic", 3, 3, 1},         {"quintic", 6, 3, 0},
    };
    std::vector<CurvePtr> vCurve;
    std::vector<std::vector<double>> vParams;
    for (const Case& x : kCases) {
        // Interior knots 1 (double), 2, 3 (triple below the order), 4.5.
        std::vector<double> vk(x.m, 0.0);
        vk.insert(vk.end(), {1.0, 1.0, 2.0, 3.0, 3.0});
        // In the quadratic a triple knot would equal the order and let the curve break apart, so
        // it keeps the double one.
        if (x.m > 3)
            vk.push_back(3.0);
        vk.push_back(4.5);
        vk.insert(vk.end(), x.m, 6.0);
        const int32_t n = static_cast<int32_t>(vk.size()) - x.m;
        std::vector<V4> v;
        for (int32_t i = 0; i < n; ++i)
            v.push_back({std::sin(1.3 * i) + i, std::cos(0.7 * i) * i, x.nDim == 2 ? 0.0 : 0.1 * i * i,
                         x.iRat != 0 ? 0.6 + 0.15 * (i % 4) : 1.0});
        vCurve.push_back(MakeCurve(x.m, v, vk, x.nDim, x.iRat));
        std::vector<double> vt = {-5e-13, 6.0 + 5e-13};
        // A knot belongs to the span starting there, while the next double below it belongs to the
        // previous one. These neighbours test whether the remembered span is left at exactly the
        // right parameter.
        for (double k : vk)
            vt.insert(vt.end(), {k, k - 1e-13, k + 1e-13, std::nextafter(k, -1.0)});
        for (int i = 0; i <= 40; ++i)
            vt.push_back(6.0 * i / 40.0);
        vt.erase(std::remove_if(vt.begin(), vt.end(), [](double t) { return t < -5e-13 || t > 6.0 + 5e-13; }),
                 vt.end());
        vParams.push_back(vt);
    }
    // A failed ASSERT leaves only this lambda, so the remaining parameters are still checked.
    auto fnCheck = [&](size_t iCurve, double t) {
        NW_CURVE* c = vCurve[iCurve].get();
        const std::string sWhere = std::string(kCases[iCurve].name) + " t " + std::to_string(t);
        int32_t s = 0;
        ASSERT_EQ(0, nwGetIs(&kTol, t, &s, c)) << sWhere;
        // Asking for two derivatives keeps a cubic out of the written-out kernel, which serves at
        // most one, and nwGetIs does not use the remembered span. The reference is therefore
        // independent of both shortcuts.
        ASSERT_EQ(0, nwDbrVc(&kTol, t, s, 2, c)) << sWhere;
        // This points into the curve's attached area, which stays valid and unchanged because the
        // calls below work in the thread buffer.
        const double* ref = c->deBoorCox->pt;
        double p0[3], p[3], d1[3];
        ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, t, c, p0, nullptr, nullptr)) << sWhere;
        ASSERT_EQ(0, ap_GtPtVc(&kTol, 1, t, c, p, d1, nullptr)) << sWhere;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(ref[k], p0[k]) << sWhere;
            EXPECT_EQ(ref[k], p[k]) << sWhere;
            EXPECT_EQ(ref[3 + k], d1[k]) << sWhere;
        }
    };
    for (size_t i = 0; i < vCurve.size(); ++i) {
        for (double t : vParams[i])
            fnCheck(i, t);
        // Going backwards makes the remembered span lie ahead of the next parameter instead of
        // behind it.
        for (auto it = vParams[i].rbegin(); it != vParams[i].rend(); ++it)
            fnCheck(i, *it);
    }
    // Curves taking turns: each starts from the other's last span.
    for (size_t j = 0; j < vParams[0].size(); ++j)
        for (size_t i = 0; i < vCurve.size(); ++i)
            fnCheck(i, vParams[i][(j * 7 + i) % vParams[i].size()]);
}

TEST_F(CurveEval, BusyThreadBufferIsReported)
{
    CurvePtr c = TwoSpanCubic();
    ZB_THREAD_LOCAL_BUFFER* pzBuf = zbGetNwThreadLocalBuffer();
    // The buffer serves one holder at a time, so while this block is held the evaluator cannot get
    // its work area and fails with code 3.
    void* pHeld = zbAllocThreadLocalBufferMemory(pzBuf, 64);
    ASSERT_NE(nullptr, pHeld);
    double p[3];
    EXPECT_EQ(3, ap_GtPtVc(&kTol, 0, 0.5, c.get(), p, nullptr, nullptr));
    EXPECT_EQ("err in nwAlcDBRByThreadLocalBuffer()", TopError().comment);
    // The buffer is shared by the whole thread; left held, it would make later evaluations on this
    // thread fail too.
    zbFreeThreadLocalBufferMemory(pzBuf, &pHeld);
    EXPECT_EQ(0, ap_GtPtVc(&kTol, 0, 0.5, c.get(), p, nullptr, nullptr));

    // A null out pointer takes and gives back the buffer.
    EXPECT_EQ(0, nwAlcDBRByThreadLocalBuffer(pzBuf, 4, 5, nullptr));
    EXPECT_EQ(0, pzBuf->inuse);
    NW_DEBOOR* pzArea = nullptr;
    // Three points are too few for order 4, so both allocators refuse the sizes before taking any
    // memory.
    EXPECT_EQ(1, nwAlcDBRByThreadLocalBuffer(pzBuf, 4, 3, &pzArea));
    EXPECT_EQ(1, nwAlcDBR(4, 3, &pzArea));
    EXPECT_EQ("illegal inputs ( mord or ncpnt )", TopError().comment);
}
