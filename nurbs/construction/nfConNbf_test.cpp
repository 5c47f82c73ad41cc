#include "nurbs/construction/nfConNbf.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natest;

namespace {

// Bilinear patch with corners (x0, y0), (x1, y0), (x0, y1), (x1, y1), z =
// dZ; u runs along x (from x0 to x1), v along y.
SurfacePtr Square(double x0, double x1, double y0 = 0, double y1 = 1, double dZ = 0)
{
    return MakeSurface(2, 2, 2, 2, {{x0, y0, dZ, 1}, {x0, y1, dZ, 1}, {x1, y0, dZ, 1}, {x1, y1, dZ, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

// Cubic in u along x over [x0, x1] (bent in z), linear in v over y in [0, 1].
SurfacePtr CubicStrip(double x0, double x1)
{
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({x0 + (x1 - x0) * i / 3.0, double(j), i == 0 || i == 3 ? 0.0 : 0.2, 1});
    return MakeSurface(4, 2, 4, 2, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 1});
}

void Point(const NF_SURFACE* pz, double u, double v, double* P)
{
    EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u, v, pz, P, nullptr, nullptr));
}

// The joined surface over [0, 1]^2 covers x from 0 to dWidth at y = v.
void ExpectCoversTheStrip(const NF_SURFACE* pz, double dWidth, const char* acWhat)
{
    for (int a = 0; a <= 4; ++a) {
        double P[3], Q[3];
        Point(pz, 0.0, a / 4.0, P);
        Point(pz, 1.0, a / 4.0, Q);
        EXPECT_NEAR(0.0, P[0], 1e-12) << acWhat;
        EXPECT_NEAR(dWidth, Q[0], 1e-12) << acWhat;
        EXPECT_NEAR(a / 4.0, P[1], 1e-12) << acWhat;
    }
}

// The end-knot step reads the thread tolerances.
class NfConNbf : public ProjectionTest {};

} // namespace

TEST_F(NfConNbf, SquaresSideBySideInEveryOrientation)
{
    struct Case {
        const char* name;
        SurfacePtr first, second;
    };
    // The second square with u running back (x from 2 to 1), and with u and
    // v exchanged (u along y, v along x).
    SurfacePtr back = MakeSurface(2, 2, 2, 2, {{2, 0, 0, 1}, {2, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                                  {0, 0, 1, 1});
    SurfacePtr swapped = MakeSurface(2, 2, 2, 2, {{1, 0, 0, 1}, {2, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1});
    Case aCase[] = {
        {"plain", Square(0, 1), Square(1, 2)},
        {"second reversed", Square(0, 1), std::move(back)},
        {"second swapped", Square(0, 1), std::move(swapped)},
    };
    for (const Case& c : aCase) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfConNbf(&kTol, c.first.get(), c.second.get(), &pz)) << c.name;
        SurfacePtr j(pz);
        ASSERT_EQ(3, pz->ucpnt) << c.name;
        ASSERT_EQ(2, pz->vcpnt) << c.name;
        const double adKnot[] = {0, 0, 0.5, 1, 1};
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(adKnot[i], pz->uknot[i]) << c.name << " knot " << i;
        ExpectCoversTheStrip(pz, 2.0, c.name);
        double P[3];
        Point(pz, 0.5, 0.5, P);
        ExpectNear3({1, 0.5, 0}, P, 1e-12, c.name);
    }
}

// A first surface meeting the second along its v-start boundary: the
// result's u runs along the first surface's old v, reversed.
TEST_F(NfConNbf, FirstSurfaceMeetingAtItsVStart)
{
    // u along y from 0 to 1, v along x from 1 down to 0: v = v0 is x = 1.
    SurfacePtr first = MakeSurface(2, 2, 2, 2, {{1, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}}, {0, 0, 1, 1},
                                   {0, 0, 1, 1});
    SurfacePtr second = Square(1, 2);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfConNbf(&kTol, first.get(), second.get(), &pz));
    SurfacePtr j(pz);
    double P[3];
    Point(pz, 0.0, 0.0, P);
    EXPECT_NEAR(0.0, P[0], 1e-12);
    Point(pz, 1.0, 0.0, P);
    EXPECT_NEAR(2.0, P[0], 1e-12);
}

// The seam sits at the share of the first surface's length; orders are
// equalised; the shape of both parts is kept.
TEST_F(NfConNbf, LengthSharesOrdersAndShape)
{
    {
        SurfacePtr a = Square(0, 1), b = Square(1, 4);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfConNbf(&kTol, a.get(), b.get(), &pz));
        SurfacePtr j(pz);
        EXPECT_DOUBLE_EQ(0.25, pz->uknot[2]);
        ExpectCoversTheStrip(pz, 4.0, "lengths 1 and 3");
    }
    {
        SurfacePtr a = Square(0, 1), b = CubicStrip(1, 2);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfConNbf(&kTol, a.get(), b.get(), &pz));
        SurfacePtr j(pz);
        EXPECT_EQ(4, pz->uord);
        double LB = 0;
        ASSERT_EQ(0, LenNbf(&kTol, b.get(), &LB));
        const double s = 1.0 / (1.0 + LB);
        for (int k = 0; k <= 10; ++k) {
            double P[3], Q[3];
            Point(pz, s + (1 - s) * k / 10.0, 0.3, P);
            Point(b.get(), k / 10.0, 0.3, Q);
            ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-9, "second part");
            Point(pz, s * k / 10.0, 0.3, P);
            ExpectNear3({k / 10.0, 0.3, 0}, P, 1e-9, "first part");
        }
    }
}

TEST_F(NfConNbf, GapsAndMismatches)
{
    SurfacePtr a = Square(0, 1), lifted = Square(1, 2, 0, 1, 1e-3);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(-1, nfConNbf(&kTol, a.get(), lifted.get(), &pz));
    SurfacePtr j(pz);
    EXPECT_NE(nullptr, pz);
    // Three control rows in v against two.
    SurfacePtr rows3 = MakeSurface(2, 2, 2, 3,
                                   {{1, 0, 0, 1}, {1, 0.5, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {2, 0.5, 0, 1}, {2, 1, 0, 1}},
                                   {0, 0, 1, 1}, {0, 0, 0.5, 1, 1});
    pz = nullptr;
    EXPECT_EQ(5, nfConNb1(&kTol, a.get(), rows3.get(), &pz));
    EXPECT_EQ(13, nfConNbf(&kTol, a.get(), rows3.get(), &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, nfConNbf(&kTol, nullptr, a.get(), &pz));
    EXPECT_EQ(2, nfConNb1(&kTol, a.get(), nullptr, &pz));
    erClear();
}

// A gap along the seam is no failure: both entries hand out the joined
// surface with -1 and push nothing; within pnttol it is no gap.
TEST_F(NfConNbf, GapIsHandedOutWithTheJoinedSurface)
{
    struct Case {
        const char* acWhat;
        double dZ;
        int iExpect;
    };
    const Case aCase[] = {{"touching", 0.0, 0}, {"within pnttol", 0.5 * kTol.pnttol, 0}, {"gap", 2e-3, -1}};
    SurfacePtr a = Square(0, 1);
    for (const Case& c : aCase) {
        SurfacePtr b = Square(1, 2, 0, 1, c.dZ);
        for (int iEntry = 0; iEntry < 2; ++iEntry) {
            erClear();
            NF_SURFACE* pz = nullptr;
            const int r = iEntry == 0 ? nfConNb1(&kTol, a.get(), b.get(), &pz) : nfConNbf(&kTol, a.get(), b.get(), &pz);
            SurfacePtr j(pz);
            EXPECT_EQ(c.iExpect, r) << c.acWhat << " " << iEntry;
            ASSERT_NE(nullptr, pz) << c.acWhat;
            EXPECT_EQ(0, ErrorCount()) << c.acWhat;
            EXPECT_EQ(3, pz->ucpnt);
            // The seam column is the first surface's; the far end the second's.
            double P[3];
            Point(pz, 1.0, 0.5, P);
            EXPECT_NEAR(2.0, P[0], 1e-12);
            EXPECT_NEAR(c.dZ, P[2], 1e-12);
            Point(pz, 0.5, 0.5, P);
            EXPECT_NEAR(1.0, P[0], 1e-12);
            EXPECT_NEAR(0.0, P[2], 1e-12);
        }
    }
}

TEST_F(NfConNbf, LengthsOfFlatPatches)
{
    // A trapezoid: width 2 at y = 0, 4 at y = 1.
    SurfacePtr t = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {2, 0, 0, 1}, {4, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    double d = 0;
    ASSERT_EQ(0, LenNbs(&kTol, t.get(), 0.0, &d));
    EXPECT_DOUBLE_EQ(2.0, d);
    ASSERT_EQ(0, LenNbs(&kTol, t.get(), 0.5, &d));
    EXPECT_DOUBLE_EQ(3.0, d);
    ASSERT_EQ(0, LenNbf(&kTol, t.get(), &d));
    EXPECT_DOUBLE_EQ(3.0, d);
    EXPECT_EQ(1, LenNbf(&kTol, nullptr, &d));
    erClear();
}
