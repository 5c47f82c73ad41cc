/*
 * Tests the evaluation caches on surfaces and curves made of a single Bezier span, whose power
 * coefficients and basis values can be worked out by hand. The polynomial tests prepare a form,
 * read it back, then drop it and expect -1 from the readers. The de Boor test first runs an
 * evaluation to fill the work area, then checks single table entries and clears them.
 */
#include "nurbs/ac/ac_polynomial.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

using namespace evaltest;

namespace {

// Control points (i, j, i*j) with weight 1 over the unit square, listed with j running fastest.
// Even spacing makes the surface x = (mu-1)s, y = (mv-1)t, z = (mu-1)(mv-1)st whatever the orders,
// which gives the expected coefficients below.
SurfacePtr Flat(int32_t mu, int32_t mv)
{
    std::vector<V4> v;
    for (int i = 0; i < mu; ++i)
        for (int j = 0; j < mv; ++j)
            v.push_back({double(i), double(j), double(i * j), 1});
    std::vector<double> ku(mu, 0.0), kv(mv, 0.0);
    ku.insert(ku.end(), mu, 1.0);
    kv.insert(kv.end(), mv, 1.0);
    return MakeSurface(mu, mv, mu, mv, v, ku, kv);
}

// One span over 0 to 1 with m points, so the order equals the point count. y repeats 0, 1, 2; for
// m = 3 that makes a straight line.
CurvePtr Bezier(int32_t m)
{
    std::vector<V4> v;
    for (int i = 0; i < m; ++i)
        v.push_back({double(i), double(i % 3), 0, 1});
    std::vector<double> k(m, 0.0);
    k.insert(k.end(), m, 1.0);
    return MakeCurve(m, v, k);
}

using CacheTest = EvalTest;

} // namespace

TEST_F(CacheTest, SurfaceFormFollowsTheSizeRule)
{
    struct Case {
        int32_t mu, mv;
        bool wanted;
    };
    // The pairs sit around both limits: 16 x 2 fails on the order alone, while 12 x 11 (400207500)
    // and 12 x 12 (1200622500) lie on either side of the product limit of 1e9.
    const Case aCase[] = {{4, 4, true}, {9, 9, true}, {15, 2, true}, {16, 2, false}, {15, 15, false}, {11, 11, true}, {12, 11, true}, {12, 12, false}};
    for (const Case& k : aCase) {
        SurfacePtr s = Flat(k.mu, k.mv);
        ASSERT_EQ(0, ac_PrepareNbfPolynomial(s.get()));
        int iHas = -1;
        ASSERT_EQ(0, ac_CheckNbfPolynomial(s.get(), &iHas));
        EXPECT_EQ(k.wanted ? 1 : 0, iHas) << k.mu << " x " << k.mv;
        // Comparing addresses shows that a wanted form is neither dropped nor rebuilt by a second
        // call.
        NF_POLYSURFACE* pzBefore = s->plsurf;
        ASSERT_EQ(0, ac_PrepareNbfPolynomial(s.get()));
        EXPECT_EQ(pzBefore, s->plsurf) << "second call changes nothing";
    }
    // A form present on a surface beyond the rule is dropped.
    SurfacePtr s = Flat(16, 2);
    NF_SURFACE* pz = s.get();
    // Built directly, since ac_PrepareNbfPolynomial would refuse to make a form for order 16.
    ASSERT_EQ(0, nfStPlsf(pz));
    ASSERT_EQ(0, ac_PrepareNbfPolynomial(pz));
    EXPECT_EQ(nullptr, pz->plsurf);
    EXPECT_EQ(10, ac_PrepareNbfPolynomial(nullptr));
    EXPECT_EQ("nfGetInt", TopError().comment);
    // The 4 is what nfGetInt returned for the null surface, passed on in the pushed entry; the
    // caller itself sees 10.
    EXPECT_EQ(4, TopError().code);
}

TEST_F(CacheTest, CurveFormUpToOrderTwenty)
{
    CurvePtr c20 = Bezier(20);
    ASSERT_EQ(0, ac_PrepareNbcPolynomial(c20.get()));
    EXPECT_NE(nullptr, c20->plcurv);
    CurvePtr c21 = Bezier(21);
    ASSERT_EQ(0, nwStPlcv(c21.get()));
    ASSERT_EQ(0, ac_PrepareNbcPolynomial(c21.get()));
    EXPECT_EQ(nullptr, c21->plcurv);

    int n = -1, d = -1, r = -1;
    EXPECT_EQ(-1, ac_GetNbcPolInt(c21.get(), &n, &d, &r));
    // Having no form is an answer and not an error, so the stack must still be empty here.
    EXPECT_EQ(0, ErrorCount());
    ASSERT_EQ(0, ac_GetNbcPolInt(c20.get(), &n, &d, &r));
    EXPECT_EQ(1, n);
    EXPECT_EQ(19, d);
    EXPECT_EQ(0, r);
    EXPECT_EQ(2, ac_GetNbcPolInt(c20.get(), &n, nullptr, &r));

    // A cubic Bezier in power form: coefficients lowest power first.
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 3, 0, 1}}, {0, 0, 0, 0, 2, 2, 2, 2});
    // The knots run from 0 to 2, yet x = 3s has the coefficient 3 and not 1.5: s goes from 0 to 1
    // across the segment, whatever its length.
    ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
    double b = -1, e = -1, coef[4][4];
    ASSERT_EQ(0, ac_GetNbcPolDbl(c.get(), 0, &b, &e, coef));
    EXPECT_EQ(0.0, b);
    EXPECT_EQ(2.0, e);
    // x = 3s, y = 3s^3 (control y 0, 0, 0, 3), w = 1.
    const double adExpect[4][4] = {{0, 0, 0, 1}, {3, 0, 0, 0}, {0, 0, 0, 0}, {0, 3, 0, 0}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(adExpect[i][k], coef[i][k], 1e-14) << i << " " << k;
    // The curve has one segment, so index 1 is the first one out of range.
    EXPECT_EQ(3, ac_GetNbcPolDbl(c.get(), 1, &b, &e, coef));
    EXPECT_EQ("No given Segment", TopError().comment);
    EXPECT_EQ(0, ac_FreeNbcPol(c.get()));
    EXPECT_EQ(nullptr, c->plcurv);
    EXPECT_EQ(-1, ac_GetNbcPolDbl(c.get(), 0, &b, &e, coef));
    EXPECT_EQ(1, ac_FreeNbcPol(nullptr));
    EXPECT_EQ("NULL input", TopError().comment);
}

TEST_F(CacheTest, SurfaceCoefficientsComeOutReversed)
{
    SurfacePtr s = Flat(4, 4);
    ASSERT_EQ(0, ac_PrepareNbfPolynomial(s.get()));
    int nu, nv, du, dv, ru, rv;
    ASSERT_EQ(0, ac_GetNbfPolInt(s.get(), &nu, &nv, &du, &dv, &ru, &rv));
    EXPECT_EQ(1, nu);
    EXPECT_EQ(3, du);
    EXPECT_EQ(0, ru);
    double a, b, c, d, coef[16][4];
    ASSERT_EQ(0, ac_GetNbfPolDbl(s.get(), 0, 0, &a, &b, &c, &d, coef));
    const NF_POLYPATCH& p = s->plsurf->pch[0];
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.coef[(3 + 3 * 4) * 4 + k], coef[0][k]) << "first output is stored row 3, column 3";
    // x = 3s, y = 3t, z = 9st: entry (1, 0) is x's s term, (1, 1) z's st term.
    EXPECT_NEAR(3.0, coef[1 + 0 * 4][0], 1e-14);
    // Output entry (0, 1) lies at 0 + 1 * 4 because the u power runs fastest; it holds the t term
    // of y.
    EXPECT_NEAR(3.0, coef[0 + 1 * 4][1], 1e-14);
    EXPECT_NEAR(9.0, coef[1 + 1 * 4][2], 1e-14);
    EXPECT_NEAR(1.0, coef[0][3], 1e-14);
    // With one patch, v index 1 gives code 4 and u index -1 gives code 3, so the codes name the
    // direction.
    EXPECT_EQ(4, ac_GetNbfPolDbl(s.get(), 0, 1, &a, &b, &c, &d, coef));
    EXPECT_EQ(3, ac_GetNbfPolDbl(s.get(), -1, 0, &a, &b, &c, &d, coef));
    EXPECT_EQ(0, ac_FreeNbfPol(s.get()));
    EXPECT_EQ(-1, ac_GetNbfPolInt(s.get(), &nu, &nv, &du, &dv, &ru, &rv));
}

TEST_F(CacheTest, DeBoorCacheReadAndCleared)
{
    SurfacePtr s = Flat(3, 2);
    // A non-null start value proves that the getter really writes null when there is no cache.
    NF_DEBOOR* pz = reinterpret_cast<NF_DEBOOR*>(1);
    EXPECT_EQ(0, ac_GetNbfDeBoorPtr(s.get(), &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(0, ac_ClearNbfDeBoor(s.get()));
    double a[3];
    // This evaluation is what creates and fills the work area read below.
    ASSERT_EQ(0, nfGtDriv(&kTol, 1, 0, 0.5, 0.25, s.get(), a));
    ASSERT_EQ(0, ac_GetNbfDeBoorPtr(s.get(), &pz));
    ASSERT_NE(nullptr, pz);
    double f = -1;
    // Quadratic in u at 0.5: basis 0.25, 0.5, 0.25 in row 2 of the table.
    ASSERT_EQ(0, ac_GetNbfDeBoorFunc(pz, 0, 1, 2, &f));
    EXPECT_DOUBLE_EQ(0.5, f);
    // Linear in v at 0.25: the first point's basis value is 1 - 0.25 = 0.75, in the last column of
    // row 0.
    ASSERT_EQ(0, ac_GetNbfDeBoorFunc(pz, 1, 0, 1, &f));
    EXPECT_DOUBLE_EQ(0.75, f);
    // The first quadratic basis function is (1 - u)^2, whose derivative at 0.5 is -2 * 0.5 = -1.
    ASSERT_EQ(0, ac_GetNbfDeBoorDFunc(pz, 0, 0, 1, &f));
    EXPECT_DOUBLE_EQ(-2.0 * 0.5, f);
    EXPECT_EQ(1, ac_GetNbfDeBoorFunc(pz, 2, 0, 0, &f));
    EXPECT_EQ("Unknown U or V", TopError().comment);
    double p3[3], p4[4];
    ASSERT_EQ(0, ac_GetNbfDeBoorDeriv3(pz, 1, 0, p3));
    // Entry (1, 0) must be the very numbers nfGtDriv returned for derivative (1, 0), hence the
    // tolerance of 0.
    ExpectNear3({a[0], a[1], a[2]}, p3, 0.0);
    ASSERT_EQ(0, ac_GetNbfDeBoorDeriv4(pz, 0, 0, p4));
    EXPECT_EQ(1.0, p4[3]);
    EXPECT_EQ(1, ac_GetNbfDeBoorDeriv3(nullptr, 0, 0, p3));
    EXPECT_EQ(0, ac_ClearNbfDeBoor(s.get()));
    // The old pointer is used on purpose: clearing zeroes the area but leaves it in place.
    ASSERT_EQ(0, ac_GetNbfDeBoorDeriv4(pz, 0, 0, p4));
    EXPECT_EQ(0.0, p4[3]);
    EXPECT_EQ(1, ac_ClearNbfDeBoor(nullptr));
    EXPECT_EQ("NULL Input", TopError().comment);

    CurvePtr c = Bezier(3);
    ASSERT_EQ(0, nwDbrVc(&kTol, 0.5, 2, 1, c.get()));
    double q[3];
    ASSERT_EQ(0, ac_GetNbcCodOrd(c.get(), 0, q));
    // At 0.5 the weights 0.25, 0.5, 0.25 on (0,0), (1,1), (2,2) give (1, 1).
    ExpectNear3({1, 1, 0}, q, 1e-15);
    EXPECT_EQ(3, ac_GetNbcCodOrd(c.get(), 3, q));
    EXPECT_EQ("huge index", TopError().comment);
}
