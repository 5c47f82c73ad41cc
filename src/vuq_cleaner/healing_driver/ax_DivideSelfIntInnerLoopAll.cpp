/*
 * No loop is examined: both forms return the AX_NOT_AVAILABLE code, even for a body without inner
 * loops.
 */
#include "vuq_cleaner/healing_driver/ax_DivideSelfIntInnerLoopAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSelfIntInnerLoopInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntInnerLoopInBody");
}

int ax_DivideSelfIntInnerLoopAll()
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntInnerLoopAll");
}
