/*
 * Marks faces by attributes of one type that are owned by the face's body and attached to the
 * face. Marking creates the attribute in the body and then attaches it, a face is tested by
 * counting the attributes related to it, and the listing returns the attributes, each of which can
 * be read back to its face. Nothing is stored outside the body, and marking a face again adds a
 * further attribute.
 */
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int sp_GetAllFilletNewMidFaceInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_FILLET_NEW_MID_FACE, &n, &apz);
    if (iRc != 0) {
        st_Take(0, apz);
        ax_ErrorPush("sp_GetAllFilletNewMidFaceInBody", iRc, "ax_GetAllAttributeTypeOwner", __FILE__, __LINE__);
        return iRc;
    }
    if (pnAttr != nullptr)
        *pnAttr = n;
    // The array passes to a caller who asks for it and must then be freed there with ax_free;
    // otherwise it is given up here.
    if (papzAttr != nullptr)
        *papzAttr = apz;
    else
        st_Take(0, apz);
    return 0;
}

int sp_GetInfoFilletNewMidFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "sp_GetInfoFilletNewMidFace";
    // A mark on no face answers no face, not the caller's earlier handle.
    if (ppzFace != nullptr)
        *ppzFace = nullptr;
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz);
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, apz);
    // The first type is copied out before the type array is freed. Without related elements it is
    // AX_TYPE_NONE, and the empty list then returns success.
    const char cFirst = acType != nullptr && n > 0 ? acType[0] : static_cast<char>(AX_TYPE_NONE);
    void* pv = acType;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetAttrRelatedElement");
    if (vpz.empty())
        return 0;
    if (cFirst != static_cast<char>(AX_TYPE_FACE))
        return ax_Fail(acName, 13, "Related element should be face");
    if (ppzFace != nullptr)
        *ppzFace = vpz[0];
    return 0;
}

int sp_MarkFilletNewMidFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "sp_MarkFilletNewMidFace";
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    AX_ELEMENT* pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // One above the highest id in the body keeps the new attribute's id unique there.
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
        return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_FILLET_NEW_MID_FACE, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 13, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzFace, pzAttr) != 0) {
        // A mark on nothing would be listed as a mid face of no face.
        ax_delatr(&pzAttr);
        return ax_Fail(acName, 14, "ax_AttachAttribute");
    }
    return 0;
}

int sp_IsFilletNewMidFace(AX_ELEMENT* pzFace, int* pbIs)
{
    static const char* const acName = "sp_IsFilletNewMidFace";
    if (pbIs == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetElmRelatedAttribute(pzFace, SP_ATTR_TYPE_FILLET_NEW_MID_FACE, &n, &apz);
    // Only the count is needed, so the array is given up before the return code is looked at, on
    // both ways out. On failure *pbIs keeps its value.
    st_Take(0, apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbIs = n > 0 ? 1 : 0;
    return 0;
}
