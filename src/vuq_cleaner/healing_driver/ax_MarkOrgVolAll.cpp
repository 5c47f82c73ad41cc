/*
 * Both forms return the AX_NOT_AVAILABLE code, and no volume receives a mark.
 */
#include "vuq_cleaner/healing_driver/ax_MarkOrgVolAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MarkOrgVolInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MarkOrgVolInBody");
}

int ax_MarkOrgVolAll()
{
    return AX_NOT_AVAILABLE("ax_MarkOrgVolAll");
}
