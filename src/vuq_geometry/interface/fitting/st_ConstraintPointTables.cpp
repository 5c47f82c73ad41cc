#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

template <typename T>
bool st_Alloc(size_t n, T** pp)
{
    void* p = nullptr;
    const int iRc = ax_calloc(n, sizeof(T), &p);
    *pp = static_cast<T*>(p);
    return iRc == 0 && (n == 0 || p != nullptr);
}

enum class CopyKind { C0, G1G2 };

int st_CopyCurves(const char* acName, CopyKind eKind, int nCount, const GM_CONSTRAINT_CURVE* azIn,
                  GM_CONSTRAINT_CURVE** ppzOut)
{
    if (nCount == 0)
        return 0;
    if (nCount < 0 || azIn == nullptr || ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    GM_CONSTRAINT_CURVE* az = nullptr;
    if (!st_Alloc(static_cast<size_t>(nCount), &az))
        return ax_Fail(acName, 10, "ax_calloc");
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

} // namespace

int st_CopyC0ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut)
{
    return st_CopyCurves("st_CopyC0ConstraintCurves", CopyKind::C0, nCount, azIn, ppzOut);
}

int st_CopyG1ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut)
{
    return st_CopyCurves("st_CopyG1ConstraintCurves", CopyKind::G1G2, nCount, azIn, ppzOut);
}

int st_CopyG2ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut)
{
    return st_CopyCurves("st_CopyG2ConstraintCurves", CopyKind::G1G2, nCount, azIn, ppzOut);
}

int st_InitializeC0ConstraintPointTable(GM_C0_CONSTRAINT_POINT_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("st_InitializeC0ConstraintPointTable", 1, "NULL input");
    pzTable->count = 0;
    pzTable->largestGap = 0.0;
    pzTable->largestUv[0] = pzTable->largestUv[1] = 0.0;
    pzTable->points = nullptr;
    return 0;
}

int st_ClearC0ConstraintPointTable(GM_C0_CONSTRAINT_POINT_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("st_ClearC0ConstraintPointTable", 1, "NULL input");
    st_Free(&pzTable->points);
    if (st_InitializeC0ConstraintPointTable(pzTable) != 0)
        return ax_Fail("st_ClearC0ConstraintPointTable", 10, "st_InitializeC0ConstraintPointTable");
    return 0;
}

int st_InitializeConstraintPointTable(GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("st_InitializeConstraintPointTable", 1, "NULL input");
    pzTable->count = 0;
    pzTable->largestMeasure1 = 0.0;
    pzTable->largestMeasure5 = 0.0;
    pzTable->largestUv[0] = pzTable->largestUv[1] = 0.0;
    pzTable->points = nullptr;
    return 0;
}

int st_ClearConstraintPointTable(GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("st_ClearConstraintPointTable", 1, "NULL input");
    st_Free(&pzTable->points);
    if (st_InitializeConstraintPointTable(pzTable) != 0)
        return ax_Fail("st_ClearConstraintPointTable", 10, "st_InitializeConstraintPointTable");
    return 0;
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
    static const char* const acName = "st_ConcatinateC0ConstraintPointTables";
    if (nCount < 0 || (nCount > 0 && azTables == nullptr) || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    size_t nTotal = 0;
    for (int i = 0; i < nCount; ++i)
        nTotal += static_cast<size_t>(std::max<int32_t>(azTables[i].count, 0));
    if (nTotal > static_cast<size_t>(INT32_MAX))
        return ax_Fail(acName, 10, "ax_calloc");
    GM_C0_CONSTRAINT_POINT* az = nullptr;
    if (nTotal > 0 && !st_Alloc(nTotal, &az))
        return ax_Fail(acName, 10, "ax_calloc");
    size_t k = 0;
    double dMax = 0.0, adUv[2] = {0.0, 0.0};
    for (int i = 0; i < nCount; ++i) {
        const GM_C0_CONSTRAINT_POINT_TABLE& z = azTables[i];
        const int32_t n = std::max<int32_t>(z.count, 0);
        if (n > 0)
            std::memcpy(az + k, z.points, static_cast<size_t>(n) * sizeof(GM_C0_CONSTRAINT_POINT));
        k += static_cast<size_t>(n);
        if (z.largestGap > dMax) {
            dMax = z.largestGap;
            adUv[0] = z.largestUv[0];
            adUv[1] = z.largestUv[1];
        }
    }
    pzOut->count = static_cast<int32_t>(nTotal);
    pzOut->points = az;
    pzOut->largestGap = dMax;
    pzOut->largestUv[0] = adUv[0];
    pzOut->largestUv[1] = adUv[1];
    return 0;
}

int st_ConcatinateConstraintPointTablesG1G2(int nCount, const GM_CONSTRAINT_POINT_TABLE* azTables,
                                            GM_CONSTRAINT_POINT_TABLE* pzOut)
{
    static const char* const acName = "st_ConcatinateConstraintPointTablesG1G2";
    if (nCount < 0 || (nCount > 0 && azTables == nullptr) || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    size_t nTotal = 0;
    for (int i = 0; i < nCount; ++i)
        nTotal += static_cast<size_t>(std::max<int32_t>(azTables[i].count, 0));
    if (nTotal > static_cast<size_t>(INT32_MAX))
        return ax_Fail(acName, 10, "ax_calloc");
    GM_CONSTRAINT_POINT* az = nullptr;
    if (nTotal > 0 && !st_Alloc(nTotal, &az))
        return ax_Fail(acName, 10, "ax_calloc");
    size_t k = 0;
    double dMax1 = 0.0, dMax5 = 0.0, adUv[2] = {0.0, 0.0};
    for (int i = 0; i < nCount; ++i) {
        const GM_CONSTRAINT_POINT_TABLE& z = azTables[i];
        const int32_t n = std::max<int32_t>(z.count, 0);
        if (n > 0)
            std::memcpy(az + k, z.points, static_cast<size_t>(n) * sizeof(GM_CONSTRAINT_POINT));
        k += static_cast<size_t>(n);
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
    }
    pzOut->count = static_cast<int32_t>(nTotal);
    pzOut->points = az;
    pzOut->largestMeasure1 = dMax1;
    pzOut->largestMeasure5 = dMax5;
    pzOut->largestUv[0] = adUv[0];
    pzOut->largestUv[1] = adUv[1];
    return 0;
}
