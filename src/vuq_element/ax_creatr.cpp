/*
 * Creates an attribute on the current model by forwarding to ax_CreateAttribute.
 */
#include "vuq_element/ax_creatr.h"

#include "vuq_element/ax_CreateAttribute.h"
#include "vuq_env/ax_GetModel.h"

int ax_creatr(int iId, int iAttrType, AX_ELEMENT** ppzAttr)
{
    return ax_CreateAttribute(iId, iAttrType, ax_GetModel(), ppzAttr);
}
