// The quickselect of the creator's vertex partition, on coordinate A of
// records that hold the coordinates in float af[3]: reorders [f, l) so that
// element m takes rank m - f, nothing before it larger and nothing after it
// smaller. Hoare's scheme with the middle element as pivot: the left scan
// stops at an element not below the pivot, the right scan at one not above
// it, and the two stops are swapped while the left one comes first.
//
// Each pass finds the stops a block at a time without branches and swaps
// them in pairs: the k-th swap of the scheme exchanges the k-th left stop
// with the k-th right stop of the unchanged range for as long as the left
// one comes first, because the scans never reach an element that a swap
// has moved before they cross. The scheme itself then finishes the pass
// from the state after those swaps, so the order that results, ties and
// NaN included, is the scheme's. Private to the creator.
#ifndef KXM_EP_MEDIAN_SELECT_H
#define KXM_EP_MEDIAN_SELECT_H

#include <algorithm>
#include <cstdint>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mox {

// The stops among n elements of a block, the t-th of them at iFrom + nStep
// * t: ai gets their places in scan order, the count is returned. A left
// scan (nStep 1) stops at !(x < fPivot), a right one (nStep -1) at !(x >
// fPivot), NaN stopping both. ai has room for n entries.
template <int A, int STEP, class TRecord>
inline int64_t KxmEpBlockStops(const TRecord* pz, int64_t iFrom, int64_t n, float fPivot, int64_t* ai)
{
    int64_t nStop = 0;
    int64_t t = 0;
#if defined(__SSE2__)
    // Four at a time: the lanes' mask picks the stops; all four places are
    // written (within the t + 4 seen so far), the count moves past the stops.
    struct Lanes {
        uint8_t anCount[16];
        alignas(16) int64_t aanStep[16][4];
        constexpr Lanes() : anCount(), aanStep()
        {
            for (int nMask = 0; nMask < 16; ++nMask)
                for (int k = 0; k < 4; ++k)
                    if ((nMask >> k) & 1)
                        aanStep[nMask][anCount[nMask]++] = STEP * k;
        }
    };
    static constexpr Lanes zLanes{};
    const __m128 zPivot = _mm_set1_ps(fPivot);
    for (; t + 4 <= n; t += 4) {
        const int64_t i = iFrom + STEP * t;
        const __m128 z = _mm_setr_ps(pz[i].af[A], pz[i + STEP].af[A], pz[i + 2 * STEP].af[A], pz[i + 3 * STEP].af[A]);
        const int nMask = _mm_movemask_ps(STEP > 0 ? _mm_cmpnlt_ps(z, zPivot) : _mm_cmpngt_ps(z, zPivot));
        const __m128i zBase = _mm_set1_epi64x(i);
        const __m128i* pzStep = reinterpret_cast<const __m128i*>(zLanes.aanStep[nMask]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ai + nStop), _mm_add_epi64(zBase, _mm_load_si128(pzStep)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ai + nStop + 2), _mm_add_epi64(zBase, _mm_load_si128(pzStep + 1)));
        nStop += zLanes.anCount[nMask];
    }
#endif
    for (; t < n; ++t) {
        const int64_t i = iFrom + STEP * t;
        ai[nStop] = i;
        nStop += STEP > 0 ? !(pz[i].af[A] < fPivot) : !(pz[i].af[A] > fPivot);
    }
    return nStop;
}

// One pass over [lo, hi] around fPivot, an element of that range: *pi and
// *pj get where the scans stop when they have crossed.
template <int A, class TRecord>
void KxmEpHoarePass(TRecord* pz, int64_t lo, int64_t hi, float fPivot, int64_t* pi, int64_t* pj)
{
    constexpr int64_t BLOCK = 128;
    int64_t aiLeft[BLOCK], aiRight[BLOCK];
    int64_t nLeft = 0, kLeft = 0, nRight = 0, kRight = 0;
    // [iScanLeft, iScanRight] has not been read; i and j are the scheme's
    // scan positions after the swaps made so far.
    int64_t iScanLeft = lo, iScanRight = hi, i = lo, j = hi;
    for (;;) {
        if (kLeft == nLeft) {
            if (iScanLeft > iScanRight)
                break;
            const int64_t n = std::min(BLOCK, iScanRight - iScanLeft + 1);
            kLeft = 0;
            nLeft = KxmEpBlockStops<A, 1>(pz, iScanLeft, n, fPivot, aiLeft);
            iScanLeft += n;
            continue;
        }
        if (kRight == nRight) {
            if (iScanLeft > iScanRight)
                break;
            const int64_t n = std::min(BLOCK, iScanRight - iScanLeft + 1);
            kRight = 0;
            nRight = KxmEpBlockStops<A, -1>(pz, iScanRight, n, fPivot, aiRight);
            iScanRight -= n;
            continue;
        }
        bool bCrossed = false;
        for (; kLeft < nLeft && kRight < nRight; ++kLeft, ++kRight) {
            const int64_t a = aiLeft[kLeft], b = aiRight[kRight];
            if (a >= b) {
                bCrossed = true;
                break;
            }
            std::swap(pz[a], pz[b]);
            i = a + 1;
            j = b - 1;
        }
        if (bCrossed)
            break;
    }
    for (;;) {
        while (pz[i].af[A] < fPivot)
            ++i;
        while (pz[j].af[A] > fPivot)
            --j;
        if (i >= j)
            break;
        std::swap(pz[i], pz[j]);
        ++i;
        --j;
    }
    *pi = i;
    *pj = j;
}

template <int A, class TRecord>
void KxmEpSelectMedian(TRecord* pz, int64_t f, int64_t l, int64_t m)
{
    int64_t lo = f, hi = l - 1;
    while (lo < hi) {
        int64_t i = lo, j = hi;
        KxmEpHoarePass<A>(pz, lo, hi, pz[(lo + hi) / 2].af[A], &i, &j);
        if (i <= m)
            lo = j + 1;
        else
            hi = i - 1;
    }
}

} // namespace mox

#endif
