#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ck_IsCancelled(AX_ELEMENT* pzBody, int32_t iId, int* pbCancelled)
{
    static const char* const NAME = "ck_IsCancelled";
    if (pbCancelled == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbCancelled = 0;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_CANCELLED, &nAttr, &apzAttr);
    void* pv = apzAttr;
    if (iRc != 0) {
        ax_free(&pv);
        return ax_Fail(NAME, 11, "ax_GetAllAttributeTypeOwner");
    }
    // An unreadable record must not hide a good one after it.
    for (int i = 0; i < nAttr; ++i) {
        int32_t iRecorded = 0;
        if (ck_GetErrorInfoCancelled(apzAttr[i], &iRecorded) != 0) {
            ax_Warn(NAME, 21, "ck_GetErrorInfoCancelled");
            continue;
        }
        if (iRecorded == iId) {
            *pbCancelled = 1;
            break;
        }
    }
    ax_free(&pv);
    return 0;
}
