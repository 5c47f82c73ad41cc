/*
 * Computes one B-spline basis function, its derivatives, its maximum and its extrema per span,
 * with all working arrays on the stack and sized by kEvMaxDegree. The public routines therefore
 * check the degree before they touch those arrays. Values and derivatives share the same two
 * steps, degree-0 values and then one raise per degree, and the derivative routine also stores
 * each column. The maximum search runs on first and second derivatives, and the span extrema build
 * on that search and on values at the knots.
 */
#include "tessellator/evaluation/ev_basis_function.h"

#include "tessellator/evaluation/ev_knots.h"

#include <algorithm>
#include <cmath>

namespace {

// This limits both the rounds and the Newton steps within a round, so a change affects the search
// twice over.
constexpr int kNewtonRounds = 20;
// Used for the first scan, with this many steps per degree, and again for each narrowing of the
// bracket.
constexpr int kBracketSteps = 10;

EvStatus st_Check(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, const char* acTag)
{
    // The degree limit protects the fixed arrays of the callers, which hold kEvMaxDegree + 1
    // entries per row. The pointers are tested here because the index test below reads m.
    if (pzKnot == nullptr || pzKnot->adKnot == nullptr || p < 0 || p > kEvMaxDegree) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    if (N_KNTRNG(pzKnot, u, acTag) != 0)
        return 1;
    // The range of u is tested earlier, so a call with both a bad u and a bad index reports the
    // failure of the range test.
    if (i < 0 || i > pzKnot->m - p - 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    if (iSide != 1 && iSide != 2) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    return 0;
}

// The degree-0 values of the p + 1 spans of N_i,p, closed on the left or
// on the right.
void st_Degree0(const double* U, int32_t i, int p, double u, bool bLeftClosed, double* N)
{
    // For equal neighbouring knots both conditions fail and the entry is 0, which later keeps the
    // recurrence from dividing by the empty span.
    for (int j = 0; j <= p; ++j)
        N[j] = bLeftClosed ? (U[i + j] <= u && u < U[i + j + 1] ? 1.0 : 0.0)
                           : (U[i + j] < u && u <= U[i + j + 1] ? 1.0 : 0.0);
}

// Column k of the triangular table from column k - 1, in place.
void st_Raise(const double* U, int32_t i, int p, int k, double u, double* N)
{
    // A non-zero N[0] means that u lies in a support of non-zero length, so U[i + k] > U[i]
    // wherever the division is made.
    double saved = N[0] == 0.0 ? 0.0 : (u - U[i]) * N[0] / (U[i + k] - U[i]);
    for (int j = 0; j <= p - k; ++j) {
        const double dLeft = U[i + j + 1], dRight = U[i + j + k + 1];
        if (N[j + 1] == 0.0) {
            N[j] = saved;
            saved = 0.0;
        } else {
            const double temp = N[j + 1] / (dRight - dLeft);
            // With p = 2, i = 1, u = 0.5 on 0 0 0 1 2 2 2, the row 0 1 0 becomes 0.5 0.5 and then
            // 0.25 + 1.5 * 0.25 = 0.625.
            N[j] = saved + (dRight - u) * temp;
            saved = (u - dLeft) * temp;
        }
    }
}

} // namespace

EvStatus N_KNTBAS(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, double* pdValue)
{
    static const char* const acTag = "N_KNTBAS";
    if (st_Check(pzKnot, i, p, u, iSide, acTag) != 0)
        return 1;
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    // At the right end with side 1 no left-closed span holds u, and at the left end with side 2 no
    // right-closed one does, so these values are set directly instead of by the recurrence.
    if (u == U[p]) {
        *pdValue = i == 0 ? 1.0 : 0.0;
        return 0;
    }
    if (u == U[m - p]) {
        *pdValue = i == m - p - 1 ? 1.0 : 0.0;
        return 0;
    }
    const bool bLeft = iSide == 1;
    if (bLeft ? (u < U[i] || u >= U[i + p + 1]) : (u <= U[i] || u > U[i + p + 1])) {
        *pdValue = 0.0;
        return 0;
    }
    double N[kEvMaxDegree + 1];
    // Each raise leaves one valid entry fewer, p - k + 1 after degree k, until N[0] alone is the
    // result.
    st_Degree0(U, i, p, u, bLeft, N);
    for (int k = 1; k <= p; ++k)
        st_Raise(U, i, p, k, u, N);
    *pdValue = N[0];
    return 0;
}

EvStatus N_KNTBAD(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, int n, double* adDer)
{
    static const char* const acTag = "N_KNTBAD";
    if (st_Check(pzKnot, i, p, u, iSide, acTag) != 0)
        return 1;
    if (n < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    // adDer must hold n + 1 entries even when n exceeds p; the orders above p keep this 0.
    std::fill(adDer, adDer + n + 1, 0.0);
    bool bLeft = iSide == 1;
    // The side is turned only for functions that can reach the end span. They skip the support
    // test below, which would reject u = U[m - p] for left-closed spans.
    if (iSide == 1 && u == U[m - p] && i >= m - 2 * p - 1) {
        // The last functions do not vanish at the end of the domain.
        bLeft = false;
    } else if (iSide == 2 && u == U[p] && i <= p) {
        bLeft = true;
    } else if (bLeft ? (u < U[i] || u >= U[i + p + 1]) : (u <= U[i] || u > U[i + p + 1])) {
        return 0;
    }
    // Column k of the table holds the functions of degree k.
    double T[kEvMaxDegree + 1][kEvMaxDegree + 1] = {};
    double N[kEvMaxDegree + 1];
    st_Degree0(U, i, p, u, bLeft, N);
    for (int j = 0; j <= p; ++j)
        T[j][0] = N[j];
    // N is overwritten by each raise, so its valid part is copied to the table before the next
    // degree. Row j ends at column p - j.
    for (int k = 1; k <= p; ++k) {
        st_Raise(U, i, p, k, u, N);
        for (int j = 0; j <= p - k; ++j)
            T[j][k] = N[j];
    }
    adDer[0] = T[0][p];
    double ND[kEvMaxDegree + 2];
    // Column p - k has exactly the k + 1 entries that order k needs, and k passes reduce them to
    // one.
    for (int k = 1; k <= std::min<int>(n, p); ++k) {
        for (int j = 0; j <= k; ++j)
            ND[j] = T[j][p - k];
        for (int jj = 1; jj <= k; ++jj) {
            // The divisor is the support length of a function of degree p - k + jj - 1, the degree
            // that ND holds before this pass.
            double saved = ND[0] == 0.0 ? 0.0 : ND[0] / (U[i + p - k + jj] - U[i]);
            for (int j = 0; j < k - jj + 1; ++j) {
                const double dLeft = U[i + j + 1], dRight = U[i + j + p - k + jj + 1];
                if (ND[j + 1] == 0.0) {
                    ND[j] = (p - k + jj) * saved;
                    saved = 0.0;
                } else {
                    const double temp = ND[j + 1] / (dRight - dLeft);
                    // With p = 2, i = 1, u = 0.5 on 0 0 0 1 2 2 2, the first derivative starts
                    // from 0.5 0.5 and gives 2 * (0.5 / 1 - 0.5 / 2) = 0.5.
                    ND[j] = (p - k + jj) * (saved - temp);
                    saved = temp;
                }
            }
        }
        adDer[k] = ND[0];
    }
    return 0;
}

namespace {

// 1 when the inner knots U[i + 1..i + p] are all equal.
bool st_InnerKnotsEqual(const double* U, int32_t i, int p)
{
    // For p = 1 the loop has nothing to compare and the answer is true.
    for (int k = 2; k <= p; ++k)
        if (U[i + k] != U[i + 1])
            return false;
    return true;
}

// Unlike st_Check this asks for p of at least 1, since the callers read an inner knot U[i + 1],
// and it has no parameter u to test.
EvStatus st_IndexCheck(const EvKnotVector* pzKnot, int32_t i, int16_t p, const char* acTag)
{
    if (pzKnot == nullptr || pzKnot->adKnot == nullptr || p < 1 || p > kEvMaxDegree || i < 0 ||
        i > pzKnot->m - p - 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    return 0;
}

} // namespace

EvStatus N_KNTMAX(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* pdMax, double* pdAt)
{
    static const char* const acTag = "N_KNTMAX";
    if (st_IndexCheck(pzKnot, i, p, acTag) != 0)
        return 1;
    const double* U = pzKnot->adKnot;
    // Such a function peaks at 1 in a corner, where the derivative does not pass smoothly through
    // zero, so the peak is given without a search.
    if (p == 1 || st_InnerKnotsEqual(U, i, p)) {
        *pdMax = 1.0;
        *pdAt = U[i + 1];
        return 0;
    }
    const double dStart = U[i], dEnd = U[i + p + 1];
    // For p = 2, i = 1 on 0 0 0 1 2 2 2 the step is 2 / 20 = 0.1. The derivative is 0.2 at 0.6 and
    // -0.1 at 0.7, so the scan stops with that bracket.
    const double h = (dEnd - dStart) / (kBracketSteps * p);
    double lo = dStart, hi = std::min(lo + h, dEnd), adD[3];
    if (N_KNTBAD(pzKnot, i, p, hi, 1, 1, adD) != 0)
        return 1;
    // Bounded by the steps of h across the support.
    while (adD[1] >= 0.0 && hi < dEnd) {
        lo = hi;
        hi = std::min(lo + h, dEnd);
        if (N_KNTBAD(pzKnot, i, p, hi, 1, 1, adD) != 0)
            return 1;
    }
    for (int iRound = 0; iRound < kNewtonRounds; ++iRound) {
        double mid = 0.5 * (lo + hi);
        // Newton may leave the bracket but not the support; once mid is outside, the loop ends and
        // the bracket is narrowed.
        for (int iStep = 0; iStep < kNewtonRounds && dStart < mid && mid < dEnd; ++iStep) {
            if (N_KNTBAD(pzKnot, i, p, mid, 1, 2, adD) != 0)
                return 1;
            // The second condition rejects places near the ends of the support where function and
            // derivative are both close to zero.
            if (std::fabs(adD[1]) < dTol && adD[0] > dTol) {
                *pdMax = adD[0];
                *pdAt = mid;
                return 0;
            }
            if (EvOverflowCheck(adD[1], adD[2], 4) != 0) {
                EvSetError(EV_ERR_OVERFLOW, acTag);
                return 1;
            }
            // From the middle 0.65 of the bracket 0.6..0.7 above, the derivatives 0.05 and -3 move
            // mid to 0.6667, where the value is 2/3.
            mid -= adD[1] / adD[2];
        }
        // Narrow the bracket to the first step where the function falls.
        const double dStep = (hi - lo) / kBracketSteps;
        double a = lo, b = lo;
        for (int k = 1; k <= kBracketSteps; ++k) {
            // a trails b by one step, so the bracket kept is the tenth in which the derivative
            // first turns negative, or the last tenth if no sample does.
            a = b;
            b = lo + k * dStep;
            if (N_KNTBAD(pzKnot, i, p, b, 1, 1, adD) != 0)
                return 1;
            if (adD[1] < 0.0)
                break;
        }
        lo = a;
        hi = b;
    }
    EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
    return 1;
}

EvStatus N_KNTMMA(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* adMin, double* adMax,
                  double* pdAt)
{
    static const char* const acTag = "N_KNTMMA";
    if (st_IndexCheck(pzKnot, i, p, acTag) != 0)
        return 1;
    const double* U = pzKnot->adKnot;
    if (p == 1) {
        adMin[0] = adMin[1] = 0.0;
        adMax[0] = adMax[1] = 1.0;
        *pdAt = U[i + 1];
        return 0;
    }
    if (st_InnerKnotsEqual(U, i, p)) {
        // The spans within the p-fold knot have no length, so both extrema are its value 1; only
        // the two outer spans can fall to 0.
        for (int t = 0; t <= p; ++t) {
            adMax[t] = 1.0;
            adMin[t] = 1.0;
        }
        adMin[0] = U[i] == U[i + 1] ? 1.0 : 0.0;
        adMin[p] = U[i + p] == U[i + p + 1] ? 1.0 : 0.0;
        *pdAt = U[i + 1];
        return 0;
    }
    double M = 0.0, uMax = 0.0;
    if (N_KNTMAX(pzKnot, i, p, dTol, &M, &uMax) != 0)
        return 1;
    int t = -1;
    // An empty span cannot satisfy both comparisons. For uMax = 0.6667 on the knots 0 0 1 2 of the
    // support, span 0 is passed over and t becomes 1.
    for (int k = 0; k <= p && t < 0; ++k)
        if (U[i + k] <= uMax && uMax < U[i + k + 1])
            t = k;
    if (t < 0) {
        EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
        return 1;
    }
    auto value = [&](double u, double* pd) { return N_KNTBAS(pzKnot, i, p, u, 1, pd); };
    // Rising before the span of the maximum, falling after it.
    for (int s = 0; s <= p; ++s) {
        double a = 0.0, b = 0.0;
        if (value(U[i + s], &a) != 0 || value(U[i + s + 1], &b) != 0)
            return 1;
        // For that function the values at the knots are 0 0 0.5 0, so span 1 gets 0 and 2/3, and
        // span 2 gets 0 and 0.5.
        if (s < t) {
            adMin[s] = a;
            adMax[s] = b;
        } else if (s == t) {
            adMax[s] = M;
            adMin[s] = std::min(a, b);
        } else {
            adMin[s] = b;
            adMax[s] = a;
        }
    }
    *pdAt = uMax;
    return 0;
}
