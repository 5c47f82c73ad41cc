#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoCancelled(AX_ELEMENT* pzAttr, int32_t* piId)
{
    static const char* const NAME = "ck_GetErrorInfoCancelled";
    if (pzAttr == nullptr || piId == nullptr)
        return 1;
    CkRecordReader zReader(NAME, pzAttr);
    int nData = 0;
    if (zReader.DataLength(11, &nData) != 0)
        return 11;
    // Any other attribute with one value would otherwise read as a record.
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0 || iType != AX_CHECK_CANCELLED || nData != 1)
        return ax_Fail(NAME, 12, "Illegal attribute data");
    double dId = 0.0;
    if (zReader.ReadText(0, CK_TEXT_W, &dId, 33) != 0)
        return 33;
    *piId = static_cast<int32_t>(dId);
    return 0;
}
