#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetCancelledInfo(AX_ELEMENT* pzBody, int32_t iId, AX_ELEMENT** ppzAttr)
{
    static const char* const NAME = "ck_SetCancelledInfo";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The writer deletes the record again when the value cannot be appended,
    // so no record without its id is left to stop later searches.
    CkRecordWriter zWriter(NAME);
    if (zWriter.Create(pzBody, AX_CHECK_CANCELLED, 11) != 0)
        return 11;
    if (zWriter.Reserve(1, 13) != 0)
        return 13;
    if (zWriter.AddText(CK_TEXT_W, {static_cast<double>(iId)}, 14) != 0)
        return 14;
    if (zWriter.Finish(42, ppzAttr) != 0)
        return 42;
    return 0;
}
