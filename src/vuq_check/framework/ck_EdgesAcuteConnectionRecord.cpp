#include "vuq_check/framework/ck_EdgesAcuteConnectionRecord.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdio>

int ck_SetErrorEdgesAcuteConnection(AX_ELEMENT* pzUvc, double dAngle, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorEdgesAcuteConnection";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzUvc, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    // A half-made record would be read back as a finding.
    KelAutoTempElement zRecord;
    if (st_CreateCrossingRecord(pzBody, AX_CHECK_EDGES_ACUTE_CONNECTION, zRecord.GetAddress()) != 0)
        return ax_Fail(acName, 21, "ax_CreateAttribute");
    AX_ELEMENT* const pzAttr = zRecord.Get();
    char acText[32] = {0};
    std::snprintf(acText, sizeof acText, "%25.16E", dAngle);
    const char* const aacText[1] = {acText};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return ax_Fail(acName, 22, "ax_addatr");
    if (ax_AttachAttribute(pzUvc, pzAttr) != 0)
        return ax_Fail(acName, 23, "ax_AttachAttribute");
    zRecord.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

int ck_GetErrorInfoEdgesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, double* pdAngle)
{
    static const char* const acName = "ck_GetErrorInfoEdgesAcuteConnection";
    if (pzAttr == nullptr || ppzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzUvc = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != AX_CHECK_EDGES_ACUTE_CONNECTION)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int nElement = 0;
    char* acType = nullptr;
    AX_ELEMENT** apzElement = nullptr;
    const int iRel = ax_GetAttrRelatedElement(pzAttr, &nElement, &acType, &apzElement);
    AX_ELEMENT* pzUvc = nElement == 1 && apzElement != nullptr && acType != nullptr && acType[0] == AX_TYPE_UVCRV
                            ? apzElement[0]
                            : nullptr;
    void* pv = acType;
    ax_free(&pv);
    pv = apzElement;
    ax_free(&pv);
    if (iRel != 0)
        return ax_Fail(acName, 21, "ax_GetAttrRelatedElement");
    if (pzUvc == nullptr)
        return ax_Fail(acName, 22, "Illegal related element!");
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    if (nData != 1)
        return ax_Fail(acName, 32, "Illegal attribute data");
    if (pdAngle != nullptr) {
        char acData[AX_ATTR_RECORD_LENGTH + 1] = {0};
        if (ax_CopyAttrData(pzAttr, 0, acData) != 0 || std::sscanf(acData, "%lf", pdAngle) != 1)
            return ax_Fail(acName, 33, "ax_CopyAttrData");
    }
    *ppzUvc = pzUvc;
    return 0;
}
