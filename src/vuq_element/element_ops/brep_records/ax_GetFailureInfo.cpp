/*
 * Reads the related elements and the name out of trim failure and stitch failure attributes. The
 * four public functions only add their own name, for error reports, and the attribute type they
 * accept; two shared helpers do the work. Each helper clears its outputs, checks the type and only
 * then reads data, so an attribute of the other kind is rejected.
 */
#include "vuq_element/element_ops/brep_records/ax_GetFailureInfo.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// An element array from ax_calloc, freed on every way out unless taken.
struct st_Free {
    AX_ELEMENT** apz;
    ~st_Free()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

// The elements of the attribute's uses in use order; each must have a
// readable type. The array is freed on every failure.
int st_GetRelatedElement(const char* acName, int iAttrType, AX_ELEMENT* pzAttr, int* pnElement,
                         AX_ELEMENT*** pppElement)
{
    // Both outputs are optional and are cleared before anything can fail, so after a failure the
    // caller sees 0 and a null array.
    if (pnElement != nullptr)
        *pnElement = 0;
    if (pppElement != nullptr)
        *pppElement = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrType");
    if (iType != iAttrType)
        return ax_Fail(acName, 2, "This attribute is not NOTE");
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, &nUse, &apzUse) != 0)
        return ax_Fail(acName, 3, "ax_GetAllElement");
    const st_Free zFreeUses{apzUse};
    // An attribute without uses is a success with count 0 and a null array.
    if (nUse <= 0)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nUse), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 4, "ax_calloc");
    // From here on each early return frees both arrays, the uses and the elements.
    st_Free zFreeElements{static_cast<AX_ELEMENT**>(pv)};
    for (int i = 0; i < nUse; ++i) {
        AX_ELEMENT* pzElement = nullptr;
        if (ax_GetAtuElement(apzUse[i], &pzElement) != 0 || pzElement == nullptr)
            return ax_Fail(acName, 21, "ax_GetAtuElement");
        char cType = 0;
        // The type itself is not used; the call only proves that the element is readable. One bad
        // element fails the whole request, so no partial list is handed out.
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 6, "ax_GetElementType");
        zFreeElements.apz[i] = pzElement;
    }
    if (pnElement != nullptr)
        *pnElement = nUse;
    if (pppElement != nullptr) {
        *pppElement = zFreeElements.apz;
        // Clearing the holder passes ownership to the caller, who must free the array. When no
        // array was asked for, the holder keeps it and frees it on return, and the count is still
        // delivered.
        zFreeElements.apz = nullptr;
    }
    return 0;
}

// The name is the attribute's data at position 0. The output must not be null here, and it is set
// to null before the type check, so a wrong type leaves no old pointer behind.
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
