/*
 * Puts a type 18 attribute on an element unless one is there: it counts the marks, takes the next
 * id in the element's body, creates the attribute there and attaches it.
 */
#include "vuq_element/heal_helper/ax_HandlePeriodicFailure.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_MarkPeriodicSurfaceFailure(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_MarkPeriodicSurfaceFailure";
    if (pzElement == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    int nMark = 0;
    // The count alone decides, so no array is requested; a marked element counts as success and
    // gets no second mark.
    if (ax_GetElmRelatedAttribute(pzElement, AX_ATTR_TYPE_PERIODIC_FAILURE, &nMark, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    if (nMark > 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 12, "ax_GetElementBody");
    // The new id is one above the largest in the body, e.g. 41 gives 42, so it meets no existing
    // attribute id.
    int iMax = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMax) != 0)
        return ax_Fail(acName, 13, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_PERIODIC_FAILURE, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 14, "ax_CreateAttribute");
    // An unattached mark would mark nothing: it goes again.
    if (ax_AttachAttribute(pzElement, pzAttr) != 0) {
        ax_Fail(acName, 15, "ax_AttachAttribute");
        // The result of the deletion is not looked at; the caller gets 15 either way.
        ax_delatr(&pzAttr);
        return 15;
    }
    return 0;
}
