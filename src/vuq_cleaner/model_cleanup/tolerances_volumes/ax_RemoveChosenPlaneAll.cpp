#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveChosenPlaneAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSpecificPlaneInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSpecificPlaneInBody");
}
