#include "nurbs/it/itCvCv2d.h"

#include "nurbs/it/IntersectTestSupport.h"

#include <vector>

namespace {

using namespace ittest;

struct Pairs {
    int rc = -99;
    std::vector<double> v;
    int32_t n = 0;
};

Pairs Cross(const NW_CURVE* a, const NW_CURVE* b, int32_t nCap)
{
    Pairs r;
    r.v.assign(2 * static_cast<size_t>(std::max(nCap, 1)), -7.0);
    r.n = nCap;
    r.rc = itCvCv2d(a, b, &kTol, &r.n, r.v.data());
    return r;
}

class CurveCurve2D : public IntersectTest {};

TEST_F(CurveCurve2D, CrossingLinesMapFractionsOntoParameterRanges)
{
    // Crossing at 1/4 of the first and 1/2 of the second.
    CurvePtr a = MakeCurve(2, {{0, 0, 0, 1}, {4, 0, 0, 1}}, {0, 0, 2, 2}, 2);
    CurvePtr b = MakeCurve(2, {{1, -1, 0, 1}, {1, 1, 0, 1}}, {1, 1, 4, 4}, 2);
    const Pairs r = Cross(a.get(), b.get(), 4);
    ASSERT_EQ(0, r.rc);
    ASSERT_EQ(1, r.n);
    EXPECT_NEAR(0.5, r.v[0], 1e-9);
    EXPECT_NEAR(2.5, r.v[1], 1e-9);
}

// A line through a circle crosses it twice: the array takes as many pairs as
// it has room for, and "full" means a pair was left out.
TEST_F(CurveCurve2D, CapacityIsUsedToTheLastPair)
{
    CurvePtr c = Circle({0, 0, 0}, 1.0, 2);
    CurvePtr l = Line({-2, 0.5, 0}, {2, 0.5, 0}, 2);
    struct Case {
        int32_t cap;
        int rc;
        int32_t stored;
    } a[] = {{1, -1, 1}, {2, 0, 2}, {3, 0, 2}};
    for (const Case& k : a) {
        const Pairs r = Cross(l.get(), c.get(), k.cap);
        EXPECT_EQ(k.rc, r.rc) << "capacity " << k.cap;
        ASSERT_EQ(k.stored, r.n) << "capacity " << k.cap;
        for (int32_t i = 0; i < r.n; ++i) {
            const V3 p = At(l.get(), r.v[2 * i]), q = At(c.get(), r.v[2 * i + 1]);
            EXPECT_NEAR(0.5, p[1], 1e-6);
            EXPECT_NEAR(std::sqrt(0.75), std::fabs(p[0]), 1e-6);
            EXPECT_NEAR(p[0], q[0], 1e-6);
            EXPECT_NEAR(p[1], q[1], 1e-6);
        }
    }
    int32_t n = 0;
    double ad[2] = {3, 3};
    EXPECT_EQ(1, itCvCv2d(l.get(), c.get(), &kTol, &n, ad));
    EXPECT_EQ(3.0, ad[0]);
}

// The chord slack is the parameter length of pnttol; the segment test must
// read it as a fraction of the chord. A piece with a long parameter range
// ending 5e-4 short of an oblique line (boxes overlapping) does not meet it.
TEST_F(CurveCurve2D, SlackIsPnttolAlongTheChord)
{
    CurvePtr a = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1000, 1000}, 2);
    CurvePtr b = Line({0.9, -1, 0}, {1.101, 1, 0}, 2);
    EXPECT_EQ(0, Cross(a.get(), b.get(), 4).n);
    CurvePtr c = Line({1.0 + 0.5 * kTol.pnttol, -1, 0}, {1.0 + 0.5 * kTol.pnttol, 1, 0}, 2);
    const Pairs r = Cross(a.get(), c.get(), 4);
    ASSERT_EQ(1, r.n);
    EXPECT_NEAR(1000.0, r.v[0], 1e-3);
}

TEST_F(CurveCurve2D, TouchReachedFromSeveralPiecesIsStoredOnce)
{
    // y = x^2 and y = -x^2 touch at the origin, where both are halved.
    CurvePtr a = MakeCurve(3, {{-1, 1, 0, 1}, {0, -1, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    CurvePtr b = MakeCurve(3, {{-1, -1, 0, 1}, {0, 1, 0, 1}, {1, -1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    // With room for exactly that pair, its repeats do not make the array
    // "full": only a further pair would.
    for (int32_t nCap : {8, 1}) {
        const Pairs r = Cross(a.get(), b.get(), nCap);
        ASSERT_EQ(0, r.rc) << nCap;
        ASSERT_EQ(1, r.n) << nCap;
        EXPECT_NEAR(0.5, r.v[0], 1e-3);
        EXPECT_NEAR(0.5, r.v[1], 1e-3);
    }
}

// A line whose knots are not clamped has no Bezier pieces of its own: the
// search over curve records finds the same crossings with the circle.
TEST_F(CurveCurve2D, UnclampedCurveIsSearchedAsARecord)
{
    CurvePtr c = Circle({0, 0, 0}, 1.0, 2);
    // Order 2 over knots 0, 1, 2, 3: the segment is traced on [1, 2].
    CurvePtr l = MakeCurve(2, {{-2, 0.5, 0, 1}, {2, 0.5, 0, 1}}, {0, 1, 2, 3}, 2);
    for (const bool bLineFirst : {true, false}) {
        const Pairs r = bLineFirst ? Cross(l.get(), c.get(), 8) : Cross(c.get(), l.get(), 8);
        ASSERT_EQ(0, r.rc) << bLineFirst;
        ASSERT_EQ(2, r.n) << bLineFirst;
        for (int32_t i = 0; i < r.n; ++i) {
            const double tl = r.v[2 * i + (bLineFirst ? 0 : 1)], tc = r.v[2 * i + (bLineFirst ? 1 : 0)];
            const V3 p = At(l.get(), tl), q = At(c.get(), tc);
            EXPECT_NEAR(0.5, p[1], 1e-9) << bLineFirst;
            EXPECT_NEAR(std::sqrt(0.75), std::fabs(p[0]), 1e-6) << bLineFirst;
            EXPECT_NEAR(p[0], q[0], 1e-6) << bLineFirst;
            EXPECT_NEAR(p[1], q[1], 1e-6) << bLineFirst;
        }
    }
}

TEST_F(CurveCurve2D, ClosedCurveIsSubdividedFirst)
{
    CurvePtr c = Circle({0, 0, 0}, 1.0, 2);
    c->clsflg = 1;
    // Two circles of radius 1 with centres 1 apart cross at x = 1/2.
    CurvePtr d = Circle({1, 0, 0}, 1.0, 2);
    d->clsflg = 1;
    const Pairs r = Cross(c.get(), d.get(), 8);
    ASSERT_EQ(0, r.rc);
    ASSERT_EQ(2, r.n);
    for (int32_t i = 0; i < 2; ++i) {
        const V3 p = At(c.get(), r.v[2 * i]);
        EXPECT_NEAR(0.5, p[0], 1e-6);
        EXPECT_NEAR(std::sqrt(0.75), std::fabs(p[1]), 1e-6);
    }
}

// Reference: crossings of dense polylines of both curves.
TEST_F(CurveCurve2D, RandomCurvesAgainstDensePolylines)
{
    int nExpected = 0;
    for (unsigned uSeed = 1; uSeed <= 16; ++uSeed) {
        CurvePtr a = RandomCurve(100 + uSeed, uSeed % 2 == 0, 2);
        CurvePtr b = RandomCurve(200 + uSeed, uSeed % 3 == 0, 2);
        const Pairs r = Cross(a.get(), b.get(), 64);
        ASSERT_EQ(0, r.rc) << "seed " << uSeed;
        for (int32_t i = 0; i < r.n; ++i) {
            const V3 p = At(a.get(), r.v[2 * i]), q = At(b.get(), r.v[2 * i + 1]);
            EXPECT_LT(std::hypot(p[0] - q[0], p[1] - q[1]), 1e-5) << "seed " << uSeed;
        }
        const int N = 600;
        std::vector<V3> pa, pb;
        for (int i = 0; i <= N; ++i) {
            pa.push_back(At(a.get(), 3.0 * i / N));
            pb.push_back(At(b.get(), 3.0 * i / N));
        }
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j) {
                const double d1x = pa[i + 1][0] - pa[i][0], d1y = pa[i + 1][1] - pa[i][1];
                const double d2x = pb[j + 1][0] - pb[j][0], d2y = pb[j + 1][1] - pb[j][1];
                const double den = d1x * d2y - d1y * d2x;
                if (std::fabs(den) < 1e-12)
                    continue;
                const double ex = pb[j][0] - pa[i][0], ey = pb[j][1] - pa[i][1];
                const double f = (ex * d2y - ey * d2x) / den, g = (ex * d1y - ey * d1x) / den;
                // Clear crossings only: away from the polyline vertices.
                if (f < 0.01 || f > 0.99 || g < 0.01 || g > 0.99)
                    continue;
                // ...and not grazing, where the polyline may cross where the curves do not.
                const double dSin = std::fabs(den) / (std::hypot(d1x, d1y) * std::hypot(d2x, d2y));
                if (dSin < 0.05)
                    continue;
                ++nExpected;
                const double t = 3.0 * (i + f) / N, s = 3.0 * (j + g) / N;
                bool bFound = false;
                for (int32_t k = 0; k < r.n; ++k)
                    bFound = bFound || (std::fabs(r.v[2 * k] - t) < 2.0 * 3.0 / N &&
                                        std::fabs(r.v[2 * k + 1] - s) < 2.0 * 3.0 / N);
                EXPECT_TRUE(bFound) << "seed " << uSeed << " t " << t << " s " << s;
            }
    }
    EXPECT_GT(nExpected, 10);
}

TEST_F(CurveCurve2D, SegmentPairs)
{
    const double h[4] = {0, 0, 2, 0};
    struct Case {
        const char* name;
        double seg2[4];
        double a, b;
        int rc;
        int32_t collinear, found;
        double s, t;
    } a[] = {
        {"crossing", {1, -1, 1, 1}, 0, 0, 0, 0, 1, 0.5, 0.5},
        {"parallel", {0, 1, 2, 1}, 0, 0, 0, 0, 0, -1, -1},
        {"collinear overlap", {1, 0, 3, 0}, 0, 0, 0, 1, 1, -1, -1},
        {"beyond the end", {2.01, -1, 2.01, 1}, 0, 0, 0, 0, 0, -1, -1},
        {"within the slack", {2.01, -1, 2.01, 1}, 0.01, 0, 0, 0, 1, 1.0, 0.5},
        {"short segment", {1, 0, 1, 1e-7}, 0, 0, -1, 0, 0, -1, -1},
    };
    for (const Case& k : a) {
        double s = -1, t = -1, p[2] = {0, 0};
        int32_t c = 9, f = 9;
        EXPECT_EQ(k.rc, itLineLine2D_2(h, k.seg2, k.a, k.b, &kTol, &s, &t, p, &c, &f)) << k.name;
        EXPECT_EQ(k.collinear, c) << k.name;
        EXPECT_EQ(k.found, f) << k.name;
        EXPECT_NEAR(k.s, s, 1e-12) << k.name;
        EXPECT_NEAR(k.t, t, 1e-12) << k.name;
    }
    // Without the collinear output an overlap is parallel: not found.
    double s = 0, t = 0, p[2];
    const double o[4] = {1, 0, 3, 0};
    EXPECT_EQ(0, itLineLine2D(h, o, 0, 0, &kTol, &s, &t, p));
    EXPECT_EQ(1, itLineLine2D_2(h, o, 0, 0, &kTol, &s, &t, nullptr, nullptr, nullptr));
}

} // namespace
