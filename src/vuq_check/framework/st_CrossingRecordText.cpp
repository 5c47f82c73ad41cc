#include "vuq_check/framework/st_CrossingRecordText.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_utility/KutAxBlock.h"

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
