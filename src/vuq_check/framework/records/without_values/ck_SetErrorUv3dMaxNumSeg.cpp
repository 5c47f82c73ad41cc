#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorUv3dMaxNumSeg(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_MAX_NUM_SEG);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzUvc == nullptr)
        return ax_Fail(zRow.acSetter, 1, "Null pointer");
    return st_SetErrorRecord(zRow, pzUvc, {pzUvc}, nullptr, ppzAttr);
}
