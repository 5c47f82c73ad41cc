/*
 * Finds the parameter curve of a 3D curve directly from the surface's form, and answers
 * UV_BYFORM_NONE when no form fits, leaving the output curve unset. An affine patch comes first:
 * the curve's control points are mapped one by one by a linear solve. Otherwise the surface is
 * recognised as a revolution, checked against its own points and kept per thread; Invert and
 * Forward then carry points between space and parameters. Fit uses this pair to lay cubic Hermite
 * pieces over the curve, each continued from the one before, and ByRevolution moves them by whole
 * periods and joins them into one cubic.
 */
#include "nurbs/uv/uvMkPCrvByForm.h"

#include "nurbs/uv/uv_CurveEval.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

using V3 = std::array<double, 3>;
constexpr double kPi = 3.14159265358979323846;
constexpr double kRel = 1e-10;  // relative agreement of control data that a form demands

V3 Sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Add(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 Mul(const V3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const V3& a) { return std::sqrt(Dot(a, a)); }

// Cartesian control point (i, j) and its weight.
V3 Pole(const NF_SURFACE* pz, int32_t i, int32_t j, double* pdW)
{
    // Four doubles per point, i running fastest: with ucpnt 3, point (1, 2) starts at double (1 +
    // 2 * 3) * 4 = 28.
    const double* q = pz->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * pz->ucpnt) * 4;
    *pdW = q[3];
    // Coordinates are stored multiplied by the weight. Nothing here tests the weight: ByAffine
    // does so right after reading, RevolutionOf before it calls Recognise.
    return {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
}

bool AllWeightsPositive(const NF_SURFACE* pz)
{
    const size_t n = static_cast<size_t>(pz->ucpnt) * pz->vcpnt;
    // The test is written as a negated comparison so that a NaN weight fails it as well.
    for (size_t k = 0; k < n; ++k)
        if (!(pz->cpnt[4 * k + 3] > 0.0))
            return false;
    return true;
}

int MakeCurve2(int32_t mord, const std::vector<double>& vdPole, const std::vector<double>& vdKnot, int32_t ratflg,
               NW_CURVE** ppz)
{
    // The number of poles follows from the length of the array, so callers must add whole groups
    // of four (wu, wv, 0, w) and hand over poles plus order knots.
    return nwStNURB2(mord, static_cast<int32_t>(vdPole.size() / 4), vdPole.data(), vdKnot.data(), 2, ratflg, ppz);
}

// ------------------------------------------------------------ affine patch
// A 2 x 2 patch of order 2 whose poles form a parallelogram, equal
// weights: S(u, v) = P00 + a (u - u0) / du + b (v - v0) / dv exactly.
int ByAffine(const NF_SURFACE* pzS, const NW_CURVE* pzC, double dFitTol, NW_CURVE** ppzUv, double* pdDev)
{
    if (pzS->uord != 2 || pzS->vord != 2 || pzS->ucpnt != 2 || pzS->vcpnt != 2)
        return UV_BYFORM_NONE;
    double w00, w10, w01, w11;
    const V3 P00 = Pole(pzS, 0, 0, &w00), P10 = Pole(pzS, 1, 0, &w10), P01 = Pole(pzS, 0, 1, &w01),
             P11 = Pole(pzS, 1, 1, &w11);
    // The negated first test also rejects NaN. The others compare relative to w00, so scaling all
    // weights by one factor changes nothing.
    if (!(w00 > 0.0) || std::fabs(w10 - w00) > kRel * w00 || std::fabs(w01 - w00) > kRel * w00 ||
        std::fabs(w11 - w00) > kRel * w00)
        return UV_BYFORM_NONE;
    const V3 a = Sub(P10, P00), b = Sub(P01, P00);
    const double la = Norm(a), lb = Norm(b);
    const V3 nrm = Cross(a, b);
    const double ln = Norm(nrm);
    // The length of a x b is la * lb times the sine of their angle, so this refuses nearly
    // parallel edges and, since 0 > 0 is false, edges of no length. The second test closes the
    // parallelogram: P11 - P10 must equal b.
    if (!(ln > 1e-8 * la * lb) || Norm(Sub(Sub(P11, P10), b)) > kRel * (la + lb))
        return UV_BYFORM_NONE;
    // With order 2 and two poles there are four knots, and the patch's range lies between the
    // middle two.
    const double u0 = pzS->uknot[1], u1 = pzS->uknot[2], v0 = pzS->vknot[1], v1 = pzS->vknot[2];
    if (!(u1 > u0) || !(v1 > v0))
        return UV_BYFORM_NONE;
    // Dot products of the edges, for solving D = al * a + be * b in the least squares sense. det
    // equals the squared length of a x b, which the test above has kept from zero.
    const double g11 = Dot(a, a), g12 = Dot(a, b), g22 = Dot(b, b), det = g11 * g22 - g12 * g12;
    const V3 n = Mul(nrm, 1.0 / ln);
    const int32_t nP = pzC->ncpnt;
    std::vector<double> vdPole;
    try {
        vdPole.resize(static_cast<size_t>(nP) * 4);
    } catch (const std::bad_alloc&) {
        return UV_BYFORM_RC_ALLOC;
    }
    double dDev = 0.0;
    for (int32_t i = 0; i < nP; ++i) {
        double q[4];
        nwGetXYZW(pzC, i, q);
        // A non-rational 2D curve has no weight to read, so it counts as 1; a 2D curve is taken to
        // lie in the plane z = 0.
        const double w = (pzC->dim == 2 && pzC->ratflg == 0) ? 1.0 : q[3];
        if (!(w > 0.0))
            return UV_BYFORM_NONE;
        if (pzC->dim == 2)
            q[2] = 0.0;
        // The map is linear in homogeneous coordinates: weights carry over.
        const V3 D = {q[0] - w * P00[0], q[1] - w * P00[1], q[2] - w * P00[2]};
        const double ra = Dot(a, D), rb = Dot(b, D);
        // al and be still carry the factor w, as D does, which is why u0 and v0 are multiplied by
        // w below. For P00 = 0, a = (2, 0, 0), b = (0, 1, 0), ranges [0, 1] and the point (1, 0.5,
        // 0) of weight 2: D = (2, 1, 0), al = be = 1, the pole is (1, 1, 0, 2), thus u = v = 0.5.
        // Points beyond the patch are not clipped.
        const double al = (g22 * ra - g12 * rb) / det, be = (g11 * rb - g12 * ra) / det;
        double* o = &vdPole[static_cast<size_t>(i) * 4];
        o[0] = w * u0 + (u1 - u0) * al;
        o[1] = w * v0 + (v1 - v0) * be;
        o[2] = 0.0;
        o[3] = w;
        // With positive weights the curve keeps within the hull of its
        // points: their distance to the plane bounds the curve's.
        dDev = std::max(dDev, std::fabs(Dot(n, D)) / w);
    }
    if (dDev > dFitTol)
        return UV_BYFORM_NONE;
    // Order and knots are taken over unchanged, so the image at a parameter t belongs to the
    // curve's point at the same t.
    std::vector<double> vdKnot(pzC->knot, pzC->knot + pzC->mord + pzC->ncpnt);
    if (MakeCurve2(pzC->mord, vdPole, vdKnot, pzC->ratflg != 0 ? 1 : 0, ppzUv) != 0 || *ppzUv == nullptr)
        return UV_BYFORM_RC_ALLOC;
    *pdDev = dDev;
    return 0;
}

// ------------------------------------------------------------ revolution
// One rational quadratic arc of a circle: angles a0 .. a0 + d (d signed,
// |d| < pi), parameters k0 .. k1, end weights in ratio lam^2 (w0 / w2).
// In the end-weight-1 form the angle beta from the arc's middle follows
// tan(beta / 2) = tan(d / 4) (2 s' - 1); s' relates to the span's own s by
// the Moebius map that equalises the end weights.
struct Arc {
    // tq holds tan(d / 4), set once by MakeArc. ArcParam divides by it, so MakeArc refuses an arc
    // for which it is zero.
    double a0 = 0, d = 0, lam = 1, k0 = 0, k1 = 1, tq = 0;
    double c0 = 0, c1 = 0, r = 0;  // centre and radius (profile arcs)
};

// Brings an angle into (-pi, pi] by whole turns, one per step; it is meant for angles a few turns
// away at most.
double Wrap(double a)
{
    while (a > kPi)
        a -= 2 * kPi;
    while (a <= -kPi)
        a += 2 * kPi;
    return a;
}

// How far outside the arc the angle lies (0 inside), and its parameter.
double ArcParam(const Arc& c, double phi, double* pdParam)
{
    // Measuring from the arc's middle keeps beta small, so the tangent of its half stays finite
    // for angles on or near the arc. Example: a0 = 0, d = pi / 2, lam = 1, range [0, 1], phi = pi
    // / 6 gives beta = -15 degrees, t = -0.318, sp = s = 0.341, not 1/3, because a rational arc is
    // not run through at constant speed.
    const double beta = Wrap(phi - (c.a0 + 0.5 * c.d));
    const double t = std::tan(0.5 * beta) / c.tq;
    const double sp = 0.5 * (t + 1.0);
    // Undoes the weight map of ArcAngle. With lam = 2 the arc's middle, sp = 0.5, lies at s = 1 /
    // 1.5 = 2/3.
    const double s = c.lam * sp / ((1.0 - sp) + c.lam * sp);
    *pdParam = c.k0 + s * (c.k1 - c.k0);
    // The parameter is still computed for an angle off the arc, as a continuation beyond its end;
    // this excess lets Invert choose the nearest arc.
    return std::max(0.0, std::fabs(beta) - 0.5 * std::fabs(c.d));
}

// Inverse of ArcParam: s = 0 gives a0 and s = 1 gives a0 + d. The result is not wrapped, so it can
// pass pi.
double ArcAngle(const Arc& c, double dParam)
{
    const double s = (dParam - c.k0) / (c.k1 - c.k0);
    const double sp = s / (c.lam * (1.0 - s) + s);
    return c.a0 + 0.5 * c.d + 2.0 * std::atan(c.tq * (2.0 * sp - 1.0));
}

// Arc from two end points, the corner and the weights in a plane given by
// 2D coordinates; false when they do not make a circle arc.
bool MakeArc(const double q0[2], const double q1[2], const double q2[2], double w0, double w1, double w2, double k0,
             double k1, Arc* pzArc)
{
    // Example, a quarter of the unit circle: (1, 0), (1, 1), (0, 1) with weights 1, 0.7071, 1.
    // Both tangents have length 1, hc = half = 0.7071, so the cosine matches the middle weight,
    // rad = 1 and dc = 0.7071 puts the centre at (0, 0).
    const double sc = std::hypot(q2[0] - q0[0], q2[1] - q0[1]);
    if (!(sc > 0.0) || !(w0 > 0.0) || !(w1 > 0.0) || !(w2 > 0.0))
        return false;
    // Equal end tangents lengths and the corner on the chord's bisector.
    const double l0 = std::hypot(q1[0] - q0[0], q1[1] - q0[1]), l2 = std::hypot(q1[0] - q2[0], q1[1] - q2[1]);
    if (std::fabs(l0 - l2) > 1e-9 * sc)
        return false;
    const double m[2] = {0.5 * (q0[0] + q2[0]), 0.5 * (q0[1] + q2[1])};
    const double hc = std::hypot(q1[0] - m[0], q1[1] - m[1]);
    const double half = 0.5 * sc;
    // A corner on the chord means a straight segment, which has no finite radius; hc is also a
    // divisor below.
    if (!(hc > 1e-9 * sc))
        return false;
    // cos(d / 2) = half chord / tangent length; the normalised middle weight must equal it.
    const double dCosHalf = half / l0;
    if (std::fabs(w1 / std::sqrt(w0 * w2) - dCosHalf) > 1e-9)
        return false;
    // Centre beyond the chord's middle, away from the corner.
    const double ux = (m[0] - q1[0]) / hc, uy = (m[1] - q1[1]) / hc;
    // The right triangles corner, chord middle, end point and end point, chord middle, centre are
    // similar, hence rad / half = l0 / hc.
    const double rad = l0 * half / hc;
    const double dc = std::sqrt(std::max(0.0, rad * rad - half * half));
    pzArc->c0 = m[0] + ux * dc;
    pzArc->c1 = m[1] + uy * dc;
    pzArc->r = rad;
    const double a0 = std::atan2(q0[1] - pzArc->c1, q0[0] - pzArc->c0);
    const double a2 = std::atan2(q2[1] - pzArc->c1, q2[0] - pzArc->c0);
    pzArc->a0 = a0;
    // The positive middle weight has already fixed the arc as shorter than a half turn, so the
    // wrapped difference is the arc itself, its sign giving the sense of rotation.
    pzArc->d = Wrap(a2 - a0);
    pzArc->lam = std::sqrt(w0 / w2);
    pzArc->k0 = k0;
    pzArc->k1 = k1;
    pzArc->tq = std::tan(0.25 * pzArc->d);
    return std::fabs(pzArc->tq) > 0.0;
}

// Knots of order 3 with every interior knot doubled: Bezier spans.
bool BezierKnots(const double* k, int32_t n)
{
    // The array holds n + 3 knots. With n = 5 the knots 0 0 0 1 1 2 2 2 pass: two spans, span s
    // using poles 2s to 2s + 2 and running from k[2s + 2] to k[2s + 4]. An even n cannot be split
    // this way.
    if ((n - 1) % 2 != 0 || n < 3 || k[0] != k[2] || k[n] != k[n + 2])
        return false;
    for (int32_t s = 1; s < (n - 1) / 2; ++s)
        if (k[2 * s + 1] != k[2 * s + 2] || !(k[2 * s + 2] > k[2 * s]))
            return false;
    return k[n] > k[n - 1];
}

// Result of Recognise, read by Invert and Forward. Points are held as distance rho from the axis,
// height h along it and angle phi.
struct Revolution {
    bool ok = false;
    int iDir = 0;  // 0: the circles run along u, 1: along v
    // Origin on the axis and an orthonormal frame. n is the axis; e1 points at the first pole of
    // the reference row, so phi = 0 is the start of the revolving range.
    V3 c{}, n{}, e1{}, e2{};
    std::vector<Arc> circle;  // spans of the revolving direction (centre 0)
    bool closed = false;
    double k0 = 0, k1 = 0;    // parameter range of the revolving direction
    bool line = false;        // profile of line segments, else of arcs
    // rho and h are filled for arc profiles too, but Forward and Invert use these three only when
    // line is true.
    std::vector<double> rho, h, pk;  // line profile: points and their parameters
    std::vector<Arc> profile;
    // Largest distance from the axis among the first poles of the rows; it scales the step, the
    // closeness to the axis allowed and the seam band.
    double rmax = 0;
    // Key of the cached surface.
    std::vector<double> key;
};

// Circles along index i, profile along j, whatever the surface's order.
struct Net {
    const NF_SURFACE* s;
    int iDir;
    int32_t NI() const { return iDir == 0 ? s->ucpnt : s->vcpnt; }
    int32_t NJ() const { return iDir == 0 ? s->vcpnt : s->ucpnt; }
    int32_t OJ() const { return iDir == 0 ? s->vord : s->uord; }
    const double* KI() const { return iDir == 0 ? s->uknot : s->vknot; }
    const double* KJ() const { return iDir == 0 ? s->vknot : s->uknot; }
    V3 P(int32_t i, int32_t j, double* w) const { return iDir == 0 ? Pole(s, i, j, w) : Pole(s, j, i, w); }
};

// Cylindrical coordinates about the axis.
void Local(const Revolution& r, const V3& X, double* pdRho, double* pdH, double* pdPhi)
{
    // On the axis itself x and y vanish and the angle carries no meaning; callers compare angles
    // only where rho is large enough.
    const V3 Y = Sub(X, r.c);
    *pdH = Dot(Y, r.n);
    const double x = Dot(Y, r.e1), y = Dot(Y, r.e2);
    *pdRho = std::hypot(x, y);
    *pdPhi = std::atan2(y, x);
}

// Tests whether the net is a revolution with its circles along iDir. One row supplies centre and
// axis, each span of that row must be an arc about them, all rows must be scaled copies of it, and
// the profile must be made of segments or arcs. On failure *pr is left partly filled, so only the
// return value tells whether it may be used.
bool Recognise(const NF_SURFACE* pzS, int iDir, Revolution* pr)
{
    const Net net{pzS, iDir};
    const int32_t NI = net.NI(), NJ = net.NJ();
    if ((iDir == 0 ? pzS->uord : pzS->vord) != 3 || !BezierKnots(net.KI(), NI) || NJ < 2)
        return false;
    // Nine poles give four spans, the usual full circle in quarter arcs.
    const int32_t nSpan = (NI - 1) / 2;
    // Row of the largest circle; its first span gives centre and axis.
    int32_t jr = -1;
    double best = 0.0, size = 0.0;
    for (int32_t j = 0; j < NJ; ++j) {
        double w;
        const V3 a = net.P(0, j, &w), b = net.P(2, j, &w);
        // Chord of the row's first arc. A row shrunk to a point on the axis has chord 0 and is not
        // chosen; the longest chord fixes the axis most accurately.
        const double d = Norm(Sub(a, b));
        size = std::max(size, Norm(a));
        if (d > best)
            best = d, jr = j;
    }
    if (jr < 0)
        return false;
    double w0, w1, w2;
    const V3 Q0 = net.P(0, jr, &w0), Q1 = net.P(1, jr, &w1), Q2 = net.P(2, jr, &w2);
    // The arc's point at the middle of its span, from the Bernstein weights 1/4, 1/2, 1/4 times
    // the pole weights. Q1 itself lies off the circle and could not serve.
    const V3 M = Mul(Add(Add(Mul(Q0, w0), Mul(Q1, 2 * w1)), Mul(Q2, w2)), 1.0 / (w0 + 2 * w1 + w2));
    // Circumcentre of Q0, M, Q2.
    const V3 A = Sub(M, Q0), B = Sub(Q2, Q0), AxB = Cross(A, B);
    const double l2 = Dot(AxB, AxB);
    // Three points nearly on a line give no usable circle, and l2 is a divisor below.
    if (!(l2 > 1e-20 * Dot(B, B) * Dot(B, B)))
        return false;
    const V3 cc = Add(Q0, Mul(Add(Mul(Cross(AxB, A), Dot(B, B)), Mul(Cross(B, AxB), Dot(A, A))), 0.5 / l2));
    pr->c = cc;
    // A x B points so that the path Q0, M, Q2 turns counterclockwise about it; this is what lets
    // the angles below be required to rise.
    pr->n = Mul(AxB, 1.0 / std::sqrt(l2));
    const V3 r0 = Sub(Q0, cc);
    const double R = Norm(r0);
    pr->e1 = Mul(r0, 1.0 / R);
    pr->e2 = Cross(pr->n, pr->e1);
    // The distance from the origin enters because rounding in the coordinates grows with it, even
    // for a small surface lying far out.
    const double eps = kRel * std::max(size, R) + 1e-14;
    // The reference row: circle arcs about the axis, angles rising.
    pr->circle.clear();
    const double* KI = net.KI();
    double phiSum = 0.0;
    for (int32_t s = 0; s < nSpan; ++s) {
        double ww[3], rho[3], hh[3], ph[3];
        for (int m = 0; m < 3; ++m)
            Local(*pr, net.P(2 * s + m, jr, &ww[m]), &rho[m], &hh[m], &ph[m]);
        // The radius of the middle pole is left out here: it is the corner of the tangents and
        // lies outside the circle. MakeArc tests it.
        if (std::fabs(hh[0]) > eps || std::fabs(hh[1]) > eps || std::fabs(hh[2]) > eps ||
            std::fabs(rho[0] - R) > eps || std::fabs(rho[2] - R) > eps)
            return false;
        const double q0[2] = {rho[0] * std::cos(ph[0]), rho[0] * std::sin(ph[0])};
        const double q1[2] = {rho[1] * std::cos(ph[1]), rho[1] * std::sin(ph[1])};
        const double q2[2] = {rho[2] * std::cos(ph[2]), rho[2] * std::sin(ph[2])};
        Arc arc;
        if (!MakeArc(q0, q1, q2, ww[0], ww[1], ww[2], KI[2 * s + 2], KI[2 * s + 4], &arc) || !(arc.d > 0.0) ||
            std::hypot(arc.c0, arc.c1) > eps)
            return false;
        // The summed angle replaces the one from atan2, which would jump at pi: the fourth quarter
        // starts at 3 pi / 2, not at -pi / 2. Invert and Forward rely on angles that rise from 0.
        arc.a0 = phiSum;
        phiSum += arc.d;
        arc.c0 = arc.c1 = 0.0;
        pr->circle.push_back(arc);
    }
    // Beyond one full turn a point would have several parameters on the circles, so Invert could
    // not answer it uniquely.
    if (phiSum > 2 * kPi + 1e-9)
        return false;
    pr->closed = std::fabs(phiSum - 2 * kPi) <= 1e-9;
    pr->k0 = KI[2];
    pr->k1 = KI[NI];
    // Every row the reference row scaled about the axis and lifted along
    // it, weights separable.
    std::vector<double> rho0(static_cast<size_t>(NJ)), h0(static_cast<size_t>(NJ)), wj(static_cast<size_t>(NJ));
    double wr0;
    net.P(0, jr, &wr0);
    for (int32_t j = 0; j < NJ; ++j) {
        double rr, ph, w0j;
        Local(*pr, net.P(0, j, &w0j), &rho0[j], &h0[j], &ph);
        wj[j] = w0j;
        // The first poles must all lie in the half plane of e1. A profile that crosses the axis
        // shows up at angle pi and is refused; a point on the axis is exempt.
        if (rho0[j] > eps && std::fabs(Wrap(ph)) > 1e-9)
            return false;
        for (int32_t i = 1; i < NI; ++i) {
            double wij, wir, hh, phr, rhor, hr;
            Local(*pr, net.P(i, j, &wij), &rr, &hh, &ph);
            Local(*pr, net.P(i, jr, &wir), &rhor, &hr, &phr);
            // Each row's weights must be the reference weights times one factor: with 1 and 0.7071
            // in the reference row, a row starting with weight 2 needs 1.4142 next.
            if (std::fabs(wij * wr0 - wir * w0j) > kRel * wij * wr0 || std::fabs(hh - h0[j]) > eps)
                return false;
            if (std::fabs(rr - rho0[j] * rhor / R) > eps)
                return false;
            if (rr > eps && std::fabs(Wrap(ph - phr)) > 1e-9)
                return false;
        }
    }
    // The profile in the half plane (rho, h): lines of equal weights or circle arcs.
    const double* KJ = net.KJ();
    // RevolutionOf may try both directions on the same object, so whatever the first attempt left
    // behind is cleared.
    pr->profile.clear();
    pr->rho = rho0;
    pr->h = h0;
    pr->pk.clear();
    pr->rmax = *std::max_element(rho0.begin(), rho0.end());
    // Equal weights are required on segments because Forward and Invert treat the parameter as
    // linear along each one.
    if (net.OJ() == 2) {
        for (int32_t j = 1; j < NJ; ++j)
            if (std::fabs(wj[j] - wj[0]) > kRel * wj[0])
                return false;
        // For order 2, pole j is reached at knot j + 1.
        for (int32_t j = 0; j < NJ; ++j)
            pr->pk.push_back(KJ[j + 1]);
        pr->line = true;
    } else if (net.OJ() == 3 && BezierKnots(KJ, NJ)) {
        pr->line = false;
        for (int32_t s = 0; s < (NJ - 1) / 2; ++s) {
            const double q0[2] = {rho0[2 * s], h0[2 * s]}, q1[2] = {rho0[2 * s + 1], h0[2 * s + 1]},
                         q2[2] = {rho0[2 * s + 2], h0[2 * s + 2]};
            Arc arc;
            // rho serves as x and h as y. The arc may turn either way here, unlike on the circles;
            // a straight span of order 3 fails MakeArc and the surface is refused.
            if (!MakeArc(q0, q1, q2, wj[2 * s], wj[2 * s + 1], wj[2 * s + 2], KJ[2 * s + 2], KJ[2 * s + 4], &arc))
                return false;
            pr->profile.push_back(arc);
        }
    } else {
        return false;
    }
    pr->iDir = iDir;
    return pr->rmax > eps;
}

// Parameter along the circles and along the profile of a point.
void Invert(const Revolution& r, const V3& X, double* pdC, double* pdP, double* pdRho)
{
    double rho, h, phi;
    Local(r, X, &rho, &h, &phi);
    *pdRho = rho;
    // The arcs start at 0 and rise towards 2 pi, whereas Local answers in (-pi, pi].
    if (phi < 0.0)
        phi += 2 * kPi;
    double bestOut = 1e300;
    // The arc with the least excess wins and a tie goes to the earlier one, so a point at an inner
    // knot is given to the span that ends there.
    for (const Arc& a : r.circle) {
        double prm;
        const double out = ArcParam(a, phi, &prm);
        if (out < bestOut)
            bestOut = out, *pdC = prm;
    }
    bestOut = 1e300;
    if (r.line) {
        for (size_t j = 0; j + 1 < r.rho.size(); ++j) {
            const double dx = r.rho[j + 1] - r.rho[j], dy = r.h[j + 1] - r.h[j], l2 = dx * dx + dy * dy;
            if (!(l2 > 0.0))
                continue;
            // Foot of the point on the segment, clamped only at inner joints: the first and the
            // last segment may run on beyond the profile. One segment with h from 0 to 10 and
            // knots 0 to 1 answers h = 12 with parameter 1.2.
            double s = ((rho - r.rho[j]) * dx + (h - r.h[j]) * dy) / l2;
            if (j > 0)
                s = std::max(s, 0.0);
            if (j + 2 < r.rho.size())
                s = std::min(s, 1.0);
            const double d = std::hypot(r.rho[j] + s * dx - rho, r.h[j] + s * dy - h);
            if (d < bestOut)
                bestOut = d, *pdP = r.pk[j] + s * (r.pk[j + 1] - r.pk[j]);
        }
    } else {
        // Arcs are chosen by angle about their own centres, not by distance. Sample and SelfTest
        // therefore map the result back with Forward and compare points.
        for (const Arc& a : r.profile) {
            double prm;
            const double out = ArcParam(a, std::atan2(h - a.c1, rho - a.c0), &prm);
            if (out < bestOut)
                bestOut = out, *pdP = prm;
        }
    }
}

template <class T>
const T& SpanOf(const std::vector<T>& v, double prm)
{
    // A knot shared by two spans belongs to the earlier one; values outside the range get the
    // first or last span. v must not be empty.
    size_t k = 0;
    while (k + 1 < v.size() && prm > v[k].k1)
        ++k;
    return v[k];
}

// Inverse of Invert: from the two parameters back to the point in space. Both act as a pair, so a
// change of the span choice or extrapolation in one has to be matched in the other.
V3 Forward(const Revolution& r, double dC, double dP)
{
    double rho, h;
    if (r.line) {
        size_t j = 0;
        while (j + 2 < r.pk.size() && dP > r.pk[j + 1])
            ++j;
        const double s = (dP - r.pk[j]) / (r.pk[j + 1] - r.pk[j]);
        rho = r.rho[j] + s * (r.rho[j + 1] - r.rho[j]);
        h = r.h[j] + s * (r.h[j + 1] - r.h[j]);
    } else {
        const Arc& a = SpanOf(r.profile, dP);
        const double ang = ArcAngle(a, dP);
        rho = a.c0 + a.r * std::cos(ang);
        h = a.c1 + a.r * std::sin(ang);
    }
    // The revolving parameter is periodic on a closed revolution.
    double c = dC;
    if (r.closed) {
        // fmod keeps the sign of its argument, hence the correction below. For the range [0, 4], 5
        // becomes 1, and -1 stays -1 and is raised to 3.
        const double P = r.k1 - r.k0;
        c = r.k0 + std::fmod(dC - r.k0, P);
        if (c < r.k0)
            c += P;
    }
    const double phi = ArcAngle(SpanOf(r.circle, c), c);
    return Add(Add(r.c, Mul(r.n, h)), Add(Mul(r.e1, rho * std::cos(phi)), Mul(r.e2, rho * std::sin(phi))));
}

// The recognition holds when the surface's own points come back to their parameters.
bool SelfTest(const NF_SURFACE* pzS, const Revolution& r)
{
    const double u0 = pzS->uknot[pzS->uord - 1], u1 = pzS->uknot[pzS->ucpnt];
    const double v0 = pzS->vknot[pzS->vord - 1], v1 = pzS->vknot[pzS->vcpnt];
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b) {
            // The offsets keep the samples away from the ends of the range: the fractions in u are
            // 0.126, 0.326 and so on up to 0.926.
            const double u = u0 + (u1 - u0) * (a - 0.37) / 5.0, v = v0 + (v1 - v0) * (b - 0.41) / 5.0;
            double S[3];
            if (nfSfVect(pzS, u, v, 0, S, nullptr, nullptr) != 0)
                return false;
            const V3 X = {S[0], S[1], S[2]};
            const double dC = r.iDir == 0 ? u : v, dP = r.iDir == 0 ? v : u;
            if (Norm(Sub(Forward(r, dC, dP), X)) > 1e-9 * (r.rmax + Norm(X)))
                return false;
            double c, p, rho;
            Invert(r, X, &c, &p, &rho);
            // Points are compared, not parameters, so another parameter of the same point passes.
            // Close to the axis the angle is too poorly defined for this test.
            if (rho > 1e-6 * r.rmax && Norm(Sub(Forward(r, c, p), X)) > 1e-9 * (r.rmax + Norm(X)))
                return false;
        }
    return true;
}

// The key is a copy of the orders, counts, knots and poles rather than the address, so a surface
// altered in place or a new one at an old address is looked at afresh.
void KeyOf(const NF_SURFACE* pzS, std::vector<double>* pv)
{
    const size_t nu = static_cast<size_t>(pzS->uord + pzS->ucpnt), nv = static_cast<size_t>(pzS->vord + pzS->vcpnt);
    const size_t nc = static_cast<size_t>(pzS->ucpnt) * pzS->vcpnt * 4;
    pv->clear();
    pv->reserve(4 + nu + nv + nc);
    pv->insert(pv->end(), {double(pzS->uord), double(pzS->vord), double(pzS->ucpnt), double(pzS->vcpnt)});
    pv->insert(pv->end(), pzS->uknot, pzS->uknot + nu);
    pv->insert(pv->end(), pzS->vknot, pzS->vknot + nv);
    pv->insert(pv->end(), pzS->cpnt, pzS->cpnt + nc);
}

bool SameKey(const NF_SURFACE* pzS, const std::vector<double>& v)
{
    const size_t nu = static_cast<size_t>(pzS->uord + pzS->ucpnt), nv = static_cast<size_t>(pzS->vord + pzS->vcpnt);
    const size_t nc = static_cast<size_t>(pzS->ucpnt) * pzS->vcpnt * 4;
    // The length comes first, since it makes the reads below stay within v. The four counts are
    // still needed: a surface with u and v exchanged has a key of the same length.
    if (v.size() != 4 + nu + nv + nc || v[0] != pzS->uord || v[1] != pzS->vord || v[2] != pzS->ucpnt ||
        v[3] != pzS->vcpnt)
        return false;
    // A bitwise comparison: 0.0 and -0.0 count as different, which costs only another recognition.
    return std::memcmp(&v[4], pzS->uknot, nu * sizeof(double)) == 0 &&
           std::memcmp(&v[4 + nu], pzS->vknot, nv * sizeof(double)) == 0 &&
           std::memcmp(&v[4 + nu + nv], pzS->cpnt, nc * sizeof(double)) == 0;
}

// The last surface looked at by this thread, with what it turned out to be.
const Revolution* RevolutionOf(const NF_SURFACE* pzS)
{
    if (pzS->uord != 3 && pzS->vord != 3)
        return nullptr;
    // The pointer returned refers to this object, so its contents hold only until the thread asks
    // about a different surface.
    thread_local Revolution zLast;
    if (!zLast.key.empty() && SameKey(pzS, zLast.key))
        return zLast.ok ? &zLast : nullptr;
    // ok is cleared before the key is stored, so a refusal is remembered too and the same surface
    // is not analysed again.
    zLast.ok = false;
    KeyOf(pzS, &zLast.key);
    if (!AllWeightsPositive(pzS))
        return nullptr;
    // The v direction is tried only if u fails.
    for (int iDir = 0; iDir < 2 && !zLast.ok; ++iDir)
        zLast.ok = Recognise(pzS, iDir, &zLast) && SelfTest(pzS, zLast);
    return zLast.ok ? &zLast : nullptr;
}

// One cubic Hermite piece over [a, b]: values and derivatives by the curve's parameter at both
// ends. Component 0 is the revolving parameter and 1 the profile parameter, whichever of u and v
// these are.
struct Piece {
    double a, b;
    double y0[2], d0[2], y1[2], d1[2];
};

// Collects the pieces in the order of the curve's parameter. It keeps references to the revolution
// and the evaluator, so both must outlive it. bad is not reset once set, and Build then returns at
// once.
struct Fit {
    const Revolution& r;
    const uvcv::CurveEval& c;
    double tol;      // 3D error allowed to the fit itself
    double fitTol;   // the curve's distance to the surface must stay within it
    double rhoMin;
    double period;
    double dev = 0.0;
    bool bad = false;
    std::vector<Piece> pieces;
    std::vector<double> cs;  // revolving parameters met, for the seam

    Fit(const Revolution& zR, const uvcv::CurveEval& zC, double dTol, double dFitTol, double dRhoMin, double dPeriod)
        : r(zR), c(zC), tol(dTol), fitTol(dFitTol), rhoMin(dRhoMin), period(dPeriod)
    {
    }

    // (c, p) of X with c continued from cRef by whole periods.
    void Uv(const V3& X, double cRef, double out[2], double* pdRho)
    {
        // Picks the copy of the revolving parameter within half a period of cRef: period 4, cRef
        // 3.9 and an inverted 0.1 give 0.1 + 4 * round(0.95) = 4.1. Without this the fit would
        // jump back at the seam. Period 0, an open revolution, leaves the value alone.
        Invert(r, X, &out[0], &out[1], pdRho);
        if (period > 0.0)
            out[0] += period * std::round((cRef - out[0]) / period);
    }

    void Sample(double t, int iSide, double cRef, double y[2], double dy[2], V3* pX)
    {
        V3 X, D;
        c.Eval(t, iSide, X.data(), D.data());
        double rho;
        Uv(X, cRef, y, &rho);
        // Refuses points so near the axis that the angle is unreliable, and points which do not
        // come back from their parameters within fitTol.
        if (rho < rhoMin || Norm(Sub(Forward(r, y[0], y[1]), X)) > fitTol)
            bad = true;
        const double lD = Norm(D);
        // The step moves the point by a fixed small length whatever the curve's speed: rmax 10 and
        // |D| = 5 give h = 2e-6, a move of 1e-5.
        const double h = lD > 0.0 ? 1e-6 * std::max(r.rmax, 1e-3) / lD : 0.0;
        if (h > 0.0) {
            double yp[2], ym[2], rr;
            // Central difference along the tangent line, which by the chain rule is the derivative
            // of the image. Both sides are continued from y[0], otherwise a seam between them
            // would add a whole period to the difference.
            Uv(Add(X, Mul(D, h)), y[0], yp, &rr);
            Uv(Sub(X, Mul(D, h)), y[0], ym, &rr);
            dy[0] = (yp[0] - ym[0]) / (2 * h);
            dy[1] = (yp[1] - ym[1]) / (2 * h);
        } else {
            dy[0] = dy[1] = 0.0;
        }
        *pX = X;
    }

    // Fits one piece to [a, b] and halves the interval until the 3D error is within tol. The left
    // half is built first, so pieces stay in order and the right half can continue from the left
    // one's end.
    void Build(double a, double b, double cRef, int depth)
    {
        if (bad)
            return;
        Piece pc{a, b, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        V3 X0, X1;
        Sample(a, 1, cRef, pc.y0, pc.d0, &X0);
        // Side -1 at the end and 1 at the start ask for the derivative from within the piece,
        // which matters where the curve has a corner at a knot.
        Sample(b, -1, pc.y0[0], pc.y1, pc.d1, &X1);
        const double L = b - a;
        double err = 0.0, dv = 0.0;
        const double as[3] = {0.25, 0.5, 0.75};
        for (double s : as) {
            // Hermite basis; at s = 0.5 the values are 0.5, 0.125, 0.5, -0.125. The derivatives
            // are per unit of the curve's parameter, hence the factor L.
            const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
            const double h01 = s * s * (3 - 2 * s), h11 = -s * s * (1 - s);
            const double H[2] = {h00 * pc.y0[0] + h10 * L * pc.d0[0] + h01 * pc.y1[0] + h11 * L * pc.d1[0],
                                 h00 * pc.y0[1] + h10 * L * pc.d0[1] + h01 * pc.y1[1] + h11 * L * pc.d1[1]};
            V3 X, D;
            c.Eval(a + s * L, 1, X.data(), D.data());
            double y[2], rho;
            Uv(X, pc.y0[0], y, &rho);
            if (rho < rhoMin)
                bad = true;
            const V3 F = Forward(r, H[0], H[1]);
            // err compares two points on the surface, so it measures the fit alone, and halving
            // reduces it. dv also contains the curve's own distance from the surface, which no
            // halving removes; it only enters dev.
            err = std::max(err, Norm(Sub(F, Forward(r, y[0], y[1]))));
            dv = std::max(dv, Norm(Sub(F, X)));
            cs.push_back(H[0]);
        }
        // The depth and the shortest interval bound the recursion; a piece still too coarse at
        // that limit makes the whole fit fail.
        if (err > tol && depth < 24 && L > 1e-9 * (c.End() - c.Start())) {
            const double m = 0.5 * (a + b);
            Build(a, m, cRef, depth + 1);
            Build(m, b, pieces.empty() ? cRef : pieces.back().y1[0], depth + 1);
            return;
        }
        if (err > tol)
            bad = true;
        dev = std::max({dev, dv, Norm(Sub(Forward(r, pc.y0[0], pc.y0[1]), X0)),
                        Norm(Sub(Forward(r, pc.y1[0], pc.y1[1]), X1))});
        cs.push_back(pc.y0[0]);
        cs.push_back(pc.y1[0]);
        pieces.push_back(pc);
    }
};

int ByRevolution(const NF_SURFACE* pzS, const NW_CURVE* pzC, double dFitTol, NW_CURVE** ppzUv, double* pdDev,
                 int32_t* piSeam)
{
    const Revolution* pr = RevolutionOf(pzS);
    if (pr == nullptr)
        return UV_BYFORM_NONE;
    uvcv::CurveEval c;
    if (!c.Load(pzC))
        return UV_BYFORM_NONE;
    const double tb = c.Start(), te = c.End();
    if (!(te > tb))
        return UV_BYFORM_NONE;
    // The fit gets a twentieth of the tolerance, leaving the rest for the curve's own distance
    // from the surface; dev, the sum effect of both, is held against the whole of it below.
    Fit f(*pr, c, 0.05 * dFitTol, dFitTol, 1e-3 * pr->rmax, pr->closed ? pr->k1 - pr->k0 : 0.0);
    // The fit starts from the curve's distinct knots.
    std::vector<double> vt;
    // Only knots within the curve's range count, repeated ones once, so a corner can fall only
    // between pieces and not inside one.
    for (int32_t i = pzC->mord - 1; i <= pzC->ncpnt; ++i)
        if (vt.empty() || pzC->knot[i] > vt.back())
            vt.push_back(pzC->knot[i]);
    double cRef = 0.0;
    {
        V3 X, D;
        c.Eval(tb, 1, X.data(), D.data());
        double y[2], rho;
        Invert(*pr, X, &y[0], &y[1], &rho);
        cRef = y[0];
    }
    // Each span takes up the revolving parameter where the last piece ended; the very first uses
    // the inverted start point.
    for (size_t k = 0; k + 1 < vt.size() && !f.bad; ++k)
        f.Build(vt[k], vt[k + 1], f.pieces.empty() ? cRef : f.pieces.back().y1[0], 0);
    if (f.bad || f.pieces.empty() || f.dev > dFitTol)
        return UV_BYFORM_NONE;

    // On a closed revolution: the period that puts most of the curve in range.
    double shift = 0.0;
    int32_t iSeam = 0;
    if (pr->closed) {
        const double P = f.period;
        const double lo = *std::min_element(f.cs.begin(), f.cs.end()), hi = *std::max_element(f.cs.begin(), f.cs.end());
        double bestOverlap = -1.0;
        for (int k = -2; k <= 2; ++k) {
            // Example with range [0, 4] and a curve from 3.5 to 5: unshifted, 0.5 of it lies in
            // range; shifted by -4 it runs from -0.5 to 1 with 1 in range, so -4 is taken.
            const double s = std::round((pr->k0 - lo) / P) * P + k * P;
            // Ties go to the shift that starts the curve inside the range.
            const double x0 = f.pieces[0].y0[0] + s;
            // The bonus only decides ties: a curve from 2 to 6 overlaps by 2 both unshifted and
            // shifted by -4, and stays unshifted because it then starts at 2, inside the range.
            const double ov = std::min(hi + s, pr->k1) - std::max(lo + s, pr->k0) +
                              (x0 >= pr->k0 && x0 <= pr->k1 ? 1e-9 * P : 0.0);
            if (ov > bestOverlap + 1e-12 * P)
                bestOverlap = ov, shift = s;
        }
        // Sides of the seam met: within the seam tolerance of either end,
        // both when the curve runs across it.
        const double band = zbGetSeamTol() / pr->rmax * P / (2 * kPi);
        // The band turns a length into a parameter step by the mean rate of one period per turn at
        // radius rmax: tolerance 0.01, rmax 10 and period 4 give about 0.00064.
        bool bLow = false, bHigh = false, bOff = false;
        for (double v : f.cs) {
            const double x = v + shift;
            if (x < pr->k0 - band || x > pr->k1 + band)
                bLow = bHigh = bOff = true;  // runs across the seam
            else if (x < pr->k0 + band)
                bLow = true;
            else if (x > pr->k1 - band)
                bHigh = true;
            else
                bOff = true;
        }
        // A curve along the seam itself takes its side from its neighbours:
        // the general construction decides it.
        if (!bOff)
            return UV_BYFORM_NONE;
        if (bLow || bHigh) {
            const int32_t base = pr->iDir == 0 ? 10 : 20;
            // Tens digit: 1 for circles along u, 2 along v. Units digit: 1 for the low end, 2 for
            // the high end, 4 for both. A crossing with circles along v gives 24.
            iSeam = base + (bLow && bHigh ? 4 : bLow ? 1 : 2);
        }
    }

    // Hermite pieces as one cubic: a doubled knot where the derivative runs
    // on, a tripled one where the 3D curve has a corner.
    std::vector<double> vdPole, vdKnot;
    try {
        // The reserved pole count is the most that can occur, reached when every joint is a
        // corner.
        const size_t np = f.pieces.size();
        vdPole.reserve((3 * np + 1) * 4);
        vdKnot.reserve(3 * np + 8);
        auto push = [&](double cc, double pp) {
            // Only the revolving parameter is shifted; the pair is put back into (u, v) order
            // here.
            const double u = pr->iDir == 0 ? cc + shift : pp, v = pr->iDir == 0 ? pp : cc + shift;
            vdPole.insert(vdPole.end(), {u, v, 0.0, 1.0});
        };
        vdKnot.insert(vdKnot.end(), 4, f.pieces[0].a);
        push(f.pieces[0].y0[0], f.pieces[0].y0[1]);
        for (size_t k = 0; k < np; ++k) {
            const Piece& p = f.pieces[k];
            // Hermite to Bezier form: the inner poles lie a third of the interval along the end
            // derivatives.
            const double L3 = (p.b - p.a) / 3.0;
            push(p.y0[0] + L3 * p.d0[0], p.y0[1] + L3 * p.d0[1]);
            push(p.y1[0] - L3 * p.d1[0], p.y1[1] - L3 * p.d1[1]);
            if (k + 1 < np) {
                const Piece& q = f.pieces[k + 1];
                const double dd = std::hypot(q.d0[0] - p.d1[0], q.d0[1] - p.d1[1]);
                const double sz = std::hypot(p.d1[0], p.d1[1]) + std::hypot(q.d0[0], q.d0[1]);
                // At a smooth joint the joint point is left out, being implied by its neighbours
                // under a doubled knot. Two pieces then have 6 poles and 4 + 2 + 4 = 10 knots;
                // with a corner it is 7 and 11. Knots must stay poles plus 4, so both choices have
                // to change together. Two zero derivatives count as smooth.
                const bool smooth = dd <= 1e-7 * sz;
                vdKnot.insert(vdKnot.end(), smooth ? 2 : 3, p.b);
                if (!smooth)
                    push(p.y1[0], p.y1[1]);
            }
        }
        push(f.pieces[np - 1].y1[0], f.pieces[np - 1].y1[1]);
        vdKnot.insert(vdKnot.end(), 4, f.pieces[np - 1].b);
    } catch (const std::bad_alloc&) {
        return UV_BYFORM_RC_ALLOC;
    }
    if (MakeCurve2(4, vdPole, vdKnot, 0, ppzUv) != 0 || *ppzUv == nullptr)
        return UV_BYFORM_RC_ALLOC;
    *pdDev = f.dev;
    *piSeam = iSeam;
    return 0;
}

// Compares each control point, divided by its weight, with the first. A curve with a single
// control point counts as one point.
bool AllOnePoint(const NW_CURVE* pz, double dTol)
{
    double q[4], q0[4];
    nwGetXYZW(pz, 0, q0);
    const double w0 = (pz->dim == 2 && pz->ratflg == 0) ? 1.0 : q0[3];
    for (int32_t i = 1; i < pz->ncpnt; ++i) {
        nwGetXYZW(pz, i, q);
        const double w = (pz->dim == 2 && pz->ratflg == 0) ? 1.0 : q[3];
        double d2 = 0.0;
        for (int m = 0; m < (pz->dim == 2 ? 2 : 3); ++m)
            d2 += (q[m] / w - q0[m] / w0) * (q[m] / w - q0[m] / w0);
        if (d2 > dTol * dTol)
            return false;
    }
    return true;
}

} // namespace

extern "C" int uvMkPCrvByForm(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol,
                              NW_CURVE** ppzUv, double* pdDev, int32_t* piSeam)
{
    // Invalid arguments are answered like a form that does not apply, and the outputs are then
    // left untouched. *ppzUv must come in null, so no curve already held there is overwritten.
    if (pzSurface == nullptr || pzCurve == nullptr || ppzUv == nullptr || *ppzUv != nullptr || pdDev == nullptr ||
        piSeam == nullptr || pzSurface->cpnt == nullptr || pzCurve->knot == nullptr || !(dFitTol > 0.0))
        return UV_BYFORM_NONE;
    *pdDev = 0.0;
    *piSeam = 0;
    // A curve that is one point has no parameter curve: the general
    // construction refuses it.
    if (AllOnePoint(pzCurve, zbGetPntTol()))
        return UV_BYFORM_NONE;
    // Only UV_BYFORM_NONE leads on to the revolution; success and a failed allocation are both
    // final. An affine answer leaves *piSeam at 0.
    const int iAffine = ByAffine(pzSurface, pzCurve, dFitTol, ppzUv, pdDev);
    if (iAffine != UV_BYFORM_NONE)
        return iAffine;
    return ByRevolution(pzSurface, pzCurve, dFitTol, ppzUv, pdDev, piSeam);
}
