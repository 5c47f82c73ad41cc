/*
 * Checks itSrfCrv, which cuts a curve with a surface, on a hemisphere whose crossings are known in
 * closed form and on generated surfaces. Cut runs the call and copies its C block into a vector;
 * ExpectOnBoth then evaluates surface and curve again at the returned parameters. One test shares
 * a box cache between calls, and the last compares a near-pole trimmed surface handed in by the
 * caller with the one the call makes for itself.
 */
#include "nurbs/it/itSrfCrv.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_sweep.h"

#include <cstdlib>

namespace {

using namespace ittest;

class SurfaceCurve : public IntersectTest {};

// Unit hemisphere about the z axis: u up the quarter arc from (1, 0, 0) to
// the pole (0, 0, 1), v once round.
SurfacePtr Hemisphere()
{
    // The weight is cos 45 degrees: with the middle control point at the corner (1, 0, 1), it
    // makes the quadratic rational arc an exact quarter circle, so the closed-form checks below
    // hold.
    const double w = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3, {{1, 0, 0, 1}, {1, 0, 1, w}, {0, 0, 1, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NF_SURFACE* pz = nullptr;
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in one that returns a value.
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2.0 * M_PI, arc.get(), &pz));
    return SurfacePtr(pz);
}

struct Points {
    // Starts at a value the tests never expect, so a result that was not filled in cannot pass for
    // success.
    int rc = -99;
    std::vector<IT_INT_PNT> v;
};

// With nMax at -1 the tests get all the points; 0 and 1 limit the count. The block is copied and
// freed here, so callers own nothing but the returned vector.
Points Cut(NF_SURFACE* s, NW_CURVE* c, int32_t nMax = -1, IT_SURF_ALL_SEG_MMBOX* pzCache = nullptr)
{
    Points r;
    int32_t n = -1;
    IT_INT_PNT* p = nullptr;
    r.rc = itSrfCrv(&kTol, s, nullptr, c, nMax, &n, &p, pzCache);
    if (p != nullptr)
        r.v.assign(p, p + n);
    std::free(p);
    return r;
}

// The surface is held to 2 pnttol but the curve to 1e-9, so the reported point has to be the
// curve's own point at t. The ASSERT leaves only this helper; the calling test runs on.
void ExpectOnBoth(NF_SURFACE* s, NW_CURVE* c, const Points& r)
{
    for (const IT_INT_PNT& p : r.v) {
        V3 g;
        ASSERT_EQ(0, nfSfVect(s, p.u, p.v, 0, g.data(), nullptr, nullptr));
        ExpectNear3(g, p.pnt, 2.0 * kTol.pnttol, "on the surface");
        ExpectNear3(At(c, p.t), p.pnt, 1e-9, "on the curve");
    }
}

// All v meet in one point at the pole, so the same hit could turn up under many parameters;
// exactly one is wanted. The height is 0.5 + 1.5 t, which reaches 1 at t = 1/3.
TEST_F(SurfaceCurve, CurveThroughThePoleGivesThePoleOnce)
{
    SurfacePtr s = Hemisphere();
    CurvePtr c = Line({0, 0, 0.5}, {0, 0, 2});
    const Points r = Cut(s.get(), c.get());
    ASSERT_EQ(0, r.rc) << TopError().name << " " << TopError().comment;
    ASSERT_EQ(1u, r.v.size());
    ExpectNear3({0, 0, 1}, r.v[0].pnt, 2.0 * kTol.pnttol, "pole");
    EXPECT_NEAR(1.0 / 3.0, r.v[0].t, 1e-5);
    // The flags determined for the call are undetermined again.
    EXPECT_EQ(-1, s->upolflg);
    EXPECT_EQ(-1, s->vpolflg);
}

TEST_F(SurfaceCurve, CurveFarFromThePoleAndTheMaximum)
{
    SurfacePtr s = Hemisphere();
    CurvePtr c = Line({-2, 0.1, 0.3}, {2, 0.1, 0.3});
    const Points r = Cut(s.get(), c.get());
    ASSERT_EQ(0, r.rc) << TopError().name << " " << TopError().comment;
    ASSERT_EQ(2u, r.v.size());
    ExpectOnBoth(s.get(), c.get(), r);
    // From x * x + 0.1 * 0.1 + 0.3 * 0.3 = 1 follows x * x = 0.9, so the line enters at about
    // -0.949 and leaves at 0.949.
    const double x = std::sqrt(0.9);
    EXPECT_NEAR(-x, r.v[0].pnt[0], 1e-5);
    EXPECT_NEAR(x, r.v[1].pnt[0], 1e-5);
    // The u of a point found on the trimmed surface is back in the surface's range.
    EXPECT_NEAR(r.v[0].pnt[2], 0.3, 1e-6);
    EXPECT_GT(r.v[0].u, s->uknot[0]);
    EXPECT_LT(r.v[0].u, s->uknot[s->uord + s->ucpnt - 1]);

    // A maximum of 0 is a valid request that gives no points, and a maximum of 1 keeps the point
    // with the lowest t, bit for bit the same as in the full result.
    EXPECT_EQ(0u, Cut(s.get(), c.get(), 0).v.size());
    const Points one = Cut(s.get(), c.get(), 1);
    ASSERT_EQ(1u, one.v.size());
    EXPECT_EQ(r.v[0].t, one.v[0].t);
}

// Against the closed form of a line and the unit sphere: every crossing
// on the upper half (off the rim) is found, including those near the pole.
TEST_F(SurfaceCurve, RandomLinesThroughTheHemisphere)
{
    SurfacePtr s = Hemisphere();
    // The seed is fixed, and braced initialisers are evaluated left to right, so the draws for
    // each line come in the same order on every run.
    std::mt19937 gen(77);
    std::uniform_real_distribution<double> r(-1.0, 1.0);
    int nExpected = 0;
    for (int n = 0; n < 40; ++n) {
        // Aimed near the top for one line in four.
        const V3 a = {1.5 * r(gen), 1.5 * r(gen), 1.3 + 0.3 * r(gen)};
        const double spread = n % 4 == 0 ? 0.05 : 0.8;
        const V3 b = {spread * r(gen), spread * r(gen), 0.2 + 0.4 * r(gen)};
        CurvePtr c = Line(a, b);
        const Points p = Cut(s.get(), c.get());
        ASSERT_EQ(0, p.rc) << "line " << n << " " << TopError().name << " " << TopError().comment;
        ExpectOnBoth(s.get(), c.get(), p);
        const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        // Coefficients of |a + t d|^2 = 1 written as A t^2 + B t + C = 0.
        const double A = Dot3(d, d), B = 2.0 * Dot3(a.data(), d), C = Dot3(a.data(), a.data()) - 1.0;
        const double disc = B * B - 4.0 * A * C;
        // Lines that miss or barely graze the sphere are left out, since a near-double root is too
        // ill-conditioned to demand a match.
        if (disc <= 1e-6)
            continue;
        for (double sg : {-1.0, 1.0}) {
            const double t = (-B + sg * std::sqrt(disc)) / (2.0 * A);
            // Crossings close to the ends of the line or to the rim at z = 0 may fall on either
            // side of the limit, so they are not demanded.
            if (t < 0.01 || t > 0.99 || a[2] + t * d[2] < 0.05)
                continue;
            ++nExpected;
            bool bFound = false;
            for (const IT_INT_PNT& q : p.v)
                bFound = bFound || std::fabs(q.t - t) < 1e-4;
            EXPECT_TRUE(bFound) << "line " << n << " t " << t;
        }
        // Points must come in ascending t; equal values are allowed.
        for (size_t i = 1; i < p.v.size(); ++i)
            EXPECT_LE(p.v[i - 1].t, p.v[i].t);
    }
    // Guards against a run in which the filters above drop nearly all crossings and the test
    // passes without testing much.
    EXPECT_GT(nExpected, 20);
}

TEST_F(SurfaceCurve, CacheBelongsToOneSurfaceAndIsReused)
{
    // The projection it relies on wants knots on [0, 1].
    natest::SurfacePtr s = natest::RandomSurface(3);
    natest::NormaliseSurface(s.get());
    natest::SurfacePtr other = natest::RandomSurface(4);
    CurvePtr c = Line({2.5, 2.0, -3}, {2.6, 2.1, 3});
    IT_SURF_ALL_SEG_MMBOX* pzCache = nullptr;
    ASSERT_EQ(0, itInitializeSurfAllSegMMBoxForItSrfCrv(s.get(), &pzCache));
    // A cache built for one surface is refused with code 2 when another surface is passed, and it
    // stays usable for its own surface afterwards.
    EXPECT_EQ(2, Cut(other.get(), c.get(), -1, pzCache).rc);
    const Points a = Cut(s.get(), c.get(), -1, pzCache);
    ASSERT_EQ(0, a.rc) << TopError().name << " " << TopError().comment;
    // One entry per knot span in u, counted from the control points and the order, so zero-length
    // spans count too.
    EXPECT_EQ(s->ucpnt - s->uord + 1, pzCache->useg);
    const Points b = Cut(s.get(), c.get(), -1, pzCache);
    ASSERT_EQ(a.v.size(), b.v.size());
    ASSERT_GE(a.v.size(), 1u);
    // Exact equality: a second call with the same cache must repeat the first result, not just
    // come close to it.
    for (size_t i = 0; i < a.v.size(); ++i)
        EXPECT_EQ(a.v[i].t, b.v[i].t);
    ExpectOnBoth(s.get(), c.get(), a);
    itFreeSurfAllSegMMBoxForItSrfCrv(&pzCache);
    EXPECT_EQ(nullptr, pzCache);
    // The first call set the pointer to null, and a second call on that null pointer must be
    // harmless.
    itFreeSurfAllSegMMBoxForItSrfCrv(&pzCache);
}

TEST_F(SurfaceCurve, TrimmedSurfaceNearThePole)
{
    SurfacePtr s = Hemisphere();
    int iTrimmed = -1;
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, itTrimNbfNearPole(&kTol, s.get(), 2, 0, &iTrimmed, &pz));
    // Takes ownership before the next assertions, so a failing one still frees the surface. It
    // also leaves pz free for reuse by the last call of the test.
    SurfacePtr t(pz);
    ASSERT_EQ(1, iTrimmed);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(0.0, pz->uknot[0]);
    EXPECT_EQ(1.0, pz->uknot[pz->uord + pz->ucpnt - 1]);
    // Its top iso-line is 50 pnttol long (to within pnttol), half way round.
    V3 a, b;
    ASSERT_EQ(0, nfSfVect(pz, 1.0, pz->vknot[0], 0, a.data(), nullptr, nullptr));
    ASSERT_EQ(0, nfSfVect(pz, 1.0, 0.5 * (pz->vknot[0] + pz->vknot[pz->vord + pz->vcpnt - 1]), 0, b.data(), nullptr,
                          nullptr));
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    // The bounds lie well to either side of the expected 50 pnttol, so the check catches a wrong
    // order of magnitude and not a small deviation.
    EXPECT_GT(std::sqrt(Dot3(d, d)), 10.0 * kTol.pnttol);
    EXPECT_LT(std::sqrt(Dot3(d, d)), 100.0 * kTol.pnttol);
    // Handed in, the trimmed surface gives what the call makes for itself.
    for (const V3& a : {V3{-2, 0.1, 0.3}, V3{0.02, -0.01, 2}}) {
        CurvePtr c = Line(a, {0.3, 0.2, 0.1});
        const Points r = Cut(s.get(), c.get());
        Points q;
        int32_t n = -1;
        IT_INT_PNT* pp = nullptr;
        // Called directly because Cut passes null for the trimmed surface, which is the argument
        // under test here.
        q.rc = itSrfCrv(&kTol, s.get(), t.get(), c.get(), -1, &n, &pp, nullptr);
        if (pp != nullptr)
            q.v.assign(pp, pp + n);
        std::free(pp);
        ASSERT_EQ(0, r.rc);
        ASSERT_EQ(0, q.rc);
        ASSERT_EQ(r.v.size(), q.v.size());
        ASSERT_GE(r.v.size(), 1u);
        for (size_t i = 0; i < r.v.size(); ++i)
            EXPECT_NEAR(r.v[i].t, q.v[i].t, 1e-9);
    }
    // With 0 in place of 2 nothing is trimmed: the call still succeeds, clears the flag and sets
    // the output to null.
    EXPECT_EQ(0, itTrimNbfNearPole(&kTol, s.get(), 0, 0, &iTrimmed, &pz));
    EXPECT_EQ(0, iTrimmed);
    EXPECT_EQ(nullptr, pz);
}

} // namespace
