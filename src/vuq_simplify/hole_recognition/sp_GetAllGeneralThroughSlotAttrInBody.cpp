#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_GetAllGeneralThroughSlotAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "sp_GetAllGeneralThroughSlotAttrInBody";
    if (ax_GetAllAttributeTypeOwner(pzBody, 517, pnAttr, papzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    return 0;
}
