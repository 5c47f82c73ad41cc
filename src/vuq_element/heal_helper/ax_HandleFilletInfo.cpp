/*
 * Stores a selection of faces as one attribute of their body. Marking attaches the attribute to a
 * face, reading lists the elements it is attached to, and removing deletes it. All three find it
 * through one helper, which creates it on demand for marking only. Failed steps raise, and the
 * guard around each exported function turns that into code 99.
 */
#include "vuq_element/heal_helper/ax_HandleFilletInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// 0 and the body's selection attribute; -1 and null when there is none and
// bCreate is false. Failures raise.
int st_GetSelectedFilletFaceAttr(AX_ELEMENT* pzBody, bool bCreate, AX_ELEMENT** ppzFilletInfo)
{
    if (ppzFilletInfo == nullptr)
        AX_RAISE("ppzFilletInfo != 0");
    *ppzFilletInfo = nullptr;
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner) != 0 || pzOwner.IsNull())
        AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_SELECTED_FILLET);
    if (pzAttr.IsNull()) {
        // Only marking creates the attribute. The other two callers take -1 as an empty selection,
        // so a query does not change the body.
        if (!bCreate)
            return -1;
        pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            AX_RAISE("CreateAttribute");
        // The lookup above goes by type, so without this line the next mark would not find the
        // attribute and would create a second one.
        pzAttr->SetAttributeType(AX_ATTR_TYPE_SELECTED_FILLET);
    }
    *ppzFilletInfo = vuq::KelElementCast::GetQox2Attribute(pzAttr);
    if (*ppzFilletInfo == nullptr)
        AX_RAISE("GetQox2Attribute");
    return 0;
}

} // namespace

int ax_MarkSelectedFilletFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_MarkSelectedFilletFace", 99, [&] {
        AX_CHECK(pzFace != 0);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        AX_ELEMENT* pzAttr = nullptr;
        // The return value needs no check: with bCreate true the helper either returns 0 or
        // raises.
        st_GetSelectedFilletFaceAttr(pzBody, true, &pzAttr);
        // A face that carries the selection already is no failure.
        if (ax_AttachAttribute(pzFace, pzAttr) > 0)
            AX_RAISE("ax_AttachAttribute");
        return 0;
    });
}

int ax_GetSelectedFilletFaceInBody(AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("ax_GetSelectedFilletFaceInBody", 99, [&] {
        AX_CHECK(pnFace != 0);
        *pnFace = 0;
        AX_ELEMENT* pzAttr = nullptr;
        if (st_GetSelectedFilletFaceAttr(pzBody, false, &pzAttr) < 0)
            return 0;
        st_ElementArray zFace;
        if (ax_GetAttrAllElements(pzAttr, zFace.Count(), zFace.Out()) != 0)
            AX_RAISE("ax_GetAttrAllElements");
        *pnFace = zFace.Size();
        // The count is set before this test, so a caller can pass null to ask for the number
        // alone. Detach hands the block over to the caller.
        if (papzFace != nullptr)
            *papzFace = zFace.Detach();
        return 0;
    });
}

int ax_RemoveSelectedFilletFaceAttr(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveSelectedFilletFaceAttr", 99, [&] {
        AX_ELEMENT* pzAttr = nullptr;
        // No selection counts as already removed, so the call may be repeated.
        if (st_GetSelectedFilletFaceAttr(pzBody, false, &pzAttr) < 0)
            return 0;
        if (ax_delatr(&pzAttr) != 0)
            AX_RAISE("ax_delatr");
        return 0;
    });
}
