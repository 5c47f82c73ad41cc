#include "vuq_simplify/fillet_recognition/feature_attributes/sp_MarkInvalidChamferFace.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int sp_IsInvalidChamferFace(AX_ELEMENT* pzFace, int* pbInvalid)
{
    static const char* const acName = "sp_IsInvalidChamferFace";
    if (pbInvalid == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbInvalid = 0;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = ax_GetElmRelatedAttribute(pzFace, SP_ATTR_TYPE_INVALID_CHAMFER_FACE, &nAttr, &apzAttr);
    void* pv = apzAttr;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbInvalid = nAttr > 0 ? 1 : 0;
    return 0;
}

int sp_MarkInvalidChamferFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "sp_MarkInvalidChamferFace";
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBodyElement, &iMaxId) != 0)
        return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzMark = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_INVALID_CHAMFER_FACE, pzBodyElement, &pzMark) != 0)
        return ax_Fail(acName, 13, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzFace, pzMark) != 0) {
        // An unattached mark would only be litter in the body.
        if (ax_delatr(&pzMark) != 0)
            ax_Warn(acName, 14, "ax_delatr");
        return ax_Fail(acName, 14, "ax_AttachAttribute");
    }
    return 0;
}
