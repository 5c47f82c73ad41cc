/*
 * Exercises the plane and curve intersection through its C entries. Helpers build a plane with a
 * unit normal and a perpendicular u, v pair; Cut then calls itPlnCrv, copies the points into a
 * vector and frees the block, so the tests hold no raw memory. The checks compare counts,
 * parameters and plane coordinates with hand-worked values, and random curves with a dense scan
 * for sign changes. The last tests cover error codes, restored thread tolerances, and direct calls
 * of the bisection and side routines.
 */
#include "nurbs/it/itPlnCrv.h"

#include "nurbs/it/IntersectTestSupport.h"

#include <cstdlib>
#include <memory>

namespace {

using namespace ittest;

// The normal is scaled to length 1, so a dot product with n_vec is a true distance that can be
// compared with pnttol. A zero n would divide by zero.
NF_PLANE MakePlane(const V3& o, const V3& n)
{
    NF_PLANE z{};
    z.type = 1;
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k)
        z.origin[k] = o[k], z.n_vec[k] = n[k] / l;
    // Any unit u perpendicular to n, v = n x u.
    double a[3] = {1, 0, 0};
    // The x axis serves as the start vector unless the normal is within about 26 degrees of it.
    // That keeps the part left after projection at least sqrt(1 - 0.81), about 0.44, long, so the
    // division by lu is well conditioned.
    if (std::fabs(z.n_vec[0]) > 0.9)
        a[0] = 0, a[1] = 1;
    // Subtracting the component along the normal leaves a vector lying in the plane.
    const double d = Dot3(a, z.n_vec);
    double u[3] = {a[0] - d * z.n_vec[0], a[1] - d * z.n_vec[1], a[2] - d * z.n_vec[2]};
    const double lu = std::sqrt(Dot3(u, u));
    for (double& c : u)
        c /= lu;
    const double* m = z.n_vec;
    const double v[3] = {m[1] * u[2] - m[2] * u[1], m[2] * u[0] - m[0] * u[2], m[0] * u[1] - m[1] * u[0]};
    for (int k = 0; k < 3; ++k)
        z.u_vec[k] = u[k], z.v_vec[k] = v[k];
    z.ubgn = z.uend = z.vbgn = z.vend = -1.0;
    return z;
}

// Pins u and v to the world x and y axes, so the expected u and v of a point can be read straight
// from its x and y, whatever axis choice MakePlane makes.
NF_PLANE XY(double z0 = 0.0)
{
    NF_PLANE z = MakePlane({0, 0, z0}, {0, 0, 1});
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    for (int k = 0; k < 3; ++k)
        z.u_vec[k] = u[k], z.v_vec[k] = v[k];
    return z;
}

// The starting values are ones a successful call does not leave, so an output that was not written
// shows up in the comparisons.
struct Result {
    int rc = -99;
    int32_t n = -1;
    int32_t inPlane = -1;
    std::vector<IT_PLANE_CURVE_POINT> v;
};

// The points are copied before the block is released; on failure the pointer is null, the vector
// stays empty and free(nullptr) does nothing.
Result Cut(const NF_PLANE& zPlane, const NW_CURVE* pz, const ZB_TOL& zTol = kTol)
{
    Result r;
    IT_PLANE_CURVE_POINT* p = nullptr;
    r.rc = itPlnCrv(&zTol, &zPlane, pz, &r.n, &p, &r.inPlane);
    if (p != nullptr)
        r.v.assign(p, p + r.n);
    std::free(p);
    return r;
}

class PlaneCurve : public IntersectTest {};

TEST_F(PlaneCurve, LineThroughPlaneGivesPlaneCoordinatesAndParameter)
{
    CurvePtr c = Line({1, 2, -1}, {3, 6, 3});  // z = 0 at t = 1/4
    const Result r = Cut(XY(), c.get());
    ASSERT_EQ(0, r.rc);
    ASSERT_EQ(1, r.n);
    EXPECT_EQ(0, r.inPlane);
    EXPECT_NEAR(0.25, r.v[0].t, 1e-6);
    // At t = 1/4 the line is at x = 1 + 2/4 = 1.5 and y = 2 + 4/4 = 3; the plane's origin is the
    // world origin, so u and v repeat these values.
    EXPECT_NEAR(1.5, r.v[0].pnt[0], 1e-6);
    EXPECT_NEAR(3.0, r.v[0].pnt[1], 1e-6);
    EXPECT_NEAR(0.0, r.v[0].pnt[2], 0.5 * kTol.pnttol);
    EXPECT_NEAR(1.5, r.v[0].u, 1e-6);
    EXPECT_NEAR(3.0, r.v[0].v, 1e-6);
}

TEST_F(PlaneCurve, SimpleCases)
{
    struct Case {
        const char* name;
        CurvePtr curve;
        int32_t count;
        int32_t inPlane;
    };
    // In the S curve the heights -1, 3, -3, 1 give z = (2t - 1)(10t^2 - 10t + 1), with roots near
    // 0.113, 0.5 and 0.887, hence three points. A one-sided control polygon such as 1, 3, 2 cannot
    // reach the plane, because the curve stays inside the hull of its control points.
    Case a[] = {
        // z = (1 - 2t)^2: touches z = 0 at t = 1/2 only, from above.
        {"touch from above", MakeCurve(3, {{0, 0, 1, 1}, {1, 0, -1, 1}, {2, 0, 1, 1}}, {0, 0, 0, 1, 1, 1}), 1, 0},
        {"touch from below", MakeCurve(3, {{0, 0, -1, 1}, {1, 0, 1, 1}, {2, 0, -1, 1}}, {0, 0, 0, 1, 1, 1}), 1, 0},
        {"all on the plane", MakeCurve(3, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}), 0, 1},
        {"one side only", MakeCurve(3, {{0, 0, 1, 1}, {1, 0, 3, 1}, {2, 0, 2, 1}}, {0, 0, 0, 1, 1, 1}), 0, 0},
        // Crossing exactly at the knot t = 1, seen by two spans.
        {"crossing at a knot", MakeCurve(2, {{0, 0, -1, 1}, {1, 0, 0, 1}, {2, 0, 1, 1}}, {0, 0, 1, 2, 2}), 1, 0},
        // Down, along the plane, up: the stretch on the plane gives its ends.
        {"stretch on the plane",
         MakeCurve(2, {{0, 0, -1, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 1, 1}}, {0, 0, 1, 2, 3, 3}), 2, 0},
        {"2D line", Line({0.5, -1, 0}, {0.5, 1, 0}, 2), 0, 1},
        {"S curve", MakeCurve(4, {{0, 0, -1, 1}, {1, 0, 3, 1}, {2, 0, -3, 1}, {3, 0, 1, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}),
         3, 0},
    };
    for (Case& c : a) {
        const Result r = Cut(XY(), c.curve.get());
        ASSERT_EQ(0, r.rc) << c.name;
        EXPECT_EQ(c.count, r.n) << c.name;
        EXPECT_EQ(c.inPlane, r.inPlane) << c.name;
        // Each point must lie within tolerance of the plane and match the curve evaluated at its
        // own t. The strict ordering also catches repeats, such as a knot crossing reported by
        // both neighbouring spans.
        for (size_t i = 0; i < r.v.size(); ++i) {
            EXPECT_LT(std::fabs(r.v[i].pnt[2]), kTol.pnttol) << c.name;
            ExpectNear3(At(c.curve.get(), r.v[i].t), r.v[i].pnt, 1e-9, c.name);
            if (i > 0) {
                EXPECT_LT(r.v[i - 1].t, r.v[i].t) << c.name;
            }
        }
    }
}

TEST_F(PlaneCurve, TouchPointIsTheExtremum)
{
    CurvePtr c = MakeCurve(3, {{0, 0, 1, 1}, {1, 0, -1, 1}, {2, 0, 1, 1}}, {0, 0, 0, 1, 1, 1});
    const Result r = Cut(XY(), c.get());
    ASSERT_EQ(1, r.n);
    // z = (1 - 2t)^2 is below pnttol / 2 for |t - 1/2| < ~3.5e-4.
    EXPECT_NEAR(0.5, r.v[0].t, 5e-4);
    // Here x = 2t, so the 5e-4 allowed in t becomes 1e-3 in x.
    EXPECT_NEAR(1.0, r.v[0].pnt[0], 1e-3);
}

TEST_F(PlaneCurve, CircleCutThroughItsChord)
{
    // Plane x = 1 cuts the circle of radius 2 about the origin at +-60 degrees.
    CurvePtr c = Circle({0, 0, 0}, 2.0);
    const Result r = Cut(MakePlane({1, 0, 0}, {1, 0, 0}), c.get());
    ASSERT_EQ(0, r.rc);
    ASSERT_EQ(2, r.n);
    // Half the chord is sqrt(2^2 - 1^2). Ascending parameter puts the point at +60 degrees first
    // and the one at -60, which is 300 degrees along, last.
    const double y = std::sqrt(3.0);
    EXPECT_NEAR(1.0, r.v[0].pnt[0], kTol.pnttol);
    EXPECT_NEAR(y, r.v[0].pnt[1], 1e-5);
    EXPECT_NEAR(1.0, r.v[1].pnt[0], kTol.pnttol);
    EXPECT_NEAR(-y, r.v[1].pnt[1], 1e-5);
    EXPECT_LT(r.v[0].t, 1.0);
    EXPECT_GT(r.v[1].t, 3.0);
}

// Sign changes of the signed distance on a dense sample: every one of them
// must be matched by a point reported in that parameter interval.
TEST_F(PlaneCurve, RandomCurvesAgainstDenseSampling)
{
    // Fixed seeds make a failing case repeatable, and the seed printed with each message
    // identifies the curve.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> z(-0.6, 0.6);
    int nExpected = 0;
    for (unsigned uSeed = 1; uSeed <= 40; ++uSeed) {
        CurvePtr c = RandomCurve(uSeed, uSeed % 2 == 0);
        const NF_PLANE zPlane = MakePlane({z(gen), z(gen), z(gen)}, {z(gen), z(gen), z(gen) + 0.05});
        const Result r = Cut(zPlane, c.get());
        ASSERT_EQ(0, r.rc) << "seed " << uSeed;
        auto side = [&](double t) {
            const V3 p = At(c.get(), t);
            const double d[3] = {p[0] - zPlane.origin[0], p[1] - zPlane.origin[1], p[2] - zPlane.origin[2]};
            return Dot3(d, zPlane.n_vec);
        };
        const int N = 6000;
        double t0 = 0.0, d0 = side(0.0);
        for (int i = 1; i <= N; ++i) {
            // The curves are scanned over [0, 3] in steps of 0.0005.
            const double t1 = 3.0 * i / N, d1 = side(t1);
            // Both samples must be clear of the tolerance band before a sign change counts, since
            // inside the band the sign says nothing reliable about a crossing. The 1e-9 slack
            // below admits a point that falls on a sample boundary.
            if (std::fabs(d0) > kTol.pnttol && std::fabs(d1) > kTol.pnttol && (d0 > 0) != (d1 > 0)) {
                ++nExpected;
                bool bFound = false;
                for (const IT_PLANE_CURVE_POINT& p : r.v)
                    bFound = bFound || (p.t >= t0 - 1e-9 && p.t <= t1 + 1e-9);
                EXPECT_TRUE(bFound) << "seed " << uSeed << " crossing in [" << t0 << ", " << t1 << "]";
            }
            t0 = t1, d0 = d1;
        }
        for (size_t i = 0; i < r.v.size(); ++i) {
            EXPECT_LT(std::fabs(side(r.v[i].t)), kTol.pnttol) << "seed " << uSeed;
            ExpectNear3(At(c.get(), r.v[i].t), r.v[i].pnt, 1e-9, "random");
            if (i > 0) {
                EXPECT_LT(r.v[i - 1].t, r.v[i].t) << "seed " << uSeed;
            }
        }
    }
    // Guards against an empty test: without enough real crossings the loop above would pass
    // without checking much.
    EXPECT_GT(nExpected, 40);
}

TEST_F(PlaneCurve, FailuresLeaveNothingAndRestoreTolerances)
{
    CurvePtr c = Line({0, 0, -1}, {0, 0, 1});
    // Zero weight in the middle of a rational curve.
    CurvePtr w = MakeCurve(3, {{0, 0, -1, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    // A rational 3D control point takes four doubles, so index 1 * 4 + 3 = 7 is the weight of the
    // second one.
    w->cpnt[7] = 0.0;
    const NF_PLANE zPlane = XY();
    // Unusable because undflw = 1e-6 exceeds pnttol^2 = 1e-12.
    const ZB_TOL zBad = {1e-6, 1e-6, 1e-5};
    struct Case {
        const char* name;
        const ZB_TOL* tol;
        const NF_PLANE* plane;
        const NW_CURVE* curve;
        int code;
        const char* comment;
    } a[] = {
        {"pair", &zBad, &zPlane, c.get(), 1, "pnttol not agree with undflw."},
        {"plane", &kTol, nullptr, c.get(), 2, "No input plane ?"},
        {"curve", &kTol, &zPlane, nullptr, 3, "No input NURBS curve ?"},
        {"weight", &kTol, &zPlane, w.get(), 5, "zero weight."},
    };
    double adPair0[2], dFit0;
    nfGetTol(adPair0, &dFit0);
    for (const Case& k : a) {
        erClear();
        int32_t n = 5, f = 5;
        // Count and pointer start out as non-zero junk, so finding 0 and null afterwards proves
        // that the failing call cleared them.
        IT_PLANE_CURVE_POINT* p = reinterpret_cast<IT_PLANE_CURVE_POINT*>(&n);
        EXPECT_EQ(k.code, itPlnCrv(k.tol, k.plane, k.curve, &n, &p, &f)) << k.name;
        EXPECT_EQ(0, n) << k.name;
        EXPECT_EQ(nullptr, p) << k.name;
        EXPECT_EQ("/itPlnCrv/", TopError().name) << k.name;
        EXPECT_EQ(k.comment, TopError().comment) << k.name;
        double adPair[2], dFit;
        nfGetTol(adPair, &dFit);
        EXPECT_EQ(adPair0[0], adPair[0]) << k.name;
        EXPECT_EQ(dFit0, dFit) << k.name;
    }
    // A call under another pair leaves the caller's tolerances in force.
    const ZB_TOL zOther = {1e-4, 1e-10, 1e-3};
    EXPECT_EQ(1, Cut(zPlane, c.get(), zOther).n);
    double adPair[2], dFit;
    nfGetTol(adPair, &dFit);
    EXPECT_EQ(adPair0[0], adPair[0]);
    EXPECT_EQ(adPair0[1], adPair[1]);
    EXPECT_EQ(dFit0, dFit);
}

TEST_F(PlaneCurve, BisectionEndsAndRefusals)
{
    CurvePtr c = Line({0, 0, -1}, {0, 0, 1});
    const NF_PLANE zPlane = XY();
    double ad[6];
    int32_t k = 9;
    // The line has z = 2t - 1 and meets the plane at t = 0.5. The calls below put that point
    // inside, at the start and at the end of the interval, then leave it out: on [0.6, 1] both
    // ends are above. The interval of zero length is refused with its own code and kind -1.
    ASSERT_EQ(0, itPCbisrch(&kTol, &zPlane, c.get(), 0.0, 1.0, ad, &k));
    EXPECT_EQ(0, k);
    EXPECT_NEAR(0.5, ad[5], 1e-6);
    ASSERT_EQ(0, itPCbisrch(&kTol, &zPlane, c.get(), 0.5, 1.0, ad, &k));
    EXPECT_EQ(1, k);
    EXPECT_EQ(0.5, ad[5]);
    ASSERT_EQ(0, itPCbisrch(&kTol, &zPlane, c.get(), 0.2, 0.5, ad, &k));
    EXPECT_EQ(2, k);
    EXPECT_EQ(9, itPCbisrch(&kTol, &zPlane, c.get(), 0.6, 1.0, ad, &k));
    EXPECT_EQ("no intersection expected.", TopError().comment);
    EXPECT_EQ(4, itPCbisrch(&kTol, &zPlane, c.get(), 1.0, 1.0, ad, &k));
    EXPECT_EQ(-1, k);

    int32_t iSide = 7;
    double d = 0, u = 0, v = 0;
    // The band is half of pnttol, so 0.4 counts as on the plane and -0.6 as below; the distance
    // comes back as +0.6 pnttol because the side carries the sign.
    const double adOn[3] = {3, 4, 0.4 * kTol.pnttol}, adBelow[3] = {3, 4, -0.6 * kTol.pnttol};
    ASSERT_EQ(0, itPLuplow(&kTol, adOn, &zPlane, &iSide, &d, &u, &v));
    EXPECT_EQ(0, iSide);
    EXPECT_EQ(3.0, u);
    EXPECT_EQ(4.0, v);
    ASSERT_EQ(0, itPLuplow(&kTol, adBelow, &zPlane, &iSide, &d, &u, &v));
    EXPECT_EQ(2, iSide);
    EXPECT_NEAR(0.6 * kTol.pnttol, d, 1e-15);
}

} // namespace
