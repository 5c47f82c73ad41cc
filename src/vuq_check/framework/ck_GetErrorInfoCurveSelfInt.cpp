/*
 * Reads a curve self-intersection record in stages: its type, its single related edge, then the
 * number of data entries and the value pairs. Each stage has its own return codes, and later
 * stages run only if the earlier ones succeeded.
 */
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoCurveSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdPair)
{
    static const char* const acName = "ck_GetErrorInfoCurveSelfInt";
    if (ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEdge = nullptr;
    // Cleared before any reading, so that an early failure leaves no stale pointer with the
    // caller.
    if (ppdPair != nullptr)
        *ppdPair = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != AX_CHECK_CURVE_SELF_INT)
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
    if (cType != AX_TYPE_EDGE)
        return ax_Fail(acName, 24, "Illegal related element!");
    *ppzEdge = zRelated[0];
    // The edge is already stored at this point, so it stays set even if reading the data below
    // fails.
    if (pn == nullptr && ppdPair == nullptr)
        return 0;
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    if (pn != nullptr)
        *pn = nData;
    // A record without data is no error here: the count is 0, the array stays null and the result
    // is 0.
    if (ppdPair != nullptr && nData > 0 && st_ReadPairTexts(pzAttr, nData, ppdPair) != 0)
        return ax_Fail(acName, 32, "st_ReadPairTexts");
    return 0;
}
