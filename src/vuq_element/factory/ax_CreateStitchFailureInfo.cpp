/*
 * Creates an attribute that records a failed stitch and relates it to the elements concerned. The
 * elements must first yield a common body, whose largest attribute id fixes the new one. The text
 * and the relations are added afterwards by a helper, and if that fails the attribute is deleted,
 * so the caller gets a filled record or null.
 */
#include "vuq_element/factory/ax_CreateStitchFailureInfo.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <string>

namespace {

// Names and attaches; the code of the failed step, 0.
int st_FillRecord(const char* acFunction, AX_ELEMENT* pzAttr, int iId, int nElement, AX_ELEMENT* const* apzElement,
                  const char* acMessage)
{
    const std::string strText = acMessage != nullptr ? std::string(acMessage) : "Free edge " + std::to_string(iId);
    // Points into strText, which therefore has to live until the call below is done.
    const char* aacText[1] = {strText.c_str()};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return ax_Fail(acFunction, 5, "ax_addatr");
    // Only a positive code counts as failure here, unlike the other steps, which stop on any code
    // but 0.
    for (int i = 0; i < nElement; ++i)
        if (ax_AttachAttribute(apzElement[i], pzAttr) > 0)
            return ax_Fail(acFunction, 6, "ax_AttachAttribute");
    return 0;
}

} // namespace

int ax_CreateStitchFailureInfo(int nElement, AX_ELEMENT* const* apzElement, const char* acMessage, AX_ELEMENT** ppzAttr)
{
    static const char* const acFunction = "ax_CreateStitchFailureInfo";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (nElement > 0 && apzElement == nullptr)
        return ax_Fail(acFunction, 1, "NULL input");
    _AX_BODY* pzBody = nullptr;
    // The count is tested first, so an empty set ends here with code 2 and the body lookup never
    // sees it.
    if (nElement <= 0 || ax_GetElementCommonBody(nElement, apzElement, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acFunction, 2, "Given elements are not in a common body");
    int iMax = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMax) != 0)
        return ax_Fail(acFunction, 3, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_STITCH_FAILURE, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acFunction, 4, "ax_CreateAttribute");
    const int iRc = st_FillRecord(acFunction, pzAttr, iMax + 1, nElement, apzElement, acMessage);
    if (iRc != 0) {
        // A failed deletion is reported too, but the caller still gets the code of the step that
        // failed first.
        if (ax_delatr(&pzAttr) != 0)
            ax_Fail(acFunction, iRc, "ax_delatr");
        return iRc;
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
