#include "vuq_check/framework/st_ErrorRecordElements.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_ReadRecordElements(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck,
                          std::initializer_list<StRecordPlace> azPlace, bool bLastOptional, AX_ELEMENT** apzElement)
{
    const int nPlace = static_cast<int>(azPlace.size());
    for (int i = 0; i < nPlace; ++i)
        apzElement[i] = nullptr;
    int iType = 0;
    if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iCheck)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int nRelated = 0;
    KutAxBlock<AX_ELEMENT*> zRelated;
    if (ax_GetAttrAllElements(pzAttr, &nRelated, zRelated.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    const int nLeast = bLastOptional ? nPlace - 1 : nPlace;
    if (nRelated < nLeast || nRelated > nPlace || (nRelated > 0 && zRelated.Get() == nullptr))
        return ax_Fail(acName, 22, "Illegal related element!");
    int i = 0;
    for (const StRecordPlace& z : azPlace) {
        if (i >= nRelated)
            break;
        AX_ELEMENT* pz = zRelated[static_cast<size_t>(i)];
        char cKind = 0;
        if (pz == nullptr || ax_GetElementType(pz, &cKind) != 0)
            return ax_Fail(acName, z.iReadCode, "ax_GetElementType");
        if (cKind != z.cKind)
            return ax_Fail(acName, z.iKindCode, "Illegal related element!");
        apzElement[i++] = pz;
    }
    return 0;
}

int st_RecordTextCount(AX_ELEMENT* pzAttr, int* pnText)
{
    *pnText = 0;
    return ax_GetAttrDataLen(pzAttr, pnText) == 0 ? 0 : 1;
}

int st_ScanRecordPair(AX_ELEMENT* pzAttr, int iIndex, double* pd1, double* pd2)
{
    KutAxBlock<char> zText;
    if (ax_GetAttrData(pzAttr, iIndex, zText.Out()) != 0 || zText.Get() == nullptr)
        return 1;
    return mog_sscanf(zText.Get(), "%lf%lf", pd1, pd2) == 2 ? 0 : 1;
}

int st_ScanRecordCounts(AX_ELEMENT* pzAttr, int iIndex, int* pi1, int* pi2)
{
    KutAxBlock<char> zText;
    if (ax_GetAttrData(pzAttr, iIndex, zText.Out()) != 0 || zText.Get() == nullptr)
        return 1;
    return mog_sscanf(zText.Get(), "%d%d", pi1, pi2) == 2 ? 0 : 1;
}
