/*
 * Marks surfaces with a shared type 53 attribute, tests for it and removes it. Marking runs in two
 * halves: first every element is checked for an old mark and for the common body, and only then is
 * the attribute created and attached, so a refused call leaves the model as it was. Because one
 * attribute can serve several surfaces, removal counts its users before choosing between deleting
 * the attribute and detaching one surface.
 */
#include "vuq_element/heal_helper/ax_HandleSrfLargeDeviationFromOrgAttr.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The mark is deleted again when a step after its creation fails.
int st_FailAndDelete(const char* acName, int iCode, const char* acText, AX_ELEMENT* pzAttr)
{
    ax_Fail(acName, iCode, acText);
    // A failed deletion is reported under the same code, so the caller still learns which step
    // failed first.
    if (ax_delatr(&pzAttr) != 0)
        ax_Fail(acName, iCode, "ax_delatr");
    return iCode;
}

} // namespace

int ax_MarkSrfLargeDeviationFromOrgAttr2(int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_MarkSrfLargeDeviationFromOrgAttr2";
    if (apzElement == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // Cleared before the early returns, so the caller finds null here after 0 for no elements,
    // after -1 and after the later failures.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (nElement <= 0)
        return 0;
    // One marked element refuses the whole group: with three elements and a mark on the third, the
    // first two stay unmarked too.
    for (int i = 0; i < nElement; ++i) {
        int nMark = 0;
        if (ax_GetElmRelatedAttribute(apzElement[i], AX_ATTR_TYPE_SRF_LARGE_DEVIATION, &nMark, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        if (nMark > 0)
            return -1;
    }
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(apzElement[0], &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 12, "ax_GetElementBody");
    // The attribute is created in one body and attached to each element, so the bodies are
    // compared with that of element 0 beforehand.
    for (int i = 1; i < nElement; ++i) {
        _AX_BODY* pzOther = nullptr;
        const int iRc = ax_GetElementBody(apzElement[i], &pzOther);
        // A negative code is not reported as 13; the comparison below then decides, and a body
        // pointer still null gives 14.
        if (iRc > 0)
            return ax_Fail(acName, 13, "ax_GetElementBody");
        if (pzOther != pzBody)
            return ax_Fail(acName, 14, "t-surface are not related to the same body");
    }
    int iMax = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMax) != 0)
        return ax_Fail(acName, 15, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_SRF_LARGE_DEVIATION, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 16, "ax_CreateAttribute");
    // A failure at a later element also undoes the earlier attachments, since the shared attribute
    // itself is deleted.
    for (int i = 0; i < nElement; ++i)
        if (ax_AttachAttribute(apzElement[i], pzAttr) != 0)
            return st_FailAndDelete(acName, 17, "ax_AttachAttribute", pzAttr);
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// Runs the group version with a group of one, so its codes apply here, including -1 for a surface
// marked before.
int ax_MarkSrfLargeDeviationFromOrgAttr(AX_ELEMENT* pzElement)
{
    AX_ELEMENT* apz[1] = {pzElement};
    return ax_MarkSrfLargeDeviationFromOrgAttr2(1, apz, nullptr);
}

int ax_IsMarkSrfLargeDeviationFromOrgAttr(AX_ELEMENT* pzElement, int* pbMarked)
{
    static const char* const acName = "ax_IsMarkSrfLargeDeviationFromOrgAttr";
    if (pzElement == nullptr || pbMarked == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbMarked = 0;
    int nMark = 0;
    if (ax_GetElmRelatedAttribute(pzElement, AX_ATTR_TYPE_SRF_LARGE_DEVIATION, &nMark, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbMarked = nMark > 0 ? 1 : 0;
    return 0;
}

int ax_DeleteSrfLargeDeviationFromOrgAttr(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_DeleteSrfLargeDeviationFromOrgAttr";
    if (pzElement == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    st_ElementArray zMark;
    if (ax_GetElmRelatedAttribute(pzElement, AX_ATTR_TYPE_SRF_LARGE_DEVIATION, zMark.Count(), zMark.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    // More than one mark draws a warning but does not stop the removal: the loop treats each of
    // them.
    if (zMark.Size() > 1)
        ax_Warn(acName, -1, "Invalid number of attribute");
    for (int i = 0; i < zMark.Size(); ++i) {
        AX_ELEMENT* pzAttr = zMark[i];
        int nUse = 0;
        // The number of related elements decides: with 1 the attribute would be left without a
        // user and is deleted, with 3 this surface is separated and the other two keep it.
        if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, &nUse, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_GetAllElement");
        // Other surfaces that share the mark stay marked.
        if (nUse <= 1) {
            if (ax_delatr(&pzAttr) != 0)
                return ax_Fail(acName, 13, "ax_delatr");
        } else if (ax_SeparateAttribute(pzElement, pzAttr, nullptr) != 0) {
            return ax_Fail(acName, 14, "ax_SeparateAttribute");
        }
    }
    return 0;
}
