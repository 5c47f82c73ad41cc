/*
 * Neither argument is read, so the output integer keeps its previous value.
 */
#include "vuq_simplify/fillet_removal/ax_GetElementStoredId.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_GetElementStoredId(AX_ELEMENT* /*pzElement*/, int32_t* /*piStoredId*/)
{
    return AX_NOT_AVAILABLE("ax_GetElementStoredId");
}
