// Single basis functions against the span basis of N_KNTALB, their
// derivatives against the derivatives of a curve with one unit control
// point, the maximum and the per-span extrema against dense sampling, and
// the hand-worked cases.
#include "tessellator/evaluation/ev_basis.h"

#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Clamped knots on [0, 4] with n + 1 functions; every third inner knot is
// doubled when bDouble.
std::vector<double> Knots(int n, int p, bool bDouble, std::mt19937* pRng)
{
    // Drawing from 0.2 to 3.8 keeps the inner knots clear of the ends 0 and 4, whose multiplicity
    // must stay p + 1.
    std::uniform_real_distribution<double> d(0.2, 3.8);
    std::vector<double> vInner;
    while (static_cast<int>(vInner.size()) < n - p) {
        // Rounding to multiples of 0.05 lets inner knots coincide by chance even when bDouble is
        // false.
        const double x = std::round(d(*pRng) * 20.0) / 20.0;
        vInner.push_back(x);
        // The size is tested again so that a copy cannot exceed the n - p inner knots. Degrees 0
        // and 1 are left out, since a double knot would exceed the degree and make the functions
        // jump.
        if (bDouble && vInner.size() % 3 == 0 && static_cast<int>(vInner.size()) < n - p && p >= 2)
            vInner.push_back(x);
    }
    std::sort(vInner.begin(), vInner.end());
    // The total is 2(p + 1) + (n - p) = n + p + 2 knots, so the highest index m is n + p + 1, as n
    // + 1 functions of degree p require.
    std::vector<double> v(static_cast<size_t>(p + 1), 0.0);
    v.insert(v.end(), vInner.begin(), vInner.end());
    v.insert(v.end(), static_cast<size_t>(p + 1), 4.0);
    return v;
}

// GoogleTest builds a new fixture for each test, so every test has its own pool, and the knot
// vectors and curves taken from it stay usable until the test ends.
class EvBasis : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    EvKnotVector* Knot(const std::vector<double>& v)
    {
        // S_GETKNT is given the highest index, one less than the number of knots.
        EvKnotVector* pz = S_GETKNT(static_cast<int32_t>(v.size()) - 1, m_zPool.Get());
        std::copy(v.begin(), v.end(), pz->adKnot);
        return pz;
    }
    EvScopedPool m_zPool;
};

} // namespace

// The value of N_i,p is the matching entry of the span's basis, and its
// derivatives are those of a curve whose only non-zero control point is
// the i-th, at random parameters and at every knot, both sides.
TEST_F(EvBasis, ValuesAndDerivativesAgreeWithTheSpanBasis)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> t(0.0, 4.0);
    for (int p = 0; p <= 5; ++p)
        for (bool bDouble : {false, true}) {
            // n = p + 6 leaves six inner knots at every degree.
            const int n = p + 6;
            const std::vector<double> vKnot = Knots(n, p, bDouble, &rng);
            EvKnotVector* pzKnot = Knot(vKnot);
            const int32_t m = pzKnot->m;
            // The knots themselves are tested along with random parameters, because only there do
            // the two sides choose different spans.
            std::vector<double> vU(vKnot);
            for (int k = 0; k < 30; ++k)
                vU.push_back(t(rng));
            for (int i = 0; i <= n; ++i) {
                EvCurve* pzCurve = S_GETCUR(n, static_cast<int16_t>(p), m, m_zPool.Get());
                std::copy(vKnot.begin(), vKnot.end(), pzCurve->pzKnot->adKnot);
                // With one x coordinate of 1 and the others 0, the sum over the control points
                // leaves N_i,p as the x of the curve, and its derivatives as the x of the curve
                // derivatives.
                for (int r = 0; r <= n; ++r)
                    pzCurve->pzPolygon->pzPoint[r] = {r == i ? 1.0 : 0.0, 0.0, 0.0, kEvNoWeight};
                for (double u : vU)
                    for (int16_t iSide : {int16_t{1}, int16_t{2}}) {
                        const std::string s = "p " + std::to_string(p) + " i " + std::to_string(i) + " u " +
                                              std::to_string(u) + " side " + std::to_string(iSide);
                        double adN[kEvMaxDegree + 1];
                        int32_t iSpan = 0;
                        ASSERT_EQ(0, N_KNTALB(pzKnot, static_cast<int16_t>(p), u, iSide, adN, &iSpan)) << s;
                        // The span basis holds the functions iSpan - p to iSpan. With p = 3 and
                        // iSpan = 5, function 4 is entry 2, while function 1 gives r = -1 and must
                        // be zero.
                        const int32_t r = i - (iSpan - p);
                        const double dExpected = r >= 0 && r <= p ? adN[r] : 0.0;
                        double dValue = -1.0;
                        ASSERT_EQ(0, N_KNTBAS(pzKnot, i, static_cast<int16_t>(p), u, iSide, &dValue)) << s;
                        EXPECT_NEAR(dExpected, dValue, 1e-13) << s;
                        // Room for orders 0 to 7, two more than the highest degree in the loop, so
                        // that the zeros above p are tested too.
                        double adDer[8];
                        ASSERT_EQ(0, N_KNTBAD(pzKnot, i, static_cast<int16_t>(p), u, iSide, 7, adDer)) << s;
                        EvPoint3 D[6];
                        ASSERT_EQ(0, N_CURDER(pzCurve, u, iSide, 5, D)) << s;
                        EXPECT_NEAR(D[0].x, adDer[0], 1e-12) << s;
                        // High orders grow with the inverse powers of the span lengths, so the
                        // tolerance scales with the size of the expected derivative.
                        for (int k = 1; k <= 5; ++k)
                            EXPECT_NEAR(D[k].x, adDer[k], 1e-9 * (1.0 + std::fabs(D[k].x))) << s << " order " << k;
                        EXPECT_EQ(0.0, adDer[6]) << s;
                        EXPECT_EQ(0.0, adDer[7]) << s;
                    }
            }
        }
}

// The hand-worked cases of the clamped cubic 0 0 0 0 1 1 1 1 and of a
// simple interior knot.
TEST_F(EvBasis, EndRulesAndInteriorKnots)
{
    EvKnotVector* pzCubic = Knot({0, 0, 0, 0, 1, 1, 1, 1});
    double d = -1.0;
    // Here m = 7, so u = 1 is U[m - p] and function 3 is the last one. Side 1 has no left-closed
    // span there, and the 1 comes from the end rule.
    ASSERT_EQ(0, N_KNTBAS(pzCubic, 3, 3, 1.0, 1, &d));
    EXPECT_EQ(1.0, d);
    ASSERT_EQ(0, N_KNTBAS(pzCubic, 2, 3, 1.0, 1, &d));
    EXPECT_EQ(0.0, d);
    // N_3,3 = u^3: the right-closed rule keeps its derivatives at u = 1.
    double adDer[5];
    ASSERT_EQ(0, N_KNTBAD(pzCubic, 3, 3, 1.0, 1, 4, adDer));
    // The expected values are u^3, 3u^2, 6u, 6 and 0 at u = 1.
    EXPECT_NEAR(1.0, adDer[0], 1e-14);
    EXPECT_NEAR(3.0, adDer[1], 1e-13);
    EXPECT_NEAR(6.0, adDer[2], 1e-13);
    EXPECT_NEAR(6.0, adDer[3], 1e-13);
    EXPECT_EQ(0.0, adDer[4]);
    // N_0,3 = (1 - u)^3 keeps its derivatives at u = 0 from side 2.
    ASSERT_EQ(0, N_KNTBAD(pzCubic, 0, 3, 0.0, 2, 3, adDer));
    // The derivatives of (1 - u)^3 at 0 are -3, 6 and -6. Right-closed spans alone would exclude u
    // = 0 and give zeros.
    EXPECT_NEAR(-3.0, adDer[1], 1e-13);
    EXPECT_NEAR(-6.0, adDer[3], 1e-13);

    EvKnotVector* pzQuad = Knot({0, 0, 0, 1, 2, 3, 3, 3});
    // N_3,2 begins at the knot 1, so in the span to its right it starts from 0.
    ASSERT_EQ(0, N_KNTBAS(pzQuad, 3, 2, 1.0, 1, &d));
    EXPECT_EQ(0.0, d) << "side 1 at a simple knot takes the span to its right";
    // Side 2 takes the span from 0 to 1, where N_2,2 is u^2 / 2, which is 0.5 at u = 1.
    ASSERT_EQ(0, N_KNTBAS(pzQuad, 2, 2, 1.0, 2, &d));
    EXPECT_NEAR(0.5, d, 1e-15);
}

// Maxima against dense sampling and the hand values; a p-fold inner knot
// gives 1 there.
TEST_F(EvBasis, MaximaAndExtremaPerSpan)
{
    double dMax = 0, dAt = 0;
    EvKnotVector* pzUniform = Knot({0, 1, 2, 3});
    // In its middle span this function is 0.75 - (u - 1.5)^2, so both the height and the place are
    // known exactly.
    ASSERT_EQ(0, N_KNTMAX(pzUniform, 0, 2, 1e-10, &dMax, &dAt));
    EXPECT_NEAR(0.75, dMax, 1e-10);
    EXPECT_NEAR(1.5, dAt, 1e-9);
    EvKnotVector* pzFold = Knot({0, 1, 1, 1, 2});
    // All three inner knots are equal, so the result is assigned without iteration and can be
    // compared exactly.
    ASSERT_EQ(0, N_KNTMAX(pzFold, 0, 3, 1e-10, &dMax, &dAt));
    EXPECT_EQ(1.0, dMax);
    EXPECT_EQ(1.0, dAt);

    std::mt19937 rng(5);
    for (int p = 1; p <= 5; ++p)
        for (bool bDouble : {false, true}) {
            const int n = p + 5;
            EvKnotVector* pzKnot = Knot(Knots(n, p, bDouble, &rng));
            const double* U = pzKnot->adKnot;
            for (int i = 0; i <= n; ++i) {
                const std::string s = "p " + std::to_string(p) + " i " + std::to_string(i);
                double adMin[6], adMax[6];
                // A function whose support has no length has no maximum to look for.
                if (U[i] == U[i + p + 1])
                    continue;
                ASSERT_EQ(0, N_KNTMMA(pzKnot, i, static_cast<int16_t>(p), 1e-11, adMin, adMax, &dAt)) << s;
                double dTop = 0.0;
                for (int t = 0; t <= p; ++t) {
                    const double a = U[i + t], b = U[i + t + 1];
                    // An empty span offers no interval to sample.
                    if (a == b)
                        continue;
                    // Both start outside the range 0 to 1 of a basis function, so the first sample
                    // replaces them.
                    double lo = 2.0, hi = -1.0;
                    for (int k = 0; k <= 400; ++k) {
                        double x = 0.0;
                        ASSERT_EQ(0, N_KNTBAS(pzKnot, i, static_cast<int16_t>(p), a + (b - a) * k / 400.0, 1, &x));
                        lo = std::min(lo, x);
                        hi = std::max(hi, x);
                    }
                    // Samples can miss an extremum but not pass it, so the reported minimum may
                    // lie below the sampled one and the reported maximum above it, but not the
                    // other way round.
                    EXPECT_LE(adMin[t], lo + 1e-12) << s << " span " << t;
                    EXPECT_GE(adMax[t], hi - 1e-12) << s << " span " << t;
                    // These limits hold the other direction: the reported extrema must also be
                    // close to the sampled ones and not merely enclose them.
                    EXPECT_NEAR(adMax[t], hi, 1e-4) << s << " span " << t;
                    EXPECT_NEAR(adMin[t], lo, 0.02) << s << " span " << t;
                    dTop = std::max(dTop, hi);
                }
                double dValue = 0.0;
                // Checks the place and not only the height: the function evaluated at dAt must
                // reach the largest sample of all spans.
                ASSERT_EQ(0, N_KNTBAS(pzKnot, i, static_cast<int16_t>(p), dAt, 1, &dValue)) << s;
                EXPECT_GE(dValue + 1e-9, dTop) << s << " the maximum lies where it is said to";
            }
        }
}

TEST_F(EvBasis, BadInputsGiveTheirCodes)
{
    // With m = 6 and p = 2 the last valid index is m - p - 1 = 3, so iBad = 4 is just one too
    // high.
    EvKnotVector* pzKnot = Knot({0, 0, 0, 1, 2, 2, 2});
    const int32_t iBad = pzKnot->m - 2;
    double d = 0, adDer[3], adMin[3], adMax[3], dAt = 0;
    EXPECT_EQ(1, N_KNTBAS(pzKnot, iBad, 2, 0.5, 1, &d));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    // The tag shows which routine reported the error, which matters where one routine calls
    // another.
    EXPECT_STREQ("N_KNTBAS", EvGetLastError().acTag);
    EXPECT_EQ(1, N_KNTBAD(pzKnot, iBad, 2, 0.5, 1, 2, adDer));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    EXPECT_EQ(1, N_KNTMAX(pzKnot, iBad, 2, 1e-10, &d, &dAt));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    EXPECT_STREQ("N_KNTMAX", EvGetLastError().acTag);
    EXPECT_EQ(1, N_KNTMMA(pzKnot, iBad, 2, 1e-10, adMin, adMax, &dAt));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    EXPECT_STREQ("N_KNTMMA", EvGetLastError().acTag);
    // The index is valid here, but 2.5 lies beyond the last knot 2, so the range code is expected.
    EXPECT_EQ(1, N_KNTBAS(pzKnot, 1, 2, 2.5, 1, &d));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_EQ(1, N_KNTBAD(pzKnot, 1, 2, 0.5, 3, 2, adDer));
    EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
    EXPECT_STREQ("N_KNTBAD", EvGetLastError().acTag);
    // A function whose support is a single knot has no maximum; a step
    // function has 1 on its span.
    EvKnotVector* pzEmpty = Knot({0, 0, 0, 0, 1});
    EXPECT_EQ(1, N_KNTMAX(pzEmpty, 0, 2, 1e-10, &d, &dAt));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    // Degree 0 has no inner knot and no derivative to follow; the maximum is reported at the left
    // end of the span.
    ASSERT_EQ(0, N_KNTMAX(pzKnot, 2, 0, 1e-10, &d, &dAt));
    EXPECT_EQ(1.0, d);
    EXPECT_EQ(pzKnot->adKnot[2], dAt);
    EvFailAllocationAfter(1);
    // u = 0.5 lies strictly inside the domain 0..2, so the call passes the end rules and reaches
    // the request for scratch memory that is made to fail.
    EXPECT_EQ(1, N_KNTBAS(pzKnot, 1, 2, 0.5, 1, &d));
    EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
    EvFailAllocationAfter(0);
}
