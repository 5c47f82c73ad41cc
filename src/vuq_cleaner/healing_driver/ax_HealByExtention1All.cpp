/*
 * The body form does not read its pointer, and both forms return the AX_NOT_AVAILABLE code for
 * either trim setting.
 */
#include "vuq_cleaner/healing_driver/ax_HealByExtention1All.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByExtention1InBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtention1InBody");
}

int ax_HealByExtention1All(int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtention1All");
}
