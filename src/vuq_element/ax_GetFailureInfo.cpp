#include "vuq_element/ax_GetFailureInfo.h"

#include "vuq_access/ax_GetAttributeData.h"
#include "vuq_element/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

int st_GetRelatedElement(const char* acName, int iAttrType, AX_ELEMENT* pzAttr, int* pnElement,
                         AX_ELEMENT*** pppElement)
{
    if (pnElement != nullptr)
        *pnElement = 0;
    if (pppElement != nullptr)
        *pppElement = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrType");
    if (iType != iAttrType)
        return ax_Fail(acName, 2, "This attribute is not NOTE");
    int nElement = 0;
    char* acTypes = nullptr;
    AX_ELEMENT** ppElement = nullptr;
    if (ax_GetAttrRelatedElement(pzAttr, &nElement, &acTypes, &ppElement) != 0)
        return ax_Fail(acName, 3, "ax_GetAttrRelatedElement");
    void* pv = acTypes;
    ax_free(&pv);
    if (nElement == 0 || pppElement == nullptr) {
        pv = ppElement;
        ax_free(&pv);
        ppElement = nullptr;
    }
    if (pnElement != nullptr)
        *pnElement = nElement;
    if (pppElement != nullptr)
        *pppElement = ppElement;
    return 0;
}

int st_GetName(const char* acName, int iAttrType, AX_ELEMENT* pzAttr, char** ppcName)
{
    if (ppcName == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppcName = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iAttrType)
        return ax_Fail(acName, 12, "Illegal attribute type");
    if (ax_GetAttrData(pzAttr, 0, ppcName) != 0)
        return ax_Fail(acName, 12, "ax_GetAttrData");
    return 0;
}

} // namespace

int ax_GetTrimFailureRelatedElement(AX_ELEMENT* pzAttr, int* pnElement, AX_ELEMENT*** pppElement)
{
    return st_GetRelatedElement("ax_GetTrimFailureRelatedElement", AX_ATTR_TRIM_FAILURE, pzAttr, pnElement,
                                pppElement);
}

int ax_GetStitchFailureRelatedElement(AX_ELEMENT* pzAttr, int* pnElement, AX_ELEMENT*** pppElement)
{
    return st_GetRelatedElement("ax_GetStitchFailureRelatedElement", AX_ATTR_STITCH_FAILURE, pzAttr, pnElement,
                                pppElement);
}

int ax_GetTrimFailureName(AX_ELEMENT* pzAttr, char** ppcName)
{
    return st_GetName("ax_GetTrimFailureName", AX_ATTR_TRIM_FAILURE, pzAttr, ppcName);
}

int ax_GetStitchFailureName(AX_ELEMENT* pzAttr, char** ppcName)
{
    return st_GetName("ax_GetStitchFailureName", AX_ATTR_STITCH_FAILURE, pzAttr, ppcName);
}
