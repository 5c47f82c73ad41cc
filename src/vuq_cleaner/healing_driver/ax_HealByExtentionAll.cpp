/*
 * Both forms refuse at once, so a body without gaps gets the same nonzero code as one with them.
 */
#include "vuq_cleaner/healing_driver/ax_HealByExtentionAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByExtentionInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtentionInBody");
}

int ax_HealByExtentionAll(int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtentionAll");
}
