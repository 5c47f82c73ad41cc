/*
 * Checks the sampling and refinement routines on a small bicubic surface whose knots are simple
 * enough to work out counts and values by hand. The same fixture then covers neighbouring helpers:
 * reducing a knot list to distinct values, rotating an axis pair, reading out and transposing
 * control points, and finding a start point on a plane. Expected failures are tested by return
 * code and, where it matters, by the state of the outputs.
 */
#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"
#include "gr_geometry/routines/intersection/gr_RotateLocalAxis.h"
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"
#include "gr_geometry/routines/intersection/gr_scstpt2.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace grtest;

namespace {

class SurfaceSamplingTest : public EvalTest {};

// Bicubic, one interior u knot at 0.5, one span in v; optional pole at u start.
SurfacePtr Bicubic(bool bPoleAtUStart)
{
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            // All of row i = 0 lands on one point, which makes u = 0 a pole.
            if (bPoleAtUStart && i == 0)
                v.push_back({0.0, 1.5, 0.0, 1.0});
            else
                v.push_back({double(i), double(j), 0.1 * i * j, 1.0});
        }
    // Knot counts are points plus order: 5 + 4 = 9 in u and 4 + 4 = 8 in v.
    return MakeSurface(4, 4, 5, 4, v, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
}

TEST_F(SurfaceSamplingTest, SamplesPerSpanWithAndWithoutPole)
{
    SurfacePtr s = Bicubic(false);
    int32_t nU = 0, nV = 0;
    TsArray<double> u, v;
    // Two u spans at density 4 give 2 * 4 + 1 = 9 values; the single v span at density 2 gives 0,
    // 0.5 and 1.
    ASSERT_EQ(0, gr_SamplePointsOnSurface(kTol3, s.get(), 1, 4, 2, &nU, u.Out(), &nV, v.Out()));
    ASSERT_EQ(9, nU);
    const double adWant[9] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(adWant[i], u.p[i], 1e-12) << i;
    ASSERT_EQ(3, nV);
    EXPECT_NEAR(0.5, v.p[1], 1e-12);

    // Pole at the u start: the first span gets three times the samples.
    SurfacePtr p = Bicubic(true);
    TsArray<double> u2;
    ASSERT_EQ(0, gr_SamplePointsOnSurface(kTol3, p.get(), 1, 4, 2, &nU, u2.Out(), nullptr, nullptr));
    // Twelve values in the pole span, four in the other, and the closing knot. Index 12 is
    // therefore the first value of the second span, u = 0.5.
    ASSERT_EQ(12 + 4 + 1, nU);
    EXPECT_NEAR(0.5 / 12, u2.p[1], 1e-12);
    EXPECT_NEAR(0.5, u2.p[12], 1e-12);
}

TEST_F(SurfaceSamplingTest, SamplingRefusesBadInput)
{
    SurfacePtr s = Bicubic(false);
    // Starts at 7 so that the zero expected below proves the count is cleared even for a null
    // surface.
    int32_t nU = 7;
    TsArray<double> u;
    EXPECT_EQ(1, gr_SamplePointsOnSurface(kTol3, nullptr, 1, 4, 4, &nU, u.Out(), nullptr, nullptr));
    EXPECT_EQ(0, nU);
    EXPECT_EQ(1, gr_SamplePointsOnSurface(kTol3, s.get(), 1, 0, 4, &nU, u.Out(), nullptr, nullptr));
    EXPECT_EQ(nullptr, u.p);
    // A stored pole flag outside -1 to 3 is refused.
    SurfacePtr bad = Bicubic(false);
    ASSERT_EQ(0, ac_SetNbfPoleFlag(bad.get(), 1, 9));
    EXPECT_EQ(1, gr_SamplePointsOnSurface(kTol3, bad.get(), 1, 4, 4, &nU, u.Out(), nullptr, nullptr));
    // The direction not asked for needs no density.
    int32_t nV = 0;
    // The v list is not asked for either, but v is still counted: 4 steps in one span plus the end
    // make 5.
    EXPECT_EQ(0, gr_SamplePointsOnSurface(kTol3, s.get(), 1, 0, 4, nullptr, nullptr, &nV, nullptr));
    EXPECT_EQ(5, nV);
}

TEST_F(SurfaceSamplingTest, RefinementKeepsTheShape)
{
    SurfacePtr s = Bicubic(false);
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, gm_IncreaseControlPointsOfSurface(kTol3, s.get(), &pzNew));
    SurfacePtr r(pzNew);
    int32_t nu = 0, nv = 0;
    ASSERT_EQ(0, nfGetInt(r.get(), nullptr, nullptr, &nu, &nv, nullptr, nullptr));
    EXPECT_GT(nu, 5);
    EXPECT_GT(nv, 4);
    // Inserting knots must not move the surface, so equal parameters have to give equal points.
    // Here 0.5 hits an existing knot and v = 0 lies on the boundary.
    for (double u : {0.1, 0.5, 0.77})
        for (double v : {0.0, 0.3, 0.9}) {
            double a[3], b[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, v, s.get(), a, nullptr, nullptr));
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, v, r.get(), b, nullptr, nullptr));
            EXPECT_LT(Dist(a, b), 1e-9) << u << " " << v;
        }
    EXPECT_EQ(1, gm_IncreaseControlPointsOfSurface(kTol3, s.get(), nullptr));
}

TEST_F(SurfaceSamplingTest, ReSetKnotKeepsDistinctValues)
{
    // Four zeros and four ones shrink to the two distinct values; both the count and the list are
    // updated in place.
    int32_t n = 8;
    double* ad = nullptr;
    ASSERT_EQ(0, ts_calloc(8, sizeof(double), reinterpret_cast<void**>(&ad)));
    for (int i = 4; i < 8; ++i)
        ad[i] = 1.0;
    ASSERT_EQ(0, gr_ReSetKnot(&n, &ad));
    ASSERT_EQ(2, n);
    EXPECT_EQ(0.0, ad[0]);
    EXPECT_EQ(1.0, ad[1]);
    ts_free(reinterpret_cast<void**>(&ad));

    {
        // Within 1e-8: the retry with the thread's underflow tolerance keeps
        // two. The caller's tolerances come back at the end of the block
        // (nfSetTol could not put back a thread that had none).
        na::ThreadTolScope zKeep;
        const double adOwn[2] = {1e-6, 1e-12};
        ASSERT_EQ(0, nfSetTol(adOwn, 1e-5));
        n = 4;
        ASSERT_EQ(0, ts_calloc(4, sizeof(double), reinterpret_cast<void**>(&ad)));
        ad[0] = ad[1] = 1.0;
        // The gap of 5e-9 is below 1e-8 but above the thread's 1e-12, so only the retry separates
        // the two values.
        ad[2] = ad[3] = 1.0 + 5e-9;
        EXPECT_EQ(0, gr_ReSetKnot(&n, &ad));
        EXPECT_EQ(2, n);
        ts_free(reinterpret_cast<void**>(&ad));
        // Within that too: 7, list untouched.
        n = 4;
        ASSERT_EQ(0, ts_calloc(4, sizeof(double), reinterpret_cast<void**>(&ad)));
        // The whole spread is 3e-14, which is below 1e-12 as well.
        for (int i = 0; i < 4; ++i)
            ad[i] = 1.0 + 1e-14 * i;
        EXPECT_EQ(7, gr_ReSetKnot(&n, &ad));
        EXPECT_EQ(4, n);
    }
    // The refused call above left its list with the test, so ad is still allocated here and is
    // freed after this check.
    n = 1;
    EXPECT_EQ(1, gr_ReSetKnot(&n, &ad));
    ts_free(reinterpret_cast<void**>(&ad));
    n = 4;
    EXPECT_EQ(1, gr_ReSetKnot(&n, &ad));
}

TEST_F(SurfaceSamplingTest, RotateLocalAxis)
{
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    double u2[3], v2[3];
    ASSERT_EQ(0, gr_RotateLocalAxis(0.0, u, v, n, u2, v2));
    ExpectNear3({1, 0, 0}, u2, 1e-15);
    ExpectNear3({0, 1, 0}, v2, 1e-15);
    // A quarter turn takes U to (0, 1, 0), and N x U' = (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
    ASSERT_EQ(0, gr_RotateLocalAxis(M_PI / 2, u, v, n, u2, v2));
    ExpectNear3({0, 1, 0}, u2, 1e-15);
    ExpectNear3({-1, 0, 0}, v2, 1e-15);
    EXPECT_EQ(1, gr_RotateLocalAxis(0.0, u, v, n, nullptr, v2));
    EXPECT_EQ(2, gr_RotateLocalAxis(0.0, u, v, n, u2, nullptr));
}

TEST_F(SurfaceSamplingTest, GeometryReadOutAndTranspose)
{
    SurfacePtr s = Bicubic(false);
    int32_t ku, kv, nu, nv, nKu, nKv;
    TsArray<double> c, ku_, kv_;
    ASSERT_EQ(0, gr_GetNbfGeometry(s.get(), &ku, &kv, &nu, &nv, &nKu, &nKv, c.Out(), ku_.Out(), nullptr));
    EXPECT_EQ(4, ku);
    EXPECT_EQ(4, kv);
    EXPECT_EQ(5, nu);
    EXPECT_EQ(4, nv);
    EXPECT_EQ(9, nKu);
    EXPECT_EQ(8, nKv);
    EXPECT_EQ(0.5, ku_.p[4]);
    // Entry i nv + j is control point (i, j): (3, 2) is (3, 2, 0.6).
    EXPECT_NEAR(3.0, c.p[4 * (3 * 4 + 2) + 0], 1e-15);
    EXPECT_NEAR(0.6, c.p[4 * (3 * 4 + 2) + 2], 1e-15);
    EXPECT_EQ(1, gr_GetNbfGeometry(s.get(), &ku, &kv, &nu, nullptr, &nKu, &nKv, nullptr, nullptr, nullptr));

    // The grid as v-index-major (k nu + i) becomes u-major (i nv + k) and back.
    std::vector<double> g(4 * 5 * 4);
    // Each number encodes its own place, so a misplaced entry shows. For i = 3, k = 2, d = 1 the
    // value 321 moves from index 4 * 13 + 1 = 53 to 4 * 14 + 1 = 57.
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            for (int d = 0; d < 4; ++d)
                g[4 * (k * 5 + i) + d] = 100 * i + 10 * k + d;
    std::vector<double> g0 = g;
    ASSERT_EQ(0, gr_TransposeNbfCpntToNew(5, 4, g.data()));
    EXPECT_EQ(100 * 3 + 10 * 2 + 1, g[4 * (3 * 4 + 2) + 1]);
    ASSERT_EQ(0, gr_TransposeNbfCpntToOld(5, 4, g.data()));
    EXPECT_EQ(g0, g);
    EXPECT_EQ(1, gr_TransposeNbfCpntToNew(-1, 4, g.data()));
}

TEST_F(SurfaceSamplingTest, StartPointOfAPointAboveAPlane)
{
    // A flat square of side 2, so x = 0.5 and y = 1.5 belong to u = 0.25 and v = 0.75. The wide
    // tolerance of 0.1 asks for a usable start point, not an exact foot.
    SurfacePtr s = GridSurface(2, 2, [](int i, int j) { return V4{2.0 * i, 2.0 * j, 0.0, 1.0}; }, 2, 2);
    const double p[3] = {0.5, 1.5, 1e-7};
    double f[3], u = -1, v = -1, d = -1;
    ASSERT_EQ(0, gr_scstpt(kTol3, p, s.get(), f, &u, &v, &d));
    EXPECT_NEAR(0.25, u, 0.1);
    EXPECT_NEAR(0.75, v, 0.1);
    // Starts at a value that neither check below accepts, so both calls have to write it.
    int32_t nKind = -5;
    ASSERT_EQ(0, gr_scstpt2(kTol3, p, s.get(), 0, &nKind, f, &u, &v, &d, nullptr, nullptr, nullptr, nullptr));
    EXPECT_GE(nKind, 1);
    EXPECT_EQ(1, gr_scstpt2(kTol3, p, nullptr, 0, &nKind, f, &u, &v, &d, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(-1, nKind);
}

} // namespace
