// Span search, basis functions and point evaluation: against the kernel's
// own NURBS evaluation on random rational curves and surfaces, and the end,
// range, multiplicity and sentinel cases worked by hand.
#include "tessellator/evaluation/ev_knots.h"

#include "tessellator/evaluation/ev_storage.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Only the kernel evaluators are given these tolerances; the N_ routines under test take none from
// this file.
const ZB_TOL kZbTol = {1e-9, 1e-18, 1e-6};

// A clamped knot vector of n + p + 2 knots on [0, 3] with a double knot
// where there is room.
std::vector<double> Knots(int n, int p, std::mt19937* pRng)
{
    // The counts add up to p + 1 zeros, n - p inner knots and p + 1 threes: n = 5 and p = 2 give 3
    // + 3 + 3 = 9 = n + p + 2.
    std::uniform_real_distribution<double> d(0.0, 3.0);
    std::vector<double> v;
    for (int i = 0; i <= p; ++i)
        v.push_back(0.0);
    std::vector<double> vInner;
    for (int i = 0; i < n - p; ++i)
        vInner.push_back(d(*pRng));
    // The copy is made before sorting so that the equal values end up side by side. Degree 1 is
    // left out because a double knot there could break the curve, and the two evaluators might
    // then report different sides of the jump.
    if (vInner.size() >= 2 && p >= 2)
        vInner[1] = vInner[0];
    std::sort(vInner.begin(), vInner.end());
    v.insert(v.end(), vInner.begin(), vInner.end());
    for (int i = 0; i <= p; ++i)
        v.push_back(3.0);
    return v;
}

// m is the index of the last knot, not the count, so nine knots give m = 8. The array must already
// have been allocated for that m; nothing here checks it.
void Fill(EvKnotVector* pz, const std::vector<double>& v)
{
    pz->m = static_cast<int32_t>(v.size()) - 1;
    std::copy(v.begin(), v.end(), pz->adKnot);
}

class EvKnots : public ::testing::Test {
protected:
    // The error state is global to the routines, so it is cleared before each test; a later
    // EvGetError then reports what this test caused.
    void SetUp() override { EvClearError(); }
    EvScopedPool m_zPool;
};

TEST_F(EvKnots, CurvesAgreeWithTheKernelsEvaluation)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0), t(0.0, 3.0);
    for (int p = 1; p <= 5; ++p) {
        // The three sizes give 0, 3 and 6 inner knots, so the first is a single Bezier span and
        // the others contain a double knot from degree 2 on.
        for (int n = p; n <= p + 6; n += 3) {
            const std::vector<double> vKnot = Knots(n, p, &rng);
            // S_GETCUR takes the last indices n and m, while the kernel's allocator below takes
            // the order p + 1 and the count n + 1.
            EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
            ASSERT_NE(nullptr, pz);
            Fill(pz->pzKnot, vKnot);
            NW_CURVE* pzK = nullptr;
            ASSERT_EQ(0, nwAlcNbs(p + 1, n + 1, &pzK));
            std::copy(vKnot.begin(), vKnot.end(), pzK->knot);
            for (int i = 0; i <= n; ++i) {
                const double w = weight(rng);
                // The coordinates are stored already multiplied by the weight. Weights stay
                // between 0.5 and 2, so the division by the weight sum cannot meet zero.
                const EvWeightedPoint z = {w * coord(rng), w * coord(rng), w * coord(rng), w};
                pz->pzPolygon->pzPoint[i] = z;
                pzK->cpnt[4 * i] = z.x;
                pzK->cpnt[4 * i + 1] = z.y;
                pzK->cpnt[4 * i + 2] = z.z;
                pzK->cpnt[4 * i + 3] = z.w;
            }
            pzK->ratflg = 1;
            // Both ends are always tried, since there the span search cannot simply take the span
            // to the right of the parameter.
            std::vector<double> vT = {0.0, 3.0};
            for (int k = 0; k < 40; ++k)
                vT.push_back(t(rng));
            // Adds the inner knots themselves, where a span search most easily goes one off. For n
            // = p the range is empty and adds nothing.
            vT.insert(vT.end(), vKnot.begin() + p + 1, vKnot.end() - p - 1);
            for (double u : vT) {
                EvPoint3 a{};
                ASSERT_EQ(0, N_CUREVN(pz, u, 1, &a)) << p << " " << u;
                double b[3];
                ASSERT_EQ(0, nwGtPtVc(&kZbTol, 0, u, pzK, b, nullptr, nullptr));
                EXPECT_NEAR(b[0], a.x, 1e-10) << p << " " << u;
                EXPECT_NEAR(b[1], a.y, 1e-10) << p << " " << u;
                EXPECT_NEAR(b[2], a.z, 1e-10) << p << " " << u;
            }
            // The kernel curve does not come from the fixture's pool, so each pass has to free its
            // own.
            nwFreNbs(&pzK);
        }
    }
}

TEST_F(EvKnots, SurfacesAgreeWithTheKernelsEvaluation)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0), t(0.0, 3.0);
    for (int pu = 1; pu <= 4; ++pu) {
        for (int pv = 1; pv <= 3; ++pv) {
            // This leaves three inner knots in u and two in v, so a double knot occurs in each
            // direction whose degree is at least 2.
            const int nu = pu + 3, nv = pv + 2;
            const std::vector<double> vU = Knots(nu, pu, &rng), vV = Knots(nv, pv, &rng);
            EvSurface* pz = S_GETSUR(nu, nv, static_cast<int16_t>(pu), static_cast<int16_t>(pv), nu + pu + 1,
                                     nv + pv + 1, m_zPool.Get());
            ASSERT_NE(nullptr, pz);
            Fill(pz->pzKnotU, vU);
            Fill(pz->pzKnotV, vV);
            NF_SURFACE* pzK = nullptr;
            ASSERT_EQ(0, nfAlcNbf(pu + 1, pv + 1, nu + 1, nv + 1, &pzK));
            std::copy(vU.begin(), vU.end(), pzK->uknot);
            std::copy(vV.begin(), vV.end(), pzK->vknot);
            for (int i = 0; i <= nu; ++i)
                for (int j = 0; j <= nv; ++j) {
                    const double w = weight(rng);
                    const EvWeightedPoint z = {w * coord(rng), w * coord(rng), w * coord(rng), w};
                    pz->pzNet->ppzRow[i][j] = z;
                    // The kernel's net is one flat array with u running fastest and four doubles a
                    // point, whereas ppzRow has u as the row. With nu = 4, point (2, 1) starts at
                    // (2 + 1 * 5) * 4 = 28.
                    double* c = pzK->cpnt + (i + j * (nu + 1)) * 4;
                    c[0] = z.x;
                    c[1] = z.y;
                    c[2] = z.z;
                    c[3] = z.w;
                }
            pzK->uratflg = pzK->vratflg = 1;
            for (int k = 0; k < 30; ++k) {
                // The first two passes pin opposite corners, (0, 3) and (3, 0), so mixing up the
                // two directions shows at the ends too; the rest are random.
                const double u = k == 0 ? 0.0 : k == 1 ? 3.0 : t(rng), v = k == 0 ? 3.0 : k == 1 ? 0.0 : t(rng);
                EvPoint3 a{};
                ASSERT_EQ(0, N_SUREVN(pz, u, v, 1, 1, &a));
                double b[3];
                ASSERT_EQ(0, nfGtPtVc(&kZbTol, 0, u, v, pzK, b, nullptr, nullptr));
                EXPECT_NEAR(b[0], a.x, 1e-10) << pu << pv << " " << u << " " << v;
                EXPECT_NEAR(b[1], a.y, 1e-10);
                EXPECT_NEAR(b[2], a.z, 1e-10);
            }
            nfFreNbf(&pzK);
        }
    }
}

// A clamped quadratic curve with a double interior knot at 1.
class EvQuadratic : public EvKnots {
protected:
    // The sizes follow m = n + p + 1 = 5 + 2 + 1 = 8. Point i is (i, i * i, 1) without a weight,
    // so an x value at an interpolated point tells directly which control point was reached.
    void SetUp() override
    {
        EvKnots::SetUp();
        m_pz = S_GETCUR(5, 2, 8, m_zPool.Get());
        Fill(m_pz->pzKnot, {0, 0, 0, 1, 1, 2, 3, 3, 3});
        for (int i = 0; i <= 5; ++i)
            m_pz->pzPolygon->pzPoint[i] = {double(i), double(i * i), 1.0, kEvNoWeight};
    }
    EvCurve* m_pz = nullptr;
};

TEST_F(EvQuadratic, EndsSpansAndMultiplicities)
{
    EvPoint3 a{};
    // No span starts at 3, so side 1 has to fall back to the last nonempty span, [2, 3].
    ASSERT_EQ(0, N_CUREVN(m_pz, 3.0, 1, &a));
    EXPECT_EQ(5.0, a.x) << "the last control point at U[m - p], side 1";
    EXPECT_EQ(25.0, a.y);
    ASSERT_EQ(0, N_CUREVN(m_pz, 0.0, 2, &a));
    EXPECT_EQ(0.0, a.x) << "the first at U[p], side 2";

    double adN[3];
    int32_t i = -1;
    // Exact comparison proves the snapping: evaluated as given, adN[0] would be (5e-13)^2 / (2 *
    // 1) = 1.25e-25 and not 0.
    ASSERT_EQ(0, N_KNTALB(m_pz->pzKnot, 2, 3.0 - 5e-13, 1, adN, &i));
    EXPECT_EQ(5, i);
    EXPECT_EQ(0.0, adN[0]);
    EXPECT_EQ(1.0, adN[2]) << "snapped to the end";
    ASSERT_EQ(0, N_KNTALB(m_pz->pzKnot, 2, 5e-13, 2, adN, &i));
    EXPECT_EQ(2, i);
    EXPECT_EQ(1.0, adN[0]);
    // Basis functions sum to one inside.
    ASSERT_EQ(0, N_KNTALB(m_pz->pzKnot, 2, 1.7, 1, adN, &i));
    EXPECT_EQ(4, i);
    EXPECT_NEAR(1.0, adN[0] + adN[1] + adN[2], 1e-15);

    struct Span {
        double u;
        int16_t iSide;
        int32_t iSpan, iMult;
    };
    // Side 1 asks for the span that starts at a knot and side 2 for the one that ends there: at 1
    // these are 4 and 2, with the empty span 3 skipped. At 0 and 3 only one span exists and both
    // sides must settle for it. The multiplicity is 0 where u is no knot, as at 0.5.
    const Span az[] = {{1.0, 1, 4, 2}, {1.0, 2, 2, 2}, {0.5, 1, 2, 0}, {2.0, 1, 5, 1}, {2.0, 2, 4, 1},
                       {3.0, 1, 5, 3}, {0.0, 2, 2, 3}, {0.0, 1, 2, 3}};
    for (const Span& z : az) {
        int32_t iSpan = -1, iMult = -1;
        ASSERT_EQ(0, N_KNTFSM(m_pz->pzKnot, 2, z.u, z.iSide, &iSpan, &iMult)) << z.u;
        EXPECT_EQ(z.iSpan, iSpan) << z.u << " side " << z.iSide;
        EXPECT_EQ(z.iMult, iMult) << z.u << " side " << z.iSide;
    }
    // Left and right limits differ at the double knot: the curve has a
    // corner there, both sides give the same point.
    EvPoint3 l{}, r{};
    ASSERT_EQ(0, N_CUREVN(m_pz, 1.0, 1, &r));
    ASSERT_EQ(0, N_CUREVN(m_pz, 1.0, 2, &l));
    EXPECT_NEAR(l.x, r.x, 1e-15);
    // Span 4 uses points 2 to 4 with all the weight on its first, span 2 uses points 0 to 2 with
    // all of it on its last, so both give point 2.
    EXPECT_NEAR(2.0, r.x, 1e-15) << "the double knot interpolates its control point";
}

TEST_F(EvQuadratic, RangeSidesAndSentinels)
{
    EvPoint3 a{};
    // A parameter 1e-9 past the end is refused, unlike the 5e-13 inside it that was snapped. The
    // recorded tag must name the routine that was called.
    EXPECT_EQ(1, N_CUREVN(m_pz, 3.0 + 1e-9, 1, &a));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("N_CUREVN", EvGetLastError().acTag);
    int32_t i = 0, s = 0;
    // Sides other than 1 and 2 are refused; 3 and 0 test both neighbours of the valid pair.
    EXPECT_EQ(1, N_KNTFSP(m_pz->pzKnot, 2, 1.5, 3, &i));
    EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
    EXPECT_EQ(1, N_KNTFSM(m_pz->pzKnot, 2, 1.5, 0, &i, &s));
    EXPECT_STREQ("N_KNTFSM", EvGetLastError().acTag);
    EXPECT_EQ(1, N_KNTFSP(m_pz->pzKnot, 30, 1.5, 1, &i)) << "degree beyond the local arrays";
    EXPECT_EQ(EV_ERR_SIZES, EvGetError());

    // Unclamped: parameters before U[p] or after U[m - p] use the end spans.
    EvCurve* pzOpen = S_GETCUR(3, 2, 6, m_zPool.Get());
    Fill(pzOpen->pzKnot, {0, 1, 2, 3, 4, 5, 6});
    for (int k = 0; k <= 3; ++k)
        pzOpen->pzPolygon->pzPoint[k] = {double(k), 0.0, kEvNoZ, kEvNoWeight};
    // The domain is [U[2], U[4]] = [2, 4], with spans 2 and 3 only. Both 0.5 and 5.5 lie within
    // the knot vector but outside the domain, and the side must make no difference.
    for (int16_t iSide : {1, 2}) {
        ASSERT_EQ(0, N_KNTFSP(pzOpen->pzKnot, 2, 0.5, iSide, &i));
        EXPECT_EQ(2, i);
        ASSERT_EQ(0, N_KNTFSP(pzOpen->pzKnot, 2, 5.5, iSide, &i));
        EXPECT_EQ(3, i);
    }
    // Midway in a uniform quadratic span the basis values are 1/8, 3/4 and 1/8, so x = 0 + 3/4 +
    // 2/8 = 1.
    ASSERT_EQ(0, N_CUREVN(pzOpen, 2.5, 1, &a));
    EXPECT_NEAR(1.0, a.x, 1e-15);
    EXPECT_EQ(0.0, a.z) << "planar and without weights: z 0";
    // Here the polynomials of span 2 are continued outside it, so only a finite result is asked
    // for, not a particular point.
    ASSERT_EQ(0, N_CUREVN(pzOpen, 0.5, 1, &a));
    EXPECT_TRUE(std::isfinite(a.x));
}

TEST_F(EvQuadratic, DistinctKnotsAndSpanLengths)
{
    double* D = nullptr;
    int32_t* M = nullptr;
    int32_t k = -1;
    ASSERT_EQ(0, N_KNTDKM(m_pz->pzKnot, &D, &M, &k, m_zPool.Get()));
    // k is the last index, so 3 means four distinct knots; their multiplicities 3 + 2 + 1 + 3
    // account for all nine.
    ASSERT_EQ(3, k);
    const double adD[] = {0, 1, 2, 3};
    const int32_t aiM[] = {3, 2, 1, 3};
    for (int j = 0; j <= 3; ++j) {
        EXPECT_EQ(adD[j], D[j]);
        EXPECT_EQ(aiM[j], M[j]);
    }
    double dMin = 0, dMax = 0;
    N_KNTSPR(m_pz->pzKnot, 2, &dMin, &dMax);
    EXPECT_EQ(1.0, dMin);
    EXPECT_EQ(1.0, dMax);
    // The record is copied but its knot pointer is then turned to a local array, so the fixture's
    // knots stay as they were. m remains 8, which is why adU needs nine entries.
    EvKnotVector zK = *m_pz->pzKnot;
    double adU[] = {0, 0, 0, 0.25, 1, 2.5, 3, 3, 3};
    zK.adKnot = adU;
    N_KNTSPR(&zK, 2, &dMin, &dMax);
    // The nonempty spans are 0.25, 0.75, 1.5 and 0.5 long; the repeated end knots must not bring
    // the minimum down to 0.
    EXPECT_EQ(0.25, dMin);
    EXPECT_EQ(1.5, dMax);
}

TEST_F(EvKnots, ClosedCollapsedAndPoles)
{
    EvCurve* pz = S_GETCUR(3, 1, 5, m_zPool.Get());
    // The loop closes although its first point has weight 1 and its last has none, so the ends
    // must be compared as Cartesian points.
    const EvWeightedPoint aLoop[4] = {{0, 0, 0, 1}, {2, 0, 0, 2}, {1, 1, 0, 1}, {0, 0, 0, kEvNoWeight}};
    std::copy(aLoop, aLoop + 4, pz->pzPolygon->pzPoint);
    EXPECT_EQ(1, N_CURCLS(pz));
    EXPECT_EQ(0, N_CURDGN(pz));
    for (int i = 0; i <= 3; ++i)
        pz->pzPolygon->pzPoint[i] = {1.0, 2.0, 3.0, kEvNoWeight};
    // Dividing by the weight 2 gives (1, 2, 3) again, so comparing the stored numbers would
    // wrongly see a second point.
    pz->pzPolygon->pzPoint[2] = {2.0, 4.0, 6.0, 2.0};
    EXPECT_EQ(1, N_CURDGN(pz)) << "the same point in weighted form";

    // A cone-like net: its first u row collapsed to the apex.
    EvSurface* pzS = S_GETSUR(2, 3, 1, 1, 4, 5, m_zPool.Get());
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j)
            pzS->pzNet->ppzRow[i][j] = i == 0 ? EvWeightedPoint{0, 0, 5, kEvNoWeight}
                                              : EvWeightedPoint{double(i * j), double(i), 0, kEvNoWeight};
    // Only the row i = 0 repeats one point, (0, 0, 5); the row i = 2 and the columns j = 0 and j =
    // 3 each hold different points. Selector 5 yields 0 as well.
    EXPECT_EQ(1, N_SURPOL(pzS, 1));
    EXPECT_EQ(0, N_SURPOL(pzS, 2));
    EXPECT_EQ(0, N_SURPOL(pzS, 3));
    EXPECT_EQ(0, N_SURPOL(pzS, 4));
    EXPECT_EQ(0, N_SURPOL(pzS, 5));
    // The middle point agrees but another does not.
    pzS->pzNet->ppzRow[0][3] = {0, 0.1, 5, kEvNoWeight};
    EXPECT_EQ(0, N_SURPOL(pzS, 1));
}

} // namespace
