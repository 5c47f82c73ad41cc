/*
 * Replaces a piece of a curve by one cubic in s over [0, 1] and finds the foot of a point on such
 * a cubic. mcCalcPolynomial1Seg evaluates both ends of the piece and hands them to gr_mcMkPoSg for
 * the coefficients, which the caller keeps and passes on to gr_mcEvPoSg or gr_mcPrPtPo. The foot
 * search samples the cubic at ninths, follows the sign of the tangential component and leaves the
 * first change of sign to st_BisectPoSg. No state is kept between calls.
 */
#include "gr_geometry/extension_vertex/gr_mcCalcPolynomial1Seg.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include <cmath>

namespace {

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Len(const double* a)
{
    return std::sqrt(st_Dot(a, a));
}

double st_Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return st_Len(d);
}

struct Poly {
    const double* K3;
    const double* K2;
    const double* K1;
    const double* K0;
};

struct Sample {
    double s = 0.0;
    double X[3] = {0, 0, 0};
    double D[3] = {0, 0, 0};
};

Sample st_Eval(const Poly& k, double s)
{
    Sample r;
    r.s = s;
    gr_mcEvPoSg(s, k.K3, k.K2, k.K1, k.K0, r.X, r.D);
    return r;
}

// Reached only once a foot is accepted, so a failed search leaves the caller's outputs as they
// were.
void st_Put(const Sample& f, double* pdS, double* adFoot, double* adDFoot)
{
    if (pdS != nullptr)
        *pdS = f.s;
    for (int i = 0; i < 3; ++i) {
        if (adFoot != nullptr)
            adFoot[i] = f.X[i];
        if (adDFoot != nullptr)
            adDFoot[i] = f.D[i];
    }
}

// The tangential component of Q - X against the unit direction adDir.
double st_Tangential(const double* adQ, const double* adX, const double* adDir)
{
    const double w[3] = {adQ[0] - adX[0], adQ[1] - adX[1], adQ[2] - adX[2]};
    // adDir must not vanish; the callers test its length against 0.01 of the coincidence tolerance
    // first.
    return st_Dot(w, adDir) / st_Len(adDir);
}

// Bisection on [s0, s1], c the sign of the tangential component at s0.
// 0 found; 1 the interval shrank below the underflow tolerance.
int st_BisectPoSg(const double adTol[3], const double adQ[3], double s0, double s1, double c, const Poly& k,
                  double* pdS, double adFoot[3], double adDFoot[3])
{
    const double e = 0.01 * adTol[0];
    double adPrev[3];
    {
        const Sample z = st_Eval(k, s0);
        for (int i = 0; i < 3; ++i)
            adPrev[i] = z.X[i];
    }
    double s = 0.5 * (s0 + s1), h = 0.5 * (s1 - s0);
    for (;;) {
        const Sample z = st_Eval(k, s);
        if (st_Dist(adQ, z.X) < adTol[2]) {
            st_Put(z, pdS, adFoot, adDFoot);
            return 0;
        }
        h *= 0.5;
        // A component with the sign at s0 means the foot lies further right, the opposite sign
        // means left; a vanishing tangent gives no sign and moves right. For x = 10 s and Q at x =
        // 3.7 the bracket [3/9, 4/9] starts at s = 0.3889, where the component is -0.189 against c
        // = 1, so the next sample is 0.3889 - 0.0278 = 0.3611.
        double sNext = s + h;
        if (st_Len(z.D) >= e) {
            const double t = st_Tangential(adQ, z.X, z.D);
            if (std::fabs(t) < e) {
                st_Put(z, pdS, adFoot, adDFoot);
                return 0;
            }
            if ((t < 0.0) != (c < 0.0))
                sNext = s - h;
        }
        // Successive samples closer than point coincidence are one point in space, so the next
        // midpoint is taken without testing it.
        if (st_Dist(z.X, adPrev) < adTol[0]) {
            st_Put(st_Eval(k, sNext), pdS, adFoot, adDFoot);
            return 0;
        }
        for (int i = 0; i < 3; ++i)
            adPrev[i] = z.X[i];
        // Written as a negation so that a NaN width ends the loop too.
        if (!(h > adTol[1]))
            return 1;
        s = sNext;
    }
}

// The direction of travel at s = 1 when X'(1) vanishes: the limit of X'(s)
// from below, -X''(1), or the cubic term when that vanishes as well. False
// when the segment does not move near its end.
bool st_EndDirection(const Poly& k, double e, double adDir[3])
{
    // With X'(1) = 0, X'(s) just below 1 is -(1 - s) X''(1) + 3 (1 - s)^2 K3, so the first term
    // that does not vanish gives the direction. For 1 - (1 - s)^3, K3 = 1 and K2 = -3: X''(1) is 0
    // and K3 decides.
    for (int i = 0; i < 3; ++i)
        adDir[i] = -(6.0 * k.K3[i] + 2.0 * k.K2[i]);
    if (st_Len(adDir) >= e)
        return true;
    for (int i = 0; i < 3; ++i)
        adDir[i] = k.K3[i];
    return st_Len(adDir) >= e;
}

} // namespace

int gr_mcMkPoSg(const double adP0[3], const double adD0[3], const double adP1[3], const double adD1[3],
                double adK3[3], double adK2[3], double adK1[3], double adK0[3])
{
    for (int i = 0; i < 3; ++i) {
        // The four sum to P1 at s = 1, and 3 K3 + 2 K2 + K1 gives D1. P0 = 0, D0 = 3, P1 = 1, D1 =
        // 0 yield K3 = 3 - 2 = 1 and K2 = 3 - 6 = -3.
        adK3[i] = 2.0 * adP0[i] + adD0[i] - 2.0 * adP1[i] + adD1[i];
        adK2[i] = 3.0 * adP1[i] - 3.0 * adP0[i] - 2.0 * adD0[i] - adD1[i];
        adK1[i] = adD0[i];
        adK0[i] = adP0[i];
    }
    return 0;
}

int gr_mcEvPoSg(double s, const double adK3[3], const double adK2[3], const double adK1[3], const double adK0[3],
                double adX[3], double adDX[3])
{
    // s is not held to [0, 1]; a value outside extrapolates the cubic.
    for (int i = 0; i < 3; ++i) {
        if (adX != nullptr)
            adX[i] = ((adK3[i] * s + adK2[i]) * s + adK1[i]) * s + adK0[i];
        if (adDX != nullptr)
            adDX[i] = (3.0 * adK3[i] * s + 2.0 * adK2[i]) * s + adK1[i];
    }
    return 0;
}

int mcCalcPolynomial1Seg(const double adTol[3], NW_CURVE* pzCurve, double a, double b, double adK3[3],
                         double adK2[3], double adK1[3], double adK0[3])
{
    const char* const acName = "mcCalcPolynomial1Seg";
    if (adTol == nullptr || pzCurve == nullptr || adK3 == nullptr || adK2 == nullptr || adK1 == nullptr ||
        adK0 == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    double adP0[3], adD0[3], adP1[3], adD1[3];
    if (const int iRc = gr_gtptvc(adTol, 1, a, pzCurve, adP0, adD0, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_gtptvc", __FILE__, __LINE__);
        return 11;
    }
    if (const int iRc = gr_gtptvc(adTol, 1, b, pzCurve, adP1, adD1, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_gtptvc", __FILE__, __LINE__);
        return 12;
    }
    // Only the end points are compared, so a long piece that closes on itself is turned down as
    // well.
    if (st_Dist(adP0, adP1) < adTol[2])
        return -1;
    // The polynomial runs over [0, 1] while the curve runs over [a, b].
    for (int i = 0; i < 3; ++i) {
        // Chain rule: for [2.6, 4.1] the derivatives grow by 1.5; for a reversed piece the factor
        // is negative and turns them round.
        adD0[i] *= b - a;
        adD1[i] *= b - a;
    }
    if (gr_mcMkPoSg(adP0, adD0, adP1, adD1, adK3, adK2, adK1, adK0) != 0)
        return GR_FAIL(acName, 13, "gr_mcMkPoSg");
    return 0;
}

int gr_mcPrPtPo(const double adTol[3], const double adQ[3], const double adK3[3], const double adK2[3],
                const double adK1[3], const double adK0[3], double* pdS, double adFoot[3], double adDFoot[3])
{
    if (adTol == nullptr || adQ == nullptr || adK3 == nullptr || adK2 == nullptr || adK1 == nullptr ||
        adK0 == nullptr)
        return GR_FAIL("gr_mcPrPtPo", 2, "NULL pointer");
    const Poly k{adK3, adK2, adK1, adK0};
    const double e = 0.01 * adTol[0];
    auto found = [&](const Sample& z) {
        st_Put(z, pdS, adFoot, adDFoot);
        return 0;
    };
    auto bisect = [&](double s0, double s1, double c) {
        return st_BisectPoSg(adTol, adQ, s0, s1, c, k, pdS, adFoot, adDFoot) == 0 ? 0 : 3;
    };

    // A start without a usable tangent counts as positive, as if the foot lay ahead.
    double dSign = 1.0, sLast = 0.0;
    {
        const Sample z = st_Eval(k, 0.0);
        if (st_Dist(adQ, z.X) < adTol[2])
            return found(z);
        if (st_Len(z.D) >= e) {
            const double t = st_Tangential(adQ, z.X, z.D);
            if (std::fabs(t) < e)
                return found(z);
            dSign = t < 0.0 ? -1.0 : 1.0;
        }
    }
    for (int i = 1; i <= 8; ++i) {
        const Sample z = st_Eval(k, i / 9.0);
        if (st_Dist(adQ, z.X) < adTol[2])
            return found(z);
        // Without a tangent there is no sign. sLast stays at the last sample that had one, so the
        // bracket widens over the skipped sample.
        if (st_Len(z.D) < e)
            continue;
        const double t = st_Tangential(adQ, z.X, z.D);
        if (std::fabs(t) < e)
            return found(z);
        const double dNew = t < 0.0 ? -1.0 : 1.0;
        // A change in either direction starts the bisection, and the first one along the segment
        // wins.
        if (dNew != dSign)
            return bisect(sLast, z.s, dSign);
        sLast = z.s;
    }
    const Sample z = st_Eval(k, 1.0);
    if (st_Dist(adQ, z.X) < adTol[2])
        return found(z);
    double adDir[3] = {z.D[0], z.D[1], z.D[2]};
    if (st_Len(adDir) < e && !st_EndDirection(k, e, adDir))
        return 1;
    const double t = st_Tangential(adQ, z.X, adDir);
    if (std::fabs(t) < e)
        return found(z);
    // The same sign right up to the end means that no foot was bracketed.
    if ((t < 0.0 ? -1.0 : 1.0) == dSign)
        return 1;
    return bisect(sLast, 1.0, dSign);
}
