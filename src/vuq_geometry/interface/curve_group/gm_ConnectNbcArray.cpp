/*
 * Builds a chain greedily, starting from a copy of the first input curve. Each round compares both
 * ends of every unplaced curve with the two outer ends of the chain, then adds a copy of the
 * nearest at the front or back, reversed if need be. One work record owns the copies and arrays,
 * so any early return releases them; success moves the requested arrays out of it.
 */
#include "vuq_geometry/interface/curve_group/gm_ConnectNbcArray.h"

#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <limits>

namespace {

// The arrays of one call; whatever is still held is released.
struct ChainWork {
    int n = 0;
    // Number of copies held in apzChain, always its leading entries; the destructor frees exactly
    // these. apzFree only borrows the input curves.
    int nPlaced = 0;
    NW_CURVE** apzFree = nullptr;
    NW_CURVE** apzChain = nullptr;
    unsigned* auiIndex = nullptr;
    unsigned* auiFreeIndex = nullptr;
    unsigned* auiReversed = nullptr;
    ~ChainWork()
    {
        if (apzChain != nullptr)
            for (int i = 0; i < nPlaced; ++i)
                nwFreNbs(&apzChain[i]);
        ax_free(reinterpret_cast<void**>(&apzFree));
        ax_free(reinterpret_cast<void**>(&apzChain));
        ax_free(reinterpret_cast<void**>(&auiIndex));
        ax_free(reinterpret_cast<void**>(&auiFreeIndex));
        ax_free(reinterpret_cast<void**>(&auiReversed));
    }
};

template <class T>
bool st_Alloc(int n, T** pp)
{
    return ax_calloc(static_cast<size_t>(n), sizeof(T), reinterpret_cast<void**>(pp)) == 0 && *pp != nullptr;
}

} // namespace

int gm_ConnectNbcArray(const double adTol[3], double dMaxGap, int n, NW_CURVE* const* apzCurve,
                       NW_CURVE*** pppzChain, unsigned** ppuiIndex, unsigned** ppuiReversed)
{
    static const char* const acName = "gm_ConnectNbcArray";
    if (pppzChain != nullptr)
        *pppzChain = nullptr;
    if (ppuiIndex != nullptr)
        *ppuiIndex = nullptr;
    if (ppuiReversed != nullptr)
        *ppuiReversed = nullptr;
    if (adTol == nullptr || apzCurve == nullptr || pppzChain == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    if (n < 1)
        return 0;
    ChainWork z;
    z.n = n;
    if (!st_Alloc(n, &z.apzFree))
        return ax_Fail(acName, 2, "ax_calloc");
    if (!st_Alloc(n, &z.apzChain))
        return ax_Fail(acName, 3, "ax_calloc");
    if (!st_Alloc(n, &z.auiIndex) || !st_Alloc(n, &z.auiFreeIndex))
        return ax_Fail(acName, 4, "ax_calloc");
    if (!st_Alloc(n, &z.auiReversed))
        return ax_Fail(acName, 5, "ax_calloc");
    for (int i = 0; i < n; ++i) {
        z.apzFree[i] = apzCurve[i];
        z.auiFreeIndex[i] = static_cast<unsigned>(i);
    }
    // The first curve is never reversed, so it fixes the chain's direction. Its index and reversed
    // flag are not set here and rely on zeroed memory from ax_calloc.
    if (apzCurve[0] == nullptr || nwCpyNbs(apzCurve[0], &z.apzChain[0]) != 0 || z.apzChain[0] == nullptr)
        return ax_Fail(acName, 6, "nwCpyNbs");
    z.nPlaced = 1;
    int nFree = n - 1;  // unplaced curves at apzFree[1 .. nFree]
    NW_CURVE** apzUnplaced = z.apzFree + 1;
    unsigned* auiUnplaced = z.auiFreeIndex + 1;
    while (z.nPlaced < n) {
        double adS[3], adE[3], adDummy[3];
        if (gm_GetNbcTerminals(adTol, z.apzChain[0], 0, adS, adDummy, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "gm_GetNbcTerminals");
        if (gm_GetNbcTerminals(adTol, z.apzChain[z.nPlaced - 1], 0, adDummy, adE, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_GetNbcTerminals");
        // Candidates in this order: append, prepend, append reversed,
        // prepend reversed; ties keep the earlier one.
        double dBest = std::numeric_limits<double>::infinity();
        int iBest = -1, iKind = 0;
        for (int i = 0; i < nFree; ++i) {
            double adCs[3], adCe[3];
            if (apzUnplaced[i] == nullptr ||
                gm_GetNbcTerminals(adTol, apzUnplaced[i], 0, adCs, adCe, nullptr, nullptr) != 0)
                return ax_Fail(acName, 13, "gm_GetNbcTerminals");
            // The position k encodes the action: even appends, odd prepends, and 2 or more
            // reverses. The strict comparison below lets the earlier curve win a tie, and within
            // one curve the lower k.
            const double ad[4] = {hx::Dist(adE, adCs), hx::Dist(adS, adCe), hx::Dist(adE, adCe), hx::Dist(adS, adCs)};
            for (int k = 0; k < 4; ++k)
                if (ad[k] < dBest) {
                    dBest = ad[k];
                    iBest = i;
                    iKind = k;
                }
        }
        // Ends that are not numbers are nearer to nothing: no candidate.
        if (iBest < 0)
            return ax_Fail(acName, 13, "gm_GetNbcTerminals");
        // The smallest gap is already too wide, so no other curve could fit either and the whole
        // call gives up. A gap equal to dMaxGap is still bridged.
        if (dMaxGap > 0.0 && dBest > dMaxGap) {
            ax_Warn(acName, -1, "cannot connect curve array");
            return -1;
        }
        const bool bReversed = iKind >= 2, bAppend = iKind % 2 == 0;
        NW_CURVE* pzCopy = nullptr;
        if (bReversed) {
            if (nwRevNbs(apzUnplaced[iBest], &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(acName, 14, "nwRevNbs");
        } else if (nwCpyNbs(apzUnplaced[iBest], &pzCopy) != 0 || pzCopy == nullptr) {
            return ax_Fail(acName, 15, "nwCpyNbs");
        }
        int iAt = z.nPlaced;
        if (!bAppend) {
            // Shifting from the top down keeps entries from being overwritten before they move.
            // There is room for one more because nPlaced < n, and the three arrays must move
            // together to stay parallel.
            for (int j = z.nPlaced; j > 0; --j) {
                z.apzChain[j] = z.apzChain[j - 1];
                z.auiIndex[j] = z.auiIndex[j - 1];
                z.auiReversed[j] = z.auiReversed[j - 1];
            }
            iAt = 0;
        }
        z.apzChain[iAt] = pzCopy;
        z.auiIndex[iAt] = auiUnplaced[iBest];
        z.auiReversed[iAt] = bReversed ? 1u : 0u;
        ++z.nPlaced;
        // Closing the hole by shifting keeps the unplaced curves in input order, which the tie
        // rule depends on; moving the last one into the hole would change the winners.
        for (int i = iBest; i + 1 < nFree; ++i) {
            apzUnplaced[i] = apzUnplaced[i + 1];
            auiUnplaced[i] = auiUnplaced[i + 1];
        }
        --nFree;
    }
    *pppzChain = z.apzChain;
    // Clearing the pointer and the count stops the destructor from freeing what the caller now
    // owns. Index arrays that were not asked for stay in z and are freed.
    z.apzChain = nullptr;
    z.nPlaced = 0;
    if (ppuiIndex != nullptr) {
        *ppuiIndex = z.auiIndex;
        z.auiIndex = nullptr;
    }
    if (ppuiReversed != nullptr) {
        *ppuiReversed = z.auiReversed;
        z.auiReversed = nullptr;
    }
    return 0;
}
