#include "vuq_cleaner/healing_driver/ax_SetBndFlagAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_SetBndFlagInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_SetBndFlagInBody");
}

int ax_SetBndFlagAll()
{
    return AX_NOT_AVAILABLE("ax_SetBndFlagAll");
}
