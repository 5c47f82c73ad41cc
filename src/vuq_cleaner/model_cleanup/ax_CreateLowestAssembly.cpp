/*
 * Refuses the call with the not-available result, changing no model data.
 */
#include "vuq_cleaner/model_cleanup/ax_CreateLowestAssembly.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CreateLowestAssembly()
{
    return AX_NOT_AVAILABLE("ax_CreateLowestAssembly");
}
