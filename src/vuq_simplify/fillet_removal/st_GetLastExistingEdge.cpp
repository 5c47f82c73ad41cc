/*
 * Returns the refusal at once; nothing is written to the caller's edge pointer.
 */
#include "vuq_simplify/fillet_removal/st_GetLastExistingEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetLastExistingEdge(_AX_BODY* /*pzBody*/, int32_t /*iBound*/, AX_ELEMENT** /*ppzEdge*/)
{
    return AX_NOT_AVAILABLE("st_GetLastExistingEdge");
}
