#include "vuq_element/trial_body/KelElementMarkerAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"

bool KelElementMarkerAttr::IsMarkedElement(AX_ELEMENT* pzElement, int iAttrType)
{
    return KXU_GUARD("KelElementMarkerAttr::IsMarkedElement", [&]() -> bool {
        int n = 0;
        if (ax_GetElmRelatedAttribute(pzElement, iAttrType, &n, nullptr) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        return n > 0;
    });
}

void KelElementMarkerAttr::MarkElement(AX_ELEMENT* pzElement, int iAttrType, AX_ELEMENT** ppzAttr)
{
    KXU_GUARD("KelElementMarkerAttr::MarkElement", [&] {
        if (IsMarkedElement(pzElement, iAttrType))
            return;
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        AX_ELEMENT* pzOwner = nullptr;
        if (cType == AX_TYPE_BODY || cType == AX_TYPE_ASSEMBLY) {
            pzOwner = ax_GetModel();
            if (pzOwner == nullptr)
                AX_RAISE("ax_GetModel");
        } else {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetElementBody");
            pzOwner = pzBody;
        }
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iMaxId + 1, iAttrType, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        if (ax_AttachAttribute(pzElement, pzAttr) > 0) {
            // A marker on nothing would count for no element and stay.
            ax_delatr(&pzAttr);
            AX_RAISE("ax_AttachAttribute");
        }
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
    });
}
