#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sptest;

namespace {

class NearestSampleTest : public ProjectionTest {};

struct Found {
    int iRet = 99;
    double S[3] = {0, 0, 0};
    double u = -1, v = -1, d = -1;
};

Found Search(NF_SURFACE* pz, const double* P)
{
    Found f;
    f.iRet = nfStatPt(pz, P, f.S, &f.u, &f.v, &f.d);
    return f;
}

// Flat bilinear-in-u patch x = 2 u (for unit weights), y = 3 v, z = 0, order
// 2 in u over the knots vdU (one control column per interior knot), order 2
// in v over [0, 1]. Weights of the u columns come from adW (all 1 if null).
SurfacePtr FlatStrip(const std::vector<double>& vdU, const std::vector<double>& vdW = {})
{
    const int32_t nU = static_cast<int32_t>(vdU.size()) - 2;
    std::vector<V4> v;
    for (int32_t i = 0; i < nU; ++i) {
        const double x = 2.0 * (vdU[i + 1] - vdU[1]) / (vdU[nU] - vdU[1]);
        const double w = vdW.empty() ? 1.0 : vdW[i];
        for (int j = 0; j < 2; ++j)
            v.push_back({x, 3.0 * j, 0.0, w});
    }
    SurfacePtr s = MakeSurface(2, 2, nU, 2, v, vdU, {0, 0, 1, 1});
    s->uratflg = vdW.empty() ? 0 : 1;
    s->vratflg = 0;
    return s;
}

// Order-2 knots 0, 0, k..., 1, 1 with the interior knots given.
std::vector<double> Knots(const std::vector<double>& vdInner)
{
    std::vector<double> v = {0, 0};
    v.insert(v.end(), vdInner.begin(), vdInner.end());
    v.insert(v.end(), {1, 1});
    return v;
}

} // namespace

// Weights that differ from 1 by less than the parameter tolerance (1e-7
// here) but more than the underflow tolerance leave the surface
// non-rational; a real weight makes it rational.
TEST_F(NearestSampleTest, RationalFlagsAreJudgedByTheParameterTolerance)
{
    struct Case {
        const char* name;
        double w;
        int iExpected;
    } const aCase[] = {
        {"rounding of 1e-9", 1.0 + 1e-9, 0},
        {"exactly one", 1.0, 0},
        {"real weight", 1.5, 1},
    };
    for (const Case& c : aCase) {
        SurfacePtr s = FlatStrip(Knots({}), {1.0, c.w});
        s->uratflg = s->vratflg = -1;
        const double P[3] = {1, 1, 1};
        const Found f = Search(s.get(), P);
        ASSERT_EQ(0, f.iRet) << c.name;
        EXPECT_EQ(c.iExpected, s->uratflg) << c.name;
        EXPECT_EQ(c.iExpected, s->vratflg) << c.name;
    }
}

// Knots closer together than the parameter tolerance count as no interval,
// but a chain of them keeps adding distinct knots: more than intervals + 1
// is refused (u: 3, v: 4) instead of overrunning the break list.
TEST_F(NearestSampleTest, ClusteredKnotsOverflowingTheBreakListAreRefused)
{
    std::vector<double> vdInner = {0.25, 0.5};
    for (int k = 1; k <= 150; ++k)
        vdInner.push_back(0.5 + 0.6e-7 * k);
    vdInner.push_back(0.75);
    const std::vector<double> vdU = Knots(vdInner);
    const int32_t n = static_cast<int32_t>(vdU.size()) - 2;
    for (const bool bInV : {false, true}) {
        std::vector<V4> v;
        for (int32_t i = 0; i < (bInV ? 2 : n); ++i)
            for (int32_t j = 0; j < (bInV ? n : 2); ++j)
                v.push_back({double(i), double(j), 0.0, 1.0});
        SurfacePtr s = bInV ? MakeSurface(2, 2, 2, n, v, {0, 0, 1, 1}, vdU) : MakeSurface(2, 2, n, 2, v, vdU, {0, 0, 1, 1});
        s->uratflg = s->vratflg = 0;
        const double P[3] = {0.5, 0.5, 1};
        Found f;
        f.iRet = st_nfStatPt(s.get(), P, f.S, &f.u, &f.v, &f.d);
        EXPECT_EQ(bInV ? 4 : 3, f.iRet);
        EXPECT_EQ("memory allocation error", TopError().comment);
        EXPECT_EQ(-1, f.d);  // nothing written
        erClear();
        EXPECT_EQ(11, Search(s.get(), P).iRet);
    }
}

// Hand-worked answers. A point on a level-1 sample is found there at
// distance 0; a point beyond the u = 0 edge ends a quarter (non-rational)
// or an eighth (rational) of the first level-1 step from the edge; beyond
// the u = 1 edge three quarters of the way from the last level-1 value to
// the last break.
TEST_F(NearestSampleTest, AnswersLieOnTheHandWorkedSampleValues)
{
    // One interval: breaks 0, 0.33, 0.67, 1. The first level-1 value is
    // 0.33 * 0.05.
    const double dFirst = (0.33 - 0.0) * 0.05;
    // Twenty intervals: breaks at the fixed fractions, not the knots.
    std::vector<double> vd20;
    for (int k = 1; k < 20; ++k)
        vd20.push_back(k / 20.0);
    // Four intervals whose last knot lies within the parameter tolerance of
    // the range end: that knot is the last break.
    const double dLast = 1.0 - 0.5e-7;
    const double dF = 0.75 + (dLast - 0.75) * 0.95;
    struct Case {
        const char* name;
        SurfacePtr s;
        double uOn;    // sample parameter to put P on, or -1: P beyond an edge
        double P[3];   // used when uOn < 0
        double uExpected;
        double dExpected;
    };
    std::vector<Case> vCase;
    vCase.push_back({"on a level-1 sample", FlatStrip(Knots({})), 0.33 + (0.67 - 0.33) * 0.25, {}, 0.33 + (0.67 - 0.33) * 0.25, 0});
    vCase.push_back({"twenty intervals use the fixed fractions", FlatStrip(Knots(vd20)), 0.17 + (0.28 - 0.17) * 0.5, {},
                     0.17 + (0.28 - 0.17) * 0.5, 0});
    vCase.push_back({"before the start, non-rational", FlatStrip(Knots({})), -1, {-1, 1.5, 0}, dFirst / 4, -1});
    vCase.push_back({"before the start, rational", FlatStrip(Knots({}), {1.0, 3.0}), -1, {-1, 1.5, 0}, dFirst / 8, -1});
    vCase.push_back({"beyond the end, last knot near it", FlatStrip(Knots({0.25, 0.5, 0.75, dLast})), -1, {3, 1.5, 0},
                     dF + (dLast - dF) * 0.75, -1});
    for (const Case& c : vCase) {
        double P[3] = {c.P[0], c.P[1], c.P[2]};
        if (c.uOn >= 0) {
            ASSERT_EQ(0, nfSfVect(c.s.get(), c.uOn, 0.5, 0, P, nullptr, nullptr)) << c.name;
        }
        const Found f = Search(c.s.get(), P);
        ASSERT_EQ(0, f.iRet) << c.name;
        EXPECT_DOUBLE_EQ(c.uExpected, f.u) << c.name;
        if (c.dExpected >= 0) {
            EXPECT_NEAR(c.dExpected, f.d, 1e-12) << c.name;
        }
        double Q[3];
        ASSERT_EQ(0, nfSfVect(c.s.get(), f.u, f.v, 0, Q, nullptr, nullptr)) << c.name;
        ExpectNear3({f.S[0], f.S[1], f.S[2]}, Q, 1e-12, c.name);
        EXPECT_NEAR(Distance(P, f.S), f.d, 1e-12) << c.name;
    }
}

// Against a dense grid on random rational bicubics: the answer is never
// much worse than the best of 201 x 201 samples.
TEST_F(NearestSampleTest, RandomRationalSurfacesAgreeWithADenseGrid)
{
    std::mt19937 g(11);
    std::uniform_real_distribution<double> c(-0.5, 4.5), h(-1.0, 1.0);
    for (unsigned uSeed = 1; uSeed <= 3; ++uSeed) {
        SurfacePtr s = RandomRational(uSeed);
        s->uratflg = s->vratflg = -1;
        for (int k = 0; k < 6; ++k) {
            const double P[3] = {c(g), c(g), h(g)};
            const Found f = Search(s.get(), P);
            ASSERT_EQ(0, f.iRet) << "seed " << uSeed << " point " << k;
            EXPECT_LE(f.d, GridDistance(s.get(), P) + 0.05) << "seed " << uSeed << " point " << k;
            double Q[3];
            ASSERT_EQ(0, nfSfDiff(s.get(), f.u, f.v, Q, nullptr, nullptr, nullptr, nullptr, nullptr));
            EXPECT_NEAR(Distance(P, Q), f.d, 1e-9);
        }
        EXPECT_EQ(1, s->uratflg);
    }
}

// Level-1 values fall on knots; with the polynomial form present they are
// found in their patch even when the thread's tolerances are still unset.
TEST_F(NearestSampleTest, KnotValuesFindTheirPatchWithUnsetTolerances)
{
    SurfacePtr s = FlatStrip(Knots({0.25, 0.5, 0.75}));
    ASSERT_EQ(0, nfStPlsf(s.get()));
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    pz->zTol = ZB_TOL{0.0, 0.0, 0.0};
    pz->prmtol = 0.0;
    const double P[3] = {1.0, 1.5, 0.5};
    Found f;
    f.iRet = st_nfStatPt(s.get(), P, f.S, &f.u, &f.v, &f.d);
    ASSERT_EQ(0, f.iRet);
    EXPECT_DOUBLE_EQ(0.5, f.u);
    EXPECT_NEAR(0.5, f.d, 1e-12);
}
