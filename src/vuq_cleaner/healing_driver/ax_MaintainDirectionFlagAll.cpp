/*
 * Both forms return the AX_NOT_AVAILABLE code without reading a direction flag, so correct flags
 * bring no success either.
 */
#include "vuq_cleaner/healing_driver/ax_MaintainDirectionFlagAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MaintainDirectionFlagInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MaintainDirectionFlagInBody");
}

int ax_MaintainDirectionFlagAll()
{
    return AX_NOT_AVAILABLE("ax_MaintainDirectionFlagAll");
}
