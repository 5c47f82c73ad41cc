/*
 * Checks that the box from nfBoxSeg holds the sub-patch asked for without growing past what the
 * control points allow. Patches with boxes known beforehand come first, then random surfaces of
 * several spans whose points are sampled with nfGtPtVc and compared with the box. The last tests
 * cover refused spans and a bulge that the corner data miss. MakeSurface takes the points with v
 * running fastest, and the generators have fixed seeds, so a failure can be repeated.
 */
#include "nurbs/construction/nfBoxSeg.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace natest;

namespace {

class NfBoxSeg : public ProjectionTest {};

} // namespace

// A bilinear patch gives the exact box of its corners; a whole bicubic
// Bezier span gives the box of its whole net, interior points included.
TEST_F(NfBoxSeg, BoxesOfHandWorkedPatches)
{
    // At the corners the legs end on the neighbouring corners, so they add nothing: x runs over 0,
    // 0, 3, 2, y over 0, 1, -1, 2 and z over 0, 2, 0, 0.
    SurfacePtr bl = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 2, 1}, {3, -1, 0, 1}, {2, 2, 0, 1}}, {0, 0, 1, 1},
                                {0, 0, 1, 1});
    double lo[3], hi[3];
    // Span 1 is order - 1, the first span of {0, 0, 1, 1} that is not empty.
    ASSERT_EQ(0, nfBoxSeg(&kTol, 1, 0, 1, 1, 0, 1, bl.get(), lo, hi));
    ExpectNear3({0, -1, 0}, lo, 1e-14, "bilinear min");
    ExpectNear3({3, 2, 2}, hi, 1e-14, "bilinear max");
    std::mt19937 g(8);
    std::uniform_real_distribution<double> d(-1, 1);
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({i + 0.3 * d(g), j + 0.3 * d(g), d(g), 1});
    SurfacePtr bc = MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
    // Start values far outside the net, so the first point replaces them.
    double e0[3] = {1e9, 1e9, 1e9}, e1[3] = {-1e9, -1e9, -1e9};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const V4& p = v[4 * i + j];
            for (int x = 0; x < 3; ++x) {
                e0[x] = std::min(e0[x], p[x]);
                e1[x] = std::max(e1[x], p[x]);
            }
        }
    // Over the whole span 3 the Bezier net is the control net itself, so the box must equal the
    // extremes gathered above.
    ASSERT_EQ(0, nfBoxSeg(&kTol, 3, 0, 1, 3, 0, 1, bc.get(), lo, hi));
    ExpectNear3({e0[0], e0[1], e0[2]}, lo, 1e-12, "bicubic min");
    ExpectNear3({e1[0], e1[1], e1[2]}, hi, 1e-12, "bicubic max");
    // A flat sub-rectangle of a plane z = 1 has no thickness.
    SurfacePtr flat = MakeSurface(3, 2, 3, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}},
                                  {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    // The x values 0, 1, 2 of the quadratic make x = 2u, so u in [0.2, 0.6] gives x in [0.4, 1.2].
    ASSERT_EQ(0, nfBoxSeg(&kTol, 2, 0.2, 0.6, 1, 0.1, 0.3, flat.get(), lo, hi));
    EXPECT_DOUBLE_EQ(1.0, lo[2]);
    EXPECT_DOUBLE_EQ(1.0, hi[2]);
    EXPECT_NEAR(0.4, lo[0], 1e-12);
    EXPECT_NEAR(1.2, hi[0], 1e-12);
}

// Random rational surfaces of several spans: dense samples of random
// sub-rectangles, each inside one span, all lie in the box; for polynomial
// surfaces the box also stays within the box of the span's control points.
TEST_F(NfBoxSeg, BoxEnclosesRandomRationalSubPatches)
{
    std::mt19937 g(31);
    std::uniform_real_distribution<double> d(-1, 1), w(0.2, 3.0), f(0, 1);
    int nChecked = 0;
    for (int iSurface = 0; iSurface < 24; ++iSurface) {
        // One surface in three has unit weights. The same remainder sets mu, so these have order 2
        // in u, while mv runs through 2 to 4 for them too.
        const bool bRational = iSurface % 3 != 0;
        const int32_t mu = 2 + iSurface % 3, mv = 2 + (iSurface / 3) % 3;  // orders 2 to 4
        // Two more points than the order give three spans in u, one more gives two spans in v.
        const int32_t nu = mu + 2, nv = mv + 1;
        std::vector<V4> v;
        for (int i = 0; i < nu; ++i)
            for (int j = 0; j < nv; ++j)
                // Inner points of the net lifted: they bulge the patches.
                v.push_back({i + 0.8 * d(g), j + 0.8 * d(g), 2 * d(g) + (i % (nu - 1) && j % (nv - 1) ? 2.5 : 0.0),
                             bRational ? w(g) : 1.0});
        // Clamped knots: m zeros, n - m inner knots and m copies of the end, n + m in all. Each
        // step is at least 0.3, so no span between the ends is empty. For m = 2 and n = 4 the form
        // is 0, 0, k1, k2, e, e.
        auto knots = [&](int32_t m, int32_t n) {
            std::vector<double> k(m, 0.0);
            double t = 0.0;
            for (int32_t i = m; i < n; ++i)
                k.push_back(t += 0.3 + f(g));
            const double e = t + 0.3 + f(g);
            k.insert(k.end(), m, e);
            return k;
        };
        const std::vector<double> ku = knots(mu, nu), kv = knots(mv, nv);
        SurfacePtr s = MakeSurface(mu, mv, nu, nv, v, ku, kv);
        // The spans that carry the surface run from order - 1 to the point count - 1.
        for (int32_t su = mu - 1; su < nu; ++su)
            for (int32_t sv = mv - 1; sv < nv; ++sv) {
                double a0 = ku[su] + f(g) * (ku[su + 1] - ku[su]), a1 = ku[su] + f(g) * (ku[su + 1] - ku[su]);
                double b0 = kv[sv] + f(g) * (kv[sv + 1] - kv[sv]), b1 = kv[sv] + f(g) * (kv[sv + 1] - kv[sv]);
                // The two random ends come in either order; nfBoxSeg is given the lower one first.
                if (a0 > a1)
                    std::swap(a0, a1);
                if (b0 > b1)
                    std::swap(b0, b1);
                if (su % 2 == 0)
                    a0 = ku[su], a1 = ku[su + 1];  // whole spans too
                double lo[3], hi[3];
                ASSERT_EQ(0, nfBoxSeg(&kTol, su, a0, a1, sv, b0, b1, s.get(), lo, hi));
                // 21 x 21 points with the edges of the rectangle included; the slack of 1e-12
                // below allows for rounding.
                for (int i = 0; i <= 20; ++i)
                    for (int j = 0; j <= 20; ++j) {
                        double P[3];
                        ASSERT_EQ(0, nfGtPtVc(&kTol, 0, a0 + (a1 - a0) * i / 20, b0 + (b1 - b0) * j / 20, s.get(), P,
                                              nullptr, nullptr));
                        for (int x = 0; x < 3; ++x) {
                            EXPECT_GE(P[x], lo[x] - 1e-12) << iSurface << " " << su << " " << sv;
                            EXPECT_LE(P[x], hi[x] + 1e-12) << iSurface << " " << su << " " << sv;
                        }
                        ++nChecked;
                    }
                if (bRational)
                    continue;
                // With unit weights each net point of the sub-patch, and each corner leg, is a
                // weighted mean of the span's mu x mv control points, so the box cannot leave
                // theirs. A rational patch has no such bound on its legs, which is why it is
                // skipped above.
                for (int x = 0; x < 3; ++x) {
                    double c0 = 1e300, c1 = -1e300;
                    // Span su is shaped by the points su - mu + 1 to su: for mu = 2 and su = 1 by
                    // the points 0 and 1.
                    for (int32_t i = su - mu + 1; i <= su; ++i)
                        for (int32_t j = sv - mv + 1; j <= sv; ++j) {
                            c0 = std::min(c0, v[i * nv + j][x]);
                            c1 = std::max(c1, v[i * nv + j][x]);
                        }
                    EXPECT_GE(lo[x], c0 - 1e-12);
                    EXPECT_LE(hi[x], c1 + 1e-12);
                }
            }
    }
    // Guards against loops that run empty: 24 surfaces x 6 spans x 441 samples make 63504.
    EXPECT_GT(nChecked, 10000);
}

TEST_F(NfBoxSeg, RefusesSpansOutsideTheNet)
{
    SurfacePtr bc = Bicubic();
    double lo[3] = {7, 7, 7}, hi[3] = {7, 7, 7};
    // One call has the wrong span in u, the other in v. Both stop at the first corner's nfSetBf
    // with code 1, and the sevens show that the outputs are not touched.
    EXPECT_EQ(1, nfBoxSeg(&kTol, 4, 0, 1, 3, 0, 1, bc.get(), lo, hi));
    EXPECT_EQ(1, nfBoxSeg(&kTol, 3, 0, 1, 2, 0, 1, bc.get(), lo, hi));
    EXPECT_EQ(7.0, lo[0]);
    EXPECT_EQ(7.0, hi[2]);
}

// A bicubic Bezier patch flat on its boundary with a raised, heavy middle:
// the corner data see nothing of the bulge, the box must.
TEST_F(NfBoxSeg, BulgeOfTheInteriorIsInTheBox)
{
    for (double dWeight : {1.0, 4.0}) {
        std::vector<V4> v;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool bInner = (i == 1 || i == 2) && (j == 1 || j == 2);
                v.push_back({double(i), double(j), bInner ? 3.0 : 0.0, bInner ? dWeight : 1.0});
            }
        SurfacePtr s = MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
        double P[3];
        ASSERT_EQ(0, nfGtPtVc(&kTol, 0, 0.5, 0.5, s.get(), P, nullptr, nullptr));
        // The inner Bernstein products add up to (3/4)^2 = 9/16 at the centre. Weight 1 gives z =
        // 3 * 9/16 = 1.6875, and weight 4 gives 6.75 / 2.6875, about 2.51.
        EXPECT_GT(P[2], 1.6);
        double lo[3], hi[3];
        // The second rectangle also contains (0.5, 0.5), so the height at the centre is a lower
        // bound for both boxes.
        const double aRect[2][4] = {{0, 1, 0, 1}, {0.25, 0.75, 0.3, 0.6}};
        for (const double* r : aRect) {
            ASSERT_EQ(0, nfBoxSeg(&kTol, 3, r[0], r[1], 3, r[2], r[3], s.get(), lo, hi));
            EXPECT_GE(hi[2], P[2]) << dWeight;
            // The heights in the net are 0 and 3 and the weights positive, so weighted means stay
            // between them.
            EXPECT_LE(hi[2], 3.0 + 1e-12);
            EXPECT_GE(lo[2], -1e-12);
        }
    }
}
