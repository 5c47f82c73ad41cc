/*
 * Checks surface point and derivative evaluation along two routes: de Boor recursion on the
 * control net, and the polynomial patches that nfStPlsf attaches to a surface. Tests build small
 * surfaces with MakeSurface, often as a pair, one left plain and one converted, and hold both to
 * reference values from a hand formula, the curve evaluator or plain geometry. Other tests pin
 * return codes and the error stack, whose top entry comes from the outermost call. Order within a
 * test matters, because the de Boor work area and the patches stay on a surface once made and
 * steer later calls.
 */
#include "nurbs/nf/nf_eval.h"

#include "nurbs/nf/nf_poly.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

// Bicubic Bezier patch with P(i, j) = (i, j, i^2 (j + 1)): S = (3u, 3v, (3u + 6u^2)(3v + 1)).
SurfacePtr BezierBicubic()
{
    // Points are listed with the v index running fastest, whereas the finished surface stores them
    // in cpnt with u running fastest.
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({double(i), double(j), double(i * i * (j + 1)), 1});
    // Without interior knots the basis functions are the cubic Bernstein polynomials, which is
    // what makes the closed form above exact.
    return MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
}

// Rests on the Bernstein sums of i, giving 3u, and of i^2, giving 3u + 6u^2. At u = v = 0.5 this
// yields z = 3 * 2.5 = 7.5, a u derivative of 22.5, a v derivative of 9 and a mixed derivative of
// 27. Only z has a mixed term, so that one is returned as a single number.
void HandBicubic(double u, double v, V3& p, V3& du, V3& dv, double& duvz)
{
    p = {3 * u, 3 * v, (3 * u + 6 * u * u) * (3 * v + 1)};
    du = {3, 0, (3 + 12 * u) * (3 * v + 1)};
    dv = {0, 3, (3 * u + 6 * u * u) * 3};
    duvz = (3 + 12 * u) * 3;
}

// Order 4 with five points takes nine knots, leaving one interior knot and two spans along u.
// Along v, six points and ten knots leave two interior knots and three spans. The unequal counts
// let a swap of the directions show up.
const std::vector<double> kUKnot = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
const std::vector<double> kVKnot = {0, 0, 0, 0, 0.5, 0.7, 1, 1, 1, 1};

// The net is not symmetric in i and j, and its weight of 1 keeps the surface polynomial, which
// TensorPoint depends on.
V4 NetPoint(int i, int j)
{
    return {i + 0.3 * j, j - 0.2 * i * i, std::sin(i + 2.0 * j), 1};
}

SurfacePtr MultiPatchBicubic()
{
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j)
            v.push_back(NetPoint(i, j));
    return MakeSurface(4, 4, 5, 6, v, kUKnot, kVKnot);
}

// Tensor evaluation through the curve evaluator: each control row along u is
// a curve; its points (or derivatives) at u are the control points of a curve
// along v.
void TensorPoint(double u, double v, V3& p, V3& du, V3& dv)
{
    // vAt collects the six row points at u and vDu the six u derivatives. Differentiating in u
    // leaves the v basis alone, so both lists can serve as control points along v.
    std::vector<V4> vAt, vDu;
    for (int j = 0; j < 6; ++j) {
        std::vector<V4> row;
        for (int i = 0; i < 5; ++i)
            row.push_back(NetPoint(i, j));
        CurvePtr c = MakeCurve(4, row, kUKnot);
        double a[3], d[3];
        EXPECT_EQ(0, ap_GtPtVc(&kTol, 1, u, c.get(), a, d, nullptr));
        vAt.push_back({a[0], a[1], a[2], 1});
        // The weight 1 is right only because the net has unit weights; a rational surface would
        // need the quotient rule here.
        vDu.push_back({d[0], d[1], d[2], 1});
    }
    CurvePtr cv = MakeCurve(4, vAt, kVKnot);
    CurvePtr cu = MakeCurve(4, vDu, kVKnot);
    double a[3], d[3], e[3];
    // Request 1 on the vAt curve gives the point and the v derivative together. The vDu curve
    // needs request 0 only, since its point already is the surface's u derivative.
    EXPECT_EQ(0, ap_GtPtVc(&kTol, 1, v, cv.get(), a, d, nullptr));
    EXPECT_EQ(0, ap_GtPtVc(&kTol, 0, v, cu.get(), e, nullptr, nullptr));
    p = {a[0], a[1], a[2]};
    dv = {d[0], d[1], d[2]};
    du = {e[0], e[1], e[2]};
}

// Quarter cylinder of radius 1: rational quadratic in u, linear in v.
SurfacePtr QuarterCylinder()
{
    // A 90 degree arc needs the middle weight cos 45 = sqrt(0.5). Coordinates are listed apart
    // from the weight, so the middle point is (1, 1) and not (c, c).
    const double c = std::sqrt(0.5);
    std::vector<V4> v;
    const V4 arc[3] = {{1, 0, 0, 1}, {1, 1, 0, c}, {0, 1, 0, 1}};
    for (const V4& a : arc)
        for (int j = 0; j < 2; ++j)
            v.push_back({a[0], a[1], 2.0 * j, a[3]});
    return MakeSurface(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
}

using SurfaceEval = EvalTest;

} // namespace

TEST_F(SurfaceEval, BezierBicubicAgainstHandValues)
{
    // s keeps to the de Boor route, while sp is converted and takes the polynomial one.
    SurfacePtr s = BezierBicubic();
    SurfacePtr sp = BezierBicubic();
    ASSERT_EQ(0, nfStPlsf(sp.get()));
    // Corners and edges are included, since the last span has to accept the parameter 1 as well.
    const double aUV[][2] = {{0, 0}, {0.5, 0.5}, {0.25, 0.6}, {1, 0.3}, {0.8, 1}};
    for (const auto& uv : aUV) {
        V3 p, du, dv;
        double duvz;
        HandBicubic(uv[0], uv[1], p, du, dv, duvz);
        for (NF_SURFACE* pz : {s.get(), sp.get()}) {
            double a[3], b[3], c[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 3, uv[0], uv[1], pz, a, b, c));
            ExpectNear3(p, a, 1e-13, "point");
            ExpectNear3(du, b, 1e-12, "du");
            ExpectNear3(dv, c, 1e-12, "dv");
        }
        double m[3];
        // Orders 1 and 1 ask for the mixed derivative. x is 3u and has none, hence the zero
        // expected in m[0].
        ASSERT_EQ(0, nfGtDriv(&kTol, 1, 1, uv[0], uv[1], s.get(), m));
        EXPECT_NEAR(duvz, m[2], 1e-11);
        EXPECT_NEAR(0.0, m[0], 1e-12);
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(SurfaceEval, MultiPatchBicubicMatchesTheTensorOfCurves)
{
    SurfacePtr s = MultiPatchBicubic();
    SurfacePtr sp = MultiPatchBicubic();
    ASSERT_EQ(0, nfStPlsf(sp.get()));
    // One patch is made for each nonempty knot span: [0, 0.4] and [0.4, 1] along u, and three
    // along v.
    EXPECT_EQ(2, sp->plsurf->useg);
    EXPECT_EQ(3, sp->plsurf->vseg);
    // 0.4 in u and 0.5 and 0.7 in v are simple knots, where a cubic is still twice continuously
    // differentiable. The point and first partials therefore agree whichever neighbouring patch
    // answers.
    for (double u : {0.0, 0.2, 0.4, 0.77, 1.0}) {
        for (double v : {0.0, 0.5, 0.6, 0.7, 0.95, 1.0}) {
            V3 p, du, dv;
            TensorPoint(u, v, p, du, dv);
            for (NF_SURFACE* pz : {s.get(), sp.get()}) {
                double a[3], b[3], c[3];
                ASSERT_EQ(0, nfGtPtVc(&kTol, 3, u, v, pz, a, b, c));
                ExpectNear3(p, a, 1e-12, "point");
                ExpectNear3(du, b, 1e-11, "du");
                ExpectNear3(dv, c, 1e-11, "dv");
            }
        }
    }
}

TEST_F(SurfaceEval, RationalCylinderStaysOnItsRadius)
{
    SurfacePtr s = QuarterCylinder();
    SurfacePtr sp = QuarterCylinder();
    ASSERT_EQ(0, nfStPlsf(sp.get()));
    // One answer for both directions: the patches are rational.
    EXPECT_EQ(1, sp->plsurf->uratflg);
    EXPECT_EQ(1, sp->plsurf->vratflg);
    // The radius must hold at every u, not just at the control points. z runs from 0 to 2 linearly
    // in v, so v = 0.25 gives z = 0.5 and a constant v derivative of 2.
    for (int i = 0; i <= 10; ++i) {
        for (NF_SURFACE* pz : {s.get(), sp.get()}) {
            const double u = i / 10.0;
            double a[3], b[3], c[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 3, u, 0.25, pz, a, b, c));
            EXPECT_NEAR(1.0, std::hypot(a[0], a[1]), 1e-14);
            EXPECT_NEAR(0.5, a[2], 1e-14);
            EXPECT_NEAR(0.0, a[0] * b[0] + a[1] * b[1], 1e-13) << "du is tangent to the circle";
            ExpectNear3({0, 0, 2}, c, 1e-13, "dv along the axis");
        }
    }
}

TEST_F(SurfaceEval, RequestFlagsSelectTheOutputs)
{
    SurfacePtr s = BezierBicubic();
    // The sevens make it visible whether an output that was not requested gets written.
    double a[3], b[3] = {7, 7, 7}, c[3] = {7, 7, 7};
    // Request 1 adds the u derivative, 2 the v derivative and 3 both; 0 asks for the point alone.
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 1, 0.5, 0.5, s.get(), a, b, c));
    ExpectNear3({3, 0, 22.5}, b, 1e-12);
    ExpectNear3({0, 0, 0}, c, 0.0, "dv zeroed, not computed");
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, 0.5, 0.5, s.get(), a, b, c));
    ExpectNear3({0, 0, 0}, b, 0.0);
    ExpectNear3({0, 3, 9}, c, 1e-12);
    // With request 0 even the point may be null.
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, 0.5, 0.5, s.get(), nullptr, b, nullptr));
    EXPECT_EQ(2, ap_GtPtVc(&kTol, 4, 0.5, 0.5, s.get(), a, b, c));
    EXPECT_EQ(2, ap_GtPtVc(&kTol, -1, 0.5, 0.5, s.get(), a, b, c));
    EXPECT_EQ("illegal inputs ( reqflg )", TopError().comment);
    EXPECT_EQ(1, ap_GtPtVc(&kTol, 0, 0.5, 0.5, nullptr, a, b, c));
}

TEST_F(SurfaceEval, ParametersNearTheRangeAndKnots)
{
    SurfacePtr s = MultiPatchBicubic();
    double a[3], b[3];
    // The end tolerance lies between 5e-13, which is clamped to the start, and 2e-12, which is
    // refused.
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, -5e-13, 0.3, s.get(), a, nullptr, nullptr));
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, 0.0, 0.3, s.get(), b, nullptr, nullptr));
    ExpectNear3({b[0], b[1], b[2]}, a, 0.0, "clamped to the start");
    EXPECT_EQ(12, ap_GtPtVc(&kTol, 0, -2e-12, 0.3, s.get(), a, nullptr, nullptr));
    EXPECT_EQ("U parameter is out of range", TopError().comment);
    EXPECT_EQ(13, ap_GtPtVc(&kTol, 0, 0.5, 1.1, s.get(), a, nullptr, nullptr));
    EXPECT_EQ("V parameter is out of range", TopError().comment);

    // Just below the interior knot 0.4: evaluated in the next span, at the knot.
    double c[3], d[3], e[3], f[3];
    // The results must be identical to the bit, which holds only if the parameter is snapped to
    // the knot and not merely evaluated in the next span.
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 3, 0.4 - 5e-13, 0.3, s.get(), a, c, e));
    ASSERT_EQ(0, ap_GtPtVc(&kTol, 3, 0.4, 0.3, s.get(), b, d, f));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b[k], a[k]);
        EXPECT_EQ(d[k], c[k]);
    }
    ASSERT_EQ(0, nfGtDriv(&kTol, 1, 0, 0.4 - 5e-13, 0.3, s.get(), a));
    ASSERT_EQ(0, nfGtDriv(&kTol, 1, 0, 0.4, 0.3, s.get(), b));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b[k], a[k]);
}

TEST_F(SurfaceEval, PeriodicDirectionWrapsIntoTheRange)
{
    SurfacePtr s = MultiPatchBicubic();
    // A closed flag of 2 marks u as periodic, with period 1 here: -0.25 becomes 0.75, and 2.5
    // becomes 0.5 after two periods. With the flag at 1 the same parameter is an error.
    s->uclsflg = 2;
    double a[3], b[3];
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, -0.25, 0.3, s.get(), a, nullptr, nullptr));
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, 0.75, 0.3, s.get(), b, nullptr, nullptr));
    ExpectNear3({b[0], b[1], b[2]}, a, 1e-15);
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, 2.5, 0.3, s.get(), a, nullptr, nullptr));
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, 0.5, 0.3, s.get(), b, nullptr, nullptr));
    ExpectNear3({b[0], b[1], b[2]}, a, 1e-15);
    s->uclsflg = 1;
    EXPECT_EQ(2, nfGtPtVc(&kTol, 0, -0.25, 0.3, s.get(), a, nullptr, nullptr));
    EXPECT_EQ("ap_GtPtVc", TopError().comment);
}

TEST_F(SurfaceEval, CollapsedColumnIsEvaluatedJustInside)
{
    // Column 0 of the Bezier patch collapsed to one point (a pole at u = 0).
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back(i == 0 ? V4{0, 0, 1, 1} : V4{double(i), double(j), 0, 1});
    SurfacePtr s = MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
    int f[4] = {-1, -1, -1, -1};
    // The four flags report collapsed borders separately; only the one at the start of u is set
    // for this net.
    ASSERT_EQ(0, nfCkDgSg(&kTol, 3, 3, s.get(), &f[0], &f[1], &f[2], &f[3]));
    EXPECT_EQ(1, f[0]);
    EXPECT_EQ(0, f[1]);
    EXPECT_EQ(0, f[2]);
    EXPECT_EQ(0, f[3]);
    double a[3];
    ASSERT_EQ(0, nfGtDriv(&kTol, 0, 0, 0.0, 0.5, s.get(), a));
    // At a collapsed start the de Boor route moves u inwards by a fifth of the tolerance. The work
    // area keeps the basis values of the last evaluation, so the first cubic function must read (1
    // - uu)^3 instead of 1.
    const double uu = 0.2 * kTol.undflw;
    const double n0 = s->deBoorCox->ubxfunc[3 + 0 * 4];
    EXPECT_LT(n0, 1.0);
    EXPECT_NEAR((1 - uu) * (1 - uu) * (1 - uu), n0, 1e-16);
    // The polynomial path evaluates at the start itself: exactly the pole.
    ASSERT_EQ(0, nfStPlsf(s.get()));
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, 0.0, 0.5, s.get(), a, nullptr, nullptr));
    ExpectNear3({0, 0, 1}, a, 1e-15);

    // The code returned depends on where the zero weight sits: corner (0, 0) gives 1, point (1, 3)
    // on an edge gives 11 and corner (3, 3) gives 5. Each weight is restored before the next is
    // cleared, so one cause is tested at a time.
    s->cpnt[3] = 0.0;
    EXPECT_EQ(1, nfCkDgSg(&kTol, 3, 3, s.get(), &f[0], &f[1], &f[2], &f[3]));
    EXPECT_EQ("weight of ctrl pnt is almost zero", TopError().comment);
    s->cpnt[3] = 1.0;
    s->cpnt[(1 + 3 * 4) * 4 + 3] = 0.0;
    EXPECT_EQ(11, nfCkDgSg(&kTol, 3, 3, s.get(), &f[0], &f[1], &f[2], &f[3]));
    s->cpnt[(1 + 3 * 4) * 4 + 3] = 1.0;
    s->cpnt[(3 + 3 * 4) * 4 + 3] = 0.0;
    EXPECT_EQ(5, nfCkDgSg(&kTol, 3, 3, s.get(), &f[0], &f[1], &f[2], &f[3]));
}

TEST_F(SurfaceEval, DerivativeTablesAndTheirLimits)
{
    SurfacePtr s = BezierBicubic();
    double a[3];
    // Order 4 exceeds the degree 3. The inner cause lies at the bottom of the stack, and the
    // caller's entry lies above it.
    EXPECT_EQ(6, nfGtDriv(&kTol, 4, 0, 0.5, 0.5, s.get(), a));
    EXPECT_EQ("err in nfCalVc()", TopError().comment);
    EXPECT_EQ("can't derivative", ErrorAt(0).comment);
    erClear();
    // Third derivative in u of z = (3u + 6u^2)(3v + 1) is 0; second is 12 (3v + 1).
    ASSERT_EQ(0, nfGtDriv(&kTol, 2, 0, 0.5, 0.5, s.get(), a));
    EXPECT_NEAR(30.0, a[2], 1e-11);
    ASSERT_EQ(0, nfGtDriv(&kTol, 3, 1, 0.5, 0.5, s.get(), a));
    EXPECT_NEAR(0.0, a[2], 1e-10);
    EXPECT_EQ(1, nfGtDriv(&kTol, 0, 0, 0.5, 0.5, nullptr, a));

    struct Case {
        int eUV, driv, code;
        const char* comment;
    };
    const Case aCase[] = {{0, -1, 3, "illegal inputs ( driv )"},
                          {2, 0, 4, "illegal inputs ( eUV )"},
                          {1, 4, 5, "can't derivative"}};
    for (const Case& k : aCase) {
        // The work area exists here because the nfGtDriv calls above have created it; a fresh
        // surface has none, as the bare one below shows.
        EXPECT_EQ(k.code, nfSetBfDeriv2(&kTol, k.eUV, 3, k.driv, s.get(), s->deBoorCox));
        EXPECT_EQ(k.comment, TopError().comment);
    }
    EXPECT_EQ(2, nfSetBfDeriv2(&kTol, 0, 3, 0, s.get(), nullptr));
    EXPECT_EQ(3, nfCalVc2(&kTol, 3, 3, -1, 0, s.get(), s->deBoorCox));
    EXPECT_EQ(3, nfSetBf2(&kTol, 3, 0.5, 0.5, 3, 3, s.get(), s->deBoorCox));
    SurfacePtr bare = BezierBicubic();
    EXPECT_EQ(1, nfSetBfDeriv(&kTol, 0, 3, 0, bare.get()));
    EXPECT_EQ("no DeBoorCox Work area", TopError().comment);
    NF_DEBOOR* pzArea = nullptr;
    // Each direction needs at least as many points as its order: 3 points for order 4 fail in u,
    // and 1 point for order 4 fails in v.
    EXPECT_EQ(1, nfAlcDBR(4, 4, 3, 4, &pzArea));
    EXPECT_EQ(2, nfAlcDBR(4, 4, 4, 1, &pzArea));
    EXPECT_EQ("illegal inputs ( vord or vcpnt )", TopError().comment);
}

TEST_F(SurfaceEval, PolynomialPathRefusesFarParametersWithoutRetry)
{
    SurfacePtr s = BezierBicubic();
    ASSERT_EQ(0, nfStPlsf(s.get()));
    double a[3];
    // A null work area afterwards proves that the failure was not retried through de Boor.
    EXPECT_EQ(1, nfGtPtVc(&kTol, 0, 1.1, 0.5, s.get(), a, nullptr, nullptr));
    EXPECT_EQ("nfGtPtVP", TopError().comment);
    EXPECT_EQ("nfGtPtVc", TopError().name);
    EXPECT_EQ(3, ErrorCount()) << "clamp, patch search and the entry; no de Boor entries";
    EXPECT_EQ(nullptr, s->deBoorCox);
}

// Requests on bicubic patches take an unrolled kernel and try the thread's
// last patch first; they must give nfGtPtVP's point and partials to the bit, at
// patch borders, at and just outside the ends, in any order and with
// surfaces taking turns. Patches of other degrees go the general way.
TEST_F(SurfaceEval, CachedPointMatchesThePatchEvaluatorInAnyOrder)
{
    std::vector<V4> vRat;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) {
            // The weights cycle through 0.7, 0.9 and 1.1, so the patches are truly rational.
            V4 p = NetPoint(i, j);
            p[3] = 0.7 + 0.2 * ((i + 2 * j) % 3);
            vRat.push_back(p);
        }
    std::vector<SurfacePtr> vSrf;
    vSrf.push_back(MultiPatchBicubic());
    vSrf.push_back(MakeSurface(4, 4, 5, 6, vRat, kUKnot, kVKnot));
    vSrf.push_back(BezierBicubic());
    vSrf.push_back(QuarterCylinder());
    for (SurfacePtr& s : vSrf)
        ASSERT_EQ(0, nfStPlsf(s.get()));
    EXPECT_TRUE(vSrf[1]->plsurf->uratflg == 1 || vSrf[1]->plsurf->vratflg == 1);
    // The same list serves u and v, so it holds the knots of both directions, their closest
    // floating-point neighbours and values just outside the ends but within tolerance.
    std::vector<double> vx = {-5e-13, 0.0, 0.4, std::nextafter(0.4, 0.0), 0.5, 0.7, std::nextafter(0.7, 1.0), 1.0,
                              1.0 + 5e-13};
    for (int i = 1; i < 20; ++i)
        vx.push_back(i / 20.0 + 0.003);
    std::vector<std::pair<double, double>> vUV;
    for (double u : vx)
        for (double v : vx)
            vUV.push_back({u, v});
    // An ASSERT inside the lambda leaves only the lambda, so a failed pair does not stop the
    // remaining ones. Point-only and full requests are compared separately.
    auto fnCheck = [&](size_t iSrf, const std::pair<double, double>& uv) {
        const NF_SURFACE* pz = vSrf[iSrf].get();
        double r[3], ru[3], rv[3], ruv[3], p[3], pu[3], pv[3];
        ASSERT_EQ(0, nfGtPtVP(&kTol, pz->plsurf, uv.first, uv.second, 0, r, ru, rv, ruv));
        ASSERT_EQ(0, nfGtPtVc(&kTol, 0, uv.first, uv.second, pz, p, nullptr, nullptr));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r[k], p[k]) << "surface " << iSrf << " at " << uv.first << ", " << uv.second;
        ASSERT_EQ(0, nfGtPtVP(&kTol, pz->plsurf, uv.first, uv.second, 1, r, ru, rv, ruv));
        ASSERT_EQ(0, nfGtPtVc(&kTol, 3, uv.first, uv.second, pz, p, pu, pv));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(r[k], p[k]) << "surface " << iSrf << " at " << uv.first << ", " << uv.second;
            EXPECT_EQ(ru[k], pu[k]) << "surface " << iSrf << " at " << uv.first << ", " << uv.second;
            EXPECT_EQ(rv[k], pv[k]) << "surface " << iSrf << " at " << uv.first << ", " << uv.second;
        }
    };
    // Walking forwards and then backwards enters each patch from both sides, with the last patch
    // used being sometimes right and sometimes stale.
    for (size_t i = 0; i < vSrf.size(); ++i) {
        for (const auto& uv : vUV)
            fnCheck(i, uv);
        for (auto it = vUV.rbegin(); it != vUV.rend(); ++it)
            fnCheck(i, *it);
    }
    // There are 28 * 28 = 784 pairs, and 13 shares no factor with 784, so each surface still meets
    // every pair once, in a scattered order. The surface changes at every call.
    for (size_t j = 0; j < vUV.size(); ++j)
        for (size_t i = 0; i < vSrf.size(); ++i)
            fnCheck(i, vUV[(j * 13 + i * 5) % vUV.size()]);
    EXPECT_EQ(0, ErrorCount());
}
