/*
 * Builds clamped knot vectors, finds spans and evaluates basis functions, with the caller
 * supplying all arrays. The knot builder and the control-point count share the same degree and
 * size checks, so a count of 0 marks input that the builder refuses too. The knot count equals the
 * control-point count plus the order, and the evaluation derives its knot range from that
 * relation. Nothing is allocated or kept between calls.
 */
#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double st_Zero = 1e-100;

bool st_BadDegree(int32_t p, int32_t c)
{
    // An interior breakpoint is written p - c times, so c = p would drop it from the knot vector
    // altogether.
    return p < 1 || c < 0 || c >= p;
}

// The knot count 2 (p + 1) + (nb - 2)(p - c), counted in 64 bits: a count
// beyond 32 bits would wrap the control-point count that callers size
// their knot arrays from.
bool st_CountFits(int32_t p, int32_t c, int32_t nBreak)
{
    // Degree 3, continuity 2 and 4 breakpoints give 8 + 2 * 1 = 10 knots. Degree 2^30 with 2
    // breakpoints gives 2^31 + 2, which does not fit.
    const int64_t m = 2 * (int64_t(p) + 1) + (int64_t(nBreak) - 2) * (int64_t(p) - c);
    return m <= std::numeric_limits<int32_t>::max();
}

} // namespace

int fs_MakeKnotVector(int32_t iDegree, int32_t iContinuity, int32_t nBreak, const double* adBreak, int32_t* pnKnot,
                      double* adKnot)
{
    if (st_BadDegree(iDegree, iContinuity))
        return 1;
    if (nBreak < 2)
        return 2;
    // The negated comparison also refuses NaN, which a plain test for descending values would let
    // through.
    for (int32_t i = 1; i < nBreak; ++i)
        if (!(adBreak[i - 1] < adBreak[i]))
            return 3;
    if (!st_CountFits(iDegree, iContinuity, nBreak))
        return 4;
    int32_t m = 0;
    for (int32_t r = 0; r <= iDegree; ++r)
        adKnot[m++] = adBreak[0];
    for (int32_t i = 1; i < nBreak - 1; ++i)
        for (int32_t r = 0; r < iDegree - iContinuity; ++r)
            adKnot[m++] = adBreak[i];
    for (int32_t r = 0; r <= iDegree; ++r)
        adKnot[m++] = adBreak[nBreak - 1];
    *pnKnot = m;
    return 0;
}

int32_t fs_CalcCtrlPntCount(int32_t iDegree, int32_t iContinuity, int32_t nBreak)
{
    if (st_BadDegree(iDegree, iContinuity) || nBreak < 2 || !st_CountFits(iDegree, iContinuity, nBreak))
        return 0;
    return iDegree + (nBreak - 2) * (iDegree - iContinuity) + 1;
}

int32_t fs_FindKnotSpan(int32_t iOrder, int32_t nKnot, const double* adKnot, double x)
{
    const int32_t k = iOrder;
    if (x < adKnot[k - 1])
        return k - 1;
    // Both ends of a span count as inside, so at an interior knot the first hit is the left span.
    // Empty spans between repeated knots are passed over.
    for (int32_t i = k - 1; i < nKnot - k; ++i)
        if (adKnot[i] < adKnot[i + 1] && adKnot[i] <= x && x <= adKnot[i + 1])
            return i;
    return nKnot - k;
}

void fs_FindBreakpointSpan(int32_t iDegree, int32_t nSpan, int32_t nUniform, const double* adBreak,
                           const int32_t* piMult, double u, int32_t aiOut[2])
{
    // The search below leaves out the last span, so this start value covers that span, the domain
    // end and everything beyond it.
    int32_t j = nSpan;
    if (u < adBreak[0]) {
        j = 1;
    } else {
        for (int32_t i = 1; i < nSpan; ++i)
            if (adBreak[i - 1] <= u && u < adBreak[i]) {
                j = i;
                break;
            }
    }
    int32_t nKnot = 0;
    if (nUniform != 0) {
        nKnot = iDegree + 1 + (j - 1) * nUniform;
    } else {
        for (int32_t i = 0; i < j; ++i)
            nKnot += piMult[i];
    }
    aiOut[0] = nKnot;
    aiOut[1] = j;
}

int fs_CalcBasisFuncs(int32_t iOrder, int32_t nCtrl, int32_t iDeriv, const double* adKnot, double u,
                      double* adOut)
{
    const int32_t k = iOrder, n = nCtrl;
    // Comparing n with the work size minus k avoids forming n + k, which could overflow for a huge
    // count.
    const bool bSizes = k >= 1 && n >= k && n <= FS_BASIS_WORK_SIZE - k;
    if (!bSizes || iDeriv < 0 || iDeriv > 2) {
        for (int32_t i = 0; i < n && i < FS_BASIS_WORK_SIZE; ++i)
            adOut[i] = 0.0;
        return bSizes ? 2 : 1;
    }
    const int32_t m = n + k;
    const double* t = adKnot;
    double N[FS_BASIS_WORK_SIZE];
    for (int32_t i = 0; i < m; ++i)
        N[i] = 0.0;
    if (u > t[n])
        u = t[n];
    else if (u < t[k - 1])
        u = t[k - 1];
    for (int32_t i = k; i <= n; ++i)
        if (t[i - 1] < t[i] && t[i - 1] <= u && u <= t[i]) {
            N[i - 1] = 1.0;
            break;
        }
    // A zero-length support makes both numerator and denominator vanish, and the recurrence takes
    // such a term as 0. The loops below work in place: N[j] needs N[j + 1] of the order before, so
    // j must ascend.
    auto ratio = [](double num, double den) { return std::fabs(den) <= st_Zero ? 0.0 : num / den; };
    // N_j of order q needs t[j + q]; the last such j is m - 1 - q.
    for (int32_t q = 2; q <= k - iDeriv; ++q)
        for (int32_t j = 0; j + q <= m - 1; ++j)
            N[j] = ratio(u - t[j], t[j + q - 1] - t[j]) * N[j] + ratio(t[j + q] - u, t[j + q] - t[j + 1]) * N[j + 1];
    // The last iDeriv order raises use the derivative recurrence instead. For the cubic Bezier at
    // 1/2 with iDeriv 2, the order 2 values 0.5, 0.5 become -1, 0, 1 and then 3, -3, -3, 3.
    for (int32_t q = k - iDeriv + 1; q <= k; ++q)
        for (int32_t j = 0; j + q <= m - 1; ++j)
            N[j] = (q - 1) * (ratio(N[j], t[j + q - 1] - t[j]) - ratio(N[j + 1], t[j + q] - t[j + 1]));
    for (int32_t i = 0; i < n; ++i)
        adOut[i] = N[i];
    return 0;
}

int fs_CollapseKnots(int32_t nKnot, double* adKnot, int32_t* pnBreak, double* adBreak, int32_t* piMult)
{
    for (int32_t i = 0; i + 1 < nKnot; ++i) {
        int32_t iMin = i;
        for (int32_t j = i + 1; j < nKnot; ++j)
            if (adKnot[j] < adKnot[iMin])
                iMin = j;
        std::swap(adKnot[i], adKnot[iMin]);
    }
    int32_t nBreak = 0;
    for (int32_t i = 0; i < nKnot; ++i) {
        // Compared with the first knot of the group, not the previous one, so a chain of close
        // knots cannot drift into one group.
        if (nBreak > 0 && std::fabs(adKnot[i] - adBreak[nBreak - 1]) < st_Zero) {
            ++piMult[nBreak - 1];
        } else {
            adBreak[nBreak] = adKnot[i];
            piMult[nBreak] = 1;
            ++nBreak;
        }
    }
    *pnBreak = nBreak;
    return 0;
}

int32_t fs_CountDistinctValues(int32_t nCount, const double* adValues)
{
    if (nCount < 2)
        return 1;
    int32_t nDistinct = 1;
    double dLast = adValues[0];
    // Only neighbours in the array are told apart, so equal values must stand together, as they do
    // in a sorted array.
    for (int32_t i = 1; i < nCount; ++i)
        if (std::fabs(adValues[i] - dLast) > st_Zero) {
            ++nDistinct;
            dLast = adValues[i];
        }
    return nDistinct;
}
