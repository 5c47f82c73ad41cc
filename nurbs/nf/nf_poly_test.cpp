/*
 * Checks the polynomial patches of a surface in three ways: against ap_GtPtVc on the same surface,
 * against a bicubic whose values can be worked by hand, and through the codes and texts left on
 * the error stack. Each test attaches the patches with nfStPlsf before it evaluates them, because
 * nfGtPtVP takes the plsurf which that call fills in. The failure cases then alter the attached
 * patches in place.
 */
#include "nurbs/nf/nf_poly.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

// Builds a wavy test net with j running fastest. Rational weights cycle through 0.7, 0.9 and 1.1,
// so they stay positive and the denominator cannot vanish.
SurfacePtr Grid(int32_t mu, int32_t mv, int32_t nu, int32_t nv, bool bRational)
{
    std::vector<V4> v;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            v.push_back({i + 0.1 * j * j, j + 0.2 * std::sin(i), std::cos(0.5 * i + j),
                         bRational ? 0.7 + 0.2 * ((i + 2 * j) % 3) : 1.0});
    // Clamped knots, unevenly spaced inside: m = 4, n = 6 gives four zeros, 1.3, 2, then four
    // times 3. That makes n - m + 1 non-empty spans.
    auto knots = [](int32_t m, int32_t n) {
        std::vector<double> vk(m, 0.0);
        for (int32_t i = 1; i <= n - m; ++i)
            vk.push_back(i + (i % 2) * 0.3);
        vk.insert(vk.end(), m, n - m + 1.0);
        return vk;
    };
    return MakeSurface(mu, mv, nu, nv, v, knots(mu, nu), knots(mv, nv));
}

using SurfacePoly = EvalTest;

} // namespace

TEST_F(SurfacePoly, PatchesMatchDeBoorOverOrdersAndWeights)
{
    for (int32_t m = 2; m <= 8; ++m) {
        for (bool bRat : {false, true}) {
            // Keeps the two orders different, so that mixing up u and v shows.
            const int32_t mv = m == 2 ? 3 : m - 1;
            SurfacePtr s = Grid(m, mv, m + 2, mv + 3, bRat);
            SurfacePtr sp = Grid(m, mv, m + 2, mv + 3, bRat);
            ASSERT_EQ(0, nfStPlsf(sp.get()));
            // Two more points than the order give 3 spans in u, three more give 4 in v.
            EXPECT_EQ(3, sp->plsurf->useg);
            EXPECT_EQ(4, sp->plsurf->vseg);
            const double du = s->uknot[s->ucpnt], dv = s->vknot[s->vcpnt];
            for (int i = 0; i <= 12; ++i) {
                for (int j = 0; j <= 12; ++j) {
                    // The samples include both ends and the interior knot 2 (i = 8, j = 6), where
                    // low orders have a derivative jump and both evaluators must take the same
                    // side.
                    const double u = du * i / 12, v = dv * j / 12;
                    double a[3][3], b[3][3];
                    ASSERT_EQ(0, ap_GtPtVc(&kTol, 3, u, v, s.get(), a[0], a[1], a[2]));
                    ASSERT_EQ(0, nfGtPtVc(&kTol, 3, u, v, sp.get(), b[0], b[1], b[2]));
                    for (int d = 0; d < 3; ++d)
                        for (int k = 0; k < 3; ++k)
                            EXPECT_NEAR(a[d][k], b[d][k], 1e-9 * (1 + std::fabs(a[d][k])))
                                << "order " << m << " rational " << bRat << " at " << u << ", " << v;
                }
            }
        }
    }
}

TEST_F(SurfacePoly, MixedDerivativeAndRequestFlags)
{
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({double(i), double(j), double(i * i * (j + 1)), 1});
    SurfacePtr s = MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 2, 2, 2, 2}, {0, 0, 0, 0, 1, 1, 1, 1});
    ASSERT_EQ(0, nfStPlsf(s.get()));
    // Over u in [0, 2]: with r = u / 2, z = (3r + 6r^2)(3v + 1).
    double p[3], du[3], dv[3], duv[3] = {9, 9, 9};
    ASSERT_EQ(0, nfGtPtVP(&kTol, s->plsurf, 1.0, 0.5, 2, p, du, dv, duv));
    // At u = 1, r = 0.5 and z = 3 * 2.5 = 7.5. Derivatives in u carry dr/du = 1/2, so dz/du = 9 /
    // 2 * 2.5 = 11.25 and the mixed one is 4.5 * 3 = 13.5.
    ExpectNear3({1.5, 1.5, 7.5}, p, 1e-13);
    ExpectNear3({1.5, 0, 11.25}, du, 1e-12);
    ExpectNear3({0, 3, 9}, dv, 1e-12);
    ExpectNear3({0, 0, 13.5}, duv, 1e-12);
    ASSERT_EQ(0, nfGtPtVP(&kTol, s->plsurf, 1.0, 0.5, 1, p, du, dv, duv));
    // duv still held 13.5 from the call before, so zeros here prove that the evaluator writes
    // them.
    ExpectNear3({0, 0, 0}, duv, 0.0, "request 1 leaves duv zero");
    ASSERT_EQ(0, nfGtPtVP(&kTol, s->plsurf, 1.0, 0.5, 0, p, du, dv, duv));
    ExpectNear3({0, 0, 0}, du, 0.0);

    // Within undflw outside: the boundary.
    double q[3];
    ASSERT_EQ(0, nfGtPtVP(&kTol, s->plsurf, 2.0 + 5e-13, 1.0 + 5e-13, 0, q, du, dv, duv));
    ASSERT_EQ(0, nfGtPtVP(&kTol, s->plsurf, 2.0, 1.0, 0, p, du, dv, duv));
    // Zero tolerance tells clamping from extrapolation, which would shift z by about 57 * 5e-13.
    ExpectNear3({p[0], p[1], p[2]}, q, 0.0);

    struct Case {
        double u, v;
        int req, code;
        const char* comment;
    };
    // The first two cases also carry a bad request flag, which fixes the order of the checks:
    // range before flag.
    const Case aCase[] = {{2.1, 0.5, 3, 7, "input u is out of range"},
                          {1.0, -0.1, 3, 8, "input v is out of range"},
                          {1.0, 0.5, 3, 2, "request flag not 0,1,2"},
                          {1.0, 0.5, -1, 2, "request flag not 0,1,2"}};
    for (const Case& k : aCase) {
        EXPECT_EQ(k.code, nfGtPtVP(&kTol, s->plsurf, k.u, k.v, k.req, p, du, dv, duv)) << k.comment;
        EXPECT_EQ(k.comment, TopError().comment);
        EXPECT_EQ("nfGtPtVP", TopError().name);
    }
    // A null duv is refused even though request 0 does not ask for it.
    EXPECT_EQ(1, nfGtPtVP(&kTol, s->plsurf, 1.0, 0.5, 0, p, du, dv, nullptr));
    EXPECT_EQ("illegal inputs (plsurfp==NULL)", TopError().comment);
    s->plsurf->vratflg = 2;
    EXPECT_EQ(9, nfGtPtVP(&kTol, s->plsurf, 1.0, 0.5, 0, p, du, dv, duv));
    // Each altered field is restored before the next check, so that a call meets one bad value at
    // a time.
    s->plsurf->vratflg = 0;
    s->plsurf->udeg = 25;
    EXPECT_EQ(3, nfGtPtVP(&kTol, s->plsurf, 1.0, 0.5, 0, p, du, dv, duv));
    s->plsurf->udeg = 3;
    EXPECT_EQ(11, nfStPlsf(s.get()));
    EXPECT_EQ("poly. surf data already exist", TopError().comment);
}

TEST_F(SurfacePoly, ZeroWeightAndClamp)
{
    double x = 0;
    EXPECT_EQ(0, st_ValidateParameter(0.1, -0.05, 0.0, 1.0, &x));
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(0, st_ValidateParameter(0.1, 1.05, 0.0, 1.0, &x));
    EXPECT_EQ(1.0, x);
    EXPECT_EQ(0, st_ValidateParameter(0.1, 0.5, 0.0, 1.0, &x));
    EXPECT_EQ(0.5, x);
    EXPECT_EQ(1, st_ValidateParameter(0.1, -0.2, 0.0, 1.0, &x));
    EXPECT_EQ("input is too small", TopError().comment);
    EXPECT_EQ(2, st_ValidateParameter(0.1, 1.2, 0.0, 1.0, &x));
    EXPECT_EQ("input is too large", TopError().comment);
    // NaN fails every ordered comparison, yet it must be rejected, here with the code for too
    // small.
    EXPECT_EQ(1, st_ValidateParameter(0.1, std::nan(""), 0.0, 1.0, &x));

    // Order 2 with two points each way leaves a single span, so pch[0] is the patch that (0.5,
    // 0.5) falls in.
    SurfacePtr s = Grid(2, 2, 2, 2, true);
    ASSERT_EQ(0, nfStPlsf(s.get()));
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 4; ++c)
            s->plsurf->pch[0].coef[k * 4 + c] = 0.0;
    double p[3], du[3], dv[3], duv[3];
    EXPECT_EQ(31, nfGtPtVP(&kTol, s->plsurf, 0.5, 0.5, 0, p, du, dv, duv));
    // The inner failure is pushed first and the caller's record goes on top, so the cause sits one
    // below the top.
    EXPECT_EQ("weight is zero", ErrorAt(ErrorCount() - 2).comment);
    EXPECT_EQ("err in st_GtPtVPWithSSE2()", TopError().comment);
}
