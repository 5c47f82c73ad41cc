/*
 * Gathers parameter values into a sorted set without near-duplicates. A value's place in [lo, hi]
 * picks its bucket, so the buckets are ordered among themselves; each is null or an ascending list
 * ended by kEvNoZ, and M_UPRLST only has to join them. All calls on one set need the same a, and
 * all insertions the same lo and hi. M_SRTSHL stands apart and sorts a plain array.
 */
#include "tessellator/evaluation/ev_parameter_set.h"

#include "tessellator/evaluation/ev_storage.h"

#include <cmath>

EvStatus M_UPRINI(int32_t a, double*** pppdBucket, EvBlockPool* pzPool)
{
    void** pp = S_GETR1P(a, pzPool);
    if (pp == nullptr)
        return 1;
    double** ppd = reinterpret_cast<double**>(pp);
    for (int32_t i = 0; i <= a; ++i)
        ppd[i] = nullptr;
    *pppdBucket = ppd;
    return 0;
}

EvStatus M_UPRHAS(double** ppdBucket, int32_t a, double lo, double v, double hi, int32_t* pnCount,
                  EvBlockPool* pzPool)
{
    // Written as negations so that a NaN is refused too; lo < hi keeps the divisor below positive.
    if (!(lo <= v) || !(v <= hi) || !(lo < hi)) {
        EvSetError(EV_ERR_SIZES, "M_UPRHAS");
        return 1;
    }
    // With a = 4 over [0, 4], 2.5 goes to bucket 2 and hi itself to bucket 4.
    int32_t b = static_cast<int32_t>((v - lo) / (hi - lo) * a);
    if (b > a)
        b = a;
    const double dTol = EvGetSettings().dParamTol;
    // A value within the tolerance of v may sit across a bucket border: the
    // last value of the bucket below and the first of the one above.
    if (b > 0 && ppdBucket[b - 1] != nullptr) {
        const double* q = ppdBucket[b - 1];
        if (*q != kEvNoZ) {
            while (q[1] != kEvNoZ)
                ++q;
            if (std::fabs(*q - v) < dTol)
                return 0;
        }
    }
    if (b < a && ppdBucket[b + 1] != nullptr && ppdBucket[b + 1][0] != kEvNoZ &&
        std::fabs(ppdBucket[b + 1][0] - v) < dTol)
        return 0;
    double* pOld = ppdBucket[b];
    if (pOld == nullptr) {
        double* p = S_GETR1D(1, pzPool);
        if (p == nullptr)
            return 1;
        p[0] = v;
        p[1] = kEvNoZ;
        ppdBucket[b] = p;
        ++*pnCount;
        return 0;
    }
    int32_t n = 0;
    for (; pOld[n] != kEvNoZ; ++n)
        if (std::fabs(pOld[n] - v) < dTol)
            return 0;
    // Room for n + 1 values and the end mark. The old list is freed only after this succeeds, so a
    // failure leaves the bucket as it was.
    double* p = S_GETR1D(n + 1, pzPool);
    if (p == nullptr)
        return 1;
    int32_t j = 0, k = 0;
    for (; j < n && pOld[j] <= v; ++j)
        p[k++] = pOld[j];
    p[k++] = v;
    for (; j < n; ++j)
        p[k++] = pOld[j];
    p[k] = kEvNoZ;
    S_FRER1D(pOld, pzPool);
    ppdBucket[b] = p;
    ++*pnCount;
    return 0;
}

void M_UPRLST(double* const* ppdBucket, int32_t a, double* adOut)
{
    int32_t k = 0;
    for (int32_t b = 0; b <= a; ++b)
        if (ppdBucket[b] != nullptr)
            for (const double* p = ppdBucket[b]; *p != kEvNoZ; ++p)
                adOut[k++] = *p;
}

void M_SRTSHL(double* ad, int32_t n)
{
    int32_t h = n + 1;
    while (h > 1) {
        // For n = 11 the gaps are 5, 2, 1; the last pass must have gap 1 to finish the order.
        h = h < 5 ? 1 : (5 * h - 1) / 11;
        for (int32_t i = n - h; i >= 0; --i) {
            const double t = ad[i];
            int32_t j = i + h;
            for (; j <= n && ad[j] < t; j += h)
                ad[j - h] = ad[j];
            ad[j - h] = t;
        }
    }
}
