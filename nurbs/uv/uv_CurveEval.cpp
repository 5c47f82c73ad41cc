/*
 * Evaluates a NURBS curve and its first derivative from the basis functions, and measures the
 * distance of a point to it by sampling and refining. Load must succeed first: it copies the poles
 * but only points at the caller's knots, so the knot array has to outlive the object. Distance
 * gets all its points and tangents from Eval.
 */
#include "nurbs/uv/uv_CurveEval.h"

#include "nurbs/nw/nw_internal.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>

namespace uvcv {

namespace {

// The non-zero basis functions of degree deg at t in span.
void Basis(const double* k, int32_t span, double t, int32_t deg, double* N)
{
    double left[ZB_MAXORD + 1], right[ZB_MAXORD + 1];
    nw::CoxDeBoor(deg + 1, span, t, k, N, left, right);
}

} // namespace

bool CurveEval::Load(const NW_CURVE* pz)
{
    if (pz == nullptr || pz->knot == nullptr || pz->mord < 2 || pz->mord > ZB_MAXORD || pz->ncpnt < pz->mord)
        return false;
    m_p = pz->mord - 1;
    m_n = pz->ncpnt;
    m_pdKnot = pz->knot;
    m_vdH.resize(static_cast<size_t>(pz->ncpnt) * 4);
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double* q = &m_vdH[static_cast<size_t>(i) * 4];
        nwGetXYZW(pz, i, q);
        if (pz->dim == 2) {
            if (pz->ratflg == 0)
                q[3] = 1.0;
            q[2] = 0.0;
        }
        // Negated so that a NaN weight is refused too; positive weights keep the divisor A[3] in
        // Eval above zero.
        if (!(q[3] > 0.0))
            return false;
    }
    return End() > Start();
}

void CurveEval::Eval(double t, int iSide, double adX[3], double adD[3]) const
{
    const int32_t p = m_p;
    const double* k = m_pdKnot;
    int32_t s = p;
    // Binary search of the span; on a knot the side decides.
    int32_t lo = p, hi = m_n - 1;
    // Finds the last knot at or before t, or strictly before it for the left side, within p..m_n -
    // 1. For p = 2 and knots 0 0 0 1 2 2 2, t = 1 gives span 3, or 2 when iSide < 0.
    while (lo < hi) {
        const int32_t mid = (lo + hi + 1) / 2;
        if (iSide < 0 ? k[mid] < t : k[mid] <= t)
            lo = mid;
        else
            hi = mid - 1;
    }
    s = lo;
    double N[ZB_MAXORD + 1], Nm[ZB_MAXORD + 1];
    Basis(k, s, t, p, N);
    Basis(k, s, t, p - 1, Nm);
    double A[4] = {0, 0, 0, 0}, dA[4] = {0, 0, 0, 0};
    for (int32_t r = 0; r <= p; ++r) {
        const int32_t i = s - p + r;
        double dN = 0.0;
        // Derivative from the degree p - 1 values, where Nm[r - 1] belongs to pole i. Coincident
        // knots make a difference zero, and that term is left out.
        if (r >= 1 && k[i + p] > k[i])
            dN += p * Nm[r - 1] / (k[i + p] - k[i]);
        if (r <= p - 1 && k[i + p + 1] > k[i + 1])
            dN -= p * Nm[r] / (k[i + p + 1] - k[i + 1]);
        const double* q = &m_vdH[static_cast<size_t>(i) * 4];
        for (int m = 0; m < 4; ++m) {
            A[m] += N[r] * q[m];
            dA[m] += dN * q[m];
        }
    }
    for (int m = 0; m < 3; ++m) {
        adX[m] = A[m] / A[3];
        adD[m] = (dA[m] - dA[3] * adX[m]) / A[3];
    }
}

double CurveEval::Distance(const double adP[3], int nCoarse) const
{
    const double a = Start(), b = End();
    double X[3], D[3], tBest = a, dBest = 1e300;
    for (int i = 0; i <= nCoarse; ++i) {
        const double t = a + (b - a) * i / nCoarse;
        Eval(t, 1, X, D);
        const double d = std::hypot(X[0] - adP[0], X[1] - adP[1], X[2] - adP[2]);
        if (d < dBest)
            dBest = d, tBest = t;
    }
    double t = tBest;
    for (int it = 0; it < 12; ++it) {
        Eval(t, 1, X, D);
        const double dd = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
        if (!(dd > 0.0))
            break;
        const double f = (X[0] - adP[0]) * D[0] + (X[1] - adP[1]) * D[1] + (X[2] - adP[2]) * D[2];
        // Clamped to the range: a step past an end lands on that end, and repeating it stops the
        // loop.
        const double tn = std::min(b, std::max(a, t - f / dd));
        Eval(tn, 1, X, D);
        const double d = std::hypot(X[0] - adP[0], X[1] - adP[1], X[2] - adP[2]);
        // A step may overshoot, so only improvements count and the result is no worse than the
        // best sample.
        if (d < dBest)
            dBest = d;
        if (std::fabs(tn - t) <= 1e-13 * (b - a))
            break;
        t = tn;
    }
    return dBest;
}

} // namespace uvcv
