/*
 * The element is ignored and stays unchanged; callers only get the refusal.
 */
#include "vuq_simplify/fillet_removal/ax_SetIndexAsIdentification.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_SetIndexAsIdentification(AX_ELEMENT* /*pzElement*/)
{
    return AX_NOT_AVAILABLE("ax_SetIndexAsIdentification");
}
