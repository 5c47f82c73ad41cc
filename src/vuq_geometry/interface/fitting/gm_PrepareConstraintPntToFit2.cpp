/*
 * Copies a chosen part of a gap table into a new one. Both entry points turn their input into
 * sequence bounds and hand them to st_Select, which allocates the output blocks, finds the
 * Greville cell of each point and cuts every sequence into runs of equal cells. Close then picks
 * the points of a run and appends them. The blocks pass to the output table if any point was
 * chosen; otherwise they are freed and the table is left initialised and empty.
 */
#include "vuq_geometry/interface/fitting/gm_PrepareConstraintPntToFit2.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

int st_Alloc(size_t nCount, size_t nSize, void** pp)
{
    *pp = nullptr;
    // At least one element is requested, so an empty table still gets a block and a null pointer
    // always means failure.
    return ax_calloc(nCount > 0 ? nCount : 1, nSize, pp) != 0 || *pp == nullptr ? 1 : 0;
}

// The selection of both forms over the sequences [aiStart[s], aiStart[s + 1]).
int st_Select(const char* acName, const double adTol[3], const NF_SURFACE* pzSurface, const GR_GAP_TABLE* pzTable,
              const std::vector<int>& vStart, GR_GAP_TABLE* pzOut)
{
    int32_t p = 0, q = 0;
    if (nfGetInt(pzSurface, &p, &q, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 10, "nfGetInt");
    const int n = std::max<int>(pzTable->count, 0);
    GR_GAP_TABLE zOut;
    gm_InitializeGapTable(&zOut);
    void* apBlock[4] = {nullptr, nullptr, nullptr, nullptr};
    // The order fixes the error codes: block k fails with 4 + k, so the gap values give 7.
    const size_t anSize[4] = {3 * sizeof(double), 3 * sizeof(double), 2 * sizeof(double), sizeof(double)};
    for (int k = 0; k < 4; ++k)
        if (st_Alloc(static_cast<size_t>(n), anSize[k], &apBlock[k]) != 0) {
            // Only the blocks before k were obtained.
            for (int j = 0; j < k; ++j)
                ax_free(&apBlock[j]);
            return ax_Fail(acName, 4 + k, "ax_calloc");
        }
    auto FreeAll = [&] {
        for (void*& pBlock : apBlock)
            ax_free(&pBlock);
    };
    const double* pdCrv = gm_GapCurvePoints(pzTable);
    const double* pdSrf = gm_GapSurfacePoints(pzTable);
    const double* pdGap = gm_GapValues(pzTable);
    const double* pdUv = pzTable->uvs;
    if (n > 0 && (pdCrv == nullptr || pdSrf == nullptr || pdGap == nullptr || pdUv == nullptr)) {
        FreeAll();
        return ax_Fail(acName, 1, "NULL Input");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double tol2 = adTol[2];
    // The divisor for the thinning step: the larger of the two orders, but at least 4.
    const int M = std::max({static_cast<int>(p), static_cast<int>(q), 4});
    std::vector<int32_t> vCu, vCv;
    try {
        vCu.resize(static_cast<size_t>(n));
        vCv.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        FreeAll();
        return ax_Fail(acName, 4, "memory");
    }
    for (int j = 0; j < n; ++j)
        if (nfGetGrevilleIs(&zTol, pzSurface, 0, pdUv[2 * j], pdUv[2 * j + 1], &vCu[j], &vCv[j]) != 0) {
            FreeAll();
            return ax_Fail(acName, 11, "nfGetGrevilleIs");
        }
    double* pdOCrv = static_cast<double*>(apBlock[0]);
    double* pdOSrf = static_cast<double*>(apBlock[1]);
    double* pdOUv = static_cast<double*>(apBlock[2]);
    double* pdOGap = static_cast<double*>(apBlock[3]);
    int nOut = 0;
    // The index wraps round the whole table, so with n = 5 the neighbour of point 0 at j = -1 is
    // point 4.
    auto Over = [&](int j) { return pdGap[((j % n) + n) % n] > tol2; };
    // Group [s, e) of sequence start b; bLast: the sequence's last group,
    // whose phase counts from the group start.
    auto Close = [&](int b, int s, int e, bool bLast) {
        // A run of 12 points with M = 4 gives o = 3, so about every third point stays; 7 points
        // give o = 1 and are all kept.
        const int o = (e - s) / M;
        for (int j = s; j < e; ++j) {
            // For a run [5, 17) in a sequence starting at 0 with o = 3, points 6, 9, 12 and 15 are
            // taken; as the last run it gives 5, 8, 11 and 14.
            const int iPhase = bLast ? j - s : j - b;
            // The test o < 2 comes first and also keeps the remainder from dividing by zero when o
            // is 0.
            if (o < 2 || Over(j) || Over(j - 1) || Over(j + 1) || iPhase % o == 0) {
                std::memcpy(pdOCrv + 3 * nOut, pdCrv + 3 * j, 3 * sizeof(double));
                std::memcpy(pdOSrf + 3 * nOut, pdSrf + 3 * j, 3 * sizeof(double));
                std::memcpy(pdOUv + 2 * nOut, pdUv + 2 * j, 2 * sizeof(double));
                pdOGap[nOut] = pdGap[j];
                // Each point is appended at most once, so nOut never passes the n entries
                // allocated.
                ++nOut;
            }
        }
    };
    for (size_t iSeq = 0; iSeq + 1 < vStart.size(); ++iSeq) {
        const int b = vStart[iSeq], e = vStart[iSeq + 1];
        if (b >= e)
            continue;
        int s = b;
        // Runs are made of consecutive points: a curve that returns to an earlier cell starts a
        // new run there.
        for (int j = b + 1; j < e; ++j)
            if (vCu[j] != vCu[j - 1] || vCv[j] != vCv[j - 1]) {
                Close(b, s, j, false);
                s = j;
            }
        // The loop closes a run only when the cell changes, so the last one is still open here.
        Close(b, s, e, true);
    }
    zOut.count = nOut;
    zOut.slot3 = apBlock[0];
    zOut.slot5 = apBlock[1];
    zOut.uvs = static_cast<double*>(apBlock[2]);
    zOut.slot6 = apBlock[3];
    if (nOut == 0)
        FreeAll();
    else
        *pzOut = zOut;
    if (nOut == 0)
        gm_InitializeGapTable(pzOut);
    return 0;
}

} // namespace

int gm_PrepareConstraintPntToFit2(const double adTol[3], const NF_SURFACE* pzSurface, const GR_GAP_TABLE* pzTable,
                                  GR_GAP_TABLE* pzOut)
{
    static const char* const acName = "gm_PrepareConstraintPntToFit2";
    if (adTol == nullptr || pzSurface == nullptr || pzTable == nullptr || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    // The bounds {0, n} make one sequence of the whole table; for an empty table it is skipped and
    // the output stays empty.
    return st_Select(acName, adTol, pzSurface, pzTable, {0, std::max<int>(pzTable->count, 0)}, pzOut);
}

int st_PrepareConstraintPntToFit1(const double adTol[3], const NF_SURFACE* pzSurface, int nCurve,
                                  const int* aiPoints, const GR_GAP_TABLE* pzTable, GR_GAP_TABLE* pzOut)
{
    static const char* const acName = "st_PrepareConstraintPntToFit1";
    if (adTol == nullptr || pzSurface == nullptr || pzTable == nullptr || pzOut == nullptr || nCurve < 0 ||
        (nCurve > 0 && aiPoints == nullptr))
        return ax_Fail(acName, 1, "NULL Input");
    std::vector<int> vStart{0};
    const int n = std::max<int>(pzTable->count, 0);
    for (int i = 0; i < nCurve; ++i) {
        if (aiPoints[i] < 0 || vStart.back() + aiPoints[i] > n)
            return ax_Fail(acName, 1, "points per curve beyond the table");
        // The bounds are running sums: counts 3 and 4 give {0, 3, 7}. Points of the table after
        // the last bound belong to no curve and are left out.
        vStart.push_back(vStart.back() + aiPoints[i]);
    }
    return st_Select(acName, adTol, pzSurface, pzTable, vStart, pzOut);
}
