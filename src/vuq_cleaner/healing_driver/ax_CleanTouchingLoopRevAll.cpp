/*
 * Both forms end at once in AX_NOT_AVAILABLE, so a caller must expect a nonzero code even for
 * clean loops.
 */
#include "vuq_cleaner/healing_driver/ax_CleanTouchingLoopRevAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanTouchingLoopRevInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanTouchingLoopRevInBody");
}

int ax_CleanTouchingLoopRevAll()
{
    return AX_NOT_AVAILABLE("ax_CleanTouchingLoopRevAll");
}
