// Knot removal within a tolerance checked by sampling the curve before and
// after, and the single basis functions it rests on against hand-worked
// values and differences.
#include "tessellator/evaluation/ev_knot_removal.h"

#include "tessellator/evaluation/ev_basis.h"
#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Fixture of the removal tests. Curves, copies and results take their storage from m_zPool, so no
// test frees anything itself. SetUp clears the error code, so a code read later was set by the
// running test.
class EvKnotRemoval : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    // A random clamped curve over [0, 3].
    EvCurve* RandomCurve(int n, int p, bool bRational, std::mt19937* pRng)
    {
        std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0), knot(0.1, 2.9);
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        double* U = pz->pzKnot->adKnot;
        // Both ends get p + 1 equal knots, which clamps the curve. For n = 3 and p = 3 the indexes
        // 0..3 hold 0 and 4..7 hold 3, leaving no interior knot.
        for (int k = 0; k <= p; ++k) {
            U[k] = 0.0;
            U[n + 1 + k] = 3.0;
        }
        for (int k = p + 1; k <= n; ++k)
            U[k] = knot(*pRng);
        // The n - p interior knots are drawn in any order, but the span search needs a
        // non-decreasing knot vector.
        std::sort(U + p + 1, U + n + 1);
        for (int i = 0; i <= n; ++i) {
            const double w = bRational ? weight(*pRng) : 1.0;
            // Points are stored multiplied by their weight, so the Cartesian coordinates stay
            // within 5 whatever w is. A non-rational curve carries the sentinel kEvNoWeight
            // instead of a weight of 1.
            pz->pzPolygon->pzPoint[i] = {w * coord(*pRng), w * coord(*pRng), w * coord(*pRng),
                                         bRational ? w : kEvNoWeight};
        }
        return pz;
    }
    // The largest distance between the two curves at equal parameters.
    double Deviation(const EvCurve* pzA, const EvCurve* pzB)
    {
        double dMax = 0.0;
        // The 601 samples lie 0.005 apart and include both ends of [0, 3]. The result is a lower
        // bound of the true largest distance, since nothing between samples is seen.
        for (int k = 0; k <= 600; ++k) {
            const double u = 3.0 * k / 600.0;
            EvPoint3 a, b;
            EXPECT_EQ(0, N_CUREVN(pzA, u, 1, &a));
            EXPECT_EQ(0, N_CUREVN(pzB, u, 1, &b));
            dMax = std::max(dMax, EvDistance(a, b));
        }
        return dMax;
    }
    EvScopedPool m_zPool;
};

// Inserting a knot leaves the shape alone, so a removal with a tiny tolerance has to find exactly
// the inserted knots and bring back the original sizes.
TEST_F(EvKnotRemoval, InsertedKnotsComeOutAgain)
{
    std::mt19937 rng(21);
    for (int p = 1; p <= 4; ++p)
        for (bool bRational : {false, true}) {
            // With n = p + 3 the curve starts with three interior knots, which carry shape and
            // must survive the removal.
            EvCurve* pz = RandomCurve(p + 3, p, bRational, &rng);
            EvCurve zMore;
            U_CUREMK(&zMore);
            ASSERT_EQ(0, N_TOOCKI(pz, 0.77, 1, &zMore, m_zPool.Get(), m_zPool.Get()));
            // The second insertion works in place and adds a knot of multiplicity p. For p = 3 the
            // last point index goes from 6 to 7 and then to 10.
            ASSERT_EQ(0, N_TOOCKI(&zMore, 2.31, p, &zMore, m_zPool.Get(), m_zPool.Get()));
            EvCurve zLess;
            U_CUREMK(&zLess);
            ASSERT_EQ(0, N_TOOCRA(&zMore, 1e-9, &zLess, m_zPool.Get())) << p;
            const std::string strWhat = "p " + std::to_string(p) + (bRational ? " rational" : "");
            EXPECT_EQ(pz->pzPolygon->n, zLess.pzPolygon->n) << strWhat;
            EXPECT_EQ(pz->pzKnot->m, zLess.pzKnot->m) << strWhat;
            // The limit is ten times the removal tolerance, which leaves room for the rounding of
            // the insertions and the evaluation.
            EXPECT_LT(Deviation(pz, &zLess), 1e-8) << strWhat;
            // The source stays as it was.
            EXPECT_EQ(pz->pzPolygon->n + p + 1, zMore.pzPolygon->n) << strWhat;
        }
}

TEST_F(EvKnotRemoval, RemovalStaysWithinTheTolerance)
{
    std::mt19937 rng(22);
    for (double d : {0.01, 0.1, 1.0})
        for (bool bRational : {false, true}) {
            // A smooth curve sampled densely: many knots, little shape.
            EvCurve* pz = RandomCurve(3, 3, bRational, &rng);
            EvCurve zFine;
            U_CUREMK(&zFine);
            // The insertions below work in place, so they run on a copy of the single-span curve.
            // Eleven simple knots at 0.25 to 2.75 raise n from 3 to 14.
            ASSERT_EQ(0, U_CURCOP(pz, &zFine, m_zPool.Get()));
            for (int k = 1; k <= 11; ++k)
                ASSERT_EQ(0, N_TOOCKI(&zFine, 0.25 * k, 1, &zFine, m_zPool.Get(), m_zPool.Get()));
            // Some noise so that removals cost something.
            for (int i = 1; i < zFine.pzPolygon->n; ++i)
                zFine.pzPolygon->pzPoint[i].x += (i % 2 == 0 ? 1.0 : -1.0) * 0.002;
            EvCurve zLess;
            U_CUREMK(&zLess);
            ASSERT_EQ(0, N_TOOCRA(&zFine, d, &zLess, m_zPool.Get()));
            // Only the widest tolerance is required to remove something. With the smaller ones,
            // keeping all knots is a valid result as well.
            if (d == 1.0) {
                EXPECT_LT(zLess.pzPolygon->n, zFine.pzPolygon->n);
            }
            // The tolerance is measured against the noisy curve that was handed in, not against
            // the smooth one it came from.
            EXPECT_LE(Deviation(&zFine, &zLess), d) << d << (bRational ? " rational" : "");
            EXPECT_EQ(zLess.pzPolygon->n + zLess.p + 1, zLess.pzKnot->m);
        }
}

TEST_F(EvKnotRemoval, RefusesRemovalsBeyondTheTolerance)
{
    std::mt19937 rng(23);
    // n = 7 and p = 3 give four interior knots at the indexes 4 to 7. With random control points
    // none of them is redundant.
    EvCurve* pz = RandomCurve(7, 3, true, &rng);
    EvCurve zCopy;
    U_CUREMK(&zCopy);
    ASSERT_EQ(0, U_CURCOP(pz, &zCopy, m_zPool.Get()));
    EvWeightedPoint* pzOld = pz->pzPolygon->pzPoint;
    ASSERT_EQ(0, N_TOOCRA(pz, 1e-6, pz, m_zPool.Get()));
    EXPECT_EQ(7, pz->pzPolygon->n);
    // Nothing removed: not compacted, nothing moved.
    EXPECT_EQ(pzOld, pz->pzPolygon->pzPoint);
    // Exact equality is intended: an untouched curve holds the same numbers as its copy, so both
    // evaluate to identical points.
    EXPECT_EQ(0.0, Deviation(pz, &zCopy));
    // The knots are distinct random draws, so each run has length 1 and ends at its own index t. A
    // bound above 1e-6 for all four explains why the call above removed nothing.
    for (int t = 4; t <= 7; ++t) {
        double dBound = 0.0;
        ASSERT_EQ(0, EvRemovalBound(pz, t, 1, &dBound));
        EXPECT_GT(dBound, 1e-6);
    }
}

TEST_F(EvKnotRemoval, BezierCurvesAndStraightLines)
{
    std::mt19937 rng(24);
    EvCurve* pzB = RandomCurve(3, 3, false, &rng);
    EvWeightedPoint* pzOld = pzB->pzPolygon->pzPoint;
    // A single span has no interior knot to remove, so even a wide tolerance must leave the size
    // and the storage as they are.
    ASSERT_EQ(0, N_TOOCRA(pzB, 1.0, pzB, m_zPool.Get()));
    EXPECT_EQ(3, pzB->pzPolygon->n);
    EXPECT_EQ(pzOld, pzB->pzPolygon->pzPoint);
    // A straight quadratic with many knots comes down to one span.
    EvCurve* pzL = RandomCurve(8, 2, false, &rng);
    for (int i = 0; i <= 8; ++i) {
        EvPoint3 z;
        z.x = z.y = z.z = 0.0;
        // Greville abscissae keep the parametrisation linear.
        const double* U = pzL->pzKnot->adKnot;
        // For degree 2 the abscissa of point i is the mean of the knots i + 1 and i + 2. With x
        // set to it the curve satisfies x(u) = u, so all six interior knots are redundant.
        z.x = 0.5 * (U[i + 1] + U[i + 2]);
        pzL->pzPolygon->pzPoint[i] = {z.x, 2.0 * z.x, 0.0, kEvNoWeight};
    }
    ASSERT_EQ(0, N_TOOCRA(pzL, 1e-7, pzL, m_zPool.Get()));
    EXPECT_EQ(2, pzL->pzPolygon->n);
    // The six knots left are 0, 0, 0, 3, 3, 3, hence a last index of 5 and a last point index of
    // 2.
    EXPECT_EQ(5, pzL->pzKnot->m);
    EvPoint3 z;
    ASSERT_EQ(0, N_CUREVN(pzL, 1.2, 1, &z));
    // As x(u) = u and y = 2x, the parameter 1.2 must give the point (1.2, 2.4, 0).
    EXPECT_NEAR(1.2, z.x, 1e-9);
    EXPECT_NEAR(2.4, z.y, 1e-9);
}

TEST_F(EvKnotRemoval, CompactionKeepsTheCurve)
{
    std::mt19937 rng(25);
    EvCurve* pz = RandomCurve(6, 2, true, &rng);
    EvCurve zCopy;
    U_CUREMK(&zCopy);
    ASSERT_EQ(0, U_CURCOP(pz, &zCopy, m_zPool.Get()));
    ASSERT_EQ(0, U_CURCMP(pz, m_zPool.Get()));
    EXPECT_EQ(0.0, Deviation(pz, &zCopy));
    // A count of 1 makes the next allocation fail and 0 turns the failures off again. The failed
    // compaction must leave the curve usable, which the last check evaluates.
    EvFailAllocationAfter(1);
    EXPECT_EQ(1, U_CURCMP(pz, m_zPool.Get()));
    EvFailAllocationAfter(0);
    EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
    EXPECT_EQ(0.0, Deviation(pz, &zCopy));
}

TEST_F(EvKnotRemoval, WeightsOutsideTheSettingsAreNotProduced)
{
    std::mt19937 rng(26);
    EvCurve* pz = RandomCurve(5, 3, true, &rng);
    EvCurve zMore;
    U_CUREMK(&zMore);
    ASSERT_EQ(0, N_TOOCKI(pz, 1.3, 1, &zMore, m_zPool.Get(), m_zPool.Get()));
    // The reference reaches the settings that the library reads, so the copy below is needed to
    // put the old values back.
    EvSettings& zSet = EvGetSettings();
    const EvSettings zKept = zSet;
    // Every weight of the curve lies in [0.5, 2]: a floor of 2.5 refuses
    // the removal that would restore them.
    zSet.dMinWeight = 2.5;
    EvCurve zLess;
    U_CUREMK(&zLess);
    // Refusing a removal because of the weights is no error: the status is 0 and the result keeps
    // the size of the source.
    ASSERT_EQ(0, N_TOOCRA(&zMore, 1e-9, &zLess, m_zPool.Get()));
    EXPECT_EQ(zMore.pzPolygon->n, zLess.pzPolygon->n);
    zSet = zKept;
    U_CUREMK(&zLess);
    // The same call with the old settings removes the knot, which shows that the weight floor
    // alone blocked it before.
    ASSERT_EQ(0, N_TOOCRA(&zMore, 1e-9, &zLess, m_zPool.Get()));
    EXPECT_EQ(pz->pzPolygon->n, zLess.pzPolygon->n);
}

TEST_F(EvKnotRemoval, AllocationFailuresAreReported)
{
    std::mt19937 rng(27);
    EvCurve* pz = RandomCurve(4, 3, false, &rng);
    EvCurve zMore;
    U_CUREMK(&zMore);
    ASSERT_EQ(0, N_TOOCKI(pz, 1.3, 2, &zMore, m_zPool.Get(), m_zPool.Get()));
    bool bPassed = false;
    // The failing allocation moves one further with each pass until the removal gets through. This
    // covers the failure points in turn without knowing how many there are; 200 only bounds the
    // loop.
    for (int k = 1; k <= 200 && !bPassed; ++k) {
        EvCurve zLess;
        U_CUREMK(&zLess);
        EvClearError();
        EvFailAllocationAfter(k);
        const EvStatus iStatus = N_TOOCRA(&zMore, 1e-9, &zLess, m_zPool.Get());
        EvFailAllocationAfter(0);
        if (iStatus == 0) {
            bPassed = true;
            EXPECT_EQ(pz->pzPolygon->n, zLess.pzPolygon->n);
        } else {
            EXPECT_EQ(EV_ERR_MEMORY, EvGetError()) << k;
        }
    }
    // Without this check the test would pass even if no run ever succeeded.
    EXPECT_TRUE(bPassed);
}

TEST(EvBasisFunction, ValuesEndsAndIndexes)
{
    double U[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    EvKnotVector zK = {7, U};
    double v = -1.0;
    ASSERT_EQ(0, N_KNTBAS(&zK, 3, 3, 1.0, 1, &v));
    EXPECT_EQ(1.0, v);
    ASSERT_EQ(0, N_KNTBAS(&zK, 2, 3, 1.0, 1, &v));
    EXPECT_EQ(0.0, v);
    // On these knots the functions are the cubic Bernstein polynomials, and 3 * 0.5 * 0.5^2 =
    // 0.375.
    ASSERT_EQ(0, N_KNTBAS(&zK, 1, 3, 0.5, 1, &v));
    EXPECT_DOUBLE_EQ(0.375, v);
    double ad[6];
    // Function 3 is u^3, whose value and derivatives at 1 are 1, 3, 6 and 6. Orders above the
    // degree must come out as exact zeros.
    ASSERT_EQ(0, N_KNTBAD(&zK, 3, 3, 1.0, 1, 5, ad));
    EXPECT_DOUBLE_EQ(1.0, ad[0]);
    EXPECT_DOUBLE_EQ(3.0, ad[1]);
    EXPECT_DOUBLE_EQ(6.0, ad[2]);
    EXPECT_DOUBLE_EQ(6.0, ad[3]);
    EXPECT_EQ(0.0, ad[4]);
    EXPECT_EQ(0.0, ad[5]);
    double dMax = 0.0, dAt = 0.0, adMin[4], adMax[4];
    // With m = 7 and p = 3 the last function index is m - p - 1 = 3, so 4 must be refused by all
    // four functions.
    EXPECT_EQ(1, N_KNTBAS(&zK, 4, 3, 0.5, 1, &v));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    EXPECT_EQ(1, N_KNTBAD(&zK, 4, 3, 0.5, 1, 1, ad));
    EXPECT_EQ(1, N_KNTMAX(&zK, 4, 3, 1e-9, &dMax, &dAt));
    EXPECT_EQ(1, N_KNTMMA(&zK, 4, 3, 1e-9, adMin, adMax, &dAt));
    EXPECT_EQ(1, N_KNTBAS(&zK, 1, 3, 0.5, 3, &v));
    EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
    EXPECT_EQ(1, N_KNTBAS(&zK, 1, 3, 1.5, 1, &v));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
}

TEST(EvBasisFunction, DerivativesAgreeWithDifferences)
{
    // The knots mix a double interior knot with ends of different multiplicity. For p = 2 function
    // 0 spans only equal knots and is zero everywhere.
    double U[11] = {0, 0, 0, 0, 0.4, 1.1, 1.1, 2, 3, 3, 3};
    EvKnotVector zK = {10, U};
    for (int16_t p : {int16_t(2), int16_t(3)})
        for (int32_t i = 0; i <= 10 - p - 1; ++i)
            for (double u : {0.2, 0.7, 1.5, 2.6}) {
                // The parameters lie much further than h from any knot, so both difference points
                // stay in the same polynomial piece.
                const double h = 1e-6;
                double ad[3], adLo[3], adHi[3];
                ASSERT_EQ(0, N_KNTBAD(&zK, i, p, u, 1, 2, ad));
                ASSERT_EQ(0, N_KNTBAD(&zK, i, p, u - h, 1, 2, adLo));
                ASSERT_EQ(0, N_KNTBAD(&zK, i, p, u + h, 1, 2, adHi));
                double v = 0.0;
                ASSERT_EQ(0, N_KNTBAS(&zK, i, p, u, 1, &v));
                EXPECT_NEAR(v, ad[0], 1e-14);
                EXPECT_NEAR((adHi[0] - adLo[0]) / (2 * h), ad[1], 1e-6);
                EXPECT_NEAR((adHi[1] - adLo[1]) / (2 * h), ad[2], 1e-5);
            }
}

TEST(EvBasisFunction, MaximaAndExtremaPerSpan)
{
    double U[4] = {0, 1, 2, 3};
    EvKnotVector zK = {3, U};
    double dMax = 0.0, dAt = 0.0;
    // The quadratic on uniform knots peaks in the middle of its support, at 1.5 with the value
    // 3/4.
    ASSERT_EQ(0, N_KNTMAX(&zK, 0, 2, 1e-10, &dMax, &dAt));
    EXPECT_NEAR(0.75, dMax, 1e-12);
    EXPECT_NEAR(1.5, dAt, 1e-9);
    // A p-fold inner knot: 1 there without iterating.
    double W[8] = {0, 0, 0, 0, 1, 1, 1, 2};
    EvKnotVector zW = {7, W};
    ASSERT_EQ(0, N_KNTMAX(&zW, 3, 3, 1e-10, &dMax, &dAt));
    EXPECT_EQ(1.0, dMax);
    EXPECT_EQ(1.0, dAt);
    // Extrema of a cubic function against dense sampling.
    double V[12] = {0, 0, 0, 0, 0.5, 1.2, 1.6, 2.5, 3, 3, 3, 3};
    EvKnotVector zV = {11, V};
    for (int32_t i = 1; i <= 6; ++i) {
        double adMin[4], adMax[4];
        ASSERT_EQ(0, N_KNTMMA(&zV, i, 3, 3e-5, adMin, adMax, &dAt)) << i;
        for (int t = 0; t <= 3; ++t) {
            // The start values lie outside [0, 1], the range of a basis function, so the first
            // sample replaces both.
            double dLo = 2.0, dHi = -1.0;
            for (int k = 0; k <= 400; ++k) {
                // Entry t belongs to the span from knot i + t to knot i + t + 1. Where the two are
                // equal, all samples fall on that one knot.
                const double u = V[i + t] + (V[i + t + 1] - V[i + t]) * k / 400.0;
                double v = 0.0;
                ASSERT_EQ(0, N_KNTBAD(&zV, i, 3, u, 2, 0, &v));
                dLo = std::min(dLo, v);
                dHi = std::max(dHi, v);
            }
            EXPECT_NEAR(dLo, adMin[t], 1e-6) << i << " " << t;
            // Sampling falls a little short of the true maximum.
            EXPECT_NEAR(dHi, adMax[t], 1e-5) << i << " " << t;
            // A sample can't exceed the true maximum, so the reported one must not lie below the
            // best sample, apart from rounding.
            EXPECT_GE(adMax[t], dHi - 1e-12) << i << " " << t;
        }
    }
}

} // namespace
