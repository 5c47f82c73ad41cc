// Helpers shared by the curve (nw) and surface (nf) sources of the NURBS
// library (private: no public header includes this).
#ifndef NW_INTERNAL_H
#define NW_INTERNAL_H

#include "nurbs/zb/zb_types.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace nw {

// The k non-zero basis functions of order k at t in span s (Cox-de Boor),
// with work rows left and right of at least k entries. A zero knot gap
// contributes nothing.
inline void CoxDeBoor(int32_t k, int32_t s, double t, const double* U, double* adN, double* adLeft,
                      double* adRight)
{
    adN[0] = 1.0;
    for (int32_t j = 1; j < k; ++j) {
        adLeft[j] = t - U[s + 1 - j];
        adRight[j] = U[s + j] - t;
        double dSaved = 0.0;
        for (int32_t r = 0; r < j; ++r) {
            const double d = adRight[r + 1] + adLeft[j - r];
            const double dTemp = d != 0.0 ? adN[r] / d : 0.0;
            adN[r] = dSaved + adRight[r + 1] * dTemp;
            dSaved = adLeft[j - r] * dTemp;
        }
        adN[j] = dSaved;
    }
}

// Counts a de Boor area can be laid out for, per parameter direction.
inline bool ValidSizes(int32_t ord, int32_t cpnt)
{
    return ord >= 1 && ord <= ZB_MAXORD && cpnt >= 2 && cpnt >= ord;
}

// Homogeneous control point i whatever the stored layout: 2D curves imply z 0
// and, when non-rational, w 1.
inline void ReadHom(const NW_CURVE* pzCrv, int32_t i, double* ad)
{
    const double* p = pzCrv->cpnt;
    if (pzCrv->dim == 2) {
        if (pzCrv->ratflg != 0) {
            ad[0] = p[3 * i];
            ad[1] = p[3 * i + 1];
            ad[2] = 0.0;
            ad[3] = p[3 * i + 2];
        } else {
            ad[0] = p[2 * i];
            ad[1] = p[2 * i + 1];
            ad[2] = 0.0;
            ad[3] = 1.0;
        }
        return;
    }
    std::memcpy(ad, p + 4 * static_cast<size_t>(i), 4 * sizeof(double));
}

// One direction's span search (order nOrd, nCpnt control points): the span
// index of t, snapped to the first or last span when t lies outside the
// range by less than dUndflw. Returns false when it lies farther outside.
inline bool FindSpan(double dUndflw, double t, int32_t nOrd, int32_t nCpnt, const double* adKnot, int32_t* piSeg)
{
    const double a = adKnot[nOrd - 1];
    const double b = adKnot[nCpnt];
    if (t < a && std::fabs(t - a) < dUndflw) {
        *piSeg = nOrd - 1;
        return true;
    }
    if (t > b && std::fabs(t - b) < dUndflw) {
        *piSeg = nCpnt - 1;
        return true;
    }
    if (t < a || t > b || std::isnan(t))
        return false;
    int32_t lo = nOrd - 1;
    int32_t hi = nCpnt;
    int32_t mid = (lo + hi) / 2;
    while (mid != lo) {
        if (adKnot[mid] > t)
            hi = mid;
        else
            lo = mid;
        mid = (lo + hi) / 2;
    }
    *piSeg = lo;
    return true;
}

inline double Binomial(int n, int k)
{
    double d = 1.0;
    for (int i = 1; i <= k; ++i)
        d = d * (n - k + i) / i;
    return d;
}

// Cox-de Boor table for span s of one parameter direction of order m: entry
// (k, j) at k + j*m is basis function j of order k + 1 at t. Knot gaps within
// eps count as zero.
inline void BasisTable(double* B, int32_t m, int32_t s, double t, const double* u, double eps)
{
    for (int32_t j = s - m + 1; j <= s; ++j)
        for (int32_t k = 0; k < m; ++k)
            B[k + j * m] = 0.0;
    B[0 + s * m] = 1.0;
    for (int32_t k = 2; k <= m; ++k) {
        for (int32_t j = s - k + 1; j <= s; ++j) {
            const double d1 = u[j + k - 1] - u[j];
            const double a = std::fabs(d1) <= eps ? 0.0 : (t - u[j]) * B[(k - 2) + j * m] / d1;
            double b = 0.0;
            if (j != s) {
                const double d2 = u[j + k] - u[j + 1];
                b = std::fabs(d2) <= eps ? 0.0 : (t - u[j + k]) * B[(k - 2) + (j + 1) * m] / d2;
            }
            B[(k - 1) + j * m] = a - b;
        }
    }
}

// Leaves in row c of D (entry (r, j) at r + j*m) the c-th derivative of the
// order-m basis on span s, raised from the order-(m - c) row of the table B;
// rows 0..c-1 are used on the way. Knot gaps within eps count as zero.
inline void DerivativeRow(double* D, const double* B, int32_t m, int32_t s, int c, const double* u, double eps)
{
    const int32_t f = m - c;
    for (int32_t j = s - m + 1; j <= s; ++j)
        D[0 + j * m] = B[(f - 1) + j * m];
    for (int k = 0; k < c; ++k) {
        for (int32_t j = s - m + 1; j <= s; ++j)
            D[(k + 1) + j * m] = 0.0;
        for (int32_t j = s - f - k; j <= s; ++j) {
            const double d1 = u[j + f + k] - u[j];
            const double a = std::fabs(d1) <= eps ? 0.0 : D[k + j * m] / d1;
            double b = 0.0;
            if (j != s) {
                const double d2 = u[j + f + k + 1] - u[j + 1];
                b = std::fabs(d2) <= eps ? 0.0 : D[k + (j + 1) * m] / d2;
            }
            D[(k + 1) + j * m] = (f + k) * (a - b);
        }
    }
}

// Two doubles computed lane by lane, each lane exactly as the scalar
// arithmetic would compute it (no contraction: the build forbids it).
typedef double Lanes2 __attribute__((vector_size(16)));

inline Lanes2 LoadLanes(const double* p)
{
    Lanes2 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline Lanes2 Splat(double d)
{
    return Lanes2{d, d};
}

// Clears an optional output.
inline void Zero3(double* ad)
{
    if (ad != nullptr)
        ad[0] = ad[1] = ad[2] = 0.0;
}

} // namespace nw

#endif
