// Knot insertion, curve pieces and Bezier decomposition keep the shape:
// the results evaluate like the original wherever both are defined; the
// refusals and the Bernstein and de Casteljau values by hand.
#include "tessellator/evaluation/ev_bezier.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Supplies random curves and a comparison by sampling. The curves live in the fixture's pool, so
// the tests do not free them one by one.
class EvBezier : public ::testing::Test {
protected:
    // Several tests read the last error, so a code left by an earlier test must not show through.
    void SetUp() override { EvClearError(); }
    // A random rational curve of degree p on [0, 4] with the given inner
    // knots.
    EvCurve* Curve(int p, const std::vector<double>& vInner)
    {
        // The knots are the inner ones plus p + 1 copies of each end, and m = n + p + 1 then fixes
        // n. Three inner knots at degree 3 give n = 6, m = 10 and 11 knots.
        const int n = static_cast<int>(vInner.size()) + p;
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        int t = 0;
        for (int k = 0; k <= p; ++k)
            pz->pzKnot->adKnot[t++] = 0.0;
        for (double d : vInner)
            pz->pzKnot->adKnot[t++] = d;
        for (int k = 0; k <= p; ++k)
            pz->pzKnot->adKnot[t++] = 4.0;
        // Weights stay well above zero, so the rational curve has no pole and its points stay
        // bounded.
        std::uniform_real_distribution<double> c(-3.0, 3.0), w(0.5, 2.0);
        for (int i = 0; i <= n; ++i) {
            const double dw = w(m_rng);
            // Points are stored in weighted form, the coordinates already multiplied by the
            // weight.
            pz->pzPolygon->pzPoint[i] = {dw * c(m_rng), dw * c(m_rng), dw * c(m_rng), dw};
        }
        return pz;
    }
    // Compares 21 evenly spaced parameters, both ends included. A failing ASSERT leaves just this
    // helper, not the calling test.
    static void ExpectSameShape(const EvCurve* a, const EvCurve* b, double t0, double t1)
    {
        for (int k = 0; k <= 20; ++k) {
            const double t = t0 + (t1 - t0) * k / 20.0;
            EvPoint3 pa{}, pb{};
            ASSERT_EQ(0, N_CUREVN(a, t, 1, &pa)) << t;
            ASSERT_EQ(0, N_CUREVN(b, t, 1, &pb)) << t;
            EXPECT_NEAR(0.0, EvDistance(pa, pb), 1e-11) << t;
        }
    }
    EvScopedPool m_zPool;
    // The seed is fixed, and each test has its own fixture, so a test's curves do not depend on
    // which tests ran before.
    std::mt19937 m_rng{19};
};

TEST_F(EvBezier, KnotInsertionKeepsTheCurve)
{
    for (int p = 1; p <= 4; ++p) {
        EvCurve* pz = Curve(p, {1.0, 2.0, 2.5});
        for (double u : {0.3, 1.0, 2.2, 3.9})
            for (int r = 0; r <= p - (u == 1.0 ? 1 : 0); ++r) {
                EvCurve zOut;
                U_CUREMK(&zOut);
                ASSERT_EQ(0, N_TOOCKI(pz, u, r, &zOut, m_zPool.Get(), m_zPool.Get())) << p << " " << u << " " << r;
                EXPECT_EQ(pz->pzPolygon->n + r, zOut.pzPolygon->n);
                EXPECT_EQ(pz->pzKnot->m + r, zOut.pzKnot->m);
                ExpectSameShape(pz, &zOut, 0.0, 4.0);
            }
    }
    // In place: the curve's own storage is replaced and released.
    EvCurve* pz = Curve(3, {1.0, 1.0, 2.0});
    EvCurve zCopy;
    U_CUREMK(&zCopy);
    ASSERT_EQ(0, U_CURCOP(pz, &zCopy, m_zPool.Get()));
    // Kept for the comparison of addresses alone; after the in-place call it must not be
    // dereferenced.
    EvWeightedPoint* pzOld = pz->pzPolygon->pzPoint;
    ASSERT_EQ(0, N_TOOCKI(pz, 1.0, 1, pz, m_zPool.Get(), m_zPool.Get())) << "multiplicity 2 of degree 3: once more";
    EXPECT_NE(pzOld, pz->pzPolygon->pzPoint);
    ExpectSameShape(pz, &zCopy, 0.0, 4.0);
    EXPECT_EQ(1, N_TOOCKI(pz, 1.0, 1, pz, m_zPool.Get(), m_zPool.Get())) << "now multiplicity 3";
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("N_TOOCKI", EvGetLastError().acTag);
    EvCurve* pz2 = Curve(3, {1.0, 1.0, 2.0});
    // Multiplicity 2 plus 2 insertions exceeds degree 3. These refusals come before any storage is
    // replaced, so pz2 can serve for the calls that follow.
    EXPECT_EQ(1, N_TOOCKI(pz2, 1.0, 2, pz2, m_zPool.Get(), m_zPool.Get()));
    EXPECT_EQ(1, N_TOOCKI(pz2, 0.0, 1, pz2, m_zPool.Get(), m_zPool.Get())) << "not strictly inside";
    EXPECT_EQ(1, N_TOOCKI(pz2, 4.0, 1, pz2, m_zPool.Get(), m_zPool.Get()));
    // 2.0 lies inside and would pass the multiplicity test, so it is the negative count that is
    // refused.
    EXPECT_EQ(1, N_TOOCKI(pz2, 2.0, -1, pz2, m_zPool.Get(), m_zPool.Get()));
    // A target too small.
    EvCurve* pzSmall = S_GETCUR(2, 1, 4, m_zPool.Get());
    // The target has room for 3 points, while the result needs 8: n grows from 6 to 7.
    EXPECT_EQ(1, N_TOOCKI(pz2, 2.0, 1, pzSmall, m_zPool.Get(), m_zPool.Get()));
    EXPECT_EQ(EV_ERR_TOO_SMALL, EvGetError());
}

TEST_F(EvBezier, PiecesOfACurve)
{
    for (int p = 1; p <= 4; ++p) {
        // Degree 1 gets 1.5 as a simple knot: a double one would be a break, where the curve may
        // jump.
        EvCurve* pz = Curve(p, p >= 2 ? std::vector<double>{0.7, 1.5, 1.5, 3.0} : std::vector<double>{0.7, 1.5, 3.0});
        struct Range {
            double a, b;
        };
        // The ranges cover bounds between knots, bounds on knots with the upper one on the
        // repeated knot, pieces inside one span, and pieces that share the start or the end of the
        // domain.
        for (const Range& z : {Range{0.2, 3.5}, Range{0.7, 1.5}, Range{1.6, 2.9}, Range{0.0, 2.0}, Range{1.0, 4.0},
                               Range{0.1, 0.2}}) {
            EvCurve zOut;
            U_CUREMK(&zOut);
            ASSERT_EQ(0, N_TOOCSG(pz, z.a, z.b, &zOut, m_zPool.Get(), m_zPool.Get())) << p << " " << z.a;
            const double* U = zOut.pzKnot->adKnot;
            // Exact comparison is right here, because the end knots are assigned from a and b and
            // not computed.
            for (int k = 0; k <= p; ++k) {
                EXPECT_EQ(z.a, U[k]);
                EXPECT_EQ(z.b, U[zOut.pzKnot->m - k]);
            }
            EXPECT_EQ(zOut.pzKnot->m, zOut.pzPolygon->n + p + 1);
            ExpectSameShape(pz, &zOut, z.a, z.b);
            // The same literal as in the list above, so comparing for equality picks out that
            // range.
            if (z.a == 0.1) {
                EXPECT_EQ(p, zOut.pzPolygon->n) << "inside one span: a Bezier piece";
            }
        }
    }
    EvCurve* pz = Curve(3, {1.0, 2.0});
    EvCurve zWhole;
    U_CUREMK(&zWhole);
    // Over the whole domain no corner is cut at either end, so points and knots must come back bit
    // for bit.
    ASSERT_EQ(0, N_TOOCSG(pz, 0.0, 4.0, &zWhole, m_zPool.Get(), m_zPool.Get()));
    ASSERT_EQ(pz->pzPolygon->n, zWhole.pzPolygon->n);
    for (int i = 0; i <= pz->pzPolygon->n; ++i)
        EXPECT_EQ(pz->pzPolygon->pzPoint[i].x, zWhole.pzPolygon->pzPoint[i].x);
    for (int i = 0; i <= pz->pzKnot->m; ++i)
        EXPECT_EQ(pz->pzKnot->adKnot[i], zWhole.pzKnot->adKnot[i]);
    EXPECT_EQ(1, N_TOOCSG(pz, 2.0, 2.0, &zWhole, m_zPool.Get(), m_zPool.Get()));
    EXPECT_EQ(EV_ERR_SIZES, EvGetError());
    EXPECT_STREQ("N_TOOCSG", EvGetLastError().acTag);
    // In place.
    EvCurve zCopy;
    U_CUREMK(&zCopy);
    ASSERT_EQ(0, U_CURCOP(pz, &zCopy, m_zPool.Get()));
    // The copy is needed as the reference, because the call replaces the storage of pz.
    ASSERT_EQ(0, N_TOOCSG(pz, 0.5, 3.0, pz, m_zPool.Get(), m_zPool.Get()));
    ExpectSameShape(pz, &zCopy, 0.5, 3.0);
}

TEST_F(EvBezier, DecompositionIntoBezierPieces)
{
    EvKnotVector zK;
    double adK[8] = {0, 0, 0, 1, 1, 2, 2, 2};
    zK.m = 7;
    zK.adKnot = adK;
    EXPECT_EQ(2, EvSpanCount(&zK, 2));

    for (int p = 1; p <= 4; ++p) {
        EvCurve* pz = Curve(p, p >= 2 ? std::vector<double>{0.5, 1.5, 1.5, 3.2} : std::vector<double>{0.5, 1.5, 3.2});
        EvCurve** ppz = nullptr;
        int32_t nLast = -1;
        ASSERT_EQ(0, N_TOOCDC(pz, &ppz, &nLast, m_zPool.Get()));
        // Both knot lists have three distinct inner values and so give four pieces, last index 3;
        // the double knot adds none.
        ASSERT_EQ(3, nLast);
        const double adEnd[5] = {0, 0.5, 1.5, 3.2, 4};
        for (int k = 0; k <= nLast; ++k) {
            EXPECT_EQ(adEnd[k], ppz[k]->pzKnot->adKnot[0]);
            EXPECT_EQ(adEnd[k + 1], ppz[k]->pzKnot->adKnot[2 * p + 1]);
            ExpectSameShape(pz, ppz[k], adEnd[k], adEnd[k + 1]);
            if (k > 0) {
                // Neighbouring pieces each hold their own copy of the joint, hence the comparison
                // of stored points besides that of the shape.
                const EvPoint3 a = EvToCartesian(ppz[k - 1]->pzPolygon->pzPoint[p]);
                const EvPoint3 b = EvToCartesian(ppz[k]->pzPolygon->pzPoint[0]);
                EXPECT_NEAR(0.0, EvDistance(a, b), 1e-12) << "joints coincide";
            }
        }
    }
    // A break (a knot above the degree's multiplicity) writes nothing
    // outside the pieces.
    EvCurve* pzBreak = Curve(1, {0.5, 2.0, 2.0, 2.0});
    EvCurve** ppzBreak = nullptr;
    int32_t nBreak = -1;
    ASSERT_EQ(0, N_TOOCDC(pzBreak, &ppzBreak, &nBreak, m_zPool.Get()));
    EXPECT_EQ(2, nBreak);
    EXPECT_EQ(pzBreak->pzPolygon->pzPoint[5].x, ppzBreak[2]->pzPolygon->pzPoint[1].x);
    EvCurve* pzBezier = Curve(3, {});
    EvCurve** ppz = nullptr;
    int32_t nLast = -1;
    // Without inner knots there is one span, and the points pass through unchanged.
    ASSERT_EQ(0, N_TOOCDC(pzBezier, &ppz, &nLast, m_zPool.Get()));
    EXPECT_EQ(0, nLast);
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(pzBezier->pzPolygon->pzPoint[i].y, ppz[0]->pzPolygon->pzPoint[i].y);

    // A surface of degrees 2 and 3 with inner knots in both directions.
    EvSurface* pzS = S_GETSUR(4, 4, 2, 3, 7, 8, m_zPool.Get());
    const double adU[8] = {0, 0, 0, 1, 2, 3, 3, 3}, adV[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    std::copy(adU, adU + 8, pzS->pzKnotU->adKnot);
    std::copy(adV, adV + 9, pzS->pzKnotV->adKnot);
    std::uniform_real_distribution<double> c(-3.0, 3.0), w(0.5, 2.0);
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            const double dw = w(m_rng);
            pzS->pzNet->ppzRow[i][j] = {dw * c(m_rng), dw * c(m_rng), dw * c(m_rng), dw};
        }
    EvSurface*** pppz = nullptr;
    int32_t nu = -1, nv = -1;
    ASSERT_EQ(0, N_TOOSDC(pzS, &pppz, &nu, &nv, m_zPool.Get()));
    ASSERT_EQ(2, nu);
    ASSERT_EQ(1, nv);
    for (int iu = 0; iu <= nu; ++iu)
        for (int iv = 0; iv <= nv; ++iv) {
            const EvSurface* pzP = pppz[iu][iv];
            // The u knots are 0, 1, 2, 3 and the v knots 0, 0.5, 1, so a patch's start can be
            // computed from its indices.
            EXPECT_EQ(iu, pzP->pzKnotU->adKnot[0]);
            EXPECT_EQ(0.5 * iv, pzP->pzKnotV->adKnot[0]);
            for (int k = 0; k <= 4; ++k) {
                // Walks the diagonal of the patch from corner to corner. The steps are exact in
                // binary, so k = 4 hits the end knots without passing them.
                const double u = iu + 0.25 * k, v = 0.5 * iv + 0.125 * k;
                EvPoint3 a{}, b{};
                ASSERT_EQ(0, N_SUREVN(pzS, u, v, 1, 1, &a));
                ASSERT_EQ(0, N_SUREVN(pzP, u, v, 1, 1, &b));
                EXPECT_NEAR(0.0, EvDistance(a, b), 1e-11) << iu << iv << " " << k;
            }
        }
}

TEST_F(EvBezier, BernsteinAndSubdivision)
{
    double adB[6];
    // Degree 0 is the constant 1, whatever t is.
    ASSERT_EQ(0, B_ALLBER(0, 0.37, adB));
    EXPECT_EQ(1.0, adB[0]);
    ASSERT_EQ(0, B_ALLBER(3, 0.25, adB));
    const double t = 0.25, s = 0.75;
    EXPECT_NEAR(s * s * s, adB[0], 1e-15);
    EXPECT_NEAR(3 * t * s * s, adB[1], 1e-15);
    EXPECT_NEAR(3 * t * t * s, adB[2], 1e-15);
    EXPECT_NEAR(t * t * t, adB[3], 1e-15);
    ASSERT_EQ(0, B_ALLBER(4, 1.0, adB));
    EXPECT_EQ(1.0, adB[4]);
    EXPECT_EQ(0.0, adB[0]);
    EXPECT_EQ(1, B_ALLBER(3, -0.1, adB));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("B_ALLBER", EvGetLastError().acTag);

    EvCurve* pz = Curve(3, {});
    EvWeightedPoint aLeft[4], aRight[4];
    ASSERT_EQ(0, B_CSPLIT(pz->pzPolygon->pzPoint, 3, 0.5, aLeft, aRight));
    EvPoint3 mid{};
    // The curve runs over [0, 4], so the split at 0.5 corresponds to the parameter 2.0. Both
    // halves must hold that point.
    ASSERT_EQ(0, N_CUREVN(pz, 2.0, 1, &mid));
    EXPECT_NEAR(0.0, EvDistance(mid, EvToCartesian(aLeft[3])), 1e-12);
    EXPECT_NEAR(0.0, EvDistance(mid, EvToCartesian(aRight[0])), 1e-12);
    // At t = 0 the left polygon shrinks to the first point and the right one is the whole input; t
    // = 1 is the mirror case.
    ASSERT_EQ(0, B_CSPLIT(pz->pzPolygon->pzPoint, 3, 0.0, aLeft, aRight));
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(pz->pzPolygon->pzPoint[0].x, aLeft[i].x);
        EXPECT_EQ(pz->pzPolygon->pzPoint[i].x, aRight[i].x);
    }
    ASSERT_EQ(0, B_CSPLIT(pz->pzPolygon->pzPoint, 3, 1.0, aLeft, aRight));
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(pz->pzPolygon->pzPoint[i].x, aLeft[i].x);
        EXPECT_EQ(pz->pzPolygon->pzPoint[3].x, aRight[i].x);
    }
    EXPECT_EQ(1, B_CSPLIT(pz->pzPolygon->pzPoint, 3, 1.5, aLeft, aRight));
}

} // namespace
