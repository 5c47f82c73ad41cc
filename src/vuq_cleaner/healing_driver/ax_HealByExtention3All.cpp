/*
 * No gap is searched for: both forms return the AX_NOT_AVAILABLE code, whatever the trim argument
 * says.
 */
#include "vuq_cleaner/healing_driver/ax_HealByExtention3All.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByExtention3InBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtention3InBody");
}

int ax_HealByExtention3All(int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtention3All");
}
