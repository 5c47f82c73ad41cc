/*
 * Checks the fit against answers known by other means: surfaces recovered from their own samples,
 * a LAPACK solution of the same normal equations, and calls that must be refused. A Net plans one
 * parameter direction, MakeSurface turns two of them into a record, Sample draws points from it
 * and Fit runs the function under test. A Net needs Make before MakeSurface can use it, because
 * control count and knots are filled there. Small nets exercise elimination, the 22 x 22 net the
 * iterative solver.
 */
#include "vuq_mosaic/Dravok/fit/fs_FitSurfData.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"
#include "vuq_mosaic/Dravok/linalg/LapackReference.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Frees the record at the end of the test, also when an ASSERT leaves it early. A record that was
// not built reaches the free call in its default state.
struct Owned {
    FitSurfaceData d;
    ~Owned() { srfitFreeSurfData(&d); }
};

// Degree p, continuity c and breakpoints bp describe the direction; knots and the control count n
// follow from them. Fit reads only the first three, so a deliberately invalid Net can be passed
// without calling Make.
struct Net {
    Net(int32_t iDegree, int32_t iCont, std::vector<double> adBreak) : p(iDegree), c(iCont), bp(std::move(adBreak)) {}
    int32_t p, c;
    std::vector<double> bp, knots;
    int32_t n = 0;
    void Make()
    {
        // The count comes first because it sizes the knot array: degree 3, continuity 2 and
        // breakpoints 0, 1, 2 give n = 5 and 9 knots, 0 0 0 0 1 2 2 2 2.
        n = fs_CalcCtrlPntCount(p, c, int32_t(bp.size()));
        knots.assign(size_t(n + p + 1), 0.0);
        int32_t m = 0;
        ASSERT_EQ(0, fs_MakeKnotVector(p, c, int32_t(bp.size()), bp.data(), &m, knots.data()));
    }
    // Mean of the p knots after knot i. For the knots 0 0 0 0 1 2 2 2 2, index 1 gives (0 + 0 + 1)
    // / 3. A spline with these coefficients reproduces its parameter. Degree 0 would divide by
    // zero, so such a net must not come here.
    double Greville(int32_t i) const
    {
        double s = 0.0;
        for (int32_t r = 1; r <= p; ++r)
            s += knots[size_t(i + r)];
        return s / p;
    }
};

// A surface over the nets: x, y at the Greville abscissae (so they equal
// u and v), z from the given function of the control indices.
template <class F>
void MakeSurface(const Net& u, const Net& v, F z, FitSurfaceData* pz)
{
    // The u index runs fastest, so control point (i, j) lies at i + j u.n, the order in which the
    // tests index ctrl.
    std::vector<double> ctrl;
    for (int32_t j = 0; j < v.n; ++j)
        for (int32_t i = 0; i < u.n; ++i)
            ctrl.insert(ctrl.end(), {u.Greville(i), v.Greville(j), z(i, j)});
    ASSERT_EQ(0, srfitAllocSurfData(u.n, v.n, 0, 0, int32_t(u.bp.size()) - 1, int32_t(v.bp.size()) - 1,
                                    int32_t(u.knots.size()), int32_t(v.knots.size()), pz));
    ASSERT_EQ(0, fs_SetSurfData(u.p, v.p, int32_t(u.knots.size()), u.knots.data(), int32_t(v.knots.size()),
                                v.knots.data(), u.n, v.n, ctrl.data(), 0, 0, nullptr, pz));
}

// Points of the surface at a jittered grid of parameters.
void Sample(const FitSurfaceData& s, int nu, int nv, std::vector<double>* pPts, std::vector<double>* pUV)
{
    // There is one breakpoint more than there are spans, so the index spanCount reaches the end of
    // the domain.
    const double u0 = s.breakpointsU[0], u1 = s.breakpointsU[s.spanCountU];
    const double v0 = s.breakpointsV[0], v1 = s.breakpointsV[s.spanCountV];
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            // The shift stays within 0.3 of a cell, so a sample lies between 0.2 and 0.8 of its
            // own cell. No cell is left empty and no parameter falls outside the domain, while the
            // grid loses its regularity. The v direction takes the opposite shift.
            const double jitter = 0.3 * std::sin(7.0 * i + 3.0 * j);
            const double uv[2] = {u0 + (u1 - u0) * (i + 0.5 + jitter) / nu, v0 + (v1 - v0) * (j + 0.5 - jitter) / nv};
            double p[3];
            ASSERT_EQ(0, srfitEvalSurfData(&s, uv, p));
            pUV->insert(pUV->end(), uv, uv + 2);
            pPts->insert(pPts->end(), p, p + 3);
        }
}

int Fit(const std::vector<double>& w, const std::vector<double>& pts, const std::vector<double>& uv, const Net& u,
        const Net& v, double smooth, int32_t bStart, int32_t* pStatus, FitSurfaceData* pz, std::vector<double>* pDist)
{
    // The weights set the number of points; pts must hold three and uv two values for each.
    const int32_t n = int32_t(w.size());
    // No distance can be -1, so an entry the fit did not write remains recognisable.
    pDist->assign(size_t(n), -1.0);
    std::vector<double> uvOut(size_t(2 * n), 0.0);
    const int iRc = fs_FitSurfDataToPoints(n, w.data(), pts.data(), uv.data(), u.p, u.c, int32_t(u.bp.size()),
                                           u.bp.data(), 3, smooth, v.p, v.c, int32_t(v.bp.size()), v.bp.data(), 3,
                                           smooth, bStart, pStatus, pz, pDist->data(), uvOut.data());
    if (iRc == 0) {
        // Exact equality is right here, because the parameters are copied and not recomputed.
        EXPECT_EQ(uv, uvOut);
    }
    return iRc;
}

} // namespace

// The 5 x 5 net has 25 unknowns per coordinate and gets 81 points. Without smoothing and with
// points taken from a surface in the same spline space, the minimum is that surface, so the
// control points must agree almost to rounding.
TEST(FsFitSurfData, DenseFitRecoversABicubicSurfaceFromItsPoints)
{
    Net u{3, 2, {0, 1, 2}}, v{3, 2, {1, 2.5, 4}};
    u.Make();
    v.Make();
    Owned truth, fit;
    MakeSurface(u, v, [](int i, int j) { return 0.4 * std::sin(1.3 * i + 0.7 * j); }, &truth.d);
    // The start net: every coordinate off, so all three must move.
    MakeSurface(u, v, [](int, int) { return 5.0; }, &fit.d);
    for (int64_t k = 0; k < 25; ++k) {
        fit.d.ctrl[3 * k] += 0.1;
        fit.d.ctrl[3 * k + 1] -= 0.2;
    }
    std::vector<double> pts, uv, dist;
    Sample(truth.d, 9, 9, &pts, &uv);
    std::vector<double> w(pts.size() / 3, 1.0);
    int32_t iStatus = -1;
    ASSERT_EQ(0, Fit(w, pts, uv, u, v, 0.0, 1, &iStatus, &fit.d, &dist));
    EXPECT_EQ(FS_FIT_SOLVED, iStatus);
    for (int64_t k = 0; k < 75; ++k)
        EXPECT_NEAR(truth.d.ctrl[k], fit.d.ctrl[k], 1e-9) << k;
    for (double d : dist)
        EXPECT_NEAR(0.0, d, 1e-9);
}

// The noise takes the points off the spline space. Exact points would give the same net for
// whatever positive weights, so only a fit with residuals shows that the weights are applied.
TEST(FsFitSurfData, DenseFitOfWeightedNoisyPointsAgreesWithLapackOnTheDesignMatrix)
{
    Net u{3, 2, {0, 0.7, 2}}, v{2, 1, {0, 1, 2, 3}};
    u.Make();
    v.Make();
    const int32_t N = u.n * v.n;
    const int nPt = 120;
    const std::vector<double> uvr = lapackref::Random(2 * nPt, 5, 0.0, 1.0), noise = lapackref::Random(3 * nPt, 6),
                              wr = lapackref::Random(nPt, 7, 0.5, 2.0);
    std::vector<double> uv, pts, w(wr);
    for (int k = 0; k < nPt; ++k) {
        // The factors are the lengths of the two parameter ranges, [0, 2] and [0, 3].
        const double a = 2.0 * uvr[2 * k], b = 3.0 * uvr[2 * k + 1];
        uv.insert(uv.end(), {a, b});
        pts.insert(pts.end(), {a + 0.05 * noise[3 * k], b + 0.05 * noise[3 * k + 1], std::cos(a) * b + noise[3 * k + 2]});
    }
    // Normal equations A^T W A x = A^T W X from the basis values directly.
    std::vector<double> ata(size_t(N * N), 0.0), atb(size_t(3 * N), 0.0), bu(size_t(u.n)), bv(size_t(v.n));
    for (int k = 0; k < nPt; ++k) {
        ASSERT_EQ(0, fs_CalcBasisFuncs(u.p + 1, u.n, 0, u.knots.data(), uv[2 * k], bu.data()));
        ASSERT_EQ(0, fs_CalcBasisFuncs(v.p + 1, v.n, 0, v.knots.data(), uv[2 * k + 1], bv.data()));
        for (int32_t I = 0; I < N; ++I) {
            // The flat index is split with u fastest: with u.n = 5, I = 7 means u index 2 and v
            // index 1.
            const double a = bu[size_t(I % u.n)] * bv[size_t(I / u.n)];
            for (int32_t J = 0; J < N; ++J)
                ata[size_t(I + N * J)] += w[k] * a * bu[size_t(J % u.n)] * bv[size_t(J / u.n)];
            for (int c = 0; c < 3; ++c)
                atb[size_t(I + N * c)] += w[k] * a * pts[size_t(3 * k + c)];
        }
    }
    const std::vector<double> ref = lapackref::Solve(N, ata, 3, atb);
    Owned fit;
    MakeSurface(u, v, [](int, int) { return 0.0; }, &fit.d);
    std::vector<double> dist;
    int32_t iStatus = -1;
    ASSERT_EQ(0, Fit(w, pts, uv, u, v, 0.0, 1, &iStatus, &fit.d, &dist));
    ASSERT_EQ(FS_FIT_SOLVED, iStatus);
    for (int32_t I = 0; I < N; ++I)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(ref[size_t(I + N * c)], fit.d.ctrl[3 * I + c], 1e-9) << I << " " << c;
    // The distances belong to the given parameters.
    for (int k = 0; k < nPt; ++k) {
        double s[3];
        ASSERT_EQ(0, srfitEvalSurfData(&fit.d, &uv[size_t(2 * k)], s));
        EXPECT_NEAR(std::hypot(std::hypot(s[0] - pts[3 * k], s[1] - pts[3 * k + 1]), s[2] - pts[3 * k + 2]),
                    dist[size_t(k)], 1e-12);
    }
}

// 21 breakpoints at degree 2 and continuity 1 give 22 control points a way, 484 in all. The matrix
// is then sparse enough for conjugate gradients, which with a start net solve only the heights.
TEST(FsFitSurfData, LargeHeightFieldNetGoesSparseAndMovesOnlyTheHeights)
{
    std::vector<double> bp;
    for (int k = 0; k <= 20; ++k)
        bp.push_back(k);
    Net u{2, 1, bp}, v{2, 1, bp};
    u.Make();
    v.Make();
    Owned truth, fit;
    // A quadratic height field, which the biquadratic net holds exactly.
    auto height = [&](int i, int j) {
        const double x = u.Greville(i), y = v.Greville(j);
        return 0.01 * x * x - 0.02 * x * y + 0.5 * y;
    };
    // The heights are used as control values, so the samples come from a spline the net can
    // represent.
    MakeSurface(u, v, height, &truth.d);
    MakeSurface(u, v, [](int, int) { return 0.0; }, &fit.d);
    // Kept from before the fit: x and y are compared exactly, since the sparse branch must hand
    // them back unchanged.
    const std::vector<double> xy0(fit.d.ctrl, fit.d.ctrl + 3 * u.n * v.n);
    std::vector<double> pts, uv, dist;
    Sample(truth.d, 50, 50, &pts, &uv);
    std::vector<double> w(pts.size() / 3, 1.0);
    int32_t iStatus = -1;
    ASSERT_EQ(0, Fit(w, pts, uv, u, v, 1e-8, 1, &iStatus, &fit.d, &dist));
    // A partly converged result is accepted too; the bounds below decide whether it is good
    // enough. They are wider than in the dense tests because the solver is iterative and a little
    // smoothing is applied.
    ASSERT_NE(FS_FIT_NOT_SOLVED, iStatus);
    double dMax = 0.0;
    for (int64_t k = 0; k < int64_t(u.n) * v.n; ++k) {
        EXPECT_EQ(xy0[size_t(3 * k)], fit.d.ctrl[3 * k]);
        EXPECT_EQ(xy0[size_t(3 * k + 1)], fit.d.ctrl[3 * k + 1]);
        dMax = std::max(dMax, std::fabs(fit.d.ctrl[3 * k + 2] - truth.d.ctrl[3 * k + 2]));
    }
    EXPECT_LT(dMax, 1e-3);
    for (double d : dist)
        EXPECT_LT(d, 1e-3);
    // Without a start net every coordinate is solved iteratively.
    Owned fresh;
    // The record is still empty here, and x and y start from zero like the heights.
    ASSERT_EQ(0, Fit(w, pts, uv, u, v, 1e-8, 0, &iStatus, &fresh.d, &dist));
    ASSERT_NE(FS_FIT_NOT_SOLVED, iStatus);
    ASSERT_EQ(u.n, fresh.d.ctrlCountU);
    for (int64_t k = 0; k < 3 * int64_t(u.n) * v.n; ++k)
        EXPECT_NEAR(truth.d.ctrl[k], fresh.d.ctrl[k], 1e-3) << k;
}

TEST(FsFitSurfData, MismatchedNetsAndBadBreakpointsAreRefusedWithoutTouchingTheSurface)
{
    Net u{3, 2, {0, 1, 2}}, v{3, 2, {0, 1}};
    u.Make();
    v.Make();
    Owned s;
    MakeSurface(u, v, [](int i, int j) { return double(i * j); }, &s.d);
    const std::vector<double> before(s.d.ctrl, s.d.ctrl + 3 * u.n * v.n);
    std::vector<double> pts = {0.5, 0.5, 1.0}, uv = {0.5, 0.5}, w = {1.0}, dist;
    int32_t iStatus = -1;
    Net wide{3, 2, {0, 1, 2, 3}};
    wide.Make();
    // Six by four planned control points against the five by four of the surface: 24 is not 20.
    EXPECT_EQ(1, Fit(w, pts, uv, wide, v, 0.0, 1, &iStatus, &s.d, &dist));
    Net flat{3, 2, {1, 1}};
    // Knot errors are found before the nets are compared: 20 for the v direction plus the knot
    // code 3. The bad u degree below gives 10 + 1 in the same way.
    EXPECT_EQ(23, Fit(w, pts, uv, u, flat, 0.0, 1, &iStatus, &s.d, &dist));
    Net badDegree{0, 0, {0, 1}};
    EXPECT_EQ(11, Fit(w, pts, uv, badDegree, v, 0.0, 1, &iStatus, &s.d, &dist));
    EXPECT_EQ(FS_FIT_NOT_SOLVED, iStatus);
    EXPECT_EQ(before, std::vector<double>(s.d.ctrl, s.d.ctrl + 3 * u.n * v.n));
    // A point that is not finite: the dense solution would be NaN, which is
    // no fit.
    std::vector<double> many, manyUV, manyW;
    Sample(s.d, 6, 6, &many, &manyUV);
    manyW.assign(many.size() / 3, 1.0);
    // Only the height of point 7 is spoilt. The x and y solutions stay finite, yet the whole fit
    // must be refused and none of the three coordinates stored.
    many[3 * 7 + 2] = std::nan("");
    EXPECT_EQ(6, Fit(manyW, many, manyUV, u, v, 1e-3, 1, &iStatus, &s.d, &dist));
    EXPECT_EQ(FS_FIT_NOT_SOLVED, iStatus);
    EXPECT_EQ(before, std::vector<double>(s.d.ctrl, s.d.ctrl + 3 * u.n * v.n));
    // A degree the evaluator cannot take: refused before a surface is built,
    // so no record of that degree is left for the caller to free.
    Net high{200, 0, {0, 1}}, line{1, 0, {0, 1}};
    high.Make();
    line.Make();
    Owned r;
    // bStart is 0 so that the call would go on to build a surface if the degree were let through.
    EXPECT_EQ(2, Fit(manyW, many, manyUV, high, line, 0.0, 0, &iStatus, &r.d, &dist));
    EXPECT_EQ(nullptr, r.d.ctrl);
    EXPECT_EQ(0, r.d.degreeU);
}

// Covers the rebuild together with elimination; the large net above covers it with the iterative
// solver. The record is passed in empty, so its 5 x 5 size must come from the planned knots, and
// 64 points fix the 25 unknowns per coordinate.
TEST(FsFitSurfData, WithoutAStartTheSurfaceIsBuiltOverThePlannedNet)
{
    Net u{3, 2, {0, 1, 2}}, v{3, 2, {1, 2.5, 4}};
    u.Make();
    v.Make();
    Owned truth, fit;
    MakeSurface(u, v, [](int i, int j) { return 0.1 * i - 0.3 * j * j; }, &truth.d);
    std::vector<double> pts, uv, dist;
    Sample(truth.d, 8, 8, &pts, &uv);
    std::vector<double> w(pts.size() / 3, 1.0);
    int32_t iStatus = -1;
    ASSERT_EQ(0, Fit(w, pts, uv, u, v, 0.0, 0, &iStatus, &fit.d, &dist));
    EXPECT_EQ(FS_FIT_SOLVED, iStatus);
    ASSERT_EQ(5, fit.d.ctrlCountU);
    ASSERT_EQ(5, fit.d.ctrlCountV);
    for (int64_t k = 0; k < 75; ++k)
        EXPECT_NEAR(truth.d.ctrl[k], fit.d.ctrl[k], 1e-9) << k;
}
