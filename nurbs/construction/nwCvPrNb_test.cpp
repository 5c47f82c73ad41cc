/*
 * Checks the two conic arc builders, nwCvPrNb for the parabola and nwCvHpNb for the hyperbola,
 * against closed formulas. PolarPoint gives the exact place for an angle about the focus kO, and
 * ConicResidual tells whether a point lies on the conic without knowing its angle. One table holds
 * arcs that must succeed, the other bad input with the expected return code and pushed comment.
 */
#include "nurbs/construction/nwCvPrNb.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

const double kO[3] = {1, 2, -1};

// Frame û = x, v̂ = y of length a (parabola) or a and b (hyperbola).
struct Frame {
    double v1[3], v2[3];
};

Frame Axes(double a, double b)
{
    return Frame{{a, 0, 0}, {0, b, 0}};
}

// Focus-directrix test: a point of the parabola with focal distance a lies
// as far from the focus as from the line x = -2a (relative to the focus); a
// point of the hyperbola's near branch is 2a nearer this focus than the
// other one at O - 2 c û.
double ConicResidual(bool bParabola, double a, double b, const double* P)
{
    // Both results are zero on the conic. Hyperbola with a = b = 1 at t = pi: r = 0.4142, x =
    // -0.4142 and r2 = 2.4142, so r2 - r - 2 = 0.
    const double x = P[0] - kO[0], y = P[1] - kO[1], z = P[2] - kO[2];
    const double r = std::sqrt(x * x + y * y + z * z);
    if (bParabola)
        return r - (x + 2 * a);
    const double c = std::sqrt(a * a + b * b);
    const double r2 = std::sqrt((x + 2 * c) * (x + 2 * c) + y * y + z * z);
    return r2 - r - 2 * a;
}

void PolarPoint(bool bParabola, double a, double b, double t, double* P)
{
    const double c = std::sqrt(a * a + b * b);
    // The denominator reaches zero at t = 0 for the parabola and at cos t = a / c for the
    // hyperbola, so t must stay strictly between such angles. With a = b = 1 that is pi/4 to 7
    // pi/4, about 0.785 to 5.498.
    const double r = bParabola ? 2 * a / (1 - std::cos(t)) : b * b / (a - c * std::cos(t));
    P[0] = kO[0] + r * std::cos(t);
    P[1] = kO[1] + r * std::sin(t);
    P[2] = kO[2];
}

} // namespace

// Segment counts, knots, the points at the knots and dense samples on the
// conic, for both builders.
TEST(NwCvPrNb, ArcsLieOnTheConicWithOneToThreeSegments)
{
    // A third of a turn is the largest sweep expected in one segment. The hyperbola sweep of 4.0
    // therefore needs two and 5.28 needs three; the extra 1e-6 pins the switch from one to two.
    const double kThird = 2.0943951023931953;
    struct Case {
        const char* name;
        bool bParabola;
        double a, b, t0, t1;
        int nSeg;
    } const aCase[] = {
        {"parabola, exactly a third of a turn", true, 1.5, 1.5, M_PI - kThird / 2, M_PI + kThird / 2, 1},
        {"parabola, slightly more", true, 1.5, 1.5, M_PI - kThird / 2, M_PI + kThird / 2 + 1e-6, 2},
        {"parabola, above two thirds", true, 0.5, 0.5, 0.3, 0.3 + 2 * kThird + 0.1, 3},
        {"hyperbola, one segment", false, 2, 1, 2.0, 4.0, 1},
        {"hyperbola, two segments", false, 1, 1, 1.0, 5.0, 2},
        {"hyperbola, three segments", false, 2, 1, 0.5, 2 * M_PI - 0.5, 3},
        {"hyperbola, two unequal segments", false, 1, 3, 1.3, 4.9, 2},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        const Frame f = Axes(c.a, c.b);
        NW_CURVE* pz = nullptr;
        const int iRet = c.bParabola ? nwCvPrNb(&kTol, kO, f.v1, f.v2, c.t0, c.t1, &pz)
                                     : nwCvHpNb(&kTol, kO, f.v1, f.v2, c.t0, c.t1, &pz);
        ASSERT_EQ(0, iRet);
        CurvePtr curve(pz);
        ASSERT_EQ(3, pz->mord);
        ASSERT_EQ(2 * c.nSeg + 1, pz->ncpnt);
        EXPECT_EQ(-1, pz->dim);
        EXPECT_EQ(-1, pz->ratflg);
        std::vector<double> vdKnot = {0, 0, 0};
        // Each inner break is a double knot. Two segments give 0 0 0 0.5 0.5 1 1 1, eight knots
        // for five control points of order 3.
        for (int l = 1; l < c.nSeg; ++l)
            vdKnot.insert(vdKnot.end(), {double(l) / c.nSeg, double(l) / c.nSeg});
        vdKnot.insert(vdKnot.end(), {1, 1, 1});
        for (size_t i = 0; i < vdKnot.size(); ++i)
            EXPECT_DOUBLE_EQ(vdKnot[i], pz->knot[i]) << "knot " << i;
        for (int l = 0; l <= c.nSeg; ++l) {
            double P[3], Q[3];
            ASSERT_EQ(0, nwCvDiff(&kTol, 0, double(l) / c.nSeg, pz, P, nullptr, nullptr));
            // The knots split the angle evenly: for 1.3 to 4.9 in two segments, knot 0.5 must sit
            // at angle 3.1. Between knots only the distance to the conic is tested.
            PolarPoint(c.bParabola, c.a, c.b, c.t0 + (c.t1 - c.t0) * l / c.nSeg, Q);
            ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-9, "knot point");
        }
        for (int k = 0; k <= 60; ++k) {
            double P[3];
            ASSERT_EQ(0, nwCvDiff(&kTol, 0, k / 60.0, pz, P, nullptr, nullptr));
            EXPECT_NEAR(0.0, ConicResidual(c.bParabola, c.a, c.b, P), 1e-9) << "sample " << k;
        }
        if (c.bParabola) {
            // Equal weights cancel, which leaves a polynomial curve, as a parabola allows; 0.5 is
            // the common value expected here.
            for (int m = 0; m < pz->ncpnt; ++m)
                EXPECT_NEAR(0.5, pz->cpnt[4 * m + 3], 1e-12) << "weight " << m;
        }
    }
}

TEST(NwCvPrNb, FailuresLeaveTheOutputEmpty)
{
    const Frame f = Axes(1, 1);
    // The parallel pair also differs in length, 1 against 2. nwCvPrNb is expected to stop at the
    // length comparison with 4, while nwCvHpNb accepts unequal lengths and gets as far as the
    // normal vector, code 7.
    const double v1[3] = {1, 0, 0}, par[3] = {2, 0, 0}, zero[3] = {0, 0, 0}, v2long[3] = {0, 1.1, 0};
    struct Case {
        const char* name;
        bool bParabola;
        const double *v1, *v2;
        double t0, t1;
        int iCode;
        const char* acComment;
    } const aCase[] = {
        {"parabola, equal angles", true, f.v1, f.v2, 2, 2, 5, "start angle <= 0"},
        {"hyperbola, equal angles", false, f.v1, f.v2, 2, 2, 4, "start angle > end angle"},
        {"parabola, parallel vectors", true, v1, par, 2, 3, 4, "length of two vector is different"},
        {"hyperbola, parallel vectors", false, v1, par, 2, 3, 7, "normal vector length is zero"},
        {"parabola, zero first vector", true, zero, f.v2, 2, 3, 2, "first vector length is zero"},
        {"hyperbola, zero second vector", false, f.v1, zero, 2, 3, 3, "second vector length is zero"},
        {"parabola, lengths differ", true, v1, v2long, 2, 3, 4, "length of two vector is different"},
        {"parabola through its opening", true, f.v1, f.v2, -0.5, 0.5, 13, "angle range reaches the asymptote"},
        {"parabola, full turn", true, f.v1, f.v2, 1, 9, 13, "angle range reaches the asymptote"},
        {"hyperbola past its asymptote", false, f.v1, f.v2, 1.0, 5.9, 11, "angle range reaches the asymptote"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        erClear();
        NW_CURVE* pz = nullptr;
        const int iRet = c.bParabola ? nwCvPrNb(&kTol, kO, c.v1, c.v2, c.t0, c.t1, &pz)
                                     : nwCvHpNb(&kTol, kO, c.v1, c.v2, c.t0, c.t1, &pz);
        EXPECT_EQ(c.iCode, iRet);
        EXPECT_EQ(nullptr, pz);
        EXPECT_EQ(c.acComment, TopError().comment);
        EXPECT_EQ(1, ErrorCount());
    }
    // A non-null output pointer must be refused with 1 and left as it was. The address of erClear
    // is just a recognisable non-null value and no curve, so a builder must neither follow nor
    // free it.
    NW_CURVE* pzHeld = reinterpret_cast<NW_CURVE*>(&erClear);
    NW_CURVE* pz = pzHeld;
    EXPECT_EQ(1, nwCvPrNb(&kTol, kO, f.v1, f.v2, 2, 3, &pz));
    EXPECT_EQ(pzHeld, pz);
    EXPECT_EQ(1, nwCvHpNb(&kTol, kO, f.v1, f.v2, 2, 3, &pz));
    erClear();
}
