/*
 * Tolerances, body and flag are left unread, so a null tolerance pointer changes nothing in the
 * refusal returned.
 */
#include "vuq_cleaner/healing_driver/ax_CreateDegenCrvAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CreateDegenCrvInBody(const double*, AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CreateDegenCrvInBody");
}

int ax_CreateDegenCrvAll(const double*, int)
{
    return AX_NOT_AVAILABLE("ax_CreateDegenCrvAll");
}
