#include "nurbs/nf/nf_project.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/nf/nf_project_start.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <thread>
#include <vector>

using namespace evaltest;

namespace {

// Bilinear-by-quadratic patch whose row v = 0 collapses to the apex (0, 0, 1):
// Su vanishes along v = 0.
SurfacePtr Apex()
{
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i) {
        v.push_back({0, 0, 1, 1});
        v.push_back({double(i), 1, 0.5, 1});
        v.push_back({double(i), 2, 0, 1});
    }
    return MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

class VectorTest : public EvalTest {
protected:
    void SetUp() override
    {
        EvalTest::SetUp();
        ZB_TOL* pz = zbGetThreadTol();
        m_zSaved = *pz;
        pz->pnttol = 1e-6;
        pz->undflw = 1e-12;
    }
    void TearDown() override
    {
        *zbGetThreadTol() = m_zSaved;
        EvalTest::TearDown();
    }
    ZB_TOL m_zSaved{};
};

} // namespace

TEST_F(VectorTest, SurfaceVectorsFollowTheRequest)
{
    SurfacePtr s = Apex();
    double S[3], Su[3], Sv[3], a[3], b[3], c[3];
    ASSERT_EQ(0, nfGtPtVc(&kTol, 3, 0.3, 0.6, s.get(), a, b, c));
    for (int req = 0; req <= 3; ++req) {
        for (double* p : {S, Su, Sv})
            p[0] = p[1] = p[2] = 7;
        ASSERT_EQ(0, nfSfVect(s.get(), 0.3, 0.6, req, S, Su, Sv));
        ExpectNear3({a[0], a[1], a[2]}, S, 0.0);
        if (req == 1 || req == 3)
            ExpectNear3({b[0], b[1], b[2]}, Su, 0.0);
        if (req == 2 || req == 3)
            ExpectNear3({c[0], c[1], c[2]}, Sv, 0.0);
    }
    ASSERT_EQ(0, nfStPlsf(s.get()));
    ASSERT_EQ(0, nfSfVect(s.get(), 0.3, 0.6, 3, S, Su, Sv));
    ExpectNear3({a[0], a[1], a[2]}, S, 1e-14);
    ExpectNear3({b[0], b[1], b[2]}, Su, 1e-13);
    EXPECT_EQ(10, nfSfVect(s.get(), 1.3, 0.6, 0, S, Su, Sv));
    EXPECT_EQ("err in nfSfPVec()", TopError().comment);
    for (int req : {4, -1}) {
        EXPECT_EQ(2, nfSfVect(s.get(), 0.3, 0.6, req, S, Su, Sv));
        EXPECT_EQ("illegal inputs(reqflg != 0,1,2,3)", TopError().comment);
    }
    EXPECT_EQ(1, nfSfVect(nullptr, 0.3, 0.6, 0, S, Su, Sv));
}

TEST_F(VectorTest, CurveVectorsAndPaddedComments)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {2, 4, 0, 1}}, {0, 0, 1, 1});
    double C[3], T[3];
    ASSERT_EQ(0, nwCvVect(c.get(), 0.25, 1, C, T));
    ExpectNear3({0.5, 1, 0}, C, 1e-15);
    ExpectNear3({2, 4, 0}, T, 1e-15);
    EXPECT_EQ(2, nwCvVect(c.get(), 0.25, 2, C, T));
    EXPECT_EQ("invalid request flag(should be 0or1)", TopError().comment);
    EXPECT_EQ(4, nwCvVect(c.get(), 1.5, 0, C, T));
    EXPECT_EQ(33u, TopError().comment.size());
    EXPECT_EQ(0u, TopError().comment.find("err in nwGtPtVc()"));
    EXPECT_EQ(1, nwCvVect(nullptr, 0.25, 0, C, T));
    EXPECT_EQ(33u, TopError().comment.size());
}

TEST_F(VectorTest, NormalWithTheMixedDerivativeAtAPole)
{
    SurfacePtr s = Apex();
    const double pair[2] = {1e-6, 1e-12};
    double S[3], Su[3], Sv[3], N[3];
    const double inner[2] = {0.4, 0.5};
    ASSERT_EQ(0, nfGetVectorsOnSrf(pair, s.get(), inner, 0, S, Su, Sv, N));
    double X[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2], Su[0] * Sv[1] - Su[1] * Sv[0]};
    ExpectNear3({X[0], X[1], X[2]}, N, 0.0);

    double Duv[3];
    const double pole[2] = {0.4, 0.0};
    ASSERT_EQ(0, nfGtDriv(&kTol, 1, 1, pole[0], pole[1], s.get(), Duv));
    ASSERT_EQ(0, nfGetVectorsOnSrf(pair, s.get(), pole, 0, S, Su, Sv, N));
    ExpectNear3({Duv[0], Duv[1], Duv[2]}, Su, 1e-12, "Su replaced by Duv below the middle of v");
    ExpectNear3({0, 0, 1}, S, 1e-9);
    X[0] = Su[1] * Sv[2] - Su[2] * Sv[1];
    X[1] = Su[2] * Sv[0] - Su[0] * Sv[2];
    X[2] = Su[0] * Sv[1] - Su[1] * Sv[0];
    ExpectNear3({X[0], X[1], X[2]}, N, 1e-12);
    EXPECT_GT(std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]), 0.1);

    N[0] = 5;
    EXPECT_EQ(-1, nfGetVectorsOnSrf(pair, s.get(), pole, 1, S, Su, Sv, N));
    EXPECT_EQ(5, N[0]) << "nothing written";
    EXPECT_EQ(0, ErrorCount());
    // Without the normal no fix-up is needed.
    ASSERT_EQ(0, nfGetVectorsOnSrf(pair, s.get(), pole, 1, S, Su, nullptr, nullptr));
    EXPECT_LT(std::sqrt(Su[0] * Su[0] + Su[1] * Su[1] + Su[2] * Su[2]), 1e-6);
    EXPECT_EQ(1, nfGetVectorsOnSrf(nullptr, s.get(), pole, 0, S, Su, Sv, N));
    EXPECT_EQ("NULL input", TopError().comment);
    const double outside[2] = {2.0, 0.5};
    EXPECT_EQ(10, nfGetVectorsOnSrf(pair, s.get(), outside, 0, S, Su, Sv, N));
    EXPECT_EQ("nfCtPtVc", TopError().comment);
}

// ---- projection without a start value ---------------------------------------

namespace {

using natest::ProjectionTest;

struct Projection {
    int iRet = 99;
    double F[3] = {0, 0, 0};
    double u = -1, v = -1, d = -1;
    int s = -9;
};

Projection Project(NF_SURFACE* pzSrf, const double* P)
{
    Projection r;
    r.iRet = nfSfPrp0(pzSrf, P, r.F, &r.u, &r.v, &r.d, &r.s);
    return r;
}

class SurfaceProjectionTest : public ProjectionTest {};

} // namespace

TEST_F(SurfaceProjectionTest, PlaneFootParametersAndBoundaryStatus)
{
    SurfacePtr s = natest::Plane();
    struct Case {
        double P[3];
        double F[3];
        double u, v, d;
        int s;
    } aCase[] = {
        {{1, 0.5, 2}, {1, 0.5, 0}, 0.25, 0.25, 2.0, 0},
        {{3, 1, -1}, {3, 1, 0}, 0.75, 0.5, 1.0, 0},
        {{5, 3, 1}, {4, 2, 0}, 1.0, 1.0, std::sqrt(3.0), 4},  // v clamped at its end: 2 + 2
        {{-1, 1, 0}, {0, 1, 0}, 0.0, 0.5, 1.0, 1},            // u clamped at its start
        {{2, -2, 0}, {2, 0, 0}, 0.5, 0.0, 2.0, 3},
    };
    for (const Case& k : aCase) {
        const Projection r = Project(s.get(), k.P);
        ASSERT_EQ(0, r.iRet) << k.P[0];
        ExpectNear3({k.F[0], k.F[1], k.F[2]}, r.F, 1e-12);
        EXPECT_NEAR(k.u, r.u, 1e-12);
        EXPECT_NEAR(k.v, r.v, 1e-12);
        EXPECT_NEAR(k.d, r.d, 1e-12);
        EXPECT_EQ(k.s, r.s);
    }
    // The same plane without its form goes the general way and agrees.
    SurfacePtr g = natest::Plane(false);
    const double P[3] = {1, 0.5, 2};
    const Projection r = Project(g.get(), P);
    ASSERT_EQ(0, r.iRet);
    ExpectNear3({1, 0.5, 0}, r.F, 1e-7);
    EXPECT_NEAR(0.25, r.u, 1e-7);
    EXPECT_NEAR(0.25, r.v, 1e-7);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(SurfaceProjectionTest, CylinderFootIsRadialAndLiesOnTheSurface)
{
    for (bool bForm : {true, false}) {
        SurfacePtr s = natest::HalfCylinder(bForm);
        for (double a : {0.3, 1.2, 2.9}) {
            for (double h : {0.5, 2.0}) {
                const double P[3] = {3 * std::cos(a), 3 * std::sin(a), h};
                const Projection r = Project(s.get(), P);
                ASSERT_EQ(0, r.iRet) << a << " " << h << " form " << bForm;
                ExpectNear3({2 * std::cos(a), 2 * std::sin(a), h}, r.F, 1e-6);
                EXPECT_NEAR(1.0, r.d, 1e-9);
                EXPECT_NEAR(h / 3.0, r.u, 1e-6);  // the profile line is linear in height
                EXPECT_EQ(0, r.s);
                double S[3];
                ASSERT_EQ(0, nfSfVect(s.get(), r.u, r.v, 0, S, nullptr, nullptr));
                ExpectNear3({r.F[0], r.F[1], r.F[2]}, S, 1e-9);
            }
        }
        // Behind the end meridian (angle 3/2 pi, nearer to pi going back):
        // the foot is on the edge v = 1.
        const double P[3] = {-0.5, -3, 1};
        const Projection r = Project(s.get(), P);
        ASSERT_EQ(0, r.iRet);
        ExpectNear3({-2, 0, 1}, r.F, 1e-6);
        EXPECT_NEAR(1.0, r.v, 1e-9);
        EXPECT_NEAR(std::hypot(1.5, 3.0), r.d, 1e-6);
    }
}

TEST_F(SurfaceProjectionTest, BicubicPointsOnAndOffTheSurface)
{
    SurfacePtr s = natest::Bicubic();
    for (double u : {0.0, 0.2, 0.55, 0.9}) {
        for (double v : {0.1, 0.5, 1.0}) {
            double S[3], Su[3], Sv[3];
            ASSERT_EQ(0, nfSfVect(s.get(), u, v, 3, S, Su, Sv));
            // A point on the surface projects to itself.
            Projection r = Project(s.get(), S);
            ASSERT_EQ(0, r.iRet);
            ExpectNear3({S[0], S[1], S[2]}, r.F, 1e-6);
            EXPECT_NEAR(0.0, r.d, 1e-6);
            EXPECT_NEAR(u, r.u, 1e-6);
            EXPECT_NEAR(v, r.v, 1e-6);
            // Raised along the unit normal by 0.25 (well inside the radius of
            // curvature), it projects back to the same foot.
            const double N[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2],
                                 Su[0] * Sv[1] - Su[1] * Sv[0]};
            const double n = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
            const double P[3] = {S[0] + 0.25 * N[0] / n, S[1] + 0.25 * N[1] / n, S[2] + 0.25 * N[2] / n};
            r = Project(s.get(), P);
            ASSERT_EQ(0, r.iRet);
            ExpectNear3({S[0], S[1], S[2]}, r.F, 1e-6);
            EXPECT_NEAR(0.25, r.d, 1e-9);
            EXPECT_NEAR(u, r.u, 1e-6);
            EXPECT_NEAR(v, r.v, 1e-6);
        }
    }
}

TEST_F(SurfaceProjectionTest, RefusalsAndTheUnchangingVariant)
{
    SurfacePtr s = natest::Bicubic();
    for (int i = 0; i < 8; ++i)
        s->uknot[i] *= 2.0;  // range [0, 2]
    const double P[3] = {1, 1, 1};
    double F[3];
    EXPECT_EQ(1, nfSfPrp0(s.get(), P, F, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("nfwSfPrp0", ErrorAt(0).name);
    EXPECT_EQ(2, ErrorAt(0).code);
    EXPECT_EQ("surface not normalized", ErrorAt(0).comment);
    EXPECT_EQ("nfSfPrp0", TopError().name);
    erClear();
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(nullptr, &zWork);
    EXPECT_EQ(11, nfwSfPrp0(nullptr, P, F, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, nfwSfPrp0(&zWork, P, F, nullptr, nullptr, nullptr, nullptr));

    // nfcSfPrp0 leaves the rational flags as they were.
    SurfacePtr b = natest::Bicubic();
    b->uratflg = b->vratflg = -1;
    Projection r;
    ASSERT_EQ(0, nfcSfPrp0(b.get(), P, r.F, &r.u, &r.v, &r.d, &r.s));
    EXPECT_EQ(-1, b->uratflg);
    ASSERT_EQ(0, nfSfPrp0(b.get(), P, r.F, &r.u, &r.v, &r.d, &r.s));
    EXPECT_EQ(0, b->uratflg);
    EXPECT_EQ(0, b->vratflg);
}

namespace {

// Half sphere of radius 2 about the origin (longitudes 0 to pi): u runs from
// the north pole down the profile, v round the z axis; with its sphere form.
SurfacePtr HalfSphere(bool bWithForm)
{
    const double o[3] = {0, 0, 0}, U[3] = {0, 0, 2}, V[3] = {2, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzArc = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, o, U, V, 0.0, M_PI, &pzArc));
    CurvePtr arc(pzArc);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, M_PI, arc.get(), &pz));
    natest::NormaliseSurface(pz);
    if (bWithForm) {
        NF_SPHERE* ps = static_cast<NF_SPHERE*>(nfNewGeo(NF_TYPE_SPHERE));
        ps->u_vec[0] = ps->v_vec[1] = ps->n_vec[2] = 1.0;
        ps->rad = 2, ps->bgnang = 0, ps->endang = M_PI, ps->topang = 0, ps->botang = M_PI;
        ac_SetNbfType(pz, NF_TYPE_SPHERE);
        ac_SetNbfSphere(pz, ps);
        pz->rotprm = 1;
        pz->nrmdir = 1;
    }
    return SurfacePtr(pz);
}

// The half cylinder again, described as a surface of revolution of its line.
SurfacePtr RevolvedLine()
{
    SurfacePtr s = natest::HalfCylinder(false);
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    NF_REVOLUTION* pr = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    pr->u_vec[0] = pr->v_vec[1] = pr->n_vec[2] = 1.0;
    pr->prfcrv = pzLine;
    pr->botprm = pzLine->knot[pzLine->mord - 1];
    pr->topprm = pzLine->knot[pzLine->ncpnt];
    pr->bgnang = 0, pr->endang = M_PI;
    ac_SetNbfType(s.get(), NF_TYPE_REVOLUTION);
    ac_SetNbfRevolution(s.get(), pr);
    s->rotprm = 1;
    s->nrmdir = 0;
    return s;
}

} // namespace

TEST_F(SurfaceProjectionTest, SphereAndRevolutionShortcutsAgreeWithTheGeneralSearch)
{
    SurfacePtr aSrf[3] = {HalfSphere(true), HalfSphere(false), RevolvedLine()};
    // The forms answer by themselves (no start-value search).
    SurfacePtr c = natest::HalfCylinder(true);
    for (NF_SURFACE* pz : {aSrf[0].get(), aSrf[2].get(), c.get()}) {
        NF_WORK_SURF w;
        nfwInitWorkSurf(pz, &w);
        const double P[3] = {1, 2.5, 0.5};
        double F[3], d = -1;
        EXPECT_EQ(0, nfwSfPrp0Analytic(&w, P, F, nullptr, nullptr, &d, nullptr)) << pz->type;
        EXPECT_GT(d, 0.0);
    }
    for (double l : {0.4, 1.6, 2.8}) {
        for (double p : {0.5, 1.5, 2.5}) {
            const double D[3] = {std::sin(p) * std::cos(l), std::sin(p) * std::sin(l), std::cos(p)};
            const double P[3] = {3 * D[0], 3 * D[1], 3 * D[2]};
            for (int k = 0; k < 2; ++k) {
                const Projection r = Project(aSrf[k].get(), P);
                ASSERT_EQ(0, r.iRet) << l << " " << p << " form " << (k == 0);
                ExpectNear3({2 * D[0], 2 * D[1], 2 * D[2]}, r.F, 1e-6);
                EXPECT_NEAR(1.0, r.d, 1e-9);
            }
            const double C[3] = {3 * std::cos(l), 3 * std::sin(l), p};
            const Projection r = Project(aSrf[2].get(), C);
            ASSERT_EQ(0, r.iRet) << l << " " << p;
            ExpectNear3({2 * std::cos(l), 2 * std::sin(l), p}, r.F, 1e-6);
            EXPECT_NEAR(p / 3.0, r.u, 1e-6);
        }
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(SurfaceProjectionTest, ConeAndTorusFormsSkipTheShortcut)
{
    for (int iType : {NF_TYPE_CONE, NF_TYPE_TORUS}) {
        SurfacePtr s = natest::Bicubic();
        ac_SetNbfType(s.get(), iType);
        s->sfgeom = nfNewGeo(iType);
        NF_WORK_SURF w;
        nfwInitWorkSurf(s.get(), &w);
        const double P[3] = {1, 1, 1};
        double F[3];
        EXPECT_EQ(2, nfwSfPrp0Analytic(&w, P, F, nullptr, nullptr, nullptr, nullptr));
        // The general search answers all the same.
        double d = -1;
        EXPECT_EQ(0, nfwSfPrp0(&w, P, F, nullptr, nullptr, &d, nullptr));
        EXPECT_GE(d, 0.0);
    }
    SurfacePtr s = natest::Bicubic();
    NF_WORK_SURF w;
    nfwInitWorkSurf(s.get(), &w);
    double F[3];
    const double P[3] = {1, 1, 1};
    EXPECT_EQ(1, nfwSfPrp0Analytic(&w, P, F, nullptr, nullptr, nullptr, nullptr));  // no form
    EXPECT_EQ(-1, nfwPlaneSfPrp1(&w, P, F, nullptr, nullptr, nullptr, nullptr, 0, nullptr));
}

TEST_F(SurfaceProjectionTest, PolesAndAxisPointsStillFindTheirFoot)
{
    // Above the north pole, where Su and Sv both vanish.
    for (bool bForm : {true, false}) {
        SurfacePtr s = HalfSphere(bForm);
        const double P[3] = {0, 0, 3};
        const Projection r = Project(s.get(), P);
        ASSERT_EQ(0, r.iRet) << bForm;
        ExpectNear3({0, 0, 2}, r.F, 1e-6);
        EXPECT_NEAR(1.0, r.d, 1e-9);
        EXPECT_NEAR(0.0, r.u, 1e-6);
    }
    // On the cylinder's axis every meridian is as near: the analytic foot is
    // ambiguous, the iteration picks one at the radius, status -1.
    SurfacePtr c = natest::HalfCylinder(true);
    const double A[3] = {0, 0, 1};
    const Projection r = Project(c.get(), A);
    ASSERT_EQ(0, r.iRet);
    EXPECT_NEAR(2.0, r.d, 1e-9);
    EXPECT_NEAR(1.0, r.F[2], 1e-6);
    EXPECT_EQ(-1, r.s);
}

namespace {

// Distance of P to the surface point at (u, v), clamped into [0, 1].
double DistAt(const NF_SURFACE* pzSrf, const double* P, double u, double v)
{
    double S[3] = {0, 0, 0};
    EXPECT_EQ(0, nfSfVect(pzSrf, std::clamp(u, 0.0, 1.0), std::clamp(v, 0.0, 1.0), 0, S, nullptr, nullptr));
    return std::sqrt((S[0] - P[0]) * (S[0] - P[0]) + (S[1] - P[1]) * (S[1] - P[1]) + (S[2] - P[2]) * (S[2] - P[2]));
}

// The nearest distance by brute force: a 120 x 120 grid, and a compass
// search (steps along u, v and the diagonals, halved when none is nearer)
// from each of its six nearest samples.
double NearestByGrid(const NF_SURFACE* pzSrf, const double* P)
{
    const int n = 120;
    std::vector<std::array<double, 3>> v;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            v.push_back({DistAt(pzSrf, P, double(i) / n, double(j) / n), double(i) / n, double(j) / n});
    std::partial_sort(v.begin(), v.begin() + 6, v.end());
    double dBest = 1e300;
    for (int k = 0; k < 6; ++k) {
        double d = v[k][0], u = v[k][1], w = v[k][2];
        for (double h = 1.0 / n; h > 1e-12;) {
            bool bMoved = false;
            for (const auto& s : {std::array<double, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1},
                                  {-1, 1}}) {
                const double uu = std::clamp(u + h * s[0], 0.0, 1.0), ww = std::clamp(w + h * s[1], 0.0, 1.0);
                const double dd = DistAt(pzSrf, P, uu, ww);
                if (dd < d)
                    d = dd, u = uu, w = ww, bMoved = true;
            }
            if (!bMoved)
                h *= 0.5;
        }
        dBest = std::min(dBest, d);
    }
    return dBest;
}

} // namespace

// Rational patches with interior knots (order 2 ones have a crease at each,
// higher orders fold), seeded control nets near the unit square with
// random heights and weights, and points around them: a projection that
// succeeds has found the nearest point, not the foot of another basin.
TEST_F(SurfaceProjectionTest, RationalPatchesWithInnerKnotsGiveTheNearestPoint)
{
    struct Case {
        int32_t ku, kv, nu, nv;
        unsigned uSeed;
    };
    const Case aCase[] = {{2, 2, 3, 3, 1}, {2, 2, 3, 4, 2}, {2, 3, 4, 4, 3}, {3, 3, 4, 5, 4},
                          {4, 2, 5, 3, 5}, {4, 4, 5, 6, 6}, {3, 2, 5, 4, 7}};
    int nSettled = 0;
    for (const Case& c : aCase) {
        std::mt19937 g(c.uSeed);
        std::uniform_real_distribution<double> U(0, 1), W(0.4, 2.5), Z(-0.4, 0.4);
        std::vector<V4> vP;
        for (int32_t i = 0; i < c.nu; ++i)
            for (int32_t j = 0; j < c.nv; ++j)
                vP.push_back({double(i) / (c.nu - 1) + 0.1 * Z(g), double(j) / (c.nv - 1) + 0.1 * Z(g), Z(g), W(g)});
        const auto Knots = [](int32_t k, int32_t n) {
            std::vector<double> v(k, 0.0);
            for (int32_t i = 1; i <= n - k; ++i)
                v.push_back(double(i) / (n - k + 1));
            v.insert(v.end(), k, 1.0);
            return v;
        };
        SurfacePtr s = MakeSurface(c.ku, c.kv, c.nu, c.nv, vP, Knots(c.ku, c.nu), Knots(c.kv, c.nv));
        s->uratflg = s->vratflg = -1;
        for (int k = 0; k < 25; ++k) {
            const double P[3] = {1.4 * U(g) - 0.2, 1.4 * U(g) - 0.2, 1.2 * Z(g)};
            SCOPED_TRACE(testing::Message() << "orders " << c.ku << " x " << c.kv << ", seed " << c.uSeed
                                            << ", point " << k);
            const Projection r = Project(s.get(), P);
            ASSERT_LE(r.iRet, 0);
            erClear();
            EXPECT_NEAR(r.d, DistAt(s.get(), P, r.u, r.v), 1e-9) << "the foot lies at (u, v)";
            if (r.iRet != 0)
                continue;
            ++nSettled;
            EXPECT_LE(r.d, NearestByGrid(s.get(), P) + 1e-6) << "at (" << r.u << ", " << r.v << ")";
        }
    }
    EXPECT_GT(nSettled, 150);
}

// ---- the cached start grid ---------------------------------------------------

namespace {

// Bicubic 7 x 6 net over about [0, 6] x [0, 5] with uneven inner knots and
// a wavy height (the grid search then has several break intervals and
// basins); rational with uneven weights when asked.
SurfacePtr Wavy(bool bRational)
{
    std::vector<V4> v;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 6; ++j) {
            const double w = bRational ? 1.0 + 0.4 * std::sin(i + 2.0 * j) : 1.0;
            v.push_back({w * (i + 0.1 * std::sin(1.0 * j)), w * (j + 0.1 * std::cos(1.0 * i)),
                         w * 1.5 * std::sin(0.5 * i + 0.3 * j), w});
        }
    return MakeSurface(4, 4, 7, 6, v, {0, 0, 0, 0, 0.2, 0.45, 0.7, 1, 1, 1, 1}, {0, 0, 0, 0, 0.35, 0.6, 1, 1, 1, 1});
}

// Points round the wavy surface: above and below it, beyond each edge and
// corner, and far away.
std::vector<std::array<double, 3>> PointsRoundWavy()
{
    std::vector<std::array<double, 3>> v;
    for (int k = 0; k < 24; ++k) {
        const double x = -1.5 + 9.0 * std::fmod(0.5 + 0.7548776662466927 * k, 1.0);
        const double y = -1.5 + 8.0 * std::fmod(0.5 + 0.5698402909980532 * k, 1.0);
        v.push_back({x, y, 1.2 * std::sin(2.3 * k)});
    }
    v.push_back({30, -20, 10});
    return v;
}

struct Starts {
    int iRet = 99;
    double S[3] = {0, 0, 0};
    double u = -1, v = -1, d = -1;
    int32_t n = -1;
    double au[4] = {0, 0, 0, 0}, av[4] = {0, 0, 0, 0}, aLow[4] = {0, 0, 0, 0};
};

void ExpectSameStarts(const Starts& a, const Starts& b)
{
    EXPECT_EQ(a.iRet, b.iRet);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(a.S[k], b.S[k]);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.d, b.d);
    ASSERT_EQ(a.n, b.n);
    for (int32_t k = 0; k < a.n; ++k) {
        EXPECT_EQ(a.au[k], b.au[k]);
        EXPECT_EQ(a.av[k], b.av[k]);
        EXPECT_EQ(a.aLow[k], b.aLow[k]);
    }
}

Starts CachedStarts(const NF_SURFACE* pzSrf, const double* P)
{
    Starts r;
    r.iRet = nf::ProjectionStarts(pzSrf, P, r.S, &r.u, &r.v, &r.d, 4, r.au, r.av, r.aLow, &r.n);
    return r;
}

Starts SearchedStarts(const NF_SURFACE* pzSrf, const double* P)
{
    Starts r;
    r.iRet = st_nfStatPtStarts(pzSrf, P, r.S, &r.u, &r.v, &r.d, 4, r.au, r.av, r.aLow, &r.n);
    return r;
}

void ExpectSameProjection(const Projection& a, const Projection& b)
{
    EXPECT_EQ(a.iRet, b.iRet);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(a.F[k], b.F[k]);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.s, b.s);
}

Projection ProjectUnchanged(NF_SURFACE* pzSrf, const double* P)
{
    Projection r;
    r.iRet = nfcSfPrp0(pzSrf, P, r.F, &r.u, &r.v, &r.d, &r.s);
    return r;
}

} // namespace

// The starts from the stored grid are those of the full search, bit for
// bit, on the first call (which makes the grid) and on later ones, for
// de Boor and polynomial evaluation and rational weights; one grid is made
// per surface.
TEST_F(SurfaceProjectionTest, CachedStartsEqualTheFullSearch)
{
    nf::ClearProjectionStartCache();
    SurfacePtr aSrf[3] = {Wavy(false), Wavy(true), Wavy(false)};
    ASSERT_EQ(0, nfStPlsf(aSrf[2].get()));
    const auto vP = PointsRoundWavy();
    const int64_t nBefore = nf::ProjectionStartGridsBuilt();
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 3; ++k)
            for (size_t i = 0; i < vP.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "surface " << k << ", point " << i << ", pass " << pass);
                const Starts c = CachedStarts(aSrf[k].get(), vP[i].data());
                ASSERT_EQ(0, c.iRet);
                ExpectSameStarts(SearchedStarts(aSrf[k].get(), vP[i].data()), c);
            }
    EXPECT_EQ(3, nf::ProjectionStartGridsBuilt() - nBefore);
    EXPECT_EQ(0, ErrorCount());
}

// A record changed in place (a control point, a knot, the rational flags,
// a polynomial form made later) is searched afresh, not from the grid of
// what it was; the answers then match those for a new record holding the
// same numbers.
TEST_F(SurfaceProjectionTest, AChangedRecordIsNotAnsweredFromItsOldGrid)
{
    SurfacePtr s = Wavy(false);
    const double P[3] = {2.5, 2.0, 0.8};
    const std::vector<std::function<void(NF_SURFACE*)>> vEdit = {
        [](NF_SURFACE* p) { p->cpnt[(3 + 2 * p->ucpnt) * 4 + 2] += 1.0; },
        [](NF_SURFACE* p) { p->uknot[5] = 0.5; },
        [](NF_SURFACE* p) { p->uratflg = p->vratflg = 1; },
        [](NF_SURFACE* p) { ASSERT_EQ(0, nfStPlsf(p)); },
    };
    SurfacePtr t = Wavy(false);
    for (size_t e = 0; e < vEdit.size(); ++e) {
        SCOPED_TRACE(testing::Message() << "edit " << e);
        ProjectUnchanged(s.get(), P);
        const int64_t nBefore = nf::ProjectionStartGridsBuilt();
        vEdit[e](s.get());
        vEdit[e](t.get());
        ExpectSameStarts(SearchedStarts(s.get(), P), CachedStarts(s.get(), P));
        EXPECT_EQ(1, nf::ProjectionStartGridsBuilt() - nBefore);
        SurfacePtr fresh(nullptr);
        NF_SURFACE* pzCopy = nullptr;
        ASSERT_EQ(0, nfCpyNbf(t.get(), &pzCopy));
        fresh.reset(pzCopy);
        ExpectSameProjection(ProjectUnchanged(fresh.get(), P), ProjectUnchanged(s.get(), P));
    }
    EXPECT_EQ(0, ErrorCount());
}

// Threads projecting onto one surface at once each keep their own grid and
// give the answers of a single thread.
TEST_F(SurfaceProjectionTest, ConcurrentProjectionsOntoOneSurfaceAgree)
{
    SurfacePtr s = Wavy(true);
    const auto vP = PointsRoundWavy();
    std::vector<Projection> vOne;
    for (const auto& P : vP)
        vOne.push_back(ProjectUnchanged(s.get(), P.data()));
    const ZB_THREAD_CONTEXT* pzMain = zbGetThreadContext();
    const double adPair[2] = {pzMain->zTol.pnttol, pzMain->zTol.undflw};
    const double dFit = pzMain->zTol.fittol;
    std::vector<std::vector<Projection>> vAll(4);
    std::vector<std::thread> vThread;
    for (auto& vMine : vAll)
        vThread.emplace_back([&, pv = &vMine] {
            nfSetTol(adPair, dFit);
            for (int pass = 0; pass < 3; ++pass)
                for (const auto& P : vP)
                    pv->push_back(ProjectUnchanged(s.get(), P.data()));
        });
    for (auto& t : vThread)
        t.join();
    for (const auto& vMine : vAll) {
        ASSERT_EQ(3 * vP.size(), vMine.size());
        for (size_t i = 0; i < vMine.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i % vP.size());
            ExpectSameProjection(vOne[i % vP.size()], vMine[i]);
        }
    }
}

// The plane without its form, through the general search: feet worked by
// hand, inside, beyond an edge and beyond a corner (the foot then on the
// boundary), each asked twice so that the second answer comes through the
// stored grid.
TEST_F(SurfaceProjectionTest, PlaneFeetThroughTheGeneralSearch)
{
    SurfacePtr s = natest::Plane(false);
    struct Case {
        double P[3];
        double F[3];
        double u, v, d;
    } aCase[] = {
        {{1, 0.5, 2}, {1, 0.5, 0}, 0.25, 0.25, 2.0},
        {{3, 1.5, -0.7}, {3, 1.5, 0}, 0.75, 0.75, 0.7},
        {{-1.5, 1, 0.5}, {0, 1, 0}, 0.0, 0.5, std::hypot(1.5, 0.5)},  // beyond u = 0
        {{2, 3, -1}, {2, 2, 0}, 0.5, 1.0, std::sqrt(2.0)},            // beyond v = 1
        {{5, -1, 1}, {4, 0, 0}, 1.0, 0.0, std::sqrt(3.0)},            // beyond the corner (1, 0)
    };
    for (const Case& k : aCase) {
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(testing::Message() << "point " << k.P[0] << " " << k.P[1] << " " << k.P[2] << ", pass "
                                            << pass);
            const Projection r = ProjectUnchanged(s.get(), k.P);
            ASSERT_EQ(0, r.iRet);
            ExpectNear3({k.F[0], k.F[1], k.F[2]}, r.F, 1e-7);
            EXPECT_NEAR(k.u, r.u, 1e-7);
            EXPECT_NEAR(k.v, r.v, 1e-7);
            EXPECT_NEAR(k.d, r.d, 1e-9);
        }
    }
    EXPECT_EQ(0, ErrorCount());
}
