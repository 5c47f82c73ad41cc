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

namespace mox {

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
            nLeft = kLeft = 0;
            for (int64_t t = 0; t < n; ++t) {
                aiLeft[nLeft] = iScanLeft + t;
                nLeft += !(pz[iScanLeft + t].af[A] < fPivot);
            }
            iScanLeft += n;
            continue;
        }
        if (kRight == nRight) {
            if (iScanLeft > iScanRight)
                break;
            const int64_t n = std::min(BLOCK, iScanRight - iScanLeft + 1);
            nRight = kRight = 0;
            for (int64_t t = 0; t < n; ++t) {
                aiRight[nRight] = iScanRight - t;
                nRight += !(pz[iScanRight - t].af[A] > fPivot);
            }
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
