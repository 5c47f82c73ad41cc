/*
 * Lists the type-504 attributes of a body; arguments and return code pass through unchanged.
 */
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

int sp_GetAllHoleAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, 504, pnAttr, papzAttr);
}
