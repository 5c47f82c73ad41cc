/*
 * Measures how far a chain of boundary curves lies from a surface, at sample points projected onto
 * it. The curves are taken in chain order: one curve's last (u, v) seeds the projection of the
 * next, and the largest gap so far goes along as its estimate. The per-curve tables are then
 * joined into one, without the first points where neighbours meet. A table holds parallel arrays
 * over its count: curve points in slot3, surface points in slot5, (u, v) pairs in uvs and gaps in
 * slot6. An array is hung into its table as soon as it exists, so that discarding the table is
 * enough to clean up after a failure.
 */
#include "vuq_geometry/interface/fitting/st_PrepareAllGapTable.h"

#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_geometry/interface/fitting/st_UnitRangeSurface.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Two codes travel separately: the callee's goes into the error record, while the caller gets
// iCode, the number of the failed step.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acCallee, int iLine)
{
    ax_ErrorPush(acName, iCallee, acCallee, __FILE__, iLine);
    return iCode;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// The projection yields parameters, surface points and (u, v); the curve points are evaluated
// afterwards at those same parameters, so entry k of every array belongs to one sample.
int st_PrepareOneGapTable(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                          double dGapEstimate, GR_GAP_TABLE** ppzCache, GR_GAP_TABLE* pzTable)
{
    static const char* const acName = "st_PrepareOneGapTable";
    if (ppzCache == nullptr || pzTable == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    gm_InitializeGapTable(pzTable);
    int32_t* piTag = nullptr;
    double* pdParam = nullptr;
    double* pdPoint = nullptr;
    double* pdUv = nullptr;
    double dLargest = 0.0;
    const int iSwitch = ax_GetSwitch(AX_SW_CHECK_POINT_IN_FITTING_SRF, nullptr);
    GR_GAP_TABLE* pzEarlier = ppzCache != nullptr ? *ppzCache : nullptr;
    const int iRc = gm_PrepareProjectedPoints3(adTol, pzCurve, pzSurface, adStartUv, dGapEstimate, iSwitch, pzEarlier,
                                               pzTable, &piTag, &pdParam, &pdPoint, &pdUv, &dLargest);
    // Handed over before iRc is looked at, so that Fail also releases what a failed projection
    // left behind.
    pzTable->uvs = pdUv;
    pzTable->slot5 = pdPoint;
    const auto Fail = [&](int iCode, int iCallee, const char* acCallee, int iLine) {
        // The tags and parameters never enter the table, so discarding it would not free them.
        st_Free(&piTag);
        st_Free(&pdParam);
        gm_DiscardGapTable(pzTable);
        return st_Fail(acName, iCode, iCallee, acCallee, iLine);
    };
    if (iRc != 0)
        return Fail(2, iRc, "gm_PrepareProjectedPoints3", __LINE__);
    const int32_t n = std::max<int32_t>(pzTable->count, 0);
    // Zero samples with null arrays is a valid result; samples without their arrays count as a
    // failed projection.
    if (n > 0 && (pdParam == nullptr || pdPoint == nullptr || pdUv == nullptr))
        return Fail(2, 0, "gm_PrepareProjectedPoints3", __LINE__);
    double* pdCurve = nullptr;
    if (!st_Alloc(3 * static_cast<size_t>(n), &pdCurve))
        return Fail(3, 0, "ax_calloc", __LINE__);
    pzTable->slot3 = pdCurve;
    for (int32_t k = 0; k < n; ++k)
        if (const int iEv = ax_gtptvc(adTol, 0, pdParam[k], pzCurve, pdCurve + 3 * k, nullptr, nullptr))
            return Fail(4, iEv, "ax_gtptvc", __LINE__);
    double* pdGap = nullptr;
    if (!st_Alloc(static_cast<size_t>(n), &pdGap))
        return Fail(5, 0, "ax_calloc", __LINE__);
    pzTable->slot6 = pdGap;
    // The projection's own figure may carry the running estimate of earlier
    // curves; the table reports what this curve measures.
    double dMax = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        pdGap[k] = st_Dist(pdCurve + 3 * k, pdPoint + 3 * k);
        dMax = std::max(dMax, pdGap[k]);
    }
    pzTable->largestGap = dMax;
    st_Free(&piTag);
    st_Free(&pdParam);
    return 0;
}

// The joined arrays are filled from index 0 with no check of their size. Counts 5, 7 and 4 with
// dJoint = -1 lose one point each and give 4 + 6 + 3 = 13.
int st_CollectGapWithoutCheck(double dJoint, int nCount, const GR_GAP_TABLE* azTables, GR_GAP_TABLE* pzJoined,
                              int* piPoints)
{
    if (azTables == nullptr || pzJoined == nullptr)
        return ax_Fail("st_CollectGapWithoutCheck", 1, "NULL pointer");
    double* pdCurve = gm_GapCurvePoints(pzJoined);
    double* pdSurf = gm_GapSurfacePoints(pzJoined);
    double* pdGap = gm_GapValues(pzJoined);
    int32_t n = 0;
    pzJoined->largestGap = 0.0;
    for (int i = 0; i < nCount; ++i) {
        const GR_GAP_TABLE& z = azTables[i];
        const int32_t m = std::max<int32_t>(z.count, 0);
        // Stays true for dJoint <= 0, where first points go without any distance being measured.
        bool bDrop = true;
        if (dJoint > 0.0 && m > 0) {
            // The predecessor of table 0 is the last table; a single table is compared with its
            // own last point. An empty predecessor is not skipped over: the first point is then
            // kept.
            const GR_GAP_TABLE& zPrev = azTables[i > 0 ? i - 1 : nCount - 1];
            bDrop = zPrev.count > 0 &&
                    st_Dist(gm_GapSurfacePoints(&zPrev) + 3 * (zPrev.count - 1), gm_GapSurfacePoints(&z)) < dJoint;
        }
        const int32_t k0 = bDrop ? 1 : 0;
        // k restarts with each table while n runs on, so n is the position in the joined arrays.
        for (int32_t k = k0; k < m; ++k, ++n) {
            pdGap[n] = gm_GapValues(&z)[k];
            std::memcpy(pdCurve + 3 * n, gm_GapCurvePoints(&z) + 3 * k, 3 * sizeof(double));
            std::memcpy(pdSurf + 3 * n, gm_GapSurfacePoints(&z) + 3 * k, 3 * sizeof(double));
            pzJoined->uvs[2 * n] = z.uvs[2 * k];
            pzJoined->uvs[2 * n + 1] = z.uvs[2 * k + 1];
            // Only points that are kept count here, so the joined maximum can be smaller than that
            // of a table whose dropped first point had the largest gap.
            pzJoined->largestGap = std::max(pzJoined->largestGap, pdGap[n]);
        }
        // An empty table gives 0 - 1 = -1 here, which is raised to 0.
        if (piPoints != nullptr)
            piPoints[i] = std::max<int32_t>(m - k0, 0);
    }
    pzJoined->count = n;
    return 0;
}

// Builds everything in local tables and hands the joined one over as the last step. Arrays still
// held by *pzJoined are overwritten, not freed. After a failure piFlag may already hold the flags
// of the curves measured before it.
int st_PrepareAllGapTable(const double adTol[3], double dFitTol, double dJoint, int nCount, NW_CURVE** apzCurves,
                          NF_SURFACE* pzSurface, GR_GAP_TABLE** apzCache, GR_GAP_TABLE* pzJoined, int* piPoints,
                          int* piFlag)
{
    static const char* const acName = "st_PrepareAllGapTable";
    if (adTol == nullptr || nCount < 1 || apzCurves == nullptr || pzSurface == nullptr || pzJoined == nullptr ||
        piFlag == nullptr || apzCache == nullptr)
        return ax_Fail(acName, 1, "Illegal Input");
    GR_GAP_TABLE zJoined;
    gm_InitializeGapTable(&zJoined);
    // A failed rational check is only warned about; the measuring goes on.
    if (pzSurface->uratflg == -1 || pzSurface->vratflg == -1)
        if (const int iRc = gm_CheckNbfRational(adTol, pzSurface, nullptr, nullptr))
            ax_Warn(acName, iRc, "gm_CheckNbfRational");
    // Another range than [0, 1]^2 is measured on a normalised copy; the
    // joined (u, v) go back onto the caller's range.
    st_UnitRangeSurface zUnit;
    int iCallee = 0;
    const char* acStep = nullptr;
    if (zUnit.Prepare(adTol, pzSurface, &iCallee, &acStep) != 0)
        return st_Fail(acName, 9, iCallee, acStep, __LINE__);
    NF_SURFACE* pzMeasured = zUnit.Measured();

    GR_GAP_TABLE* azTable = nullptr;
    if (!st_Alloc(static_cast<size_t>(nCount), &azTable))
        return st_Fail(acName, 2, 0, "ax_calloc", __LINE__);
    // Runs over all nCount tables, also those not reached yet. When curve 1 of 4 fails, tables 2
    // and 3 are still the zeros from st_Alloc, so that memory has to be zero-filled.
    const auto FreeAll = [&]() {
        for (int i = 0; i < nCount; ++i)
            gm_DiscardGapTable(&azTable[i]);
        st_Free(&azTable);
        gm_DiscardGapTable(&zJoined);
    };
    // Negative while nothing is measured; after the first curve it is that curve's largest gap,
    // which is at least 0.
    double dEstimate = -1.0;
    int64_t nTotal = 0;
    for (int i = 0; i < nCount; ++i) {
        gm_InitializeGapTable(&azTable[i]);
        const GR_GAP_TABLE* pzPrev = i > 0 ? &azTable[i - 1] : nullptr;
        // With 5 points the last pair starts at uvs + 8. The first curve, and one that follows an
        // empty table, get no start point.
        const double* pdStart =
            pzPrev != nullptr && pzPrev->count > 0 ? pzPrev->uvs + 2 * (pzPrev->count - 1) : nullptr;
        if (const int iRc = st_PrepareOneGapTable(adTol, apzCurves[i], pzMeasured, pdStart, dEstimate, &apzCache[i],
                                                  &azTable[i])) {
            FreeAll();
            return st_Fail(acName, 3, iRc, "st_PrepareOneGapTable", __LINE__);
        }
        // Summed in 64 bits, because the joined count is an int32_t and the sum must be compared
        // with its limit before it is narrowed.
        nTotal += std::max<int32_t>(azTable[i].count, 0);
        // A gap equal to dFitTol still passes with flag 0.
        piFlag[i] = azTable[i].largestGap > dFitTol ? 1 : 0;
        dEstimate = std::max(dEstimate, azTable[i].largestGap);
    }
    if (nTotal > INT32_MAX) {
        FreeAll();
        return st_Fail(acName, 4, 0, "too many points", __LINE__);
    }
    const size_t n = static_cast<size_t>(nTotal);
    double* pdCurve = nullptr;
    double* pdSurf = nullptr;
    double* pdGap = nullptr;
    // The first failed allocation fixes the code and the later ones are skipped. The pointers are
    // stored in zJoined either way, so FreeAll releases those already obtained.
    int iMem = !st_Alloc(3 * n, &pdCurve) ? 4 : 0;
    zJoined.slot3 = pdCurve;
    if (iMem == 0 && !st_Alloc(3 * n, &pdSurf))
        iMem = 5;
    zJoined.slot5 = pdSurf;
    if (iMem == 0 && !st_Alloc(2 * n, &zJoined.uvs))
        iMem = 6;
    if (iMem == 0 && !st_Alloc(n, &pdGap))
        iMem = 7;
    zJoined.slot6 = pdGap;
    if (iMem != 0) {
        FreeAll();
        return st_Fail(acName, iMem, 0, "ax_calloc", __LINE__);
    }
    if (const int iRc = st_CollectGapWithoutCheck(dJoint, nCount, azTable, &zJoined, piPoints)) {
        FreeAll();
        return st_Fail(acName, 8, iRc, "st_CollectGapWithoutCheck", __LINE__);
    }
    // Done after the joining, in place; the per-curve tables keep their normalised (u, v) and are
    // freed below.
    for (int32_t k = 0; k < zJoined.count; ++k)
        zUnit.ToRange(zJoined.uvs + 2 * k);
    // A table without points keeps no arrays: its freeing skips them.
    if (zJoined.count == 0)
        gm_DiscardGapTable(&zJoined);
    *pzJoined = zJoined;
    // Both structs now point to the same arrays. Without this reset FreeAll would free the ones
    // just given to the caller.
    gm_InitializeGapTable(&zJoined);
    FreeAll();
    return 0;
}
