/*
 * The collapse argument goes unread, and both forms return the AX_NOT_AVAILABLE code with sharing
 * between faces untouched.
 */
#include "vuq_cleaner/healing_driver/ax_MakeFaceIsolatedAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MakeFaceIsolatedInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_MakeFaceIsolatedInBody");
}

int ax_MakeFaceIsolatedAll(int)
{
    return AX_NOT_AVAILABLE("ax_MakeFaceIsolatedAll");
}
