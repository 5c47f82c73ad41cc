#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorFacePartlySmall(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                               AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACE_PARTLY_SMALL);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzUvc1 == nullptr || pzUvc2 == nullptr)
        return ax_Fail(zRow.acSetter, 1, "NULL pointer");
    return st_SetUvcCrossingRecord(zRow, pzUvc1, pzUvc2, n, adPair, 21, 22, ppzAttr);
}
