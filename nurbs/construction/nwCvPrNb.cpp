/*
 * Builds parabola and hyperbola arcs as rational quadratic curves of one to three segments. Both
 * entry points run the same builder, which differs by the conic's equations and a table of failure
 * codes. For each segment it takes the end points and tangents from the polar form, intersects the
 * tangents for the middle control point, and finds the weights from where the conic crosses the
 * line to the chord's midpoint. Points stay unweighted until all segments are done, then they are
 * multiplied by their weights and the knots are written.
 */
#include "nurbs/construction/nwCvPrNb.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Failure codes of one builder, in the order of the checks.
struct Codes {
    const char* acName;
    int iLengthDiffer;  // 0: not checked
    int iEmpty;
    const char* acEmpty;
    int iAlloc, iNormal, iParallel, iDiscriminant, iFlat, iRatio, iAsymptote;
};

// Filled by position, so the values must follow the field order of Codes. A 0 for the length or
// ratio code switches that check off, as the hyperbola does for both.
const Codes kParabola = {"nwCvPrNb", 4, 5, "start angle <= 0", 7, 8, 9, 10, 11, 12, 13};
const Codes kHyperbola = {"nwCvHpNb", 0, 4, "start angle > end angle", 6, 7, 8, 9, 10, 0, 11};

struct Conic {
    bool bParabola = true;
    double a = 0, b = 0, c = 0, e = 0;
    double O[3], U[3], V[3], N[3];

    double Radius(double t) const
    {
        // Both radii are smallest at angle pi: a for the parabola and c - a for the hyperbola,
        // since b * b = c * c - a * a.
        return bParabola ? 2 * a / (1 - std::cos(t)) : b * b / (a - c * std::cos(t));
    }
    void Point(double t, double* P) const
    {
        const double r = Radius(t), ct = std::cos(t), st = std::sin(t);
        for (int k = 0; k < 3; ++k)
            P[k] = O[k] + r * (ct * U[k] + st * V[k]);
    }
    // The derivative of Point times a positive factor that removes the denominator. It gives the
    // direction of increasing angle but not the speed, which is enough for intersecting tangent
    // lines.
    void Tangent(double t, double* T) const
    {
        const double ct = std::cos(t), st = std::sin(t);
        const double fv = bParabola ? ct - 1 : a * ct - c, fu = bParabola ? -st : -a * st;
        for (int k = 0; k < 3; ++k)
            T[k] = fv * V[k] + fu * U[k];
    }
    // Whether every angle of [t0, t0 + d] has a finite radius.
    bool RangeFinite(double t0, double d) const
    {
        double s = std::fmod(t0, kTwoPi);
        if (s < 0)
            s += kTwoPi;
        // Angles in (lo, hi) about pi have a finite radius.
        const double lo = bParabola ? 0.0 : std::acos(a / c), hi = kTwoPi - lo;
        // With a = b, lo is pi / 4, so the range must stay between 45 and 315 degrees. A start of
        // -pi / 2 becomes 3 pi / 2, and with d = pi the range runs across angle 0 and is refused.
        return s > lo && s + d < hi;
    }
};

// Common exit once the arguments are accepted: it releases a partly built curve, leaves the
// caller's pointer null and logs the code it returns. pzCurve is null where nothing has been
// allocated yet.
int Fail(const Codes& k, int iCode, const char* acComment, NW_CURVE** ppzCurve, NW_CURVE* pzCurve)
{
    if (pzCurve != nullptr)
        nwFreNbs(&pzCurve);
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    erPush(k.acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

int Build(const Codes& k, bool bParabola, const ZB_TOL* pzTol, const double adO[3], const double adV1[3],
          const double adV2[3], double dStart, double dEnd, NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || *ppzCurve != nullptr || pzTol == nullptr || adO == nullptr || adV1 == nullptr ||
        adV2 == nullptr) {
        // Logged directly because Fail would clear *ppzCurve, and the caller would lose a curve it
        // still holds there.
        erPush(k.acName, 1, "illegal inputs ( crvpp )");
        return 1;
    }
    const double eps = pzTol->undflw;
    const double l1 = hx::Len(adV1), l2 = hx::Len(adV2);
    if (!(l1 >= eps))
        return Fail(k, 2, "first vector length is zero", ppzCurve, nullptr);
    if (!(l2 >= eps))
        return Fail(k, 3, "second vector length is zero", ppzCurve, nullptr);
    if (k.iLengthDiffer != 0 && !(std::fabs(l1 - l2) <= eps))
        return Fail(k, k.iLengthDiffer, "length of two vector is different", ppzCurve, nullptr);
    double d = dEnd - dStart;
    if (!(d > 0.0))
        return Fail(k, k.iEmpty, k.acEmpty, ppzCurve, nullptr);
    if (d > kTwoPi)
        d = kTwoPi;
    // A segment covers at most 2 pi / 3: d = 3.0 gives two segments of 1.5 each.
    const int g = d <= 2.0943951023931953 ? 1 : (d <= 2 * 2.0943951023931953 ? 2 : 3);
    const double delta = d / g;
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(3, 2 * g + 1, -1, -1, &pz) != 0 || pz == nullptr)
        return Fail(k, k.iAlloc, "err in nwAlcNbs2()", ppzCurve, pz);
    Conic q;
    q.bParabola = bParabola;
    double n[3];
    hx::Cross(adV1, adV2, n);
    const double ln = hx::Len(n);
    if (!(ln >= eps))
        return Fail(k, k.iNormal, "normal vector length is zero", ppzCurve, pz);
    for (int i = 0; i < 3; ++i) {
        q.O[i] = adO[i];
        q.U[i] = adV1[i] / l1;
        q.V[i] = adV2[i] / l2;
        q.N[i] = n[i] / ln;
    }
    if (bParabola) {
        q.a = 0.5 * (l1 + l2);
    } else {
        q.a = l1;
        q.b = l2;
        q.c = std::sqrt(q.a * q.a + q.b * q.b);
        q.e = q.c / q.a;
    }
    // Where the radius is infinite no finite control polygon exists.
    if (!q.RangeFinite(dStart, d))
        return Fail(k, k.iAsymptote, "angle range reaches the asymptote", ppzCurve, pz);
    double* C = pz->cpnt;
    for (int j = 0; j < g; ++j) {
        const double t0 = dStart + j * delta, t1 = t0 + delta;
        double P0[3], P2[3], M[3], T0[3], T1[3], K[3];
        q.Point(t0, P0);
        q.Point(t1, P2);
        for (int i = 0; i < 3; ++i)
            M[i] = 0.5 * (P0[i] + P2[i]);
        q.Tangent(t0, T0);
        q.Tangent(t1, T1);
        // K lies in the plane at right angles to T1, so K . (P2 - P1) = 0 fixes lambda and puts P1
        // where the end tangents meet. Parallel tangents make D vanish and have no such point.
        hx::Cross(q.N, T1, K);
        const double D = hx::Dot(K, T0);
        if (!(std::fabs(D) >= eps))
            return Fail(k, k.iParallel, "zero length vector", ppzCurve, pz);
        double P20[3];
        hx::Sub(P2, P0, P20);
        const double lambda = hx::Dot(K, P20) / D;
        double P1[3], E[3], R[3];
        for (int i = 0; i < 3; ++i)
            P1[i] = P0[i] + lambda * T0[i];
        hx::Sub(M, P1, E);
        hx::Sub(P1, q.O, R);
        double x0 = hx::Dot(q.U, R), y0 = hx::Dot(q.V, R), ex = hx::Dot(q.U, E), ey = hx::Dot(q.V, E);
        // Putting P1 + U E into the conic gives alpha U^2 + 2 beta U + gamma = 0, where U = 0 is
        // P1 and U = 1 the chord's midpoint. With the focus as origin the conics are y^2 = 4 a (x
        // + a) and (x / a + e)^2 - (y / b)^2 = 1.
        double alpha = 0, beta = 0, gamma = 0;
        if (bParabola) {
            alpha = ey * ey;
            beta = y0 * ey - 2 * q.a * ex;
            gamma = y0 * y0 - 4 * q.a * (x0 + q.a);
        } else {
            x0 /= q.a, ex /= q.a, y0 /= q.b, ey /= q.b;
            alpha = ex * ex - ey * ey;
            beta = x0 * ex - y0 * ey + q.e * ex;
            gamma = x0 * x0 - y0 * y0 + q.e * q.e + 2 * q.e * x0 - 1;
        }
        const double disc = beta * beta - alpha * gamma;
        if (!(disc >= 0.0))
            return Fail(k, k.iDiscriminant, "zero length vector", ppzCurve, pz);
        double U = 0;
        if (std::fabs(alpha) < eps) {
            if (!(std::fabs(beta) >= eps))
                return Fail(k, k.iFlat, "zero length vector", ppzCurve, pz);
            // The usual path for a parabola with perpendicular vectors, where E runs along the
            // axis. With a = 1 and angles 2 pi / 3 to 4 pi / 3, beta = -4/3 and gamma = 4/3 give U
            // = 0.5, and S is the vertex (-1, 0).
            U = -gamma / (2 * beta);
        } else {
            U = (std::sqrt(disc) - beta) / alpha;
        }
        double S[3];
        for (int i = 0; i < 3; ++i)
            S[i] = P1[i] + U * E[i];
        // With weights 1 - rho, rho, 1 - rho the segment passes through (1 - rho) M + rho P1 at
        // its middle parameter, so this ratio makes it go through S.
        const double rho = hx::Dist(S, M) / hx::Dist(P1, M);
        if (k.iRatio != 0 && !(1 - rho >= eps))
            return Fail(k, k.iRatio, "bb ratio is not zero", ppzCurve, pz);
        // A segment's weights may be scaled together without changing it;
        // scaled so that it starts with the end weight of the one before,
        // each segment stays exact where the weights of neighbours differ.
        const double f = j == 0 ? 1.0 : C[4 * (2 * j) + 3] / (1 - rho);
        const double* aP[3] = {P0, P1, P2};
        // If the first segment has rho = 0.6 and the next 0.7, f is 0.4 / 0.3 and the second set
        // becomes 0.4, 0.933, 0.4, so the shared joint keeps one weight.
        const double aw[3] = {(1 - rho) * f, rho * f, (1 - rho) * f};
        for (int m = 0; m < 3; ++m) {
            double* c = C + 4 * (2 * j + m);
            for (int i = 0; i < 3; ++i)
                c[i] = aP[m][i];
            c[3] = aw[m];
        }
    }
    // Done after the loop because f reads the stored weights and neighbouring segments write the
    // same joint; here each point is multiplied exactly once.
    for (int m = 0; m < 2 * g + 1; ++m) {
        double* c = C + 4 * m;
        for (int i = 0; i < 3; ++i)
            c[i] *= c[3];
    }
    // A weight that vanished or a point that overflowed is no curve.
    for (int m = 0; m < 4 * (2 * g + 1); ++m)
        if (!std::isfinite(C[m]))
            return Fail(k, k.iAsymptote, "angle range reaches the asymptote", ppzCurve, pz);
    double* T = pz->knot;
    for (int i = 0; i < 3; ++i) {
        T[i] = 0.0;
        T[2 * g + 1 + i] = 1.0;
    }
    // Each joint is a double knot: g = 2 gives 0 0 0 0.5 0.5 1 1 1, the 8 knots that 5 points of
    // order 3 need.
    for (int l = 1; l < g; ++l)
        T[2 * l + 1] = T[2 * l + 2] = static_cast<double>(l) / g;
    *ppzCurve = pz;
    return 0;
}

} // namespace

extern "C" int nwCvPrNb(const ZB_TOL* pzTol, const double adO[3], const double adV1[3], const double adV2[3],
                        double dStart, double dEnd, NW_CURVE** ppzCurve)
{
    return Build(kParabola, true, pzTol, adO, adV1, adV2, dStart, dEnd, ppzCurve);
}

extern "C" int nwCvHpNb(const ZB_TOL* pzTol, const double adO[3], const double adV1[3], const double adV2[3],
                        double dStart, double dEnd, NW_CURVE** ppzCurve)
{
    return Build(kHyperbola, false, pzTol, adO, adV1, adV2, dStart, dEnd, ppzCurve);
}
