// Curve and surface derivatives against the kernel's evaluation and
// against differences of the tessellator's own lower derivatives; frames,
// curvature, poles and the closed test on hand-built records.
#include "tessellator/evaluation/ev_derivatives.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Goes to the kernel's nwCvDiff and nfGtPtVc alone; the limits that decide a check are written out
// at each ExpectNear call.
const ZB_TOL kZbTol = {1e-9, 1e-18, 1e-6};

// Builds n + p + 2 knots on [0, 3]: p + 1 zeros, n - p sorted interior knots between 0.1 and 2.9,
// then p + 1 threes. For n = 5 and p = 3 that is 4 + 2 + 4 = 10 knots, so the highest index is 9 =
// n + p + 1, the number the record constructors are given. The repeated end knots make the valid
// parameter range exactly [0, 3], which the range checks below rely on.
std::vector<double> Clamped(int n, int p, std::mt19937* pRng)
{
    std::uniform_real_distribution<double> d(0.1, 2.9);
    std::vector<double> v(static_cast<size_t>(p + 1), 0.0), vInner;
    for (int i = 0; i < n - p; ++i)
        vInner.push_back(d(*pRng));
    // Knots have to be non-decreasing, and the random draws arrive in no order.
    std::sort(vInner.begin(), vInner.end());
    v.insert(v.end(), vInner.begin(), vInner.end());
    v.insert(v.end(), static_cast<size_t>(p + 1), 3.0);
    return v;
}

// The tessellator's point comes first and the reference second; the coordinates are checked one by
// one, so a failure shows which of them is off.
void ExpectNear(const EvPoint3& a, const double* b, double dTol, const std::string& strWhat)
{
    EXPECT_NEAR(b[0], a.x, dTol) << strWhat;
    EXPECT_NEAR(b[1], a.y, dTol) << strWhat;
    EXPECT_NEAR(b[2], a.z, dTol) << strWhat;
}

void ExpectNear(const EvPoint3& a, const EvPoint3& b, double dTol, const std::string& strWhat)
{
    const double ab[3] = {b.x, b.y, b.z};
    ExpectNear(a, ab, dTol, strWhat);
}

class EvDerivatives : public ::testing::Test {
protected:
    // The error record outlives the call that set it, so it is cleared here to keep one test's
    // code and tag out of the next.
    void SetUp() override { EvClearError(); }
    // A random curve of degree p with n + 1 points, rational or not, and the
    // kernel's copy.
    EvCurve* Curve(int n, int p, bool bRational, std::mt19937* pRng, NW_CURVE** ppzK)
    {
        // Weights stay between 0.5 and 2, which keeps the denominator of a rational curve well
        // away from zero.
        std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0);
        const std::vector<double> vKnot = Clamped(n, p, pRng);
        // The record takes highest indices (n for points, n + p + 1 for knots), whereas nwAlcNbs
        // below takes counts: order p + 1 and n + 1 points.
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        std::copy(vKnot.begin(), vKnot.end(), pz->pzKnot->adKnot);
        EXPECT_EQ(0, nwAlcNbs(p + 1, n + 1, ppzK));
        std::copy(vKnot.begin(), vKnot.end(), (*ppzK)->knot);
        for (int i = 0; i <= n; ++i) {
            const double w = bRational ? weight(*pRng) : 1.0;
            // Each draw is an initialiser of its own, so x, y and z leave the generator in a fixed
            // order and a seed gives the same curve on each run.
            const double x = coord(*pRng), y = coord(*pRng), z = coord(*pRng);
            // Points are stored already multiplied by their weight. A polynomial curve is marked
            // by kEvNoWeight instead of a weight of 1, while the kernel's copy below gets a plain
            // 1 and a cleared ratflg.
            pz->pzPolygon->pzPoint[i] = {w * x, w * y, w * z, bRational ? w : kEvNoWeight};
            const double k[4] = {w * x, w * y, w * z, w};
            std::copy(k, k + 4, (*ppzK)->cpnt + 4 * i);
        }
        (*ppzK)->ratflg = bRational ? 1 : 0;
        // The record comes from the fixture's pool, but the kernel's copy belongs to the caller,
        // who has to release it with nwFreNbs.
        return pz;
    }
    // Handed to each record constructor in these tests, which is why no test releases a
    // tessellator record itself.
    EvScopedPool m_zPool;
};

TEST_F(EvDerivatives, CurveDerivativesAgreeWithTheKernelAndWithDifferences)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> t(0.05, 2.95);
    // With n = p + 4 each curve has four interior knots, so the random parameters fall into
    // several spans.
    for (int p = 1; p <= 5; ++p)
        for (bool bRational : {false, true}) {
            NW_CURVE* pzK = nullptr;
            EvCurve* pz = Curve(p + 4, p, bRational, &rng, &pzK);
            for (int k = 0; k < 25; ++k) {
                // The first two rounds pin the ends of the knot range, 0 and 3, where the span
                // search has to pick a span on the inner side; the others are random.
                const double u = k == 0 ? 0.0 : k == 1 ? 3.0 : t(rng);
                EvPoint3 D[6];
                ASSERT_EQ(0, N_CURDER(pz, u, 1, 5, D));
                // nwCvDiff fills these with the point, the first and the second derivative, in
                // that order.
                double a[3], b[3], c[3];
                ASSERT_EQ(0, nwCvDiff(&kZbTol, 2, u, pzK, a, b, c));
                const std::string s = std::to_string(p) + (bRational ? "r " : " ") + std::to_string(u);
                ExpectNear(D[0], a, 1e-10, s + " point");
                ExpectNear(D[1], b, 1e-8, s + " first");
                if (p >= 2)
                    ExpectNear(D[2], c, 1e-6, s + " second");
                // A polynomial piece of degree p has zero derivatives above p, and the check
                // allows no rounding at all. A rational curve is left out because the quotient
                // rule keeps its higher derivatives alive. At p = 5 the loop does not run.
                for (int j = p + 1; j <= 5 && !bRational; ++j)
                    ExpectNear(D[j], EvPoint3{0, 0, 0}, 0.0, s + " above the degree");
                // The third derivative is the difference of the second.
                if (k >= 2 && u > 0.01 && u < 2.99) {
                    // Order 2 fills three entries, so index 2 holds the second derivative that is
                    // differenced.
                    EvPoint3 L[3], R[3];
                    const double h = 1e-5;
                    ASSERT_EQ(0, N_CURDER(pz, u - h, 1, 2, L));
                    ASSERT_EQ(0, N_CURDER(pz, u + h, 1, 2, R));
                    // A knot between u - h and u + h would put the two samples on different
                    // polynomial pieces, whose higher derivatives may jump, so the difference is
                    // compared only when both lie in one span.
                    int32_t iL = 0, iR = 0;
                    ASSERT_EQ(0, N_KNTFSP(pz->pzKnot, pz->p, u - h, 1, &iL));
                    ASSERT_EQ(0, N_KNTFSP(pz->pzKnot, pz->p, u + h, 1, &iR));
                    if (iL == iR) {
                        // Central difference (R - L) / 2h; with h = 1e-5 the factor 0.5 / h is
                        // 50000, which also magnifies the rounding in both samples and explains
                        // the loose limit below.
                        const EvPoint3 d3 = EvScale(0.5 / h, EvSub(R[2], L[2]));
                        // Makes the limit relative for large derivatives, while the added 1 keeps
                        // it usable when the third derivative is near zero.
                        const double dScale = 1.0 + EvLength(D[3]);
                        ExpectNear(d3, D[3], 1e-3 * dScale, s + " third");
                    }
                }
            }
            nwFreNbs(&pzK);
        }
}

TEST_F(EvDerivatives, CurveOrdersRangesAndWeightsOfOne)
{
    std::mt19937 rng(5);
    NW_CURVE* pzK = nullptr;
    EvCurve* pz = Curve(5, 3, false, &rng, &pzK);
    // Only the tessellator's record is needed here, so the kernel's copy goes back at once.
    nwFreNbs(&pzK);
    // Seven entries leave room for order 6, although that call is expected to be refused.
    EvPoint3 D[7];
    EXPECT_EQ(0, N_CURDER(pz, 3.0, 1, 5, D));
    EXPECT_EQ(1, N_CURDER(pz, 3.0, 1, 6, D));
    EXPECT_EQ(EV_ERR_DERIVATIVE_ORDER, EvGetError());
    // No tolerance is granted at the ends: a parameter 1e-9 below the first knot is already out of
    // range.
    EXPECT_EQ(1, N_CURDER(pz, -1e-9, 1, 1, D));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("N_CURDER", EvGetLastError().acTag);

    // The same points with weights of 1 are the same curve.
    EvCurve* pzW = S_GETCUR(5, 3, 9, m_zPool.Get());
    // The target was made with the same sizes as the source: 5, 3 and 9 = 5 + 3 + 1.
    ASSERT_EQ(0, U_CURCOP(pz, pzW, m_zPool.Get()));
    for (int i = 0; i <= 5; ++i)
        pzW->pzPolygon->pzPoint[i].w = 1.0;
    // Without this the comparison could run the polynomial path twice and prove nothing about the
    // rational one.
    ASSERT_TRUE(EvIsRationalCurve(pzW));
    for (double u : {0.0, 0.7, 1.9, 3.0}) {
        EvPoint3 A[4], B[4];
        ASSERT_EQ(0, N_CURDER(pz, u, 2, 3, A));
        ASSERT_EQ(0, N_CURDER(pzW, u, 2, 3, B));
        for (int j = 0; j <= 3; ++j)
            ExpectNear(A[j], B[j], 1e-10, "weights of one, order " + std::to_string(j));
    }

    // Planar points give derivatives in z = 0.
    for (int i = 0; i <= 5; ++i)
        pz->pzPolygon->pzPoint[i].z = kEvNoZ;
    // The expected zeros are exact: the kEvNoZ marker must count as z = 0 and not enter the sums
    // as a number.
    ASSERT_EQ(0, N_CURDER(pz, 1.3, 1, 2, D));
    for (int j = 0; j <= 2; ++j)
        EXPECT_EQ(0.0, D[j].z);
}

TEST_F(EvDerivatives, FrameAndCurvatureOfACircleAndALine)
{
    // A quarter circle of radius 2 about (1, 1, 0), rational quadratic.
    EvCurve* pz = S_GETCUR(2, 2, 5, m_zPool.Get());
    // The middle weight is the cosine of half the 90 degree arc. At u = 0.5 the basis is 0.25,
    // 0.5, 0.25, so x = (0.75 + 1.5w + 0.25) / (0.5 + 0.5w) = 2.414 = 1 + √2, and y is the same: a
    // point at distance 2 from (1, 1).
    const double w = std::sqrt(0.5);
    const EvWeightedPoint az[3] = {{3, 1, 0, 1}, {3 * w, 3 * w, 0, w}, {1, 3, 0, 1}};
    std::copy(az, az + 3, pz->pzPolygon->pzPoint);
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    std::copy(adKnot, adKnot + 6, pz->pzKnot->adKnot);
    for (double u : {0.0, 0.3, 1.0}) {
        double k = 0.0;
        EvPoint3 P{}, T{}, C{}, B{};
        ASSERT_EQ(0, N_CURCRV(pz, u, 1, &k, &P, &T, 1, &C, &B));
        // Curvature is one over the radius, 1 / 2.
        EXPECT_NEAR(0.5, k, 1e-12);
        ExpectNear(C, EvPoint3{1, 1, 0}, 1e-12, "centre");
        // The arc runs counterclockwise from (3, 1) to (1, 3), so the binormal points along +z.
        ExpectNear(B, EvPoint3{0, 0, 1}, 1e-12, "binormal");
        EXPECT_NEAR(2.0, EvDistance(P, {1, 1, 0}), 1e-12);
        EXPECT_NEAR(0.0, EvDot(T, EvSub(P, {1, 1, 0})), 1e-12);
        EvPoint3 N{};
        ASSERT_EQ(0, N_CURFRE(pz, u, 1, &P, &T, &N, &B));
        // The principal normal points towards the centre, so one radius along it from P must land
        // there.
        ExpectNear(EvAddScaled(P, 2.0, N), EvPoint3{1, 1, 0}, 1e-12, "normal to the centre");
    }

    // A straight cubic.
    EvCurve* pzL = S_GETCUR(3, 3, 7, m_zPool.Get());
    for (int i = 0; i <= 3; ++i)
        pzL->pzPolygon->pzPoint[i] = {double(i), 2.0 * i, 0.0, kEvNoWeight};
    // Evenly spaced points on these knots give (3u, 6u, 0): constant speed, a zero second
    // derivative and the tangent (1, 2, 0) / √5.
    const double adCubic[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    std::copy(adCubic, adCubic + 8, pzL->pzKnot->adKnot);
    // Starts at a value no curvature can have, so the zero checked below must have been written by
    // the call.
    double k = -1.0;
    EvPoint3 P{}, T{}, C{}, B{}, N{};
    ASSERT_EQ(0, N_CURCRV(pzL, 0.4, 1, &k, &P, &T, 0, &C, &B));
    EXPECT_EQ(0.0, k);
    ExpectNear(T, EvPoint3{1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}, 1e-12, "tangent");
    // The same point fails in mode 1, because the centre of curvature of a straight piece would
    // lie at infinity.
    EXPECT_EQ(1, N_CURCRV(pzL, 0.4, 1, &k, &P, &T, 1, &C, &B));
    EXPECT_EQ(EV_ERR_OVERFLOW, EvGetError());
    EXPECT_STREQ("N_CURCRV", EvGetLastError().acTag);
    // The frame fails with another code than the centre: with no bending, the principal normal has
    // no direction to scale to unit length.
    EXPECT_EQ(1, N_CURFRE(pzL, 0.4, 1, &P, &T, &N, &B));
    EXPECT_EQ(EV_ERR_ZERO_LENGTH, EvGetError());

    // Neither knots nor points are filled in, so the degree has to be tested before either is
    // read.
    EvCurve* pzP = S_GETCUR(1, 1, 3, m_zPool.Get());
    EXPECT_EQ(1, N_CURFRE(pzP, 0.4, 1, &P, &T, &N, &B)) << "degree 1, not evaluated";
    EXPECT_EQ(EV_ERR_DEGREE, EvGetError());
}

class EvSurfaceDerivatives : public EvDerivatives {
protected:
    // Tensor product counterpart of Curve: nu and nv are highest indices, u runs along the net's
    // rows. A null ppzK skips the kernel's copy; otherwise the caller releases it with nfFreNbf.
    EvSurface* Surface(int nu, int nv, int pu, int pv, bool bRational, std::mt19937* pRng, NF_SURFACE** ppzK)
    {
        std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0);
        const std::vector<double> vU = Clamped(nu, pu, pRng), vV = Clamped(nv, pv, pRng);
        EvSurface* pz = S_GETSUR(nu, nv, static_cast<int16_t>(pu), static_cast<int16_t>(pv), nu + pu + 1,
                                 nv + pv + 1, m_zPool.Get());
        std::copy(vU.begin(), vU.end(), pz->pzKnotU->adKnot);
        std::copy(vV.begin(), vV.end(), pz->pzKnotV->adKnot);
        if (ppzK != nullptr) {
            EXPECT_EQ(0, nfAlcNbf(pu + 1, pv + 1, nu + 1, nv + 1, ppzK));
            std::copy(vU.begin(), vU.end(), (*ppzK)->uknot);
            std::copy(vV.begin(), vV.end(), (*ppzK)->vknot);
            (*ppzK)->uratflg = (*ppzK)->vratflg = bRational ? 1 : 0;
        }
        for (int i = 0; i <= nu; ++i)
            for (int j = 0; j <= nv; ++j) {
                const double w = bRational ? weight(*pRng) : 1.0;
                const double x = coord(*pRng), y = coord(*pRng), z = coord(*pRng);
                pz->pzNet->ppzRow[i][j] = {w * x, w * y, w * z, bRational ? w : kEvNoWeight};
                if (ppzK != nullptr) {
                    // The kernel's net is one flat array of four numbers a point, with the u index
                    // running fastest: for nu = 3, point (1, 2) starts at (1 + 2 * 4) * 4 = 36.
                    const double k[4] = {w * x, w * y, w * z, w};
                    std::copy(k, k + 4, (*ppzK)->cpnt + (i + j * (nu + 1)) * 4);
                }
            }
        return pz;
    }
    // Derivatives up to (du, dv) into a table of points.
    struct Table {
        // Room for orders 0 to 5 in both directions. The constructor sets each entry to 7 so that
        // one the routine leaves alone can be told from a computed one.
        EvPoint3 a[6][6];
        // N_SURDER wants an array of row pointers. They point into this object's own array, so a
        // Table must not be copied: the copy's rows would still lead to the source.
        EvPoint3* rows[6];
        Table()
        {
            for (int k = 0; k < 6; ++k) {
                rows[k] = a[k];
                for (int l = 0; l < 6; ++l)
                    a[k][l] = {7, 7, 7};
            }
        }
    };
};

TEST_F(EvSurfaceDerivatives, AgreeWithTheKernelAndWithDifferences)
{
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> t(0.05, 2.95);
    for (int pu = 1; pu <= 3; ++pu)
        for (int pv = 1; pv <= 3; ++pv)
            for (bool bRational : {false, true}) {
                NF_SURFACE* pzK = nullptr;
                EvSurface* pz = Surface(pu + 2, pv + 3, pu, pv, bRational, &rng, &pzK);
                for (int k = 0; k < 12; ++k) {
                    const double u = t(rng), v = t(rng);
                    Table z;
                    ASSERT_EQ(0, N_SURDER(pz, u, v, 1, 1, 2, 2, 2, z.rows));
                    // nfGtPtVc returns the point, Su and Sv here.
                    double a[3], b[3], c[3];
                    ASSERT_EQ(0, nfGtPtVc(&kZbTol, 3, u, v, pzK, a, b, c));
                    const std::string s = std::to_string(pu) + std::to_string(pv) + (bRational ? "r" : "");
                    ExpectNear(z.a[0][0], a, 1e-10, s + " point");
                    ExpectNear(z.a[1][0], b, 1e-7, s + " Su");
                    ExpectNear(z.a[0][1], c, 1e-7, s + " Sv");
                    // Second and mixed derivatives from differences of the first.
                    const double h = 1e-5;
                    // Both samples shift u only, so the difference of Su gives Suu and that of Sv
                    // gives Suv.
                    Table l, r;
                    ASSERT_EQ(0, N_SURDER(pz, u - h, v, 1, 1, 2, 1, 1, l.rows));
                    ASSERT_EQ(0, N_SURDER(pz, u + h, v, 1, 1, 2, 1, 1, r.rows));
                    // As for curves, the difference means something only when no u knot separates
                    // the two samples.
                    int32_t i0 = 0, i1 = 0;
                    N_KNTFSP(pz->pzKnotU, pz->pu, u - h, 1, &i0);
                    N_KNTFSP(pz->pzKnotU, pz->pu, u + h, 1, &i1);
                    if (i0 == i1) {
                        const double dScale = 1.0 + EvLength(z.a[2][0]) + EvLength(z.a[1][1]);
                        ExpectNear(EvScale(0.5 / h, EvSub(r.a[1][0], l.a[1][0])), z.a[2][0], 1e-3 * dScale, s + " Suu");
                        ExpectNear(EvScale(0.5 / h, EvSub(r.a[0][1], l.a[0][1])), z.a[1][1], 1e-3 * dScale, s + " Suv");
                    }
                }
                nfFreNbf(&pzK);
            }
}

TEST_F(EvSurfaceDerivatives, ModesPathsAndRanges)
{
    std::mt19937 rng(17);
    EvSurface* pz = Surface(5, 4, 3, 3, true, &rng, nullptr);
    Table tri, full;
    // Mode 1 with du == dv forms just k + l <= 1, so entry [1][1] must keep its 7; mode 2 below
    // fills it.
    ASSERT_EQ(0, N_SURDER(pz, 1.1, 2.2, 1, 1, 1, 1, 1, tri.rows));
    ASSERT_EQ(0, N_SURDER(pz, 1.1, 2.2, 1, 1, 2, 1, 1, full.rows));
    EXPECT_EQ(7.0, tri.a[1][1].x) << "the triangle leaves Suv alone";
    EXPECT_NE(7.0, full.a[1][1].x);
    ExpectNear(tri.a[1][0], full.a[1][0], 0.0, "Su");
    Table uneven;
    // Mode 1 again, but with unequal orders the triangle does not apply and Suv is formed.
    ASSERT_EQ(0, N_SURDER(pz, 1.1, 2.2, 1, 1, 1, 2, 1, uneven.rows));
    ExpectNear(uneven.a[1][1], full.a[1][1], 1e-12, "du != dv: the whole table");

    // du = 3 goes to the heap and agrees where both tables have entries.
    Table heap, small;
    ASSERT_EQ(0, N_SURDER(pz, 0.4, 2.9, 2, 2, 2, 3, 2, heap.rows));
    ASSERT_EQ(0, N_SURDER(pz, 0.4, 2.9, 2, 2, 2, 2, 2, small.rows));
    for (int k = 0; k <= 2; ++k)
        for (int l = 0; l <= 2; ++l)
            ExpectNear(heap.a[k][l], small.a[k][l], 1e-9 * (1.0 + EvLength(small.a[k][l])), "common entries");

    // Degree 15 in u takes the heap even for the point alone.
    EvSurface* pzHigh = Surface(16, 2, 15, 1, false, &rng, nullptr);
    // Orders 0, 0 need a single entry, so it is the degree alone that decides the storage here.
    Table high;
    ASSERT_EQ(0, N_SURDER(pzHigh, 1.5, 0.5, 1, 1, 2, 0, 0, high.rows));
    EvPoint3 P{};
    // N_SUREVN evaluates the point by a separate call and serves as the reference.
    ASSERT_EQ(0, N_SUREVN(pzHigh, 1.5, 0.5, 1, 1, &P));
    ExpectNear(high.a[0][0], P, 1e-9, "degree 15");

    ASSERT_EQ(0, N_SURDER(pz, 3.0, 3.0, 1, 1, 2, 1, 1, full.rows)) << "the last knots are accepted";
    // The range error of N_SURDER carries the tag of the coefficient routine, N_KNTASD, while
    // N_SURNOR below reports the same fault under its own name.
    EXPECT_EQ(1, N_SURDER(pz, 1.0, 3.0 + 1e-9, 1, 1, 2, 1, 1, full.rows));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("N_KNTASD", EvGetLastError().acTag);
    EvPoint3 S{}, Su{}, Sv{}, N{};
    EXPECT_EQ(1, N_SURNOR(pz, 1.0, 3.0 + 1e-9, 1, 1, &S, &Su, &Sv, &N));
    EXPECT_STREQ("N_SURNOR", EvGetLastError().acTag);
    // One order above the limit is enough for a refusal, even with order 0 in the other direction.
    EXPECT_EQ(1, N_SURDER(pz, 1.0, 1.0, 1, 1, 2, 6, 0, full.rows));
    EXPECT_EQ(EV_ERR_DERIVATIVE_ORDER, EvGetError());
}

TEST_F(EvSurfaceDerivatives, NormalsPolesAndClosure)
{
    // Bilinear cone: every row starts at the apex (0, 0, 1).
    EvSurface* pz = S_GETSUR(2, 1, 1, 1, 4, 3, m_zPool.Get());
    const double adU[5] = {0, 0, 0.5, 1, 1}, adV[4] = {0, 0, 1, 1};
    std::copy(adU, adU + 5, pz->pzKnotU->adKnot);
    std::copy(adV, adV + 4, pz->pzKnotV->adKnot);
    // At u = 0.3 the ring point is 0.4 * (1, 0, 0) + 0.6 * (0, 1, 0), so Su = v * (-2, 2, 0) and
    // Sv = (0.4, 0.6, -1). Su vanishes at v = 0, but the mixed derivative (-2, 2, 0) does not, and
    // it gives the same normal line as the points nearby.
    const EvPoint3 aRing[3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    for (int i = 0; i <= 2; ++i) {
        pz->pzNet->ppzRow[i][0] = {0, 0, 1, kEvNoWeight};
        pz->pzNet->ppzRow[i][1] = {aRing[i].x, aRing[i].y, aRing[i].z, kEvNoWeight};
    }
    EvPoint3 S{}, Su{}, Sv{}, N{};
    EXPECT_EQ(1, N_SURNOR(pz, 0.3, 0.0, 1, 1, &S, &Su, &Sv, &N)) << "no other direction at a pole";
    EXPECT_EQ(EV_ERR_ZERO_LENGTH, EvGetError());
    ASSERT_EQ(0, N_SURNRP(pz, 0.3, 0.0, 1, 1, &S, &Su, &Sv, &N));
    ExpectNear(Su, EvPoint3{0, 0, 0}, 0.0, "zero Su at the apex");
    ExpectNear(S, EvPoint3{0, 0, 1}, 1e-15, "apex");
    EvPoint3 S2{}, Su2{}, Sv2{}, N2{};
    ASSERT_EQ(0, N_SURNOR(pz, 0.3, 1e-3, 1, 1, &S2, &Su2, &Sv2, &N2));
    EXPECT_GT(EvDot(N, N2), 0.999) << "the pole normal continues its neighbours'";
    EXPECT_NEAR(1.0, EvLength(N), 1e-12);
    // Halfway down the cone Su no longer vanishes, so both routines should form the normal alike.
    ASSERT_EQ(0, N_SURNRP(pz, 0.3, 0.5, 1, 1, &S, &Su, &Sv, &N));
    ASSERT_EQ(0, N_SURNOR(pz, 0.3, 0.5, 1, 1, &S2, &Su2, &Sv2, &N2));
    ExpectNear(N, N2, 1e-12, "away from the pole both agree");

    // Closed test: a net whose first and last rows coincide within the
    // distance tolerance.
    EvSurface* pzC = S_GETSUR(3, 1, 1, 1, 5, 3, m_zPool.Get());
    // Read from the settings so that the offsets of 0.5 and 2 tolerances below stay on either side
    // of the limit whatever its value.
    const double dTol = EvGetSettings().dDistTol;
    for (int j = 0; j <= 1; ++j) {
        pzC->pzNet->ppzRow[0][j] = {1, 0, double(j), kEvNoWeight};
        pzC->pzNet->ppzRow[1][j] = {0, 1, double(j), kEvNoWeight};
        pzC->pzNet->ppzRow[2][j] = {-1, 0, double(j), kEvNoWeight};
        pzC->pzNet->ppzRow[3][j] = {1 + 0.5 * dTol, 0, double(j), kEvNoWeight};
    }
    EXPECT_EQ(1, N_SURCLS(pzC, 1));
    // The columns lie at z = 0 and z = 1 and cannot coincide; a direction other than 1 or 2 also
    // counts as not closed.
    EXPECT_EQ(0, N_SURCLS(pzC, 2));
    EXPECT_EQ(0, N_SURCLS(pzC, 3));
    // Moving one point of the last row is enough, because each pair of the two rows has to
    // coincide.
    pzC->pzNet->ppzRow[3][1].x = 1 + 2 * dTol;
    EXPECT_EQ(0, N_SURCLS(pzC, 1));
}

} // namespace
