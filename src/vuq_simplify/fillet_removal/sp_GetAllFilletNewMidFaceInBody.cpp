#include "vuq_simplify/fillet_removal/sp_GetAllFilletNewMidFaceInBody.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int sp_GetAllFilletNewMidFaceInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_FILLET_NEW_MID_FACE, &n, &apz);
    if (iRc != 0) {
        st_Take(0, apz);
        return ax_Fail("sp_GetAllFilletNewMidFaceInBody", iRc, "ax_GetAllAttributeTypeOwner");
    }
    if (pnAttr != nullptr)
        *pnAttr = n;
    if (papzAttr != nullptr)
        *papzAttr = apz;
    else
        st_Take(0, apz);
    return 0;
}

int sp_GetInfoFilletNewMidFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "sp_GetInfoFilletNewMidFace";
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz);
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, apz);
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
