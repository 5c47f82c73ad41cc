#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_GetAllHoleAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "sp_GetAllHoleAttrInBody";
    if (ax_GetAllAttributeTypeOwner(pzBody, 504, pnAttr, papzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    return 0;
}
