/*
 * Both forms return the AX_NOT_AVAILABLE code without examining a loop, and a null body makes no
 * difference.
 */
#include "vuq_cleaner/healing_driver/ax_RemoveDegeneratedLoopAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDegeneratedLoopInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedLoopInBody");
}

int ax_RemoveDegeneratedLoopAll()
{
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedLoopAll");
}
