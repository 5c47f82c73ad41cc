/*
 * Takes interior knots out of a curve while the deviation summed up in each knot span stays within
 * a tolerance. N_TOOCRA works in the target record, which may be the source itself, and repeatedly
 * picks the knot with the smallest bound, charges its error to the spans it touches, rewrites the
 * control points and closes the gap in the arrays. EvRemovalBound and the removal itself run the
 * same sweep, so run lengths and last-of-run indices must match the knot vector at each call. A
 * knot once marked not removable stays so, and U_CURCMP finally trims the arrays.
 */
#include "tessellator/evaluation/ev_knot_removal.h"

#include "tessellator/evaluation/ev_basis.h"
#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Marks an entry with no candidate knot, and serves as the start value for minima.
constexpr double kNoKnot = std::numeric_limits<double>::max();

// One removal of the knot U[r] (run of s) into temp: the two-sided sweep
// of the standard scheme. *pi, *pj, *pii, *pjj are left where it stopped.
// 1 when a quotient fails the overflow pre-check.
int st_Sweep(const EvWeightedPoint* P, const double* U, int p, int32_t r, int s, EvWeightedPoint* temp, int32_t* pi,
             int32_t* pj, int32_t* pii, int32_t* pjj)
{
    // r must be the last index of its run. The unknown points are first..last, shifted by off in
    // temp: with p 3, s 1, r 5 they are P[2]..P[4], and temp[0] and temp[4] hold the fixed
    // neighbours P[1] and P[5].
    const int32_t first = r - p, last = r - s, off = first - 1;
    temp[0] = P[off];
    temp[last + 1 - off] = P[last + 1];
    int32_t i = first, j = last, ii = 1, jj = last - off;
    while (j - i > 0) {
        const double ai = (U[r] - U[i]) / (U[i + p + 1] - U[i]);
        const double aj = (U[r] - U[j]) / (U[j + p + 1] - U[j]);
        if (EvOverflowCheck(1.0, ai, 4) != 0 || EvOverflowCheck(1.0, 1.0 - aj, 4) != 0)
            return 1;
        // Knot insertion gives P[i] as ai times the new point plus 1 - ai times its left
        // neighbour; this solves for the new point. The next line does the same from the right.
        temp[ii] = EvAffine(1.0 / ai, P[i], -(1.0 - ai) / ai, temp[ii - 1]);
        temp[jj] = EvAffine(1.0 / (1.0 - aj), P[j], -aj / (1.0 - aj), temp[jj + 1]);
        ++i;
        ++ii;
        --j;
        --jj;
    }
    *pi = i;
    *pj = j;
    *pii = ii;
    *pjj = jj;
    return 0;
}

} // namespace

// Measures in 4D how far the sweep's two sides miss each other. Returns 1 only when scratch memory
// runs out; a knot that cannot be removed is a normal result.
EvStatus EvRemovalBound(const EvCurve* pzCurve, int32_t r, int s, double* pdBound)
{
    const int p = pzCurve->p;
    EvScopedPool zScratch;
    EvWeightedPoint* temp = S_GETC1D(2 * p, zScratch.Get());
    if (temp == nullptr)
        return 1;
    const EvWeightedPoint* P = pzCurve->pzPolygon->pzPoint;
    const double* U = pzCurve->pzKnot->adKnot;
    int32_t i = 0, j = 0, ii = 0, jj = 0;
    if (st_Sweep(P, U, p, r, s, temp, &i, &j, &ii, &jj) != 0) {
        // A vanishing factor: the knot cannot be taken out safely.
        *pdBound = kEvNotRemovable;
        return 0;
    }
    // With p - s odd the sides cross and give two values for one point, which are compared. With p
    // - s even they meet at P[i], which is compared with its reinsertion from both neighbours.
    if (j < i) {
        *pdBound = EvDistance4D(temp[ii - 1], temp[jj + 1]);
    } else {
        const double a = (U[r] - U[i]) / (U[i + p + 1] - U[i]);
        *pdBound = EvDistance4D(P[i], EvAffine(a, temp[ii + 1], 1.0 - a, temp[ii - 1]));
    }
    return 0;
}

// Weights come back as kEvNoWeight for a non-rational curve; the distances are those of the
// Cartesian control points from the origin.
void EvWeightExtremes(const EvCurve* pzCurve, double* pdMinW, double* pdMaxW, double* pdMinP, double* pdMaxP)
{
    const EvWeightedPoint* P = pzCurve->pzPolygon->pzPoint;
    const bool bRational = EvIsRationalCurve(pzCurve);
    *pdMinW = *pdMaxW = kEvNoWeight;
    *pdMinP = kNoKnot;
    *pdMaxP = 0.0;
    for (int32_t i = 0; i <= pzCurve->pzPolygon->n; ++i) {
        if (bRational) {
            *pdMinW = i == 0 ? P[i].w : std::min(*pdMinW, P[i].w);
            *pdMaxW = i == 0 ? P[i].w : std::max(*pdMaxW, P[i].w);
        }
        const double dDist = EvLength(EvToCartesian(P[i]));
        *pdMinP = std::min(*pdMinP, dDist);
        *pdMaxP = std::max(*pdMaxP, dDist);
    }
}

EvStatus U_CURCMP(EvCurve* pzCurve, EvBlockPool* pzPool)
{
    const int32_t n = pzCurve->pzPolygon->n, m = pzCurve->pzKnot->m;
    // Both arrays are obtained before either old one is released, so a failure leaves the curve as
    // it was. Pointers taken earlier into the curve's arrays are stale after success.
    EvWeightedPoint* pzPoint = S_GETC1D(n, pzPool);
    if (pzPoint == nullptr)
        return 1;
    double* adKnot = S_GETR1D(m, pzPool);
    if (adKnot == nullptr) {
        S_FREC1D(pzPoint, pzPool);
        return 1;
    }
    std::copy(pzCurve->pzPolygon->pzPoint, pzCurve->pzPolygon->pzPoint + n + 1, pzPoint);
    std::copy(pzCurve->pzKnot->adKnot, pzCurve->pzKnot->adKnot + m + 1, adKnot);
    S_FREC1D(pzCurve->pzPolygon->pzPoint, pzPool);
    S_FRER1D(pzCurve->pzKnot->adKnot, pzPool);
    pzCurve->pzPolygon->pzPoint = pzPoint;
    pzCurve->pzKnot->adKnot = adKnot;
    return 0;
}

EvStatus N_TOOCRA(const EvCurve* pzCurve, double d, EvCurve* pzTarget, EvBlockPool* pzPool)
{
    static const char* const acTag = "N_TOOCRA";
    if (pzCurve == nullptr || pzTarget == nullptr || U_CUREMP(pzCurve) || pzCurve->p < 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const int p = pzCurve->p;
    const int32_t n0 = pzCurve->pzPolygon->n;
    int32_t n = n0, m = pzCurve->pzKnot->m;
    const bool bRational = EvIsRationalCurve(pzCurve);
    if (bRational) {
        double wMin = 0.0, wMax = 0.0, pMin = 0.0, pMax = 0.0;
        // pMax depends on where the curve lies: with wMin 0.5 and pMax 9, a d of 0.01 becomes
        // 0.0005.
        EvWeightExtremes(pzCurve, &wMin, &wMax, &pMin, &pMax);
        // A move of the weighted points by d moves the curve by about this.
        d = wMin * d / (1.0 + pMax);
    }
    const double dBasisTol = std::fabs(pzCurve->pzKnot->adKnot[m] - pzCurve->pzKnot->adKnot[0]) * 1e-5;
    if (pzTarget != pzCurve && U_CURPRE(pzTarget, n, static_cast<int16_t>(p), m, acTag, pzPool) != 0)
        return 1;
    EvScopedPool zScratch;
    EvBlockPool* pzS = zScratch.Get();
    double *Br = S_GETR1D(m, pzS), *E = S_GETR1D(m, pzS), *NE = S_GETR1D(m, pzS);
    int32_t* S = S_GETI1D(m, pzS);
    EvWeightedPoint* temp = S_GETC1D(2 * p, pzS);
    double *mn1 = S_GETR1D(p, pzS), *mx1 = S_GETR1D(p, pzS), *mn2 = S_GETR1D(p, pzS), *mx2 = S_GETR1D(p, pzS);
    double* f = S_GETR1D(p + 1, pzS);
    if (Br == nullptr || E == nullptr || NE == nullptr || S == nullptr || temp == nullptr || mn1 == nullptr ||
        mx1 == nullptr || mn2 == nullptr || mx2 == nullptr || f == nullptr)
        return 1;
    if (U_CURCOP(pzCurve, pzTarget, pzPool) != 0)
        return 1;
    std::fill(Br, Br + m + 1, kNoKnot);
    std::fill(E, E + m + 1, 0.0);
    std::fill(S, S + m + 1, 0);
    EvWeightedPoint* P = pzTarget->pzPolygon->pzPoint;
    double* U = pzTarget->pzKnot->adKnot;
    // Br and S are set only at the last index of each interior run; the other places keep kNoKnot
    // and are never picked. A run reaching the end knot is left out.
    for (int32_t t = p + 1; t <= n; ++t) {
        const int32_t t0 = t;
        while (t <= n && U[t] == U[t + 1])
            ++t;
        if (t > n)
            break;
        S[t] = t - t0 + 1;
        if (EvRemovalBound(pzTarget, t, S[t], &Br[t]) != 0)
            return 1;
    }
    const EvSettings& zSet = EvGetSettings();
    // Each pass removes a knot or marks one: bounded by the knot count.
    for (int32_t iPass = 0; iPass <= 2 * m + 2; ++iPass) {
        int32_t r = -1;
        for (int32_t t = p + 1; t <= m - p - 1; ++t)
            if (r < 0 || Br[t] < Br[r])
                r = t;
        if (r < 0 || Br[r] == kNoKnot || Br[r] == kEvNotRemovable)
            break;
        const int s = S[r];
        int32_t first = 0, last = 0, tEnd = 0;
        double V1 = 0.0, V2 = 0.0;
        // With p + s even, removal disturbs the curve by a multiple of one basis function, so f
        // holds its maximum per span.
        if ((p + s) % 2 == 0) {
            const int k = (p + s) / 2;
            first = r - k;
            last = r - k + p;
            tEnd = last;
            double uAt = 0.0;
            if (N_KNTMMA(pzTarget->pzKnot, first, static_cast<int16_t>(p), dBasisTol, mn1, f, &uAt) != 0) {
                EvClearError();
                // A basis function never exceeds 1, so this fallback merely overestimates the
                // error.
                std::fill(f, f + p + 1, 1.0);
            }
        } else {
            const int k = (p + s + 1) / 2;
            first = r - k;
            last = r - k + p;
            tEnd = last + 1;
            // Two neighbouring basis functions carry the error here, weighted by the blend V1, V2.
            // For unit knots with p 2, s 1: a1 is 2/3, a2 is 1/3, V1 is 2/3, giving A1 4/9 and A2
            // 2/9.
            const double a1 = (U[r] - U[first]) / (U[last + 1] - U[first]);
            const double a2 = (U[r] - U[first + 1]) / (U[last + 2] - U[first + 1]);
            V1 = a1 / (a1 + a2);
            V2 = 1.0 - V1;
            const double A1 = V1 * a1, A2 = V2 * (1.0 - a2);
            double uAt = 0.0;
            for (auto [i0, mn, mx] : {std::make_tuple(first, mn1, mx1), std::make_tuple(first + 1, mn2, mx2)})
                if (N_KNTMMA(pzTarget->pzKnot, i0, static_cast<int16_t>(p), dBasisTol, mn, mx, &uAt) != 0) {
                    EvClearError();
                    std::fill(mn, mn + p + 1, 0.0);
                    std::fill(mx, mx + p + 1, 1.0);
                }
            f[0] = A1 * mx1[0];
            // The two contributions have opposite signs, so the extremes of their difference
            // count. The second function starts one span later, hence t - 1.
            for (int t = 1; t <= p; ++t)
                f[t] = std::max(std::fabs(A1 * mx1[t] - A2 * mn2[t - 1]), std::fabs(A2 * mx2[t - 1] - A1 * mn1[t]));
            f[p + 1] = A2 * mx2[p];
        }
        bool bFits = true;
        // Sums go to NE first, so a knot that fails in a later span leaves E untouched.
        for (int32_t t = first; t <= tEnd && bFits; ++t)
            if (U[t] != U[t + 1]) {
                NE[t] = Br[r] * f[t - first] + E[t];
                bFits = NE[t] <= d;
            }
        if (!bFits) {
            Br[r] = kEvNotRemovable;
            continue;
        }
        for (int32_t t = first; t <= tEnd; ++t)
            if (U[t] != U[t + 1])
                E[t] = NE[t];
        int32_t i = 0, j = 0, ii = 0, jj = 0;
        const int32_t first1 = r - p, last1 = r - s, off = first1 - 1;
        if (st_Sweep(P, U, p, r, s, temp, &i, &j, &ii, &jj) != 0) {
            Br[r] = kEvNotRemovable;
            continue;
        }
        // Tested before P is written. The blend below cannot leave the range, since V1 and V2 are
        // non-negative and sum to 1.
        if (bRational) {
            double wLo = kNoKnot, wHi = -kNoKnot;
            for (int32_t a = first1, b = last1; b - a > 0; ++a, --b)
                for (const EvWeightedPoint& z : {temp[a - off], temp[b - off]}) {
                    wLo = std::min(wLo, z.w);
                    wHi = std::max(wHi, z.w);
                }
            if (wLo < zSet.dMinWeight || wHi > zSet.dMaxWeight) {
                Br[r] = kEvNotRemovable;
                continue;
            }
        }
        // The blend goes into the right-hand point because the left-hand one is dropped when the
        // points close up.
        if ((p + s) % 2 == 1)
            temp[jj + 1] = EvAffine(V1, temp[jj + 1], V2, temp[ii - 1]);
        for (int32_t a = first1, b = last1; b - a > 0; ++a, --b) {
            P[a] = temp[a - off];
            P[b] = temp[b - off];
        }
        // Removing a single knot merges two spans, and the merged one keeps the larger error.
        // Otherwise the shortened run now ends at r - 1.
        if (s == 1)
            E[r - 1] = std::max(E[r - 1], E[r]);
        else
            S[r - 1] = S[r] - 1;
        for (int32_t t = r + 1; t <= m; ++t) {
            Br[t - 1] = Br[t];
            S[t - 1] = S[t];
            E[t - 1] = E[t];
            U[t - 1] = U[t];
        }
        // Drops the middle point: for r 5, p 3, s 1 that is P[3]; for r 5, p 2, s 1 it is P[3],
        // the left one of the pair.
        for (int32_t a = (2 * r - s - p) / 2, b = a + 1; b <= n; ++a, ++b)
            P[a] = P[b];
        --n;
        --m;
        // Stored in each pass because N_KNTMMA reads the knot record in the next one.
        pzTarget->pzPolygon->n = n;
        pzTarget->pzKnot->m = m;
        if (n == p)
            break;
        // Only bounds whose sweep can reach the changed points or knots are renewed.
        for (int32_t t = std::max<int32_t>(r - p, p + 1); t <= std::min<int32_t>(r + p - s, n); ++t)
            if (U[t] != U[t + 1] && Br[t] != kEvNotRemovable && EvRemovalBound(pzTarget, t, S[t], &Br[t]) != 0)
                return 1;
    }
    if (n < n0)
        return U_CURCMP(pzTarget, pzPool);
    return 0;
}
