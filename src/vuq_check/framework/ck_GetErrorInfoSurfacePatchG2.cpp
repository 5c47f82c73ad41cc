/*
 * Reads a patch G2 record: the one trimmed surface, then for each data text a direction, a
 * parameter and a gap. The values go into three parallel arrays, where index i belongs to the i-th
 * text. Local blocks hold these arrays until every text has been read, and only then are the
 * requested ones handed over.
 */
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cinttypes>

namespace {

// Allocates n elements into the block and returns 1 on failure without logging, so the caller can
// report its own code. The entries have to start at zero, since the parse below may leave some
// unset.
template <class T>
int st_Allocate(int n, KutAxBlock<T>* pz)
{
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr)
        return 1;
    *pz->Out() = static_cast<T*>(pv);
    return 0;
}

}  // namespace

int ck_GetErrorInfoSurfacePatchG2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int** ppiDirection,
                                  double** ppdParam, double** ppdGap)
{
    static const char* const acName = "ck_GetErrorInfoSurfacePatchG2";
    if (ppzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != AX_CHECK_SURFACE_PATCH_G2)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int nRelated = 0;
    KutAxBlock<AX_ELEMENT*> zRelated;
    if (ax_GetAttrAllElements(pzAttr, &nRelated, zRelated.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    if (nRelated != 1 || zRelated.Get() == nullptr)
        return ax_Fail(acName, 22, "Illegal related element!");
    char cType = 0;
    if (ax_GetElementType(zRelated[0], &cType) != 0)
        return ax_Fail(acName, 23, "ax_GetElementType");
    if (cType != AX_TYPE_TSUR)
        return ax_Fail(acName, 24, "Illegal related element!");
    *ppzTSur = zRelated[0];
    // A caller who wants only the surface is finished here, so a record without data does not
    // matter to it.
    if (pn == nullptr && ppiDirection == nullptr && ppdParam == nullptr && ppdGap == nullptr)
        return 0;
    int n = 0;
    if (ax_GetAttrDataLen(pzAttr, &n) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    // Once any value is asked for, an empty record is an error. This also keeps a count of zero
    // away from the allocations.
    if (n < 1)
        return ax_Fail(acName, 32, "No Gap error");
    KutAxBlock<int> zDirection;
    KutAxBlock<double> zParam, zGap;
    if (st_Allocate(n, &zDirection) != 0)
        return ax_Fail(acName, 31, "ax_calloc");
    if (st_Allocate(n, &zParam) != 0)
        return ax_Fail(acName, 32, "ax_calloc");
    if (st_Allocate(n, &zGap) != 0)
        return ax_Fail(acName, 33, "ax_calloc");
    for (int i = 0; i < n; ++i) {
        KutAxBlock<char> zText;
        int32_t iDirection = 0;
        if (ax_GetAttrData(pzAttr, i, zText.Out()) != 0 || zText.Get() == nullptr)
            return ax_Fail(acName, 33, "ax_GetAttrData");
        // Fields that do not convert keep their zeros.
        mog_sscanf(zText.Get(), "%" SCNd32 "%lf%lf", &iDirection, &zParam[i], &zGap[i]);
        // Every direction other than 0 becomes 1: the text "2 0.5 0.01" gives direction 1,
        // parameter 0.5 and gap 0.01.
        zDirection[i] = iDirection == 0 ? 0 : 1;
    }
    if (pn != nullptr)
        *pn = n;
    // Detach passes the array to the caller. Arrays that were not requested stay with their local
    // blocks.
    if (ppiDirection != nullptr)
        *ppiDirection = zDirection.Detach();
    if (ppdParam != nullptr)
        *ppdParam = zParam.Detach();
    if (ppdGap != nullptr)
        *ppdGap = zGap.Detach();
    return 0;
}
