/*
 * The body form ignores its pointer and the model-wide form visits no body; both return the
 * AX_NOT_AVAILABLE code.
 */
#include "vuq_cleaner/healing_driver/ax_CleanAllTouchingLoopAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanAllTouchingLoopInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanAllTouchingLoopInBody");
}

int ax_CleanAllTouchingLoopAll()
{
    return AX_NOT_AVAILABLE("ax_CleanAllTouchingLoopAll");
}
