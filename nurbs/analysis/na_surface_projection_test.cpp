#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

using namespace natest;

namespace {

class LocalProjectionTest : public ProjectionTest {};

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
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
    EXPECT_NEAR(Dist(S, S0), d0, 1e-12);
    EXPECT_LT(d0, 0.05);
    // The grid's sample is the surface's point at its parameters, also for a
    // rational surface.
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
}

TEST_F(LocalProjectionTest, IterationFromAFarStartReachesTheFoot)
{
    SurfacePtr s = Bicubic();
    NF_WORK_SURFACE w;
    nfwInitWorkSurf(s.get(), &w);
    double S[3];
    ASSERT_EQ(0, nfSfVect(s.get(), 0.8, 0.2, 0, S, nullptr, nullptr));
    const double P[3] = {S[0], S[1], S[2] + 0.1};
    double F[3], u, v, d;
    int st = -1;
    ASSERT_EQ(0, nfwSfPrp1(&w, P, 0.1, 0.9, F, &u, &v, &d, &st));
    // The foot of a point raised vertically lies where the residual is normal:
    // check perpendicularity rather than a guessed parameter.
    double Su[3], Sv[3], Q[3];
    ASSERT_EQ(0, nfSfVect(s.get(), u, v, 3, Q, Su, Sv));
    const double r[3] = {P[0] - F[0], P[1] - F[1], P[2] - F[2]};
    EXPECT_NEAR(0.0, (r[0] * Su[0] + r[1] * Su[1] + r[2] * Su[2]) / std::sqrt(Su[0] * Su[0] + Su[1] * Su[1] + Su[2] * Su[2]), 1e-6);
    EXPECT_NEAR(0.0, (r[0] * Sv[0] + r[1] * Sv[1] + r[2] * Sv[2]) / std::sqrt(Sv[0] * Sv[0] + Sv[1] * Sv[1] + Sv[2] * Sv[2]), 1e-6);
    EXPECT_LE(d, 0.1);
    EXPECT_EQ(0, st);
    // Beyond the corner (u, v) = (1, 0): the foot is the corner itself.
    double C[3];
    ASSERT_EQ(0, nfSfVect(s.get(), 1.0, 0.0, 0, C, nullptr, nullptr));
    const double P2[3] = {C[0] + 1.0, C[1] - 1.0, C[2]};
    ASSERT_EQ(0, nfwSfPrp1(&w, P2, 0.5, 0.5, F, &u, &v, &d, &st));
    EXPECT_NEAR(1.0, u, 1e-9);
    EXPECT_NEAR(0.0, v, 1e-9);
    EXPECT_EQ(2, st);
    EXPECT_EQ(1, nfwSfPrp1(nullptr, P, 0, 0, F, &u, &v, &d, &st));
}

TEST_F(LocalProjectionTest, SeamCorrectionFindsTheFootAcrossTheSeam)
{
    // Full cylinder: v = 0 and v = 1 are the same meridian (angle 0).
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfRvlNbs(&kTol, o, z, 2 * M_PI, line.get(), &pz));
    SurfacePtr s(pz);
    NormaliseSurface(pz);
    pz->vclsflg = 1;
    pz->uclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    NF_WORK_SURFACE w;
    nfwInitWorkSurf(pz, &w);
    // A point just past angle 0 seen from the v = 1 side: the given answer
    // is stuck on the seam edge at v = 1.
    const double a = 0.2;
    const double P[3] = {3 * std::cos(a), 3 * std::sin(a), 1.0};
    double S1[3];
    ASSERT_EQ(0, nfSfVect(pz, 1.0 / 3.0, 1.0, 0, S1, nullptr, nullptr));
    int iChanged = -1;
    double F[3], u, v, d;
    int st;
    ASSERT_EQ(0, nfMdPrpClSf(&w, P, 1.0 / 3.0, 1.0, Dist(P, S1), &iChanged, F, &u, &v, &d, &st));
    EXPECT_EQ(1, iChanged);
    ExpectNear3({2 * std::cos(a), 2 * std::sin(a), 1.0}, F, 1e-6);
    EXPECT_NEAR(1.0, d, 1e-9);
    EXPECT_LT(v, 0.5);
    // Nothing better: nothing written.
    iChanged = -1;
    F[0] = 99;
    ASSERT_EQ(0, nfMdPrpClSf(&w, P, u, v, d, &iChanged, F, &u, &v, &d, &st));
    EXPECT_EQ(0, iChanged);
    EXPECT_EQ(99, F[0]);
    EXPECT_EQ(11, nfMdPrpClSf(nullptr, P, u, v, d, &iChanged, F, &u, &v, &d, &st));
    EXPECT_EQ(1, nfMdPrpClSf(&w, P, u, v, d, nullptr, F, &u, &v, &d, &st));
    nfwFreeWorkSurf(&w);
}
