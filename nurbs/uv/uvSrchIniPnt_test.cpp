#include "nurbs/uv/uvSrchIniPnt.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/uv/UvSurfaceFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace uvtest;

const double kPair[2] = {1e-6, 1e-12};
const double kSearchTol = 5e-5;

class SrchIniPntTest : public UvTest {};

double Dist(const V3& a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Two parallel sheets h apart joined by a wall: z = 0 for x from 0 to 1 (u
// up to 1/3), the wall x = 1, then z = h for x from 1 back to 0 (u from 2/3).
SurfacePtr Fold(double h)
{
    std::vector<V4> v;
    const double aad[4][2] = {{0, 0}, {1, 0}, {1, h}, {0, h}};
    for (const auto& c : aad)
        for (int j = 0; j < 2; ++j)
            v.push_back({c[0], double(j), c[1], 1});
    return MakeSurface(2, 2, 4, 2, v, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}, {0, 0, 1, 1});
}

struct Found {
    int iRc = 0;
    int32_t n = -1;
    double S[3] = {0, 0, 0}, u = 0, v = 0, d = 0;
    double S2[3] = {0, 0, 0}, u2 = 0, v2 = 0, d2 = 0;
};

Found Search(NF_SURFACE* pz, const V3& P, int32_t iNoFallback = 0)
{
    Found f;
    f.iRc = uvSrchIniPnt2(kPair, kSearchTol, P.data(), pz, iNoFallback, &f.n, f.S, &f.u, &f.v, &f.d, f.S2, &f.u2,
                          &f.v2, &f.d2);
    return f;
}

// The rough answer must start the projection in the right basin: refining
// from it reaches the point it was taken from.
TEST_F(SrchIniPntTest, StartValueLeadsTheProjectionToTheFoot)
{
    // The projection wants the unit parameter square: u knots 0, 1/3 (double),
    // 1; v knots 0, 0.25, 0.6, 1.
    SurfacePtr s = natest::RandomSurface(7);
    natest::NormaliseSurface(s.get());
    const double aadUv[][2] = {{0.13, 0.1}, {1.0 / 3, 0.5}, {0.73, 0.9}, {0.97, 0.3}, {0.57, 0.25}, {0.0, 1.0}};
    for (const auto& uv : aadUv) {
        const V3 P = At(s.get(), uv[0], uv[1]);
        const Found f = Search(s.get(), P);
        ASSERT_EQ(0, f.iRc) << uv[0] << " " << uv[1];
        ASSERT_GE(f.n, 1);
        // The reported sample is a point of the surface at its parameters.
        EXPECT_NEAR(0.0, Dist(At(s.get(), f.u, f.v), f.S), 1e-9);
        EXPECT_NEAR(f.d, Dist(P, f.S), 1e-12);
        EXPECT_LT(f.d, 0.2);
        double F[3], u = 0, v = 0, d = 0;
        int b = 0;
        const int iRc = nfSfPrp1(s.get(), P.data(), f.u, f.v, F, &u, &v, &d, &b);
        EXPECT_LE(iRc, 0);
        EXPECT_LT(d, 1e-6) << uv[0] << " " << uv[1];
        EXPECT_NEAR(uv[0], u, 1e-4);
        EXPECT_NEAR(uv[1], v, 1e-4);
    }
}

TEST_F(SrchIniPntTest, SamplesAtTheRangeEndsAreExact)
{
    SurfacePtr s = natest::RandomSurface(3, false);
    const Found f = Search(s.get(), At(s.get(), 3.0, 2.0));
    ASSERT_EQ(0, f.iRc);
    EXPECT_EQ(3.0, f.u);
    EXPECT_EQ(2.0, f.v);
    EXPECT_LT(f.d, 1e-12);
    const Found g = Search(s.get(), At(s.get(), 0.0, 1.0));
    EXPECT_EQ(0.0, g.u);
    EXPECT_EQ(1.0, g.v);
}

TEST_F(SrchIniPntTest, TwoSheetsGiveTwoCandidates)
{
    // Both sheets lie within the search box of a point between them; the
    // point sits over a first-pass sample of each sheet (x = y = 1/4).
    const double h = 2e-4;
    SurfacePtr s = Fold(h);
    // Half way up: both are h / 2 away, the wall 0.75.
    Found f = Search(s.get(), {0.25, 0.25, 0.5 * h});
    ASSERT_EQ(0, f.iRc);
    ASSERT_EQ(2, f.n);
    EXPECT_NEAR(0.5 * h, f.d, 1e-12);
    EXPECT_NEAR(0.5 * h, f.d2, 1e-12);
    EXPECT_NEAR(0.0, std::min(f.S[2], f.S2[2]), 1e-15);
    EXPECT_NEAR(h, std::max(f.S[2], f.S2[2]), 1e-15);
    EXPECT_NEAR(1.0 / 12, std::min(f.u, f.u2), 1e-12);
    EXPECT_NEAR(11.0 / 12, std::max(f.u, f.u2), 1e-12);
    EXPECT_NEAR(0.25, f.v, 1e-12);

    // The top sheet 5 times as far as the bottom: recorded, not reported.
    f = Search(s.get(), {0.25, 0.25, h / 6});
    ASSERT_EQ(0, f.iRc);
    EXPECT_EQ(1, f.n);
    EXPECT_NEAR(h / 6, f.d, 1e-12);
    EXPECT_NEAR(1.0 / 12, f.u, 1e-12);
    EXPECT_EQ(0.0, f.d2);  // untouched
}

TEST_F(SrchIniPntTest, NothingNearFallsBackOrReportsMinusOne)
{
    SurfacePtr s = Plane(1.0, 1.0);
    const V3 P = {0.25, 0.75, 3.0};
    Found f = Search(s.get(), P, 1);
    EXPECT_EQ(-1, f.iRc);
    EXPECT_EQ(0, f.n);
    EXPECT_EQ(0, ErrorCount());

    f = Search(s.get(), P, 0);
    ASSERT_EQ(0, f.iRc);
    EXPECT_EQ(0, f.n);
    double S[3], u = 0, v = 0, d = 0;
    ASSERT_EQ(0, nfStatPt(s.get(), P.data(), S, &u, &v, &d));
    EXPECT_EQ(u, f.u);
    EXPECT_EQ(v, f.v);
    EXPECT_EQ(d, f.d);
    EXPECT_NEAR(3.0, f.d, 1e-3);
}

TEST_F(SrchIniPntTest, ThreadFormAndRefusals)
{
    SurfacePtr s = Cylinder(2.0, 1.0);
    const V3 P = At(s.get(), 0.6, 0.3);
    double S[3], u = 0, v = 0, d = 0;
    ASSERT_EQ(0, uvSrchIniPnt(s.get(), P.data(), S, &u, &v, &d));
    EXPECT_NEAR(0.6, u, 0.02);
    EXPECT_NEAR(0.3, v, 0.02);
    EXPECT_LT(d, 0.05);

    EXPECT_EQ(1, uvSrchIniPnt(s.get(), P.data(), nullptr, &u, &v, &d));
    EXPECT_EQ("uvSrchIniPnt", TopError().name);
    EXPECT_EQ("NULL output", TopError().comment);
    int32_t n = 5;
    EXPECT_EQ(1, uvSrchIniPnt2(kPair, kSearchTol, P.data(), nullptr, 0, &n, S, &u, &v, &d, nullptr, nullptr,
                               nullptr, nullptr));
    EXPECT_EQ(2, uvSrchIniPnt2(kPair, kSearchTol, P.data(), s.get(), 0, nullptr, S, &u, &v, &d, nullptr, nullptr,
                               nullptr, nullptr));
    EXPECT_EQ("NULL pointer", TopError().comment);
}

TEST_F(SrchIniPntTest, ControlHullRejectsOrKeepsTheCell)
{
    SurfacePtr s = natest::RandomSurface(11);
    UV_BOX_POINT zIn, zOut;
    st_SetBoxPoint(At(s.get(), 1.0, 1.4).data(), 0.0, &zIn);
    const double adFar[3] = {50, 50, 50};
    st_SetBoxPoint(adFar, 0.0, &zOut);
    int iHit = -1;
    // Both cells meeting at the double knot u = 1 hold the point on it.
    ASSERT_EQ(0, st_CheckFlattenedBoxInf(kPair, 1e-6, s.get(), 0.0, 1.0, 1.25, 1.6, &zIn, &iHit));
    EXPECT_EQ(1, iHit);
    ASSERT_EQ(0, st_CheckFlattenedBoxInf(kPair, 1e-6, s.get(), 1.0, 3.0, 1.25, 1.6, &zIn, &iHit));
    EXPECT_EQ(1, iHit);
    ASSERT_EQ(0, st_CheckFlattenedBoxInf(kPair, 1e-6, s.get(), 0.0, 1.0, 1.25, 1.6, &zOut, &iHit));
    EXPECT_EQ(0, iHit);
    ASSERT_EQ(0, st_CheckBoxInf(kPair, s.get(), 0.0, 1.0, 1.25, 1.6, &zOut, &iHit));
    EXPECT_EQ(0, iHit);
    EXPECT_EQ(1, st_CheckFlattenedBoxInf(kPair, 1e-6, s.get(), 0.0, 1.0, 1.25, 1.6, &zOut, nullptr));
}

} // namespace
