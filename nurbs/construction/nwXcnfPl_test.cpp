/*
 * Checks the polynomial forms of curves and surfaces by evaluating them here and comparing with
 * the B-spline evaluators nwCvDiff and nfGtPtVc at the same parameters. EvalSegment and EvalPatch
 * show the two storage orders, which differ: a curve segment holds its lowest power first, a
 * surface patch its highest. Random rational shapes test the general case, while a cubic Bezier
 * and a bilinear patch are compared with coefficients worked out by hand. The failing calls also
 * check that the output pointer is cleared.
 */
#include "nurbs/construction/nwXcnfPl.h"

#include "nurbs/construction/nfXfnfPl.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace evaltest;

namespace {

// nwFreCrP takes the address of the pointer, so the deleter passes that of its own parameter.
struct PolyCurveFree {
    void operator()(NW_POLYCURVE* p) const { nwFreCrP(&p); }
};
// The same for surfaces, with nfFreSfP.
struct PolySurfaceFree {
    void operator()(NF_POLYSURFACE* p) const { nfFreSfP(&p); }
};
using PolyCurvePtr = std::unique_ptr<NW_POLYCURVE, PolyCurveFree>;
using PolySurfacePtr = std::unique_ptr<NF_POLYSURFACE, PolySurfaceFree>;

// Random rational curve of order k over uneven knots with a double knot.
CurvePtr RandomCurve(unsigned uSeed, int k)
{
    // There are 2 k + 4 knots and so k + 4 control points. Weights stay between 0.5 and 1.5, which
    // keeps the denominator positive.
    std::mt19937 g(uSeed);
    std::uniform_real_distribution<double> d(-2, 2), w(0.5, 1.5);
    std::vector<double> vdKnot(static_cast<size_t>(k), 0.0);
    vdKnot.insert(vdKnot.end(), {0.2, 0.5, 0.5, 0.9});
    vdKnot.insert(vdKnot.end(), static_cast<size_t>(k), 1.0);
    const int n = static_cast<int>(vdKnot.size()) - k;
    std::vector<V4> v;
    for (int i = 0; i < n; ++i)
        v.push_back({d(g), d(g), d(g), w(g)});
    return MakeCurve(k, v, vdKnot, 3, 1);
}

// Horner in ascending powers, divided by the weight.
void EvalSegment(const NW_POLYSEGMENT& s, int32_t deg, double t, double* P)
{
    // Maps the segment's range to 0 .. 1, the local parameter in which the coefficients are given.
    const double x = (t - s.tbgn) / (s.tend - s.tbgn);
    double h[4] = {0, 0, 0, 0};
    // Starts at the highest power, the last one stored, as Horner's scheme needs.
    for (int32_t d = deg; d >= 0; --d)
        for (int q = 0; q < 4; ++q)
            h[q] = h[q] * x + s.coef[4 * d + q];
    for (int q = 0; q < 3; ++q)
        P[q] = h[q] / h[3];
}

void EvalPatch(const NF_POLYSURFACE& f, const NF_POLYPATCH& p, double u, double v, double* P)
{
    // Each direction has its own local parameter from 0 to 1.
    const double s = (u - p.ubgn) / (p.uend - p.ubgn), t = (v - p.vbgn) / (p.vend - p.vbgn);
    double h[4] = {0, 0, 0, 0};
    // Row r belongs to s to the power udeg - r and column c to t to the power vdeg - c, with c
    // running fastest. The last entry is the constant term; it also counts at s = t = 0 because
    // pow(0, 0) is 1.
    for (int32_t r = 0; r <= f.udeg; ++r)
        for (int32_t c = 0; c <= f.vdeg; ++c)
            for (int q = 0; q < 4; ++q)
                h[q] += p.coef[4 * (c + r * (f.vdeg + 1)) + q] * std::pow(s, f.udeg - r) * std::pow(t, f.vdeg - c);
    for (int q = 0; q < 3; ++q)
        P[q] = h[q] / h[3];
}

} // namespace

// Every segment reproduces the curve (de Boor reference) at dense samples,
// one segment per non-zero span, for orders 2 to 7.
TEST(NwXcnfPl, SegmentsReproduceTheCurve)
{
    for (int k = 2; k <= 7; ++k) {
        CurvePtr c = RandomCurve(static_cast<unsigned>(k), k);
        NW_POLYCURVE* pz = nullptr;
        ASSERT_EQ(0, nwXcnfPl(c.get(), &pz)) << k;
        PolyCurvePtr p(pz);
        // The distinct knots 0, 0.2, 0.5, 0.9 and 1 bound four spans; the empty span at the double
        // knot 0.5 gives no segment.
        ASSERT_EQ(4, pz->nseg) << k;
        EXPECT_EQ(k - 1, pz->deg);
        EXPECT_EQ(1, pz->ratflg);
        for (int32_t g = 0; g < pz->nseg; ++g) {
            const NW_POLYSEGMENT& s = pz->seg[g];
            // Half-open spans: an order-2 curve may jump at its double knot.
            for (int m = 0; m < 8; ++m) {
                const double t = s.tbgn + (s.tend - s.tbgn) * m / 8.0;
                double P[3], Q[3];
                EvalSegment(s, pz->deg, t, P);
                ASSERT_EQ(0, nwCvDiff(&kTol, 0, t, c.get(), Q, nullptr, nullptr));
                ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-11, ("order " + std::to_string(k)).c_str());
            }
        }
    }
}

TEST(NwXcnfPl, CubicBezierHandWorkedAndFailures)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 1, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    NW_POLYCURVE* pz = nullptr;
    ASSERT_EQ(0, nwXcnfPl(c.get(), &pz));
    PolyCurvePtr p(pz);
    ASSERT_EQ(1, pz->nseg);
    EXPECT_EQ(0, pz->ratflg);
    // P0, 3 (P1 - P0), 3 (P0 - 2 P1 + P2), P3 - 3 P2 + 3 P1 - P0.
    const double adExpected[4][4] = {{0, 0, 0, 1}, {3, 6, 0, 0}, {3, -6, 3, 0}, {-2, 0, -3, 0}};
    for (int d = 0; d < 4; ++d)
        for (int q = 0; q < 4; ++q)
            EXPECT_NEAR(adExpected[d][q], pz->seg[0].coef[4 * d + q], 1e-14) << d << " " << q;
    // Knots running past the parameter range with a non-zero span there.
    CurvePtr open = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 1, 0, 1}}, {0, 0.5, 1, 1.5, 2});
    // Starts out non-null so that the check for null below proves that the failing call cleared
    // it.
    NW_POLYCURVE* pzBad = reinterpret_cast<NW_POLYCURVE*>(&erClear);
    // At order 2 the range starts at knot 1, which is 0.5, so the non-zero span from 0 to 0.5 lies
    // outside it.
    EXPECT_EQ(32, nwXcnfPl(open.get(), &pzBad));
    EXPECT_EQ(nullptr, pzBad);
    EXPECT_EQ(1, nwXcnfPl(nullptr, &pzBad));
    erClear();
}

// Random rational surfaces: every patch reproduces the surface; a bilinear
// patch gives the hand-worked coefficients; unit weights with unset flags
// give a polynomial form.
TEST(NfXfnfPl, PatchesReproduceTheSurface)
{
    std::mt19937 g(9);
    std::uniform_real_distribution<double> d(-1, 1), w(0.6, 1.4);
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({i + 0.2 * d(g), j + 0.2 * d(g), d(g), w(g)});
    // The u knots leave the spans 0 to 0.4 and 0.4 to 1, the v knots 0 to 0.3, 0.3 to 0.6 and 0.6
    // to 1, hence 2 by 3 patches.
    SurfacePtr s = MakeSurface(3, 2, 5, 4, v, {0, 0, 0, 0.4, 0.4, 1, 1, 1}, {0, 0, 0.3, 0.6, 1, 1});
    s->uratflg = s->vratflg = 1;
    NF_POLYSURFACE* pz = nullptr;
    ASSERT_EQ(0, nfXfnfPl(s.get(), &pz));
    PolySurfacePtr p(pz);
    ASSERT_EQ(2, pz->useg);
    ASSERT_EQ(3, pz->vseg);
    for (int32_t b = 0; b < pz->vseg; ++b)
        for (int32_t a = 0; a < pz->useg; ++a) {
            // Patches are stored with the u index running fastest.
            const NF_POLYPATCH& q = pz->pch[a + b * pz->useg];
            // The samples include the patch borders. That works because the surface is continuous
            // there: the double u knot at order 3 and the single v knots at order 2 still join
            // without a jump.
            for (int x = 0; x <= 4; ++x)
                for (int y = 0; y <= 4; ++y) {
                    const double u = q.ubgn + (q.uend - q.ubgn) * x / 4, vv = q.vbgn + (q.vend - q.vbgn) * y / 4;
                    double P[3], Q[3];
                    EvalPatch(*pz, q, u, vv, P);
                    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, vv, s.get(), Q, nullptr, nullptr));
                    ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-11, "patch");
                }
        }
    SurfacePtr bl = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 1, 1}, {2, 0, 0, 1}, {3, 1, 5, 1}}, {0, 0, 1, 1},
                                {0, 0, 1, 1});
    // With both flags at -1 the result has to come from the weights, which are all 1, so 0 is
    // expected.
    bl->uratflg = bl->vratflg = -1;
    pz = nullptr;
    ASSERT_EQ(0, nfXfnfPl(bl.get(), &pz));
    PolySurfacePtr pb(pz);
    EXPECT_EQ(0, pz->uratflg);
    EXPECT_EQ(0, pz->vratflg);
    // P00 (0,0,0), P01 (0,1,1), P10 (2,0,0), P11 (3,1,5).
    const double adExpected[4][3] = {{1, 0, 4}, {2, 0, 0}, {0, 1, 1}, {0, 0, 0}};
    for (int e = 0; e < 4; ++e)
        for (int q = 0; q < 3; ++q)
            EXPECT_NEAR(adExpected[e][q], pz->pch[0].coef[4 * e + q], 1e-14) << e << " " << q;
    EXPECT_EQ(11, nfSetCrvt(bl.get()));
    // Clearing pz here loses nothing, since pb owns the form it pointed to.
    EXPECT_EQ(1, nfXfnfPl(nullptr, &pz));
    EXPECT_EQ(nullptr, pz);
    // Just the order field changes while the arrays keep their size for order 2, so the order must
    // be refused before any knot is read by it.
    bl->uord = 26;
    EXPECT_EQ(2, nfXfnfPl(bl.get(), &pz));
    EXPECT_EQ("u or v order exceeds ZB_MAXORD", TopError().comment);
    // Put back so that the surface is consistent again when its owner releases it.
    bl->uord = 2;
    erClear();
}
