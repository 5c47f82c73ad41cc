/*
 * Leaves the marks as they are: each call is refused.
 */
#include "vuq_simplify/fillet_removal/st_UnmarkIgnorVtxInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_UnmarkIgnorVtxInBody(AX_ELEMENT* /*pzBody*/)
{
    return AX_NOT_AVAILABLE("st_UnmarkIgnorVtxInBody");
}
