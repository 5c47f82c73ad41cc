/*
 * The target kinds are not read, so no value of them, 0 included, turns the refusal into a
 * success.
 */
#include "vuq_cleaner/healing_driver/ax_DivideSelfIntLoopForRemoveSeamAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSelfIntLoopForRemoveSeamInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntLoopForRemoveSeamInBody");
}

int ax_DivideSelfIntLoopForRemoveSeamAll(int)
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntLoopForRemoveSeamAll");
}
