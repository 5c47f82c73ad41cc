/*
 * Evaluates a single B-spline basis function by building only the triangle of lower-degree
 * functions beneath it, and searches it for its extrema. A value needs one column of that
 * triangle, overwritten degree by degree, while derivatives need the whole triangle, since order k
 * starts from the functions of degree p - k. The search for the maximum calls the derivative
 * routine repeatedly, and the extrema per span combine its result with values taken at the knots.
 * Scratch arrays come from a pool local to the call, and a failure at any stage is passed up as
 * status 1.
 */
#include "tessellator/evaluation/ev_basis.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds of the maximum search, Newton steps per round, bracket steps.
constexpr int kRounds = 20;
// Together with the 20 rounds this limits one search to 400 Newton steps.
constexpr int kNewtonSteps = 20;
constexpr int kSteps = 10;

// The index i names a function of degree p of the knot vector.
bool st_ValidIndex(const EvKnotVector* pzKnot, int32_t i, int16_t p)
{
    // The support of the function ends at U[i + p + 1], so an i above m - p - 1 would read past
    // U[m]. The pointer tests come first because the last term reads m.
    return pzKnot != nullptr && pzKnot->adKnot != nullptr && p >= 0 && i >= 0 && i <= pzKnot->m - p - 1;
}

// The degree-0 values N_i+j,0 (j = 0..p); left-closed spans for bLeft,
// right-closed ones otherwise. False when u lies outside the support.
bool st_DegreeZero(const double* U, int32_t i, int p, double u, bool bLeft, double* adN)
{
    // With left-closed spans u = U[i + p + 1] already belongs to the next span, and with
    // right-closed ones u = U[i] belongs to the one before.
    if (bLeft ? (u < U[i] || u >= U[i + p + 1]) : (u <= U[i] || u > U[i + p + 1]))
        return false;
    // A span between equal knots satisfies neither test, so with non-decreasing knots at most one
    // of the p + 1 values is 1.
    for (int j = 0; j <= p; ++j)
        adN[j] = (bLeft ? (U[i + j] <= u && u < U[i + j + 1]) : (U[i + j] < u && u <= U[i + j + 1])) ? 1.0 : 0.0;
    return true;
}

// The triangle of the functions of degree 0..p that make N_i,p: column k
// of table[j] is N_i+j,k. A non-zero value has a support of non-zero length,
// so no division below is by zero.
void st_Triangle(const double* U, int32_t i, int p, double u, double** table)
{
    for (int k = 1; k <= p; ++k) {
        // saved carries the left-hand term of the entry about to be written. Each inner step
        // leaves behind the one for the next entry, so a quotient is formed once and serves two
        // neighbours.
        double saved = table[0][k - 1] == 0.0 ? 0.0 : (u - U[i]) * table[0][k - 1] / (U[i + k] - U[i]);
        for (int j = 0; j <= p - k; ++j) {
            const double dLeft = U[i + j + 1], dRight = U[i + j + k + 1];
            // A zero may come with dRight == dLeft under repeated knots, so the quotient is taken
            // as 0 and the entry keeps only the carried term.
            if (table[j + 1][k - 1] == 0.0) {
                table[j][k] = saved;
                saved = 0.0;
            } else {
                const double t = table[j + 1][k - 1] / (dRight - dLeft);
                table[j][k] = saved + (dRight - u) * t;
                saved = (u - dLeft) * t;
            }
        }
    }
}

// 1 + the equal neighbours among the inner knots U[i + 1..i + p].
int st_InnerMultiplicity(const double* U, int32_t i, int p)
{
    // The count reaches p only when all p inner knots coincide: 0 1 1 1 2 with p = 3 has two equal
    // pairs and gives 3, while inner knots 1 1 2 2 with p = 4 also give only 3.
    int s = 1;
    for (int32_t k = i + 1; k < i + p; ++k)
        if (U[k] == U[k + 1])
            ++s;
    return s;
}

} // namespace

EvStatus N_KNTBAS(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, double* pdValue)
{
    static const char* const acTag = "N_KNTBAS";
    if (N_KNTRNG(pzKnot, u, acTag) != 0)
        return 1;
    if (!st_ValidIndex(pzKnot, i, p)) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    if (iSide != 1 && iSide != 2) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    // The end rules must come before the recurrence. On 0 0 0 0 1 1 1 1 with p = 3, i = 3, u = 1
    // and side 1, the support test would turn u away and give 0 instead of 1.
    if (u == U[p]) {
        *pdValue = i == 0 ? 1.0 : 0.0;
        return 0;
    }
    if (u == U[m - p]) {
        *pdValue = i == m - p - 1 ? 1.0 : 0.0;
        return 0;
    }
    EvScopedPool zScratch;
    // One column: degree k overwrites degree k - 1 in place.
    double* adN = S_GETR1D(p, zScratch.Get());
    if (adN == nullptr)
        return 1;
    if (!st_DegreeZero(U, i, p, u, iSide == 1, adN)) {
        *pdValue = 0.0;
        return 0;
    }
    // On 0 0 0 1 2 3 3 3 with p = 2, i = 2, u = 1.5 the column starts as 0 1 0, becomes 0.5 0.5 at
    // degree 1, and ends as 0.375 + 1.5 * 0.25 = 0.75.
    for (int k = 1; k <= p; ++k) {
        double saved = adN[0] == 0.0 ? 0.0 : (u - U[i]) * adN[0] / (U[i + k] - U[i]);
        // j must ascend: adN[j] has already gone into saved when it is overwritten, and adN[j + 1]
        // still holds degree k - 1.
        for (int j = 0; j <= p - k; ++j) {
            const double dLeft = U[i + j + 1], dRight = U[i + j + k + 1];
            if (adN[j + 1] == 0.0) {
                adN[j] = saved;
                saved = 0.0;
            } else {
                const double t = adN[j + 1] / (dRight - dLeft);
                adN[j] = saved + (dRight - u) * t;
                saved = (u - dLeft) * t;
            }
        }
    }
    *pdValue = adN[0];
    return 0;
}

EvStatus N_KNTBAD(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, int32_t n,
                  double* adDer)
{
    static const char* const acTag = "N_KNTBAD";
    if (N_KNTRNG(pzKnot, u, acTag) != 0)
        return 1;
    if (!st_ValidIndex(pzKnot, i, p) || n < 0) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    if (iSide != 1 && iSide != 2) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    // Cleared before anything else, so that the return outside the support and the orders above p
    // need no further work.
    for (int32_t k = 0; k <= n; ++k)
        adDer[k] = 0.0;
    // At an end of the domain the spans turn so that the end functions do
    // not vanish there.
    bool bLeft = iSide == 1;
    // The functions from m - 2p - 1 on are the p + 1 that can reach the last span, and those up to
    // p the ones that can reach the first. On the clamped cubic with m = 7 both ranges cover i =
    // 0..3.
    if (iSide == 1 && u == U[m - p] && i >= m - 2 * p - 1)
        bLeft = false;
    else if (iSide == 2 && u == U[p] && i <= p)
        bLeft = true;
    EvScopedPool zScratch;
    double** table = S_GETR2D(p, p, zScratch.Get());
    double* ND = table != nullptr ? S_GETR1D(p, zScratch.Get()) : nullptr;
    if (ND == nullptr)
        return 1;
    if (!st_DegreeZero(U, i, p, u, bLeft, ND))
        return 0;
    for (int j = 0; j <= p; ++j)
        table[j][0] = ND[j];
    st_Triangle(U, i, p, u, table);
    adDer[0] = table[0][p];
    // Order k starts from the k + 1 functions of degree p - k in the triangle and differentiates k
    // times, each pass raising the degree q by one and shortening the row by one, until ND[0] is
    // left.
    for (int k = 1; k <= std::min<int32_t>(n, p); ++k) {
        for (int j = 0; j <= k; ++j)
            ND[j] = table[j][p - k];
        for (int jj = 1; jj <= k; ++jj) {
            const int q = p - k + jj;
            // For u^3 at u = 1 (i = 3 of the clamped cubic) and k = 2, ND starts as 1 0 0. The
            // pass with q = 2 makes ND[0] = 2, and the pass with q = 3 makes it 6.
            double saved = ND[0] == 0.0 ? 0.0 : ND[0] / (U[i + q] - U[i]);
            for (int j = 0; j <= k - jj; ++j) {
                const double dLeft = U[i + j + 1], dRight = U[i + j + q + 1];
                if (ND[j + 1] == 0.0) {
                    ND[j] = q * saved;
                    saved = 0.0;
                } else {
                    const double t = ND[j + 1] / (dRight - dLeft);
                    ND[j] = q * (saved - t);
                    saved = t;
                }
            }
        }
        adDer[k] = ND[0];
    }
    return 0;
}

EvStatus N_KNTMAX(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* pdMax, double* pdParam)
{
    static const char* const acTag = "N_KNTMAX";
    // A support of no length is refused here, because it has no maximum and would give a step h of
    // 0.
    if (!st_ValidIndex(pzKnot, i, p) || !(pzKnot->adKnot[i + p + 1] > pzKnot->adKnot[i])) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    const double a = U[i], b = U[i + p + 1];
    if (p == 0) {
        *pdMax = 1.0;
        *pdParam = a;
        return 0;
    }
    // The hat function and a function over a p-fold inner knot reach 1 in a corner, where the
    // derivative jumps and Newton has no zero to find.
    if (p == 1 || st_InnerMultiplicity(U, i, p) == p) {
        *pdMax = 1.0;
        *pdParam = U[i + 1];
        return 0;
    }
    // Bracket the maximum: the derivative turns negative between lo and hi.
    const double h = (b - a) / (10.0 * p);
    double lo = a, hi = std::min(lo + h, b);
    double D[3];
    // 10p steps of h cross the support; the two further passes leave room for rounding in the
    // repeated sums.
    for (int k = 0; k <= 10 * p + 1; ++k) {
        if (N_KNTBAD(pzKnot, i, p, hi, 1, 1, D) != 0)
            return 1;
        if (!(D[1] >= 0.0 && hi < b))
            break;
        lo = hi;
        hi = std::min(lo + h, b);
    }
    for (int iRound = 0; iRound < kRounds; ++iRound) {
        double mid = 0.5 * (lo + hi);
        for (int iStep = 0; iStep < kNewtonSteps; ++iStep) {
            if (N_KNTBAD(pzKnot, i, p, mid, 1, 2, D) != 0)
                return 1;
            // Near the ends of the support the derivative can vanish together with the function,
            // so a small derivative counts only where the value itself exceeds dTol.
            if (std::fabs(D[1]) < dTol && D[0] > dTol) {
                *pdMax = D[0];
                *pdParam = mid;
                return 0;
            }
            if (EvOverflowCheck(D[1], D[2], 4) != 0) {
                EvSetError(EV_ERR_OVERFLOW, acTag);
                return 1;
            }
            // In the middle span of the quadratic on 0 1 2 3, a start at 1.575 has derivatives
            // -0.15 and -2, so one step lands on 1.5.
            mid -= D[1] / D[2];
            // A step out of the support ends this round, and the search restarts from the middle
            // of a narrower bracket.
            if (!(a < mid && mid < b))
                break;
        }
        // Narrow the bracket to the tenth where the derivative turns.
        const double dx = (hi - lo) / kSteps;
        double prev = lo, cur = lo;
        for (int k = 1; k <= kSteps; ++k) {
            // The last sample is hi itself, so rounding in lo + k * dx cannot move the end of the
            // bracket.
            cur = k == kSteps ? hi : lo + k * dx;
            if (N_KNTBAD(pzKnot, i, p, cur, 1, 1, D) != 0)
                return 1;
            if (D[1] < 0.0)
                break;
            prev = cur;
        }
        lo = prev;
        hi = cur;
    }
    EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
    return 1;
}

EvStatus N_KNTMMA(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* adMin, double* adMax,
                  double* pdParam)
{
    static const char* const acTag = "N_KNTMMA";
    if (!st_ValidIndex(pzKnot, i, p)) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    if (p == 0) {
        adMin[0] = adMax[0] = 1.0;
        *pdParam = U[i];
        return 0;
    }
    if (p == 1) {
        adMin[0] = adMin[1] = 0.0;
        adMax[0] = adMax[1] = 1.0;
        *pdParam = U[i + 1];
        return 0;
    }
    if (st_InnerMultiplicity(U, i, p) == p) {
        for (int t = 0; t <= p; ++t) {
            adMax[t] = 1.0;
            adMin[t] = 1.0;
        }
        // Spans inside the p-fold knot have no length and keep 1 for both extrema. An outer span
        // falls to 0 at its far end unless it too is empty, so 0 1 1 1 2 gives minima 0 1 1 0.
        adMin[0] = U[i] == U[i + 1] ? 1.0 : 0.0;
        adMin[p] = U[i + p] == U[i + p + 1] ? 1.0 : 0.0;
        *pdParam = U[i + 1];
        return 0;
    }
    EvScopedPool zScratch;
    double* N = S_GETR1D(p + 1, zScratch.Get());
    if (N == nullptr)
        return 1;
    double dMax = 0.0, dAt = 0.0;
    if (N_KNTMAX(pzKnot, i, p, dTol, &dMax, &dAt) != 0)
        return 1;
    int t = -1;
    // The half-open test passes over empty spans, so t names a span of non-zero length.
    for (int s = 0; s <= p && t < 0; ++s)
        if (U[i + s] <= dAt && dAt < U[i + s + 1])
            t = s;
    if (t < 0) {
        EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
        return 1;
    }
    // The function rises up to span t and falls after it.
    for (int s = 0; s <= p + 1; ++s)
        if (N_KNTBAS(pzKnot, i, p, U[i + s], 1, &N[s]) != 0)
            return 1;
    // For p = 2, i = 2 on 0 0 0 1 2 3 3 3 the knot values are 0 0.5 0.5 0 and the maximum 0.75
    // lies in span 1, which gives minima 0 0.5 0 and maxima 0.5 0.75 0.5.
    for (int s = 0; s <= p; ++s) {
        if (s < t) {
            adMin[s] = N[s];
            adMax[s] = N[s + 1];
        } else if (s == t) {
            adMax[s] = dMax;
            adMin[s] = std::min(N[s], N[s + 1]);
        } else {
            adMin[s] = N[s + 1];
            adMax[s] = N[s];
        }
    }
    *pdParam = dAt;
    return 0;
}
