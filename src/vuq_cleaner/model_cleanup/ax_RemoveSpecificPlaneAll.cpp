/*
 * Refuses the call with the not-available result, ignoring body and mode.
 */
#include "vuq_cleaner/model_cleanup/ax_RemoveSpecificPlaneAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSpecificPlaneInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSpecificPlaneInBody");
}
