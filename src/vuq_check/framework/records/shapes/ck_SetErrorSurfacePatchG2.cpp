/*
 * Checks its arguments, then stores n entries from three parallel lists in a record related to the
 * trimmed surface alone.
 */
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfacePatchG2(AX_ELEMENT* pzTSur, int n, const int* aiDirection, const double* adParam,
                              const double* adGap, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_G2);
    // Cleared before the checks, so that a refused call leaves no old pointer behind. A count
    // below 1 is refused with the same code 4 as a null surface or list.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // A record without a boundary would be refused by its getter.
    if (pzTSur == nullptr || n < 1 || aiDirection == nullptr || adParam == nullptr || adGap == nullptr)
        return ax_Fail(zRow.acSetter, 4, "NULL pointer");
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiDirection;
    zIn.apvList[1] = adParam;
    zIn.apvList[2] = adGap;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
