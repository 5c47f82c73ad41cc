/*
 * Both forms return the AX_NOT_AVAILABLE code without reading the three tolerances, so a null
 * array is never followed.
 */
#include "vuq_cleaner/healing_driver/ax_ModifyParamOfSurfAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ModifyParamOfSurfInBody(const double*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ModifyParamOfSurfInBody");
}

int ax_ModifyParamOfSurfAll(const double*)
{
    return AX_NOT_AVAILABLE("ax_ModifyParamOfSurfAll");
}
