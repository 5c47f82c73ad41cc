// Polylines of curves stay within their tolerance of the curve and keep
// its ends; tangent breaks are found at corner knots only.
#include "tessellator/evaluation/ev_curve_analysis.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Curves under test and the arrays returned for them come from the same m_zPool, so no test frees
// anything by hand.
class EvPolyline : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    EvCurve* Make(int p, const std::vector<double>& vKnot, const std::vector<EvWeightedPoint>& vPoint)
    {
        // n is the last control point index, not the count, and the last knot index follows as n +
        // p + 1. The half circle below has 5 points and p = 2, so n = 4, m = 7 and 8 knots.
        const int n = static_cast<int>(vPoint.size()) - 1;
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        // Neither copy checks its length: vKnot must hold exactly n + p + 2 values to fit the knot
        // vector just requested.
        std::copy(vKnot.begin(), vKnot.end(), pz->pzKnot->adKnot);
        std::copy(vPoint.begin(), vPoint.end(), pz->pzPolygon->pzPoint);
        return pz;
    }
    EvScopedPool m_zPool;
};

TEST_F(EvPolyline, StaysWithinTheToleranceAndKeepsTheEnds)
{
    // The cosine of 45 degrees, the middle weight of a quadratic quarter circle. Points are stored
    // already multiplied by their weight, so {3 * w, 3 * w, 0, w} stands for the corner (3, 3, 0).
    const double w = std::sqrt(0.5);
    // A half circle of radius 3 and a wavy cubic.
    EvCurve* pzArc = Make(2, {0, 0, 0, 1, 1, 2, 2, 2},
                          {{3, 0, 0, 1}, {3 * w, 3 * w, 0, w}, {0, 3, 0, 1}, {-3 * w, 3 * w, 0, w}, {-3, 0, 0, 1}});
    EvCurve* pzWave = Make(3, {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1},
                           {{0, 0, 0, kEvNoWeight}, {1, 2, 0, kEvNoWeight}, {2, -2, 1, kEvNoWeight},
                            {3, 2, -1, kEvNoWeight}, {4, -2, 0, kEvNoWeight}, {5, 0, 0, kEvNoWeight}});
    for (EvCurve* pz : {pzArc, pzWave})
        for (double x : {0.1, 0.01, 0.001}) {
            EvPoint3* pzP = nullptr;
            double* pdT = nullptr;
            int32_t n = -1;
            ASSERT_EQ(0, N_CURPLY(pz, x, 1, EV_PLY_BOTH, m_zPool.Get(), &pzP, &pdT, &n));
            ASSERT_GE(n, 1);
            const double t0 = pz->pzKnot->adKnot[0], t1 = pz->pzKnot->adKnot[pz->pzKnot->m];
            // The end parameters are compared exactly, because they must be the end knots
            // themselves and not rounded neighbours.
            EXPECT_EQ(t0, pdT[0]);
            EXPECT_EQ(t1, pdT[n]);
            for (int32_t i = 0; i <= n; ++i) {
                EvPoint3 c{};
                ASSERT_EQ(0, N_CUREVN(pz, pdT[i], 1, &c));
                EXPECT_NEAR(0.0, EvDistance(c, pzP[i]), 1e-12) << "the points are curve points";
                if (i == 0)
                    continue;
                // Strictly increasing parameters also show that the joints between Bezier pieces
                // are not listed twice.
                EXPECT_LT(pdT[i - 1], pdT[i]);
                // The curve between two polyline points stays within x of
                // their chord.
                for (int k = 1; k < 8; ++k) {
                    // Seven samples at the eighths of each interval, leaving out its ends, which
                    // were already compared as curve points.
                    const double t = pdT[i - 1] + (pdT[i] - pdT[i - 1]) * k / 8.0;
                    ASSERT_EQ(0, N_CUREVN(pz, t, 1, &c));
                    double d = 0.0;
                    ASSERT_EQ(0, G_DISPAB(&c, &pzP[i - 1], &pzP[i], &d));
                    // The factor leaves a little room for rounding in the evaluation and the
                    // distance.
                    EXPECT_LE(d, x * 1.0001) << x << " at " << t;
                }
            }
        }
    // Relative tolerance: 1 % of the half circle's length.
    EvPoint3* pzP = nullptr;
    int32_t nRel = -1, nAbs = -1;
    ASSERT_EQ(0, N_CURPLY(pzArc, 0.01, 2, EV_PLY_POINTS, m_zPool.Get(), &pzP, nullptr, &nRel));
    // The half circle is 3π long, so 1 % of it is 0.03π. Both calls then work to the same
    // tolerance and should split alike.
    ASSERT_EQ(0, N_CURPLY(pzArc, 0.03 * M_PI, 1, EV_PLY_POINTS, m_zPool.Get(), &pzP, nullptr, &nAbs));
    EXPECT_EQ(nAbs, nRel);
}

TEST_F(EvPolyline, StraightCurvesAndSelectors)
{
    // The control points are evenly spaced on one line, so they lie on the chord from the start
    // and no halving is needed.
    EvCurve* pz = Make(3, {0, 0, 0, 0, 2, 2, 2, 2},
                       {{0, 0, 0, kEvNoWeight}, {1, 1, 0, kEvNoWeight}, {2, 2, 0, kEvNoWeight},
                        {3, 3, 0, kEvNoWeight}});
    EvPoint3* pzP = nullptr;
    double* pdT = nullptr;
    int32_t n = -1;
    ASSERT_EQ(0, N_CURPLY(pz, 1e-6, 1, EV_PLY_BOTH, m_zPool.Get(), &pzP, &pdT, &n));
    EXPECT_EQ(1, n) << "a straight cubic: its two ends";
    EXPECT_EQ(3.0, pzP[1].x);
    // The sentinels are only compared, never dereferenced. An output that still holds one
    // afterwards was not written.
    EvPoint3* const pzSentinel = reinterpret_cast<EvPoint3*>(&n);
    double* const pdSentinel = reinterpret_cast<double*>(&n);
    pzP = pzSentinel;
    pdT = pdSentinel;
    ASSERT_EQ(0, N_CURPLY(pz, 1e-6, 1, EV_PLY_POINTS, m_zPool.Get(), &pzP, &pdT, &n));
    EXPECT_EQ(pdSentinel, pdT) << "parameters not asked for";
    EXPECT_NE(pzSentinel, pzP);
    pzP = pzSentinel;
    ASSERT_EQ(0, N_CURPLY(pz, 1e-6, 1, EV_PLY_PARAMETERS, m_zPool.Get(), &pzP, &pdT, &n));
    EXPECT_EQ(pzSentinel, pzP);
    EXPECT_EQ(2.0, pdT[1]);

    // Degree 1: the control points and knots 1..n + 1.
    EvCurve* pzL = Make(1, {0, 0, 1, 3, 3}, {{0, 0, 0, 1}, {2, 2, 2, 2}, {5, 0, 0, kEvNoWeight}});
    // Points are divided by their own weight, so the middle point {2, 2, 2, 2} must come out as
    // (1, 1, 1).
    ASSERT_EQ(0, N_CURPLY(pzL, 1e-6, 1, EV_PLY_BOTH, m_zPool.Get(), &pzP, &pdT, &n));
    ASSERT_EQ(2, n);
    EXPECT_EQ(1.0, pzP[1].x);
    EXPECT_EQ(1.0, pdT[1]);
    EXPECT_EQ(3.0, pdT[2]);

    // No tolerance: the halving stops all the same.
    EvCurve* pzQ = Make(2, {0, 0, 0, 1, 1, 1}, {{0, 0, 0, kEvNoWeight}, {1, 1, 0, kEvNoWeight}, {2, 0, 0, kEvNoWeight}});
    // A parabola never lies exactly on its chords, so a zero tolerance cannot end the halving and
    // some other limit has to.
    ASSERT_EQ(0, N_CURPLY(pzQ, 0.0, 1, EV_PLY_POINTS, m_zPool.Get(), &pzP, nullptr, &n));
    EXPECT_GT(n, 1000);
}

TEST_F(EvPolyline, TangentBreaks)
{
    // A quadratic with a double knot at 1 making a corner, a smooth knot at
    // 2 and a double knot at 3 whose legs stay in line.
    EvCurve* pz = Make(2, {0, 0, 0, 1, 1, 2, 3, 3, 4, 4, 4},
                       {{0, 0, 0, kEvNoWeight}, {1, 0, 0, kEvNoWeight}, {2, 0, 0, kEvNoWeight},
                        {2, 1, 0, kEvNoWeight}, {2, 2, 0, kEvNoWeight}, {2, 3, 0, kEvNoWeight},
                        {2, 4, 0, kEvNoWeight}, {2, 5, 0, kEvNoWeight}});
    int32_t b = -1;
    double** ppd = nullptr;
    // At knot 1 the tangent turns from +x to +y, 90 degrees against a limit of 5. At 3 both legs
    // run along +y, so the double knot alone makes no break.
    ASSERT_EQ(0, N_CURG1B(pz, 5.0, m_zPool.Get(), &b, &ppd));
    ASSERT_EQ(1, b);
    EXPECT_EQ(0.0, ppd[0][0]);
    EXPECT_EQ(1.0, ppd[0][1]);
    EXPECT_EQ(1.0, ppd[1][0]);
    // One break gives two rows, [0, 1] and [1, 4]; the second runs across the knots 2 and 3.
    EXPECT_EQ(4.0, ppd[1][1]);
    // Without a break there is still one row, which covers the whole range.
    ASSERT_EQ(0, N_CURG1B(pz, 95.0, m_zPool.Get(), &b, &ppd));
    EXPECT_EQ(0, b) << "a right angle under a 95 degree limit";
    EXPECT_EQ(0.0, ppd[0][0]);
    EXPECT_EQ(4.0, ppd[0][1]);
}

} // namespace
