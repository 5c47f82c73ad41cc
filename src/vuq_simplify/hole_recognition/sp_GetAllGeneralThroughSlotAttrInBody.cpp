/*
 * Lists the type-517 attributes a body owns by passing the query, outputs and return code straight
 * through.
 */
#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

int sp_GetAllGeneralThroughSlotAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, 517, pnAttr, papzAttr);
}
