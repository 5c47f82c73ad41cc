/*
 * Both forms return the AX_NOT_AVAILABLE code under their own names, leaving the body and the
 * integer argument unread.
 */
#include "vuq_cleaner/healing_driver/ax_HealByExtention2All.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByExtention2InBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtention2InBody");
}

int ax_HealByExtention2All(int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtention2All");
}
