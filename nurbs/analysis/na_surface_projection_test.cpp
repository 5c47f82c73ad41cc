#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

using namespace sptest;

namespace {

class LocalProjectionTest : public ProjectionTest {
protected:
    void TearDown() override
    {
        nfSetSfPrpTol(-1.0);
        nfSetSfPrpDerivChk(0);
        ProjectionTest::TearDown();
    }
};

struct Answer {
    int iRet = 99;
    double F[3] = {0, 0, 0};
    double u = -1, v = -1, d = -1;
    int b = -9;
};

Answer Local(NF_SURFACE* pz, const double* P, double u0, double v0)
{
    Answer a;
    a.iRet = nfSfPrp1(pz, P, u0, v0, a.F, &a.u, &a.v, &a.d, &a.b);
    return a;
}

// A full cylinder of radius 2 about z, heights 0 to 3, closed in v.
SurfacePtr FullCylinder()
{
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2 * M_PI, line.get(), &pz));
    NormaliseSurface(pz);
    pz->vclsflg = 1;
    pz->uclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    return SurfacePtr(pz);
}

} // namespace

TEST_F(LocalProjectionTest, StartValueSearchLandsNearTheFoot)
{
    SurfacePtr s = Bicubic();
    s->uratflg = s->vratflg = -1;
    double S[3];
    ASSERT_EQ(0, nfSfVect(s.get(), 0.37, 0.71, 0, S, nullptr, nullptr));
    double S0[3], u0, v0, d0;
    ASSERT_EQ(0, nfStatPt(s.get(), S, S0, &u0, &v0, &d0));
    EXPECT_EQ(0, s->uratflg);  // settled on the way
    EXPECT_NEAR(0.37, u0, 0.02);
    EXPECT_NEAR(0.71, v0, 0.02);
    EXPECT_NEAR(Distance(S, S0), d0, 1e-12);
    EXPECT_LT(d0, 0.05);
    double Q[3];
    ASSERT_EQ(0, nfSfVect(s.get(), u0, v0, 0, Q, nullptr, nullptr));
    ExpectNear3({S0[0], S0[1], S0[2]}, Q, 1e-12);
    SurfacePtr c = HalfCylinder(false);
    const double P[3] = {1, 2.5, 1.2};
    ASSERT_EQ(0, nfStatPt(c.get(), P, S0, &u0, &v0, &d0));
    ASSERT_EQ(0, nfSfVect(c.get(), u0, v0, 0, Q, nullptr, nullptr));
    ExpectNear3({S0[0], S0[1], S0[2]}, Q, 1e-12);
    EXPECT_NEAR(std::hypot(1.0, 2.5) - 2.0, d0, 0.02);
    EXPECT_EQ(1, nfStatPt(nullptr, S, S0, &u0, &v0, &d0));
    EXPECT_EQ("srfp == NULL", TopError().comment);
    // A missing point or answer is refused, not searched as the origin.
    int32_t nStart = -1;
    double au[2], av[2], aLow[2];
    EXPECT_EQ(1, st_nfStatPt(c.get(), nullptr, S0, &u0, &v0, &d0));
    EXPECT_EQ(1, st_nfStatPt(c.get(), P, nullptr, &u0, &v0, &d0));
    EXPECT_EQ(1, st_nfStatPtStarts(c.get(), nullptr, S0, &u0, &v0, &d0, 2, au, av, aLow, &nStart));
    EXPECT_EQ(0, nStart);
    EXPECT_EQ("illegal inputs ( srfp == NULL )", TopError().comment);
}

// Random rational bicubics: a point raised along the normal of (u*, v*) has
// its foot there. The answer is checked against that and against a dense
// grid, from a start some way off, for every flavour of the entry.
TEST_F(LocalProjectionTest, RandomRationalSurfacesMatchTheKnownFootAndTheGrid)
{
    std::mt19937 g(7);
    std::uniform_real_distribution<double> uv(0.15, 0.85), off(-0.08, 0.08);
    for (unsigned uSeed = 1; uSeed <= 4; ++uSeed) {
        SurfacePtr s = RandomRational(uSeed);
        for (int k = 0; k < 5; ++k) {
            const double us = uv(g), vs = uv(g), h = off(g);
            double P[3];
            OffNormal(s.get(), us, vs, h, P);
            const double u0 = std::min(1.0, us + 0.12), v0 = std::max(0.0, vs - 0.1);
            Answer c;
            c.iRet = nfcSfPrp1(s.get(), P, u0, v0, c.F, &c.u, &c.v, &c.d, &c.b);
            const Answer a = Local(s.get(), P, u0, v0);
            for (const Answer* pa : {&a, static_cast<const Answer*>(&c)}) {
                ASSERT_EQ(0, pa->iRet) << "seed " << uSeed << " point " << k;
                EXPECT_NEAR(std::fabs(h), pa->d, 1e-9) << "seed " << uSeed << " point " << k;
                EXPECT_NEAR(us, pa->u, 1e-6);
                EXPECT_NEAR(vs, pa->v, 1e-6);
            }
            EXPECT_LE(a.d, GridDistance(s.get(), P, 60) + 1e-12);
        }
    }
}

// The walk along the boundary: a point beyond an edge of a flat patch lands
// on that edge with its boundary code; beyond a corner on the corner.
TEST_F(LocalProjectionTest, StepsOutOfTheSquareContinueOnTheBoundary)
{
    SurfacePtr s = FlatPatch();  // x = 2 u, y = 3 v
    struct Case {
        const char* name;
        double P[3];
        double u0, v0;
        double u, v;
        std::vector<int> aiBoundary;
    } aCase[] = {
        {"beyond u = 1", {3, 1.5, 1}, 0.2, 0.3, 1.0, 0.5, {2}},
        {"beyond v = 0", {0.5, -2, 1}, 0.7, 0.7, 0.25, 0.0, {3}},
        {"beyond the corner (1, 1)", {2.5, 4, 0.5}, 0.3, 0.2, 1.0, 1.0, {2, 4}},
        {"inside", {1, 1.5, 2}, 0.9, 0.9, 0.5, 0.5, {0}},
    };
    for (const Case& k : aCase) {
        const Answer a = Local(s.get(), k.P, k.u0, k.v0);
        ASSERT_EQ(0, a.iRet) << k.name;
        EXPECT_NEAR(k.u, a.u, 1e-9) << k.name;
        EXPECT_NEAR(k.v, a.v, 1e-9) << k.name;
        EXPECT_NE(k.aiBoundary.end(), std::find(k.aiBoundary.begin(), k.aiBoundary.end(), a.b)) << k.name << " " << a.b;
        EXPECT_NEAR(Distance(k.P, a.F), a.d, 1e-12);
    }
    // The boundary curves the search built are kept by nfSfPrp1 only.
    SurfacePtr t = FlatPatch();
    const double P[3] = {3, 1.5, 1};
    double F[3], u, v, d;
    int b;
    ASSERT_EQ(0, nfcSfPrp1(t.get(), P, 0.2, 0.3, F, &u, &v, &d, &b));
    EXPECT_EQ(nullptr, t->u1bndcv);
    ASSERT_EQ(0, nfSfPrp1(t.get(), P, 0.2, 0.3, F, &u, &v, &d, &b));
    EXPECT_NE(nullptr, t->u1bndcv);
    EXPECT_EQ(2, b);
}

// Above the north pole of a half sphere the foot is the pole; Sv vanishes
// there, so the status is 3.
TEST_F(LocalProjectionTest, FootOnAPoleHasStatusThree)
{
    SurfacePtr s = HalfSphere();
    const double P[3] = {0, 0, 3};
    double F[3], u = -1, v = -1, d = -1;
    int b = -1, st = -1;
    ASSERT_EQ(0, nfSfPrp1_3(s.get(), P, 0.1, 0.4, 1, nullptr, F, &u, &v, &d, &b, &st, nullptr));
    ExpectNear3({0, 0, 2}, F, 1e-9);
    EXPECT_NEAR(1.0, d, 1e-9);
    EXPECT_NEAR(0.0, u, 1e-9);
    EXPECT_EQ(3, st);
}

// Start snapping, normalisation, start data and the projection tolerance.
TEST_F(LocalProjectionTest, StartDataSettingsAndRefusals)
{
    SurfacePtr s = RandomRational(3);
    double P[3];
    OffNormal(s.get(), 0.4, 0.6, 0.05, P);
    // Start data at (u0, v0) give the same answer and the derivative record
    // at the answer is nfSfDiff's there.
    NF_DIFF_DATA zStart, zOut, zRef;
    ASSERT_EQ(0, nfSfDiffData(s.get(), 0.5, 0.5, &zStart));
    double F[3], u, v, d;
    int b, st;
    ASSERT_EQ(0, nfSfPrp1_2(s.get(), P, 0.5, 0.5, 1, &zStart, F, &u, &v, &d, &b, &st, &zOut));
    EXPECT_NEAR(0.4, u, 1e-6);
    EXPECT_NEAR(0.6, v, 1e-6);
    EXPECT_EQ(1, st);
    ASSERT_EQ(0, nfSfDiffData(s.get(), u, v, &zRef));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(zRef.S[k], zOut.S[k]);
        EXPECT_EQ(zRef.Suv[k], zOut.Suv[k]);
    }
    EXPECT_EQ(1, nfSfPrp1_2(s.get(), P, 0.5, 0.5, 1, nullptr, F, &u, &v, &d, &b, &st, &zOut));
    EXPECT_EQ("nfSfPrp1_2", TopError().name);
    EXPECT_EQ("illegal inputs", TopError().comment);
    // A start just below 0 is snapped, one far below clamped.
    for (double u0 : {-1e-14, -0.5}) {
        const Answer a = Local(s.get(), P, u0, 0.6);
        ASSERT_EQ(0, a.iRet) << u0;
        EXPECT_NEAR(0.4, a.u, 1e-6) << u0;
    }
    // Projection tolerance 1e-3: a point 5e-4 above the surface is answered
    // at once from its own parameters.
    double Q[3];
    OffNormal(s.get(), 0.3, 0.3, 5e-4, Q);
    nfSetSfPrpTol(1e-3);
    EXPECT_EQ(1e-3, nfGetSfPrpTol());
    const Answer a = Local(s.get(), Q, 0.3, 0.3);
    ASSERT_EQ(0, a.iRet);
    EXPECT_EQ(0.3, a.u);
    EXPECT_EQ(0.3, a.v);
    nfSetSfPrpTol(0.0);
    EXPECT_EQ(zbGetPntTol(), nfGetSfPrpTol());
    nfSetSfPrpDerivChk(1);
    EXPECT_EQ(1, nfGetSfPrpDerivChk());
    // A surface whose u range is [0, 2] is refused.
    erClear();
    SurfacePtr w = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 2, 2},
                               {0, 0, 1, 1});
    EXPECT_EQ(11, nfSfPrp1(w.get(), P, 0.5, 0.5, F, &u, &v, &d, &b));
    EXPECT_EQ("surface not normalized", ErrorAt(0).comment);
    EXPECT_EQ(3, ErrorAt(0).code);
    erClear();
    EXPECT_EQ(1, nfSfPrp1(nullptr, P, 0.5, 0.5, F, &u, &v, &d, &b));
    EXPECT_EQ("illegal inputs ( srfp == NULL )", TopError().comment);
    EXPECT_EQ(1, nfwSfPrp1(nullptr, P, 0.5, 0.5, F, &u, &v, &d, &b));
    EXPECT_EQ("illegal inputs ( pzWorkSurf == NULL )", TopError().comment);
}

TEST_F(LocalProjectionTest, SeamCorrectionFindsTheFootAcrossTheSeam)
{
    SurfacePtr s = FullCylinder();
    NF_SURFACE* pz = s.get();
    NF_WORK_SURF w;
    nfwInitWorkSurf(pz, &w);
    // A point just past angle 0 seen from the v = 1 side: the given answer
    // is stuck on the seam edge at v = 1.
    const double a = 0.2;
    const double P[3] = {3 * std::cos(a), 3 * std::sin(a), 1.0};
    double S1[3];
    ASSERT_EQ(0, nfSfVect(pz, 1.0 / 3.0, 1.0, 0, S1, nullptr, nullptr));
    for (int iSurface = 0; iSurface < 2; ++iSurface) {
        int iChanged = -1;
        double F[3], u, v, d;
        int st;
        ASSERT_EQ(0, iSurface ? nfMdPrpClSf(pz, P, 1.0 / 3.0, 1.0, Distance(P, S1), &iChanged, F, &u, &v, &d, &st)
                              : nfwMdPrpClSf(&w, P, 1.0 / 3.0, 1.0, Distance(P, S1), &iChanged, F, &u, &v, &d, &st));
        EXPECT_EQ(1, iChanged);
        ExpectNear3({2 * std::cos(a), 2 * std::sin(a), 1.0}, F, 1e-6);
        EXPECT_NEAR(1.0, d, 1e-9);
        EXPECT_LT(v, 0.5);
        // Nothing better: nothing written.
        iChanged = -1;
        F[0] = 99;
        ASSERT_EQ(0, nfwMdPrpClSf(&w, P, u, v, d, &iChanged, F, &u, &v, &d, &st));
        EXPECT_EQ(0, iChanged);
        EXPECT_EQ(99, F[0]);
    }
    int iChanged = 0;
    double F[3], u = 0, v = 0, d = 0;
    int st = 0;
    EXPECT_EQ(11, nfwMdPrpClSf(nullptr, P, u, v, d, &iChanged, F, &u, &v, &d, &st));
    EXPECT_EQ(1, nfwMdPrpClSf(&w, P, u, v, d, nullptr, F, &u, &v, &d, &st));
    EXPECT_EQ(1, nfMdPrpClSf(pz, P, u, v, d, nullptr, F, &u, &v, &d, &st));
    EXPECT_EQ("err in nfwMdPrpClSf()", TopError().comment);
    nfwFreeWorkSurf(&w);
}

TEST_F(LocalProjectionTest, SeamAlternativesOneForEachClosedDirection)
{
    SurfacePtr s = FlatPatch();
    struct Case {
        const char* name;
        int ucls, vcls;
        double u, v, tol;
        std::vector<std::array<double, 3>> alt;  // u, v, side
    } aCase[] = {
        {"both closed, at the corner", 1, 2, 0.0, 0.0, 1e-12, {{1, 0, 2}, {0, 1, 3}, {1, 1, -1}}},
        {"closed in u, at its end", 1, 0, 1.0, 0.4, 1e-12, {{0, 0.4, 1}}},
        {"closed in v, at its end", 0, 1, 0.3, 1.0, 1e-12, {{0.3, 0, 4}}},
        {"closed in u, inside", 1, 0, 0.5, 0.0, 1e-12, {}},
        {"open", 0, 0, 0.0, 0.0, 1e-12, {}},
        // A tolerance wider than the range: still one per direction.
        {"wide tolerance", 1, 1, 0.5, 0.5, 2.0, {{1, 0.5, 2}, {0.5, 1, 3}, {1, 1, -1}}},
    };
    for (const Case& k : aCase) {
        s->uclsflg = k.ucls;
        s->vclsflg = k.vcls;
        int n = -1, aiSide[3] = {9, 9, 9};
        double au[3] = {-9, -9, -9}, av[3] = {-9, -9, -9};
        ASSERT_EQ(0, nfCheckPntOnSeam(s.get(), k.u, k.v, k.tol, &n, au, av, aiSide)) << k.name;
        ASSERT_EQ(static_cast<int>(k.alt.size()), n) << k.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(k.alt[i][0], au[i]) << k.name << " " << i;
            EXPECT_EQ(k.alt[i][1], av[i]) << k.name << " " << i;
            EXPECT_EQ(k.alt[i][2], aiSide[i]) << k.name << " " << i;
        }
    }
    double au[3], av[3];
    EXPECT_EQ(1, nfCheckPntOnSeam(s.get(), 0, 0, 1e-12, nullptr, au, av, nullptr));
    EXPECT_EQ("illegal inputs ( on_seamp == NULL )", TopError().comment);
}

TEST_F(LocalProjectionTest, PoleAlternativesSpreadAlongTheCollapsedEdge)
{
    SurfacePtr s = FlatPatch();
    struct Case {
        const char* name;
        int upol, vpol;
        double u, v;
        int n;
        double au[3], av[3];
    } aCase[] = {
        {"u start edge", 1, 0, 0.0, 0.3, 3, {0, 0, 0}, {0.9, 0.5, 0.1}},
        {"u end edge, both collapsed", 3, 0, 1.0, 0.3, 3, {1, 1, 1}, {0.9, 0.5, 0.1}},
        {"v end edge", 0, 2, 0.2, 1.0, 3, {0.9, 0.5, 0.1}, {1, 1, 1}},
        {"off the edge", 1, 0, 0.2, 0.3, 0, {}, {}},
        {"unknown flags", -1, -1, 0.0, 0.0, 0, {}, {}},
    };
    for (const Case& k : aCase) {
        s->upolflg = k.upol;
        s->vpolflg = k.vpol;
        int n = -1;
        double au[3], av[3];
        ASSERT_EQ(0, ap_CheckPntOnPole(s.get(), k.u, k.v, &n, au, av)) << k.name;
        ASSERT_EQ(k.n, n) << k.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(k.au[i], au[i], 1e-15) << k.name;
            EXPECT_NEAR(k.av[i], av[i], 1e-15) << k.name;
        }
    }
}

// A result stuck at the apex of a cone while the foot lies on the mantle:
// the re-projections from along the collapsed edge find it (flag 2).
TEST_F(LocalProjectionTest, PoleCorrectionLeavesTheApex)
{
    SurfacePtr s = HalfCone();
    s->upolflg = 1;
    s->vpolflg = 0;
    s->uclsflg = s->vclsflg = 0;
    const double P[3] = {0.3, 2.0, 2.0};
    const double A[3] = {0, 0, 0};
    int iChanged = -1;
    double F[3], u, v, d;
    int b;
    ASSERT_EQ(0, nfMdPrpClSf(s.get(), P, 0.0, 0.9, Distance(P, A), &iChanged, F, &u, &v, &d, &b));
    EXPECT_EQ(2, iChanged);
    EXPECT_LT(d, Distance(P, A) - 0.5);
    EXPECT_LE(d, GridDistance(s.get(), P) + 1e-12);
    EXPECT_GT(u, 0.1);
}

// nfcSfPrp1 reads the surface only, so threads may project onto one surface
// at once; each gets the answers of a sequential run.
TEST_F(LocalProjectionTest, ThreadsProjectOntoOneSurfaceWithTheUnchangingVariant)
{
    SurfacePtr s = RandomRational(5);
    const int nPoint = 40;
    std::vector<std::array<double, 3>> vP(nPoint);
    std::vector<double> vSeq(nPoint);
    for (int i = 0; i < nPoint; ++i) {
        OffNormal(s.get(), 0.1 + 0.02 * i, 0.9 - 0.02 * i, 0.03, vP[i].data());
        double F[3], u, v;
        int b;
        ASSERT_EQ(0, nfcSfPrp1(s.get(), vP[i].data(), 0.5, 0.5, F, &u, &v, &vSeq[i], &b));
    }
    std::vector<std::vector<double>> vThread(4, std::vector<double>(nPoint, -1.0));
    std::vector<std::thread> vWorker;
    for (int k = 0; k < 4; ++k) {
        vWorker.emplace_back([&, k] {
            const double adPair[2] = {1e-6, 1e-12};
            nfSetTol(adPair, 1e-5);
            for (int i = 0; i < nPoint; ++i) {
                double F[3], u, v;
                int b;
                if (nfcSfPrp1(s.get(), vP[i].data(), 0.5, 0.5, F, &u, &v, &vThread[k][i], &b) != 0)
                    vThread[k][i] = -2.0;
            }
        });
    }
    for (std::thread& t : vWorker)
        t.join();
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < nPoint; ++i)
            EXPECT_EQ(vSeq[i], vThread[k][i]) << "thread " << k << " point " << i;
    EXPECT_EQ(nullptr, s->u0bndcv);
    EXPECT_EQ(nullptr, s->v1bndcv);
}
