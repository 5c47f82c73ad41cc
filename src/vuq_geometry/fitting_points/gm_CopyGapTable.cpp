/*
 * Allocates, copies and sorts gap tables, whose entries are spread over parallel arrays that must
 * stay in step. Sorting orders an index list first, then takes a full copy of the table and writes
 * the arrays back from it in the new order. The copy sits in a holder that discards it on every
 * exit.
 */
#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

// The former pointers are overwritten without being freed, so the table must hold no arrays in
// these four slots. All four are stored even on failure, which lets the caller release a partial
// allocation with gm_DiscardGapTable.
bool gm_AllocGapTableArrays(size_t n, GR_GAP_TABLE* pz)
{
    double* p3 = nullptr;
    double* p5 = nullptr;
    double* p6 = nullptr;
    double* pUv = nullptr;
    const bool bOk = st_Alloc(3 * n, &p3) && st_Alloc(3 * n, &p5) && st_Alloc(n, &p6) && st_Alloc(2 * n, &pUv);
    pz->slot3 = p3;
    pz->slot5 = p5;
    pz->slot6 = p6;
    pz->uvs = pUv;
    return bOk;
}

namespace {

template <typename T>
bool st_CopyArray(const void* pvSrc, size_t n, void** ppvDst)
{
    // An absent array counts as success and leaves *ppvDst as it was, so the caller has to preset
    // it.
    if (pvSrc == nullptr)
        return true;
    T* p = nullptr;
    if (!st_Alloc(n, &p))
        return false;
    if (n > 0)
        std::memcpy(p, pvSrc, n * sizeof(T));
    *ppvDst = p;
    return true;
}

} // namespace

// pzDst is initialised without freeing, so it must not own arrays or be the source itself. A
// failed allocation discards what was copied so far, and the codes 3 to 8 tell which array it was.
int gm_CopyGapTable(const GR_GAP_TABLE* pzSrc, GR_GAP_TABLE* pzDst)
{
    static const char* const acName = "gm_CopyGapTable";
    if (pzSrc == nullptr || pzDst == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    gm_InitializeGapTable(pzDst);
    const size_t n = static_cast<size_t>(std::max<int32_t>(pzSrc->count, 0));
    void* pv = nullptr;
    const auto Fail = [&](int iCode) {
        gm_DiscardGapTable(pzDst);
        return ax_Fail(acName, iCode, "ax_calloc");
    };
    if (!st_CopyArray<int32_t>(pzSrc->tags, n, &pv))
        return Fail(3);
    pzDst->tags = static_cast<int32_t*>(pv);
    // Without this reset a table with tags but no params would get the tags pointer in both
    // fields, and it would be freed twice.
    pv = nullptr;
    if (!st_CopyArray<double>(pzSrc->params, n, &pv))
        return Fail(4);
    pzDst->params = static_cast<double*>(pv);
    if (!st_CopyArray<double>(pzSrc->slot6, n, &pzDst->slot6))
        return Fail(5);
    if (!st_CopyArray<double>(pzSrc->slot3, 3 * n, &pzDst->slot3))
        return Fail(6);
    pv = nullptr;
    if (!st_CopyArray<double>(pzSrc->uvs, 2 * n, &pv))
        return Fail(7);
    pzDst->uvs = static_cast<double*>(pv);
    if (!st_CopyArray<double>(pzSrc->slot5, 3 * n, &pzDst->slot5))
        return Fail(8);
    pzDst->count = static_cast<int32_t>(n);
    pzDst->largestGap = pzSrc->largestGap;
    return 0;
}

namespace {

// Entry k of the target comes from entry vOrder[k] of the source, nPer values at a time. The two
// arrays must be distinct, or entries would be overwritten before they are read.
template <typename T>
void st_Permute(const std::vector<size_t>& vOrder, size_t nPer, const void* pvSrc, void* pvDst)
{
    if (pvSrc == nullptr || pvDst == nullptr)
        return;
    const T* s = static_cast<const T*>(pvSrc);
    T* d = static_cast<T*>(pvDst);
    for (size_t k = 0; k < vOrder.size(); ++k)
        std::copy(s + nPer * vOrder[k], s + nPer * (vOrder[k] + 1), d + nPer * k);
}

} // namespace

st_AutoCurveGap::st_AutoCurveGap()
{
    // Makes the table valid for the destructor even if it is never filled.
    gm_InitializeGapTable(&m_zTable);
}

st_AutoCurveGap::~st_AutoCurveGap()
{
    gm_DiscardGapTable(&m_zTable);
}

int gm_SortGapTableContent(GR_GAP_TABLE* pzTable, int bByU)
{
    static const char* const acName = "gm_SortGapTableContent";
    if (pzTable == nullptr)
        return ax_Fail(acName, 1, "NULL_Input");
    return KXU_GUARD_RC(acName, 99, [&] {
        const size_t n = static_cast<size_t>(std::max<int32_t>(pzTable->count, 0));
        if (n == 0 || pzTable->uvs == nullptr)
            return 0;
        std::vector<size_t> vOrder(n);
        std::iota(vOrder.begin(), vOrder.end(), size_t{0});
        const double* pdUv = pzTable->uvs;
        const int iKey = bByU ? 0 : 1;
        // Keys 0.7, 0.2, 0.5 give the order 1, 2, 0; entries with equal keys keep their sequence.
        std::stable_sort(vOrder.begin(), vOrder.end(),
                         [&](size_t a, size_t b) { return pdUv[2 * a + iKey] < pdUv[2 * b + iKey]; });
        // The copy is complete before the first write, so a failure up to here leaves the caller's
        // table unchanged.
        st_AutoCurveGap zCopy;
        if (const int iRc = gm_CopyGapTable(pzTable, zCopy.Get())) {
            ax_ErrorPush(acName, iRc, "gm_CopyGapTable", __FILE__, __LINE__);
            return 2;
        }
        const GR_GAP_TABLE& c = *zCopy.Get();
        st_Permute<int32_t>(vOrder, 1, c.tags, pzTable->tags);
        st_Permute<double>(vOrder, 1, c.params, pzTable->params);
        st_Permute<double>(vOrder, 1, c.slot6, pzTable->slot6);
        st_Permute<double>(vOrder, 3, c.slot3, pzTable->slot3);
        st_Permute<double>(vOrder, 2, c.uvs, pzTable->uvs);
        st_Permute<double>(vOrder, 3, c.slot5, pzTable->slot5);
        return 0;
    });
}
