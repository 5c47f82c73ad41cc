/*
 * Copies constraint curves in depth and manages the memory of constraint point tables and the
 * sampling cache: set up, clear and join. The public functions are thin fronts that pass their
 * name and type to shared templates, so that errors carry the right name. Tables own their point
 * arrays, and a joined table gets a new array, so it and its sources are cleared separately. A
 * table or cache must be initialized before it is first cleared, because clearing frees whatever
 * its pointers hold.
 */
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"

#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// C0 copies take the curve and its type; G1G2 copies also need the surface and both sets of uv
// data.
enum class CopyKind { C0, G1G2 };

int st_CopyCurves(const char* acName, CopyKind eKind, int nCount, const GM_CONSTRAINT_CURVE* azIn,
                  GM_CONSTRAINT_CURVE** ppzOut)
{
    // An empty list succeeds before the pointers are checked and leaves *ppzOut untouched, so the
    // caller has to preset it.
    if (nCount == 0)
        return 0;
    if (nCount < 0 || azIn == nullptr || ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    GM_CONSTRAINT_CURVE* az = nullptr;
    if (!st_Alloc(static_cast<size_t>(nCount), &az))
        return ax_Fail(acName, 10, "ax_calloc");
    // All entries are initialized before the first copy, because Fail frees every entry, including
    // those the loop has not reached.
    for (int i = 0; i < nCount; ++i)
        gm_InitConstraintCurve(&az[i]);
    const auto Fail = [&](int iCode, const char* acCallee) {
        for (int i = 0; i < nCount; ++i)
            gm_FreeConstraintCurve(&az[i]);
        st_Free(&az);
        return ax_Fail(acName, iCode, acCallee);
    };
    for (int i = 0; i < nCount; ++i) {
        const GM_CONSTRAINT_CURVE& zIn = azIn[i];
        // A missing source curve gives the same code as a failed copy, and a copy that reports
        // success but returns null is a failure too.
        if (zIn.curve == nullptr || nwCpyNbs(zIn.curve, &az[i].curve) != 0 || az[i].curve == nullptr)
            return Fail(11, "nwCpyNbs");
        az[i].type = zIn.type;
        if (eKind == CopyKind::C0)
            continue;
        if (zIn.surface == nullptr || nfCpyNbf(zIn.surface, &az[i].surface) != 0 || az[i].surface == nullptr)
            return Fail(12, "nfCpyNbf");
        std::memcpy(az[i].neighbourUv, zIn.neighbourUv, sizeof(zIn.neighbourUv));
        std::memcpy(az[i].ownUv, zIn.ownUv, sizeof(zIn.ownUv));
    }
    *ppzOut = az;
    return 0;
}

// What the C0 and the G1/G2 point tables share: the count, the arrays, the
// place of the largest measure.
template <typename Table>
void st_EmptyTable(Table* pzTable)
{
    pzTable->count = 0;
    pzTable->largestUv[0] = pzTable->largestUv[1] = 0.0;
    pzTable->points = nullptr;
}

// The initializer comes in as a parameter so that each table type also resets its own largest
// measures after the points are freed.
template <typename Table>
int st_ClearTable(const char* acName, const char* acInit, int (*pfInit)(Table*), Table* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    st_Free(&pzTable->points);
    if (pfInit(pzTable) != 0)
        return ax_Fail(acName, 10, acInit);
    return 0;
}

// The points of all tables in order into one new array; fKeep sees each
// table for its largest measures. *pzOut gets the count and the array only.
template <typename Table, typename Keep>
int st_ConcatinatePoints(const char* acName, int nCount, const Table* azTables, Table* pzOut, Keep fKeep)
{
    using Point = std::remove_pointer_t<decltype(pzOut->points)>;
    if (nCount < 0 || (nCount > 0 && azTables == nullptr) || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // The sum is kept in size_t because the counts are 32-bit: two tables of 1.5 billion points
    // make 3 billion, which is over INT32_MAX and ends with code 10.
    size_t nTotal = 0;
    for (int i = 0; i < nCount; ++i)
        nTotal += static_cast<size_t>(std::max<int32_t>(azTables[i].count, 0));
    if (nTotal > static_cast<size_t>(INT32_MAX))
        return ax_Fail(acName, 10, "ax_calloc");
    Point* az = nullptr;
    // With no points at all nothing is allocated, and the result is a valid table with count 0 and
    // a null array.
    if (nTotal > 0 && !st_Alloc(nTotal, &az))
        return ax_Fail(acName, 10, "ax_calloc");
    size_t k = 0;
    for (int i = 0; i < nCount; ++i) {
        const Table& z = azTables[i];
        // A negative count is taken as 0, just as in the sum above; the two must agree or the
        // copies would run past the new array.
        const int32_t n = std::max<int32_t>(z.count, 0);
        // An empty table may hold a null array, which memcpy must not be given even for zero
        // bytes.
        if (n > 0)
            std::memcpy(az + k, z.points, static_cast<size_t>(n) * sizeof(Point));
        k += static_cast<size_t>(n);
        // Called for empty tables as well, so their stored largest values still take part.
        fKeep(z);
    }
    // The output is written only after all else has succeeded, so a failure leaves it as it was.
    // Its former array is not freed, so pass a table that owns no points.
    pzOut->count = static_cast<int32_t>(nTotal);
    pzOut->points = az;
    return 0;
}

} // namespace

int st_CopyC0ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut)
{
    return st_CopyCurves("st_CopyC0ConstraintCurves", CopyKind::C0, nCount, azIn, ppzOut);
}

int st_CopyG1ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut)
{
    return st_CopyCurves("st_CopyG1ConstraintCurves", CopyKind::G1G2, nCount, azIn, ppzOut);
}

// G2 curves are copied with the same data as G1 curves; only the name in the error differs.
int st_CopyG2ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut)
{
    return st_CopyCurves("st_CopyG2ConstraintCurves", CopyKind::G1G2, nCount, azIn, ppzOut);
}

// Overwrites the pointer without freeing it, so this is for new tables; one that already owns
// points goes through st_ClearC0ConstraintPointTable.
int st_InitializeC0ConstraintPointTable(GM_C0_CONSTRAINT_POINT_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("st_InitializeC0ConstraintPointTable", 1, "NULL input");
    st_EmptyTable(pzTable);
    pzTable->largestGap = 0.0;
    return 0;
}

int st_ClearC0ConstraintPointTable(GM_C0_CONSTRAINT_POINT_TABLE* pzTable)
{
    return st_ClearTable("st_ClearC0ConstraintPointTable", "st_InitializeC0ConstraintPointTable",
                         st_InitializeC0ConstraintPointTable, pzTable);
}

int st_InitializeConstraintPointTable(GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("st_InitializeConstraintPointTable", 1, "NULL input");
    st_EmptyTable(pzTable);
    pzTable->largestMeasure1 = 0.0;
    pzTable->largestMeasure5 = 0.0;
    return 0;
}

int st_ClearConstraintPointTable(GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    return st_ClearTable("st_ClearConstraintPointTable", "st_InitializeConstraintPointTable",
                         st_InitializeConstraintPointTable, pzTable);
}

int st_InitializeG1SamplingDataCache(GM_G1_SAMPLING_DATA_CACHE* pzCache)
{
    if (pzCache == nullptr)
        return ax_Fail("st_InitializeG1SamplingDataCache", 1, "NULL input");
    pzCache->count = 0;
    for (double*& p : pzCache->arrays)
        p = nullptr;
    return 0;
}

// Frees each array and then resets the count and the pointers, which leaves the cache ready for
// filling again.
int st_ClearG1SamplingDataCache(GM_G1_SAMPLING_DATA_CACHE* pzCache)
{
    if (pzCache == nullptr)
        return ax_Fail("st_ClearG1SamplingDataCache", 1, "NULL input");
    for (double*& p : pzCache->arrays)
        st_Free(&p);
    if (st_InitializeG1SamplingDataCache(pzCache) != 0)
        return ax_Fail("st_ClearG1SamplingDataCache", 20, "st_InitializeG1SamplingDataCache");
    return 0;
}

int st_ConcatinateC0ConstraintPointTables(int nCount, const GM_C0_CONSTRAINT_POINT_TABLE* azTables,
                                          GM_C0_CONSTRAINT_POINT_TABLE* pzOut)
{
    // The search starts at 0 and needs a strictly larger gap. Tables with gaps 0.2, 0.5, 0.5 give
    // 0.5 with the uv of the second, and if no gap is above 0 the uv stays (0, 0).
    double dMax = 0.0, adUv[2] = {0.0, 0.0};
    const auto Keep = [&](const GM_C0_CONSTRAINT_POINT_TABLE& z) {
        if (z.largestGap > dMax) {
            dMax = z.largestGap;
            adUv[0] = z.largestUv[0];
            adUv[1] = z.largestUv[1];
        }
    };
    if (const int iRc = st_ConcatinatePoints("st_ConcatinateC0ConstraintPointTables", nCount, azTables, pzOut, Keep))
        return iRc;
    pzOut->largestGap = dMax;
    pzOut->largestUv[0] = adUv[0];
    pzOut->largestUv[1] = adUv[1];
    return 0;
}

int st_ConcatinateConstraintPointTablesG1G2(int nCount, const GM_CONSTRAINT_POINT_TABLE* azTables,
                                            GM_CONSTRAINT_POINT_TABLE* pzOut)
{
    // The two measures have separate maxima but share one uv, which follows the last table that
    // raised either. Measures (3, 1) and then (2, 4) give 3 and 4 with the uv of the second table,
    // although the 3 came from the first.
    double dMax1 = 0.0, dMax5 = 0.0, adUv[2] = {0.0, 0.0};
    const auto Keep = [&](const GM_CONSTRAINT_POINT_TABLE& z) {
        bool bRaised = false;
        if (z.largestMeasure1 > dMax1) {
            dMax1 = z.largestMeasure1;
            bRaised = true;
        }
        if (z.largestMeasure5 > dMax5) {
            dMax5 = z.largestMeasure5;
            bRaised = true;
        }
        if (bRaised) {
            adUv[0] = z.largestUv[0];
            adUv[1] = z.largestUv[1];
        }
    };
    if (const int iRc =
            st_ConcatinatePoints("st_ConcatinateConstraintPointTablesG1G2", nCount, azTables, pzOut, Keep))
        return iRc;
    // The maxima are stored only after the join has succeeded, since the join itself fills just
    // the count and the array.
    pzOut->largestMeasure1 = dMax1;
    pzOut->largestMeasure5 = dMax5;
    pzOut->largestUv[0] = adUv[0];
    pzOut->largestUv[1] = adUv[1];
    return 0;
}
