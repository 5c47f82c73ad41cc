#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorUv3dSelfInt(AX_ELEMENT* pzUvc, int n, const double* adPair, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_SELF_INT);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzUvc == nullptr)
        return ax_Fail(zRow.acSetter, 99, "pzUvc != 0");
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = adPair;
    return st_SetErrorRecord(zRow, pzUvc, {pzUvc}, &zIn, ppzAttr);
}
