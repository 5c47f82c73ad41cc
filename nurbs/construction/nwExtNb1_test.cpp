/*
 * Tests both ways of lengthening a curve. The straight extension is checked by its two end points
 * on a line of known length, the polynomial one by comparing points with the exact cubic outside
 * its old range and with the source curve inside it. Failing calls are checked for their codes,
 * and nwExtNb3 also for leaving the error stack empty.
 */
#include "nurbs/construction/nwExtNb1.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace natest;

namespace {

void Point(const NW_CURVE* pz, double t, double* P)
{
    EXPECT_EQ(0, nwCvDiff(&kTol, 0, t, pz, P, nullptr, nullptr));
}

// Bernstein form of a cubic, valid outside [0, 1] as well.
void Cubic(const double (*B)[3], double t, double* P)
{
    const double s = 1 - t, b[4] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    for (int c = 0; c < 3; ++c)
        P[c] = b[0] * B[0][c] + b[1] * B[1][c] + b[2] * B[2][c] + b[3] * B[3][c];
}

// The join reads the thread tolerances.
class NwExtNb1 : public ProjectionTest {};
class NwExtNb3 : public ProjectionTest {};

} // namespace

TEST_F(NwExtNb1, TangentLineSegmentAtEitherEnd)
{
    // From (1, 1, 0) to (4, 5, 0): length 5.
    CurvePtr line = MakeCurve(2, {{1, 1, 0, 1}, {4, 5, 0, 1}}, {0, 0, 1, 1});
    // The unit tangent is (0.6, 0.8, 0), so 2.5 at the start moves that end by (-1.5, -2, 0) and 5
    // at the other by (3, 4, 0).
    struct Case {
        const char* name;
        int iEnd;
        double dLen;
        double adFrom[3], adTo[3];
    } const aCase[] = {
        {"start", 1, 2.5, {1 - 1.5, 1 - 2, 0}, {4, 5, 0}},
        {"end", 2, 5.0, {1, 1, 0}, {7, 9, 0}},
        {"zero length", 2, 0.0, {1, 1, 0}, {4, 5, 0}},
    };
    for (const Case& c : aCase) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwExtNb1(&kTol, c.iEnd, c.dLen, line.get(), &pz)) << c.name;
        CurvePtr r(pz);
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        double P[3], Q[3];
        Point(pz, t0, P);
        Point(pz, t1, Q);
        ExpectNear3({c.adFrom[0], c.adFrom[1], c.adFrom[2]}, P, 1e-9, c.name);
        ExpectNear3({c.adTo[0], c.adTo[1], c.adTo[2]}, Q, 1e-9, c.name);
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(1, nwExtNb1(&kTol, 1, -1.0, line.get(), &pz));
    EXPECT_EQ(nullptr, pz);
    // Two equal control points give a zero tangent, which has no direction to extend along.
    CurvePtr dot = MakeCurve(2, {{1, 1, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1});
    EXPECT_EQ(2, nwExtNb1(&kTol, 1, 1.0, dot.get(), &pz));
    EXPECT_EQ("ER_VLEN", TopError().comment);
    erClear();
}

TEST_F(NwExtNb3, EndPolynomialRunsFurther)
{
    const double B[4][3] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    CurvePtr bez = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 1, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    for (int iEnd : {1, 2}) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwExtNb3(&kTol, iEnd, 0.5, bez.get(), &pz)) << iEnd;
        CurvePtr r(pz);
        // The knots are not scaled back to 0 to 1: adding 0.5 gives the range -0.5 to 1 or 0 to
        // 1.5. The same t can therefore go to both the curve and Cubic.
        const double t0 = pz->knot[3], t1 = pz->knot[pz->ncpnt];
        EXPECT_DOUBLE_EQ(iEnd == 1 ? -0.5 : 0.0, t0);
        EXPECT_DOUBLE_EQ(iEnd == 1 ? 1.0 : 1.5, t1);
        for (int m = 0; m <= 12; ++m) {
            const double t = t0 + (t1 - t0) * m / 12;
            double P[3], Q[3];
            Point(pz, t, P);
            Cubic(B, t, Q);
            ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-12, iEnd == 1 ? "start" : "end");
        }
    }
    // Several spans, rational: unchanged on the old range, and x = 0 a copy.
    std::mt19937 g(2);
    std::uniform_real_distribution<double> d(-1, 1), w(0.6, 1.4);
    std::vector<V4> v;
    for (int i = 0; i < 6; ++i)
        v.push_back({d(g), d(g), d(g), w(g)});
    // Six points of order 3 with single inner knots, so points near each end also shape spans that
    // the extension must not disturb.
    CurvePtr c = MakeCurve(3, v, {0, 0, 0, 0.2, 0.5, 0.7, 1, 1, 1}, 3, 1);
    for (int iEnd : {1, 2})
        for (double x : {0.0, 0.3}) {
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, nwExtNb3(&kTol, iEnd, x, c.get(), &pz));
            CurvePtr r(pz);
            for (int m = 0; m <= 20; ++m) {
                double P[3], Q[3];
                Point(pz, m / 20.0, P);
                Point(c.get(), m / 20.0, Q);
                ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-12, "old range");
            }
            if (x == 0.0) {
                // With x = 0 the factors are 1 and p becomes q - (q - p), which may round, hence a
                // comparison within a few units in the last place.
                for (int i = 0; i < 24; ++i)
                    EXPECT_DOUBLE_EQ(c->cpnt[i], pz->cpnt[i]);
            }
        }
    erClear();
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(1, nwExtNb3(&kTol, 1, -0.1, c.get(), &pz));
    // The first span 1e-14 and x = 1e-13 add up to 1.1e-13, which must still count as below
    // undflw.
    CurvePtr tiny = MakeCurve(2, {{0, 0, 0, 1}, {1e-14, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1e-14, 1, 1});
    EXPECT_EQ(3, nwExtNb3(&kTol, 1, 1e-13, tiny.get(), &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(0, ErrorCount());
}
