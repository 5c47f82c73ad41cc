#include "vuq_check/framework/st_CrossingRecordText.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

enum : int { ST_TEXT_LENGTH = 88 };

}  // namespace

int st_CreateCrossingRecord(AX_ELEMENT* pzBody, int32_t iCheck, AX_ELEMENT** ppzAttr)
{
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        return 1;
    return ax_CreateAttribute(iMaxId + 1, iCheck, pzBody, ppzAttr) == 0 && *ppzAttr != nullptr ? 0 : 1;
}

int st_AppendPairTexts(AX_ELEMENT* pzAttr, int n, const double* adPair)
{
    if (n <= 0)
        return 0;
    if (adPair == nullptr)
        return 1;
    std::vector<std::vector<char>> vText(static_cast<size_t>(n), std::vector<char>(ST_TEXT_LENGTH, '\0'));
    std::vector<const char*> vpText(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (mog_sprintf(vText[i].data(), ST_TEXT_LENGTH, "%25.16E%25.16E", adPair[2 * i], adPair[2 * i + 1]) < 0)
            return 2;
        vpText[i] = vText[i].data();
    }
    return ax_addatr(pzAttr, n, vpText.data()) == 0 ? 0 : 3;
}

int st_ReadPairTexts(AX_ELEMENT* pzAttr, int n, double** ppdPair)
{
    KutAxBlock<double> zPair;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(2 * n), sizeof(double), &pv) != 0 || pv == nullptr)
        return 1;
    *zPair.Out() = static_cast<double*>(pv);
    for (int i = 0; i < n; ++i) {
        KutAxBlock<char> zText;
        if (ax_GetAttrData(pzAttr, i, zText.Out()) != 0 || zText.Get() == nullptr)
            return 2;
        if (mog_sscanf(zText.Get(), "%lf%lf", &zPair[2 * i], &zPair[2 * i + 1]) != 2)
            return 2;
    }
    *ppdPair = zPair.Detach();
    return 0;
}

int st_AttachOnce(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    const int iRc = ax_AttachAttribute(pzElement, pzAttr);
    return iRc == 0 || iRc == AX_ATTACH_ALREADY ? 0 : 1;
}

int st_GetUvcPairRecord(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck, int iKindReadCode,
                        int iKindCode, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair)
{
    if (apzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ppdPair != nullptr)
        *ppdPair = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iCheck)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int nRelated = 0;
    KutAxBlock<AX_ELEMENT*> zRelated;
    if (ax_GetAttrAllElements(pzAttr, &nRelated, zRelated.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    if (nRelated < 1 || nRelated > 2 || zRelated.Get() == nullptr)
        return ax_Fail(acName, 22, "Illegal related element!");
    for (int i = 0; i < nRelated; ++i) {
        char cType = 0;
        if (ax_GetElementType(zRelated[i], &cType) != 0)
            return ax_Fail(acName, iKindReadCode, "ax_GetElementType");
        if (cType != AX_TYPE_UVCRV)
            return ax_Fail(acName, iKindCode, "Illegal related element!");
    }
    apzUvc[0] = zRelated[0];
    apzUvc[1] = zRelated[nRelated - 1];
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    if (pn != nullptr)
        *pn = nData > 0 ? nData : -1;
    if (ppdPair != nullptr && nData > 0 && st_ReadPairTexts(pzAttr, nData, ppdPair) != 0)
        return ax_Fail(acName, 32, "st_ReadPairTexts");
    return 0;
}
