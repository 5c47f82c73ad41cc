/*
 * Creates an attribute through ax_CreateAttribute, passing the model from ax_GetModel as its
 * owner.
 */
#include "vuq_element/element_ops/properties/ax_creatr.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"

int ax_creatr(int iId, int iAttrType, AX_ELEMENT** ppzAttr)
{
    return ax_CreateAttribute(iId, iAttrType, ax_GetModel(), ppzAttr);
}
